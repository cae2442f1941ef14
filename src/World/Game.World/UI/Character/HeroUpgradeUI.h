/*
 * Declares a panel with two modes: one view for spending books on levels, one for raising the
 * grade, and a root view that holds both along with the place for the overlay. UpdateState chooses
 * the mode and redraws it, and the signals report mode changes, item clicks and finished upgrades
 * to listeners. Three maps share the description pointer as key: _books gives the owned item,
 * _selectedBooks the chosen count and _itemUis the cell. _expFromBooks is keyed by the item
 * itself, so reading it takes a step through _books.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Character/HeroUpgradeOverlayUI.h"

namespace Saltwake::Models {
class Hero;
class Inventory;
class SimpleResourceCollection;
class UseItem;
struct InventoryItemDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class HeroSlotUI;
class RareMarkerUIBase;
class ResourcesForUpgradeUI;
class SharedHeroUpgradeItemUI;
class SharedInventoryItemUIBase;
class SharedItemUIBase;

/// Grouped whole numbers: 12345 is "12 345".
std::string GroupedNumber(int value);

// The panel uses these fields without testing them for null, so each must be filled before
// OnInitialize runs.
struct HeroLevelUpInfoUIView : Component {
    Weak<Engine::Text> LevelCurrent;
    Weak<Engine::Text> LevelPlus;
    Weak<SceneObject> MaxIcon;
    Weak<Engine::Text> ExpPlus;
    Weak<Engine::Text> ExpCurrent;
    Weak<Engine::Text> Exp2LevelUp;
    Weak<Engine::Image> LevelBarCurrent;
    // Filled from the start of the level, not from the end of LevelBarCurrent, so it spans the
    // earned and the added experience together.
    Weak<Engine::Image> LevelBarPlus;
    Weak<Engine::Text> MaxHealth;
    Weak<Engine::Text> MaxHealthNew;
    Weak<Engine::Text> BaseAttack;
    Weak<Engine::Text> BaseAttackNew;
    Weak<Engine::Text> BaseMeleeArmour;
    Weak<Engine::Text> BaseMeleeArmourNew;
    Weak<Engine::Text> BaseRangeArmour;
    Weak<Engine::Text> BaseRangeArmourNew;
    Weak<SceneObject> GoldAmountBlock;
    Weak<Engine::Text> GoldAmount;
    Weak<UIRect> ItemsContent;
    Weak<Engine::Button> MinusButton;
    Weak<Engine::Button> PlusButton;
    Weak<Engine::Text> Counter;
    Weak<Engine::Button> AutoButton;
    Weak<Engine::Button> LevelUpButton;
    /// Why the button is greyed, when it is.
    Weak<SceneObject> ShortNote;

    void Describe(Fields& fields) override;
};

struct HeroUpgradeInfoUIView : Component {
    Weak<UIRect> HeroContent1;
    Weak<UIRect> HeroContent2;
    Weak<Engine::Text> LevelCurrent;
    Weak<Engine::Text> LevelMax;
    Weak<Engine::Text> MaxHealth;
    Weak<Engine::Text> MaxHealthNew;
    Weak<Engine::Text> BaseAttack;
    Weak<Engine::Text> BaseAttackNew;
    Weak<Engine::Text> BaseMeleeArmour;
    Weak<Engine::Text> BaseMeleeArmourNew;
    Weak<Engine::Text> BaseRangeArmour;
    Weak<Engine::Text> BaseRangeArmourNew;
    Weak<UIRect> ItemsContent;
    Weak<SceneObject> GoldRoot;
    Weak<Engine::Text> GoldAmount;
    Weak<Engine::Button> UpgradeHeroButton;
    /// Why the button is greyed, when it is.
    Weak<SceneObject> ShortNote;

    void Describe(Fields& fields) override;
};

struct HeroUpgradeUIView : Component, IView {
    Weak<HeroLevelUpInfoUIView> LevelUpView;
    Weak<HeroUpgradeInfoUIView> UpgradeView;
    Weak<SceneObject> HeroUpgradeOverlay;
    Weak<Engine::Button> BackButton;

    void Describe(Fields& fields) override;
};

/// The panel of the character window that raises the hero's level with books of experience, and once the
/// hero stands at its grade's cap, pays for the next grade.
class HeroUpgradeUI final : public UIObject<HeroUpgradeUIView> {
public:
    // expFromBooks maps an owned item to the experience one piece of it gives.
    HeroUpgradeUI(Inventory& inventory, Hero& hero, OrderedMap<UseItem*, int> expFromBooks);

    // Carries true for level-up mode and false for upgrade mode. It is sent on every UpdateState,
    // even when the mode stays the same.
    Signal<bool> StateChanged;
    Signal<SharedItemUIBase&> ItemClicked;
    Signal<> LevelUp;
    Signal<> Upgraded;

    // Redraws the panel for the given hero; nullptr keeps the present one, which must then be set.
    void UpdateState(Hero* hero);

    bool IsLevelUpMode() const { return _isLevelUpMode; }
    const OrderedMap<const InventoryItemDescription*, int>& SelectedBooks() const { return _selectedBooks; }
    // The cells are replaced whenever the book list is rebuilt, so look them up again after an
    // update.
    const OrderedMap<const InventoryItemDescription*, Ref<SharedHeroUpgradeItemUI>>& BookCells() const {
        return _itemUis;
    }
    // Null until the upgrade button is first pressed.
    HeroUpgradeOverlayUI* Overlay() const { return _heroUpgradeOverlay.Get(); }

    void OnBookClick(SharedInventoryItemUIBase& cell);
    void OnPlusButtonClick();
    void OnMinusButtonClick();
    void OnAutoButtonClick();
    void OnLevelUpButtonClick();
    void OnUpgradeHeroButtonClick();

private:
    void OnInitialize() override;
    void OnHideFinish() override;
    void OnDrop() override;

    void UpdateLevelUpCurrentInfo();
    void UpdateLevelUpHeroNewInfo();
    void UpdateExperienceBooks();
    void UpdateExperienceBlock();
    void UpdatePortraits();
    void UpdateUpgradeInfo();
    void UpdateUpgradePrice();
    int ExperienceOf(const InventoryItemDescription& kind) const;
    UseItem* OwnedOf(const InventoryItemDescription& kind) const;
    int SelectedCount(const InventoryItemDescription& kind) const;

    Ref<Inventory> _inventory;
    Ref<Hero> _hero;
    OrderedMap<const InventoryItemDescription*, Ref<SharedHeroUpgradeItemUI>> _itemUis;
    // A missing entry and a count of 0 mean the same to SelectedCount.
    OrderedMap<const InventoryItemDescription*, int> _selectedBooks;
    OrderedMap<UseItem*, int> _expFromBooks;
    // A null value marks a kind that exists but was not found in the inventory when the panel was
    // made.
    OrderedMap<const InventoryItemDescription*, Ref<UseItem>> _books;
    // The cell that plus and minus act on, or null when no book is active.
    Ref<SharedHeroUpgradeItemUI> _currentActiveBookUI;
    std::vector<Ref<SharedInventoryItemUIBase>> _upgradeMatsUI;
    Ref<HeroUpgradeOverlayUI> _heroUpgradeOverlay;
    Ref<SimpleResourceCollection> _resources;
    Ref<HeroSlotUI> _heroUI1;
    Ref<HeroSlotUI> _heroUI2;
    bool _isLevelUpMode = true;
};

} // namespace Saltwake::World
