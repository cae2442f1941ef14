#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Party/HeroSkillRow.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"

#include <vector>

namespace Saltwake::Game {
class CharacterUiAnimation;
}

namespace Saltwake::Models {
class ConsumableSlot;
class CurrentHeroParty;
class Hero;
class HeroParty;
class Inventory;
class UseItem;
struct EquipItemDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class HeroSlotUI;
class SharedInventoryItemInfoUIBase;
class SharedInventoryItemUIBase;
class SharedConsumingItemUI;
struct ConsumableItemView;

/// One place of the party: a hero's figure with name, level, health and way of moving, or the button that
/// fills it.
struct HeroContainerUIView : Component {
    Weak<Engine::Button> AddHeroButton;
    Weak<SceneObject> HeroInfo;
    Weak<SceneObject> Shadow;
    Weak<Game::CharacterUiAnimation> CharacterUiAnimation;
    Weak<Engine::Text> Name;
    Weak<Engine::Text> Level;
    Weak<Engine::Image> HelthBar;
    Weak<SceneObject> SkillsContainer;
    Weak<SceneObject> HeroLandingSkill;
    Weak<SceneObject> ClimbingWallSkill;
    Weak<SceneObject> DoubeJumpSkill;
    Weak<SceneObject> SoaringSkill;
    Weak<SceneObject> AirDashSkill;

    void Describe(Fields& fields) override;
};

/// One of the party's ways of moving.
struct HeroSkillUIView : Component {
    Weak<Engine::Button> Button;
    Weak<SceneObject> Selected;
    Weak<SceneObject> Locked;

    void Describe(Fields& fields) override;
};

/// A consumable slot of the party while it holds nothing, or while it is locked.
struct ItemButtonUIView : Component {
    Weak<Engine::Button> Button;
    Weak<SceneObject> Icon;
    Weak<SceneObject> Locked;

    void Describe(Fields& fields) override;
};

struct CreatePartyWindowUIView : Component, IView {
    Weak<UIRect> PartyStatusesRoot;
    std::vector<Weak<HeroContainerUIView>> HeroContainers;
    std::vector<Weak<ItemButtonUIView>> ItemButtonViews;
    std::vector<Weak<ConsumableItemView>> ConsumableItemViews;
    Weak<SceneObject> TeamHeroRoot;
    Weak<SceneObject> SlotsRoot;
    Weak<SceneObject> HeroSlots;
    Weak<SceneObject> ItemsSlots;
    Weak<UIRect> HeroesContent;
    Weak<UIRect> ItemsContent;
    Weak<UIRect> ItemInfo;
    Weak<SceneObject> SkillInfo;
    Weak<Game::CharacterUiAnimation> CharacterUiAnimation;
    Weak<SceneObject> HeroErrorDescription;
    Weak<SceneObject> PartyActivationPopup;
    Weak<SceneObject> SkillButtonsPanel;
    Weak<SceneObject> WeaponContainer;
    Weak<SceneObject> ConsumableLockedNotification;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> PrevPartyButton;
    Weak<Engine::Button> NextPartyButton;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Button> AddButton;
    Weak<Engine::Button> DeleteButton;
    Weak<Engine::Button> ChangeButton;
    Weak<Engine::Button> GoFightButton;
    Weak<Engine::Button> AlreadyInFightButton;
    Weak<Engine::Button> BackgroundButton;
    Weak<Engine::Button> TransparentAreaButton;
    std::vector<Weak<SceneObject>> SkillButtonsGO;
    Weak<Engine::Text> TeamNameText;
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> SkillInfoName;
    Weak<Engine::Text> SkillInfoDescription;
    Weak<Engine::Text> SkillInfoWarning;
    Weak<Engine::Text> SkillInfoRequirement;
    Weak<Engine::Text> HeroName;
    Weak<Engine::Text> ConsumableLockedText;
    Ref<Template> EmptyPartyPrefab;
    Ref<Template> NotEmptyPartyPrefab;
    Ref<Template> ActivePartyPrefab;
    Ref<Template> CurrentPartyPrefab;
    Weak<Engine::Image> WeaponImage;
    Weak<Engine::Image> WeaponImageCatalyst;
    Weak<HeroSkillUIView> HeroLandingSkill;
    Weak<HeroSkillUIView> ClimbingWallSkill;
    Weak<HeroSkillUIView> DoubeJumpSkill;
    Weak<HeroSkillUIView> SoaringSkill;
    Weak<HeroSkillUIView> AirDashSkill;
    Weak<Engine::Text> SkillInfoPopupName;
    Weak<Engine::Text> SkillInfoPopupLevel;
    Weak<Engine::Text> SkillInfoPopupType;
    Weak<Engine::Text> SkillInfoPopupDescription;
    Weak<Engine::Image> SkillInfoPopupIcon;
    Weak<SceneObject> SkillInfoLocked;
    Weak<SceneObject> SkillInfoPopupMaxLevel;
    Weak<SceneObject> SkillInfoPopup;
    Weak<Engine::Text> SkillInfoPopupLockedText;
    Weak<UIRect> RareMarkerContainer;
    /// Told in place of the cells when the bag holds no supplies.
    Weak<SceneObject> ItemsEmpty;

    void Describe(Fields& fields) override;
};

/// The party window: the parties one at a time, the three places of the one on show, the hero chooser with
/// the chosen hero's figure, weapon and skills, the party's consumable slots and their chooser, the ways of
/// moving that the party's heroes bring, and making the party the one that fights. It follows no model
/// event: it shows what it was opened on, as its own actions change it.
class CreatePartyWindowUI final : public CanvasInteractableUIObject<CreatePartyWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/CreateTeam"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    static constexpr std::string_view ConsumablesTutorial = "ConsumablesTutorial";

