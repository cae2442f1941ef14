/*
 * Declares the crafting window of a workbench: a view struct that gathers the scene references and
 * a window class that holds the crafting state. The chosen recipe arrives through UpdateState, the
 * amount lives in a shared chooser, and a flag with an elapsed time tracks the press on the create
 * button. Clicks, resource changes and the tick have handlers of their own, and the Update methods
 * each redraw one part of the window.
 */
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Workshop/WorkshopAmountChooser.h"
#include "World/Game.World/UI/Workshop/WorkshopWindowUIBase.h"

namespace Saltwake::Engine {
class AudioSource;
}

namespace Saltwake::Models {
// These types appear below only behind Ref or as references, so naming them is enough here. Code
// that touches their members has to include the model headers itself.
class SimpleResourceCollection;
class Workbench;
struct SimpleResourceHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class HeaderEffectUI;
class RecipeItemUI;

/// The references of "UI/CraftWindow".
struct CraftWindowUIView : Component, IView {
    // The scene references are Weak, so the view does not keep these objects alive.
    Weak<UIRect> RecipesContent;
    Weak<UIRect> ResourcesContent;
    Weak<UIRect> BluePrintsContainer;
    Weak<UIRect> CraftingItemContent;
    Weak<SceneObject> ProductionPanel;
    Weak<SceneObject> EffectPanel;
    Weak<UIRect> HeaderEffectsContainer;
    Weak<SceneObject> AmountPanel;
    Weak<SceneObject> ProgressBarPanel;
    Weak<SceneObject> ResourcePanel;
    Weak<SceneObject> LockedPanel;
    Weak<SceneObject> LockedBluePrintPanel;
    Weak<SceneObject> ButtonsPanel;
    Weak<Button> CloseButton;
    Weak<Button> CreateButton;
    Weak<PointerTrigger> CreateTrigger;
    Weak<Button> MinusButton;
    Weak<Button> PlusButton;
    Weak<PointerTrigger> MinusTrigger;
    Weak<PointerTrigger> PlusTrigger;
    Weak<Slider> ItemsCountSlider;
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> ItemName;
    Weak<Engine::Text> ItemType;
    Weak<Engine::Text> ItemDescription;
    Weak<Engine::Text> AffixText;
    Weak<Engine::Text> ItemsCount;
    Weak<Engine::Text> CoinsAmount;
    Weak<Engine::Text> CoinsPriceAmount;
    Weak<Engine::Text> MinItemsAmount;
    Weak<Engine::Text> MaxItemsAmount;
    Weak<Engine::Text> LockDescription;
    Weak<Engine::Image> CreateButtonProgress;
    Weak<Engine::Image> BuildingImage;
    /// Why the button is greyed, when it is.
    Weak<SceneObject> ShortNote;
    // The clips are held by Ref, unlike the scene references above, so the view shares in keeping
    // them loaded.
    Ref<AudioClip> CraftSound;
    Ref<AudioClip> CraftDoneSound;

    void Describe(Fields& fields) override;
};

/// The window of a workbench, which turns materials and gold into items at once. It lists the recipes open to
/// the player, those that can be made first, and crafts the chosen amount when the create button has been
/// held for a second. It changes the model only through `Workbench::CreateItem`, whose event reaches the
/// server.
class CraftWindowUI final : public UIObject<CraftWindowUIView, WorkshopWindowUIBase> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/CraftWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    static constexpr float SliderMoveDelay = 0.5f;
    static constexpr float SliderMoveTime = 1.5f;
    static constexpr float CreateButtonPressedTime = 1.0f;

    /// The workbench's model path.
    explicit CraftWindowUI(std::string_view workbenchPath);

    // The count and its maximum are not copied into the window. These accessors forward to the
    // chooser, which stays the single holder of both values.
    int CurrentItemsCount() const { return _amount.Count(); }
    void SetCurrentItemsCount(int value) { _amount.SetCount(value); }
    int MaxAmount() const { return _amount.Max(); }
    // Returns the cached field and computes nothing, so the value is as recent as the last write
    // to it.
    int RecipeGoldPrice() const { return _recipeGoldPrice; }
    // Gives out the window's own list by reference, so a caller must not keep it beyond the
    // window's life.
    const std::vector<Ref<HeaderEffectUI>>& HeaderEffects() const { return _headerEffects; }

private:
    void OnInitialize() override;
    void OnDrop() override;

    void OnCloseButtonClick();
    void OnCreateButtonDown();
    void OnCreateButtonUp();
    void OnBluePrintClick(RecipeItemUI& recipeItemUI);
    void OnResourceChange(const CoreParams& params, const SimpleResourceHandlerArgs& args);
    void OnRewardOverlayUIHide();
    void OnTick();

    void UpdateState(SharedInventoryItemUIBase& itemUI) override;
    void UpdateItemInfo(SharedInventoryItemUIBase& itemUI);
    void UpdateRecipeGoldPrice();
    void UpdateBluePrint();
    void UpdateSlider();
    void OnItemsCountChanged(int newCount);
    void UpdateResourcesCount(int count);
    void UpdateGoldAmount(int count);
    void UpdateCreateButton();
    void CraftItems();
    int GoldAmount() const;

    Ref<Workbench> _workbench;
    bool _createButtonPressed = false;
    // Belongs with the flag above: the time means something only for the press in progress, and is
    // compared in the same unit as CreateButtonPressedTime.
    float _createButtonPressedElapsed = 0;
    int _recipeGoldPrice = 0;
    Ref<SimpleResourceCollection> _resources;
    WorkshopAmountChooser<CraftWindowUIView> _amount;
    std::vector<Ref<HeaderEffectUI>> _headerEffects;
    Ref<SpriteAtlas> _atlas;
    Ref<RecipeItemUI> _bluePrintItemUI;
    // Weak, so the window does not own the source and has to check that it still exists before
    // using it.
    Weak<AudioSource> _oneShotAudioSource;
};

} // namespace Saltwake::World
