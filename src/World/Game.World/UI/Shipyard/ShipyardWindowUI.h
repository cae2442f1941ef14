#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class AudioSource;
class ClipPlayer;
class PointerTrigger;
class SpriteAtlas;
struct PointerEvent;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class ShipUpgrade;
struct ShipUpgradeDescription;
struct ShipUpgradeLevelDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class PriceItemsUI;
class RecipeItemUI;
struct ShipUpgradeViewDescription;

/// The references of "UI/Shipyard/ShipyardSlot".
struct ShipyardSlotUIView : Component, IView {
    Weak<SceneObject> Selected;
    Weak<SceneObject> Locked;
    Weak<SceneObject> LockIcon;
    Weak<SceneObject> MaxUpgrade;
    Weak<SceneObject> LevelBlock;
    Weak<SceneObject> Notification;
    Weak<Button> Button;
    Weak<Engine::Text> Name;
    Weak<Engine::Text> Level;
    Weak<Engine::Image> Icon;

    void Describe(Fields& fields) override;
};

/// One part of the ship in the shipyard's list: its name, icon and level, and whether its next level is out
/// of reach.
class ShipyardSlotUI final : public UIObject<ShipyardSlotUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shipyard/ShipyardSlot"};
    static constexpr std::string_view SlotLevelId = "Shipyard_Slot_Level";

    ShipyardSlotUI(ShipUpgradeDescription& shipUpgradeDesc, const ShipUpgradeViewDescription& shipUpgradeView,
                   Ref<SpriteAtlas> atlas);

    Signal<ShipyardSlotUI&> Clicked;

    const ShipUpgradeViewDescription& ShipUpgradeView() const { return *_shipUpgradeView; }
    ShipUpgradeDescription& ShipUpgradeDesc() const { return *_shipUpgradeDesc; }
    ShipUpgrade& GetShipUpgrade() const { return *_shipUpgrade; }

    void UpdateSlot();
    void Select(bool isSelected);

private:
    void OnInitialize() override;
    void OnDrop() override;

    const Ref<ShipUpgradeDescription> _shipUpgradeDesc;
    const ShipUpgradeViewDescription* _shipUpgradeView;
    Ref<ShipUpgrade> _shipUpgrade;
    Ref<SpriteAtlas> _atlas;
};

/// The references of "UI/Shipyard/ShipyardWindow".
struct ShipyardWindowUIView : Component, IView {
    Weak<UIRect> SlotsContainer;
    Weak<UIRect> ResourcesContainer;
    Weak<UIRect> RecipesContainer;
    Weak<SceneObject> LevelInfoBlock;
    Weak<SceneObject> LevelInfoArrow;
    Weak<SceneObject> ImageArrow;
    Weak<SceneObject> EffectPanel;
    Weak<SceneObject> ResourcesPanel;
    Weak<SceneObject> LockedReputationPanel;
    Weak<SceneObject> LockedRecipePanel;
    Weak<SceneObject> MaxLevelPanel;
    /// Why the button is greyed, when the upgrade cannot be paid for.
    Weak<SceneObject> ShortNote;
    Weak<SceneObject> GoldPricePanel;
    Weak<SceneObject> InfoOverlay;
    Weak<UIRect> OverlayContainer;
    Weak<SceneObject> FirstVfx;
    Weak<SceneObject> SecondVfx;
    Weak<SceneObject> ThirdVfx;
    Weak<Button> CloseButton;
    Weak<Button> CreateButton;
    Weak<Button> ShipUpgradeDescriptionButton;
    Weak<PointerTrigger> CreateTrigger;
    Weak<Engine::Text> CoinsAmount;
    Weak<Engine::Text> CoinsPriceAmount;
    Weak<Engine::Text> ShipUpgradeName;
    Weak<Engine::Text> ShipUpgradeDescription;
    Weak<Engine::Text> LevelInfoCurrentLevel;
    Weak<Engine::Text> LevelInfoNextLevel;
    Weak<Engine::Text> RequirementText;
    Weak<Engine::Text> CreateButtonText;
    Weak<Engine::Image> CreateButtonProgress;
    Weak<ClipPlayer> ProgressAnimation;
    Weak<Engine::Image> BackgroundImage;
    Ref<Engine::AudioClip> SetupSound;
    Ref<Engine::AudioClip> SetupDoneSound;

    void Describe(Fields& fields) override;
};

/// The shipyard: every part of the ship, and for the chosen one what it does at its level and what the next
/// level costs or what bars it. Holding the button for a second installs the part or raises it a level.
class ShipyardWindowUI final : public CanvasUIObject<ShipyardWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shipyard/ShipyardWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    static constexpr float CreateButtonPressedTime = 1.0f;
    static constexpr std::string_view QuickSlotsUpgradeTutorial = "QuickSlotsUpgradeTutorial";

    ShipyardWindowUI();

    const std::vector<Ref<ShipyardSlotUI>>& Slots() const { return _slotUIs; }
    ShipyardSlotUI* SelectedSlot() const { return _currentSLotUI.Get(); }
    const std::vector<Ref<RecipeItemUI>>& RecipeItems() const { return _recipeItemUIs; }

    void OnSlotClick(ShipyardSlotUI& slot);

private:
    void OnInitialize() override;
    void OnDrop() override;

    void OnCloseButtonClick();
    void OnDescriptionButtonClick();
    void OnCreateButtonDown(const PointerEvent& event);
    void OnCreateButtonUp(const PointerEvent& event);
    void OnBluePrintClick(RecipeItemUI& row);
    void OnTick();

    void UpdateSlots();
    void UpdateGold();
    void UpdateInfo();
    void UpdateButtons();
    void UpdatePrices();
    void ShipUpgradeLevelUp();
    void TryShowConsumablesTutorialOverlay();
    ShipUpgradeLevelDescription& NextLevel() const;
    /// The item that tells of the selected part at its level; empty when there is none.
    std::string_view CurrentItemPath() const;

    Ref<SpriteAtlas> _atlas;
    Weak<ShipyardSlotUI> _currentSLotUI;
    bool _createButtonPressed = false;
    float _createButtonPressedElapsed = 0;
    Ref<PriceItemsUI> _priceItemsUI;
    std::vector<Ref<RecipeItemUI>> _recipeItemUIs;
    std::vector<Ref<ShipyardSlotUI>> _slotUIs;
    Weak<AudioSource> _oneShotAudioSource;
};

} // namespace Saltwake::World