    CreatePartyWindowUI() = default;

    // For the tutorial, each with this window.
    Signal<CreatePartyWindowUI&> AddHeroButton3Clicked;
    Signal<CreatePartyWindowUI&> AddButtonClicked;
    Signal<CreatePartyWindowUI&> AirDashClicked;
    Signal<CreatePartyWindowUI&> Consumable1Clicked;
    Signal<CreatePartyWindowUI&> BackButtonClicked;

    HeroParty& EditedParty() const { return *_currentEditedParty; }
    const std::vector<HeroParty*>& Parties() const { return _heroParties; }
    const OrderedMap<Hero*, Ref<HeroSlotUI>>& HeroCells() const { return _heroSlots; }
    HeroSlotUI* SelectedHeroCell() const { return _currentSelectedHeroSlot.Get(); }
    SharedConsumingItemUI* SelectedItemCell() const { return _currentSelectedItemSlot.Get(); }
    SharedInventoryItemInfoUIBase* ItemInfo() const { return _itemInfo.Get(); }
    Engine::Button* ActionButton() const { return _currentActionButton.Get(); }
    const std::vector<UseItem*>& OfferedConsumables() const { return _orderedConsumableItems; }
    const OrderedMap<EffectIconTypes, const EquipItemDescription*>& PartySkillSlots() const {
        return _partySkillSlots;
    }
    HeroSkillRow& SkillRow() const { return *_skillRow; }

    // The party pager and going to fight.
    void OnPrevPartyButtonClick();
    void OnNextPartyButtonClick();
    void OnGoFightButtonClick();
    void UpdateFightButton();

    // The places and the hero chooser.
    void OnHeroButtonClick(int index);
    void OnHeroSlotClick(HeroSlotUI& cell);
    void SelectHeroSlot(HeroSlotUI& cell);
    void OnAddButtonClick();
    void OnChangeButtonClick();
    void OnDeleteButtonClick();
    void OnBackButtonClick();
    void UpdateSkillsButtons();

    // The ways of moving.
    void OnSkillIconClick(EffectIconTypes type);
    void UpdateSkillSlots();
    HeroSkillUIView& GetSkillView(EffectIconTypes type) const;
    /// The icon of the hero's way of moving, or none for a hero without one.
    static SceneObject* GetHeroSkill(Hero& hero, const HeroContainerUIView& container);

    // The consumable slots and their chooser.
    void UpdateItemSlots();
    void OnItemButtonClick(int index);
    void OnItemSlotClick(SharedInventoryItemUIBase& cell);
    void SelectItemSlot(SharedConsumingItemUI& cell);
    SceneObject& GetByEffectIcon(ByEffectTypes type, const ConsumableItemView& view) const;

private:
    void OnInitialize() override;
    void OnDrop() override;

    void InitHeroParties();
    void ShowHideHeroes(HeroParty& party);
    void ShowHero(Hero& hero, int index);
    void HideHero(int index);
    void UpdatePartiesStatuses();
    void UpdatePartiesHeader();
    void SwitchParty(int index);
    void SetHeroAtChooserPlace();
    void UpdateWeaponRack(Hero& hero);
    void CloseSelectHeroPanel();
    void CloseSelectItemPanel();
    void ShowMainView();
    void ClosePopups();
    void InitSkillSlots();
    void ShowActionButton(Engine::Button* button);
    void RestartPopup(SceneObject& popup);
    /// Shows the text of `key` in the hero row's error line.
    void ShowHeroError(std::string_view key);
    /// Whether the crew cannot be changed here, which the error line then says.
    bool RefuseOutsideSafePlace();
    void TryShowConsumablesTutorialOverlay();
    void AddItemAction(int index);
    void ChangeItemAction(int index);
    void DeleteItemAction(int index);
    /// Attaches `listener` to the button in place of the one this window attached before.
    void ReplaceListener(Engine::Button& button, Action listener);
    void RemoveListener(Engine::Button& button);
    void RaiseAdd();
    void RaiseBack();

    OrderedMap<Hero*, Ref<HeroSlotUI>> _heroSlots;
    OrderedMap<UseItem*, Ref<SharedConsumingItemUI>> _itemSlots;
    Ref<HeroSlotUI> _currentSelectedHeroSlot;
    Weak<Engine::Button> _currentActionButton;
    int _currentSelectedHeroIndex = 0;
    std::vector<HeroParty*> _heroParties;
    Ref<CurrentHeroParty> _currentHeroParty;
    Ref<HeroParty> _currentEditedParty;
    int _currentEditedPartyIndex = 0;
    Ref<SharedConsumingItemUI> _currentSelectedItemSlot;
    Ref<SharedInventoryItemInfoUIBase> _itemInfo;
    int _currentSelectedItemIndex = 0;
    Ref<ConsumableSlot> _swapedConsumableSlot;
    Ref<SpriteAtlas> _atlas;
    OrderedMap<HeroParty*, std::vector<ConsumableSlot*>> _partiesSlots;
    std::vector<UseItem*> _orderedConsumableItems;
    OrderedMap<EffectIconTypes, const EquipItemDescription*> _partySkillSlots;
    bool _isSkillInfoActive = false;
    Weak<HeroSkillUIView> _curentSelectedSkillSlot;
    Ref<Inventory> _inventory;
    Ref<HeroSkillRow> _skillRow;
    std::vector<std::pair<Weak<Engine::Button>, Action>> _buttonDelegates;
};

} // namespace Saltwake::World
