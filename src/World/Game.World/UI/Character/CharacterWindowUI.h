/*
 * Declares a window widget, the small slot widget it keeps per slot type, and for each of the two
 * a view struct of weak handles into the scene. A slot widget raises Clicked with its type and
 * itself, the same arguments OnItemSlotClick takes, so a tap can travel from slot to window
 * without the slot knowing the window. Child widgets and panels are held by Ref while scene parts
 * are held by Weak, so the window's own members, not the scene, carry its state.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Items/ItemTypes.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Game {
class CharacterUiAnimation;
}

namespace Saltwake::Models {
class EquipItem;
class Hero;
class Inventory;
class ItemSlot;
class UseItem;
} // namespace Saltwake::Models

namespace Saltwake::Game {
class BadgeBase;
}

namespace Saltwake::World {

class EquipmentWindowUI;
class HeroSlotUI;
class HeroUpgradeUI;
class MoreHeroInfoUI;
class RareMarkerUIBase;
class SkillsUpgradeUI;
class SharedItemUIBase;
class SharedInventoryItemUIBase;

// Weak handles do not keep their targets alive, so this view owns none of the scene objects it
// points to.
struct ItemSlotUIView : Component, IView {
    Weak<Engine::Button> SlotButton;
    Weak<SceneObject> Selected;
    Weak<SceneObject> Icon;
    Weak<SceneObject> EquipContainer;
    Weak<SceneObject> Notification;
    Weak<Engine::Image> RarityBack;
    Weak<Engine::Image> RarityBorder;
    Weak<Engine::Image> ItemImage;

    void Describe(Fields& fields) override;
};

/// One of the six equipment places of the hero on display; a tap asks the window for the picker.
class ItemSlotUI final : public UIObject<ItemSlotUIView> {
public:
    ItemSlotUI(ItemSlot& slot, Ref<SpriteAtlas> atlas);

    // The widget itself goes along with the type, so a listener can act on the very slot that was
    // tapped, for instance through SelectSlot, without a lookup by type.
    Signal<ItemSlotType, ItemSlotUI&> Clicked;

    // Dereferences _itemSlot without a check, so the widget must always hold a slot, from
    // construction on.
    ItemSlot& Slot() const { return *_itemSlot; }
    void UpdateView(ItemSlot& slot);
    void SelectSlot(bool isSelected);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnBadgeChanged(bool state);

    Ref<ItemSlot> _itemSlot;
    Ref<SpriteAtlas> _uiAtlas;
    Weak<BadgeBase> _badge;
};

struct CharacterWindowUIView : Component, IView {
    Weak<UIRect> HeroesContent;
    Weak<SceneObject> HeroesWindowRoot;
    Weak<SceneObject> HeroeView;
    Weak<SceneObject> HeroeViewUpgrade;
    Weak<SceneObject> EquipWindowRoot;
    Weak<SceneObject> EquipItemsContainer;
    // The field has the same name as its type. The Game:: qualifier keeps the type reachable: once
    // this field is declared, a bare CharacterUiAnimation inside the struct names the field, and
    // the next line would not compile.
    Weak<Game::CharacterUiAnimation> CharacterUiAnimation;
    Weak<Game::CharacterUiAnimation> CharacterUiAnimationUpgrade;
    Weak<SceneObject> MoreHeroInfoOverlay;
    Weak<SceneObject> SkillsUpgrade;
    Weak<SceneObject> HeroUpgrade;
    Weak<SceneObject> PlayerCoinRoot;
    Weak<SceneObject> WeaponContainer;
    Weak<SceneObject> WeaponContainerUpgrade;
    Weak<UIRect> RareMarkerContainer;
    // Position carries the meaning: entry i belongs to CharacterSlotPlaces[i], so the third object
    // is the place for CharacterSlotPlaces[2]. Reordering one list without the other puts
    // equipment in the wrong places, and the vector type does not enforce the length of six.
    std::vector<Weak<SceneObject>> ItemSlots;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Button> SkillsButton;
    Weak<Engine::Button> UpgradeButton;
    Weak<Engine::Button> LevelUpButton;
    Weak<Engine::Button> MoreInfoButton;
    Weak<SceneObject> SkillsButtonNotification;
    Weak<SceneObject> UpgradeButtonNotification;
    Weak<SceneObject> LevelUpButtonNotification;
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> HeaderSubText;
    Weak<Engine::Image> WeaponImage;
    Weak<Engine::Image> WeaponImageCatalyst;
    Weak<Engine::Image> WeaponImageUpgrade;
    Weak<Engine::Image> WeaponImageUpgradeCatalyst;
    Weak<Engine::Text> HeroName;
    Weak<Engine::Text> WeaponType;
    Weak<Engine::Text> ArmorType;
    Weak<Engine::Text> LevelCurrent;
    Weak<Engine::Text> LevelMax;
    Weak<Engine::Image> LevelBar;
    Weak<Engine::Text> MaxHealth;
    Weak<Engine::Text> AttackStrangth;
    Weak<Engine::Text> MeleeArmour;
    Weak<Engine::Text> RangeArmour;
    Weak<Engine::Text> CoinAmount;
    Weak<SceneObject> UpgradeEffect;
    Weak<SceneObject> LevelEffect;

    void Describe(Fields& fields) override;
};

/// The hero screen: the received heroes, the figure, figures and six equipment places of the one on display,
/// and the doors to the picker, the level-up panel, the skills and the details. It changes no model itself.
class CharacterWindowUI final : public CanvasUIObject<CharacterWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/CharacterWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    CharacterWindowUI() = default;

    /// The hero on display.
    Hero& CurrentHero() const;
    // These getters return references to the live maps. A caller cannot add or remove entries, but
    // it sees later changes and must not keep the reference longer than the window lives.
    const OrderedMap<Hero*, Ref<HeroSlotUI>>& HeroSlots() const { return _heroSlots; }
    const OrderedMap<ItemSlotType, Ref<ItemSlotUI>>& ItemSlotWidgets() const { return _itemSlots; }
    // The panel getters hand out plain pointers without ownership. The result is null whenever the
    // matching Ref is empty, so test it before use and do not store it.
    EquipmentWindowUI* EquipmentWindow() const { return _equipmentWindow.Get(); }
    HeroUpgradeUI* HeroUpgradePanel() const { return _heroUpgradeUI.Get(); }
    SkillsUpgradeUI* SkillsPanel() const { return _skillsUpgradeUI.Get(); }

    void UpdateHeroSlots();
    void UpdateHeroView(bool isHeroWindow);
    void UpdateHeroInfo();
    void InitItemSlots();
    void UpdateItemSlots();
    void UpdateButtons();
    void SelectHeroSlot(HeroSlotUI& card);

    void OnHeroSlotClick(HeroSlotUI& card);
    void OnItemSlotClick(ItemSlotType type, ItemSlotUI& slot);
    void OnSkillsButtonClick();
    void OnUpgradeButtonClick();
    void OnLevelUpButtonClick();
    void OnMoreInfoButtonClick();
    void OnCloseButtonClicked();

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnBackButtonClicked() {}
    void ShowHeroWindow();
    void HideHeroWindow();
    void ShowHeroButtons(bool show);
    void ShowUpgradeUI();

    void OnItemSlotEquiped(ItemSlot& slot);
    void OnItemSlotUnEquiped();
    void OnEquipmentWindowHide(IUIObject&);
    void OnSkillsUpgradeHide(IUIObject&);
    void OnHeroUpgradeHide(IUIObject&);
    void OnHeroUpgradeStateChange(bool isLevelUp);
    void OnLevelUp();
    void OnUpgrade();
    void ShowItemOverlay(SharedItemUIBase& cell);
    void OnResourceChange();

    // Keyed by the address of the hero, not by its contents. The map does not keep the heroes
    // alive, so an entry must go before its hero does.
    OrderedMap<Hero*, Ref<HeroSlotUI>> _heroSlots;
    OrderedMap<ItemSlotType, Ref<ItemSlotUI>> _itemSlots;
    OrderedMap<UseItem*, int> _expFromBooks;
    // A handle separate from _heroSlots: clearing or rebuilding the map does not reset it, so both
    // have to be updated together. The same holds for _currentSelectedSlotUI beside _itemSlots.
    Ref<HeroSlotUI> _currentHeroSlot;
    Ref<SpriteAtlas> _atlas;
    Ref<MoreHeroInfoUI> _moreHeroInfoUI;
    Ref<SkillsUpgradeUI> _skillsUpgradeUI;
    // Plain pointers that own nothing; they are good only while the items exist elsewhere.
    std::vector<EquipItem*> _items;
    Ref<EquipmentWindowUI> _equipmentWindow;
    Ref<ItemSlotUI> _currentSelectedSlotUI;
    Ref<HeroUpgradeUI> _heroUpgradeUI;
    Ref<Inventory> _inventory;
    Ref<RareMarkerUIBase> _rareMarker;
};

/// The six places in the order of the window's `ItemSlots`.
extern const std::array<ItemSlotType, 6> CharacterSlotPlaces;

} // namespace Saltwake::World
