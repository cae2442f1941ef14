/*
 * Shows the recipes of one workbench and crafts a chosen amount while the create button is held.
 * UpdateState takes the selected recipe's item, fills the panels, finds the gold price and the
 * largest amount, and then decides whether the button works. From there the amount chooser's
 * Changed event keeps material counts, cost and button in step. Press, tick and release share
 * _createButtonPressed and the elapsed time. A completed hold has the workbench create the items
 * and opens a reward overlay, and hiding that overlay refreshes the slots and the selected recipe.
 */
#include "World/Game.World/UI/Workshop/CraftWindowUI.h"

#include "Base/Math.h"
#include "Base/Numbers.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/ItemsDataParser.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Effects/EffectUI.h"
#include "World/Game.World/UI/Effects/EffectsSimpleParser.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.World/UI/Workshop/WorkshopAmountChooser.h"
#include "World/Game.World/UI/Workshop/WorkshopUtil.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/WorkbenchViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

namespace Saltwake::World {

namespace {

constexpr std::string_view Gold = "gold";
/// Where a product without an item tag of equipment comes among others of its rank and rarity.
constexpr int UntaggedOrder = 14;

// Handed to SetRecipeOrder as the tag part of the recipe order. Only equipment has a tag to ask
// for, so any other product gets the fixed place.
int OrderByTag(const InventoryItemDescription& product) {
    const auto* equipment = As<const EquipItemDescription>(&product);
    return equipment ? ItemsViewUtil::GetOrderByTag(*equipment) : UntaggedOrder;
}

} // namespace

// CreateButton and CreateTrigger are separate references: the button holds the interactable state,
// while the trigger reports press and release. The press handler therefore has to ask the button
// itself whether it is enabled.
void CraftWindowUIView::Describe(Fields& fields) {
    fields.Required("RecipesContent", RecipesContent);
    fields.Required("ResourcesContent", ResourcesContent);
    fields.Required("BluePrintsContainer", BluePrintsContainer);
    fields.Required("CraftingItemContent", CraftingItemContent);
    fields.Required("ProductionPanel", ProductionPanel);
    fields.Required("EffectPanel", EffectPanel);
    fields.Required("HeaderEffectsContainer", HeaderEffectsContainer);
    fields.Required("AmountPanel", AmountPanel);
    fields.Required("ProgressBarPanel", ProgressBarPanel);
    fields.Required("ResourcePanel", ResourcePanel);
    fields.Required("LockedPanel", LockedPanel);
    fields.Required("LockedBluePrintPanel", LockedBluePrintPanel);
    fields.Required("ShortNote", ShortNote);
    fields.Required("ButtonsPanel", ButtonsPanel);
    fields.Required("CloseButton", CloseButton);
    fields.Required("CreateButton", CreateButton);
    fields.Required("CreateTrigger", CreateTrigger);
    fields.Required("MinusButton", MinusButton);
    fields.Required("PlusButton", PlusButton);
    fields.Required("MinusTrigger", MinusTrigger);
    fields.Required("PlusTrigger", PlusTrigger);
    fields.Required("ItemsCountSlider", ItemsCountSlider);
    fields.Required("HeaderText", HeaderText);
    fields.Required("ItemName", ItemName);
    fields.Required("ItemType", ItemType);
    fields.Required("ItemDescription", ItemDescription);
    fields.Required("AffixText", AffixText);
    fields.Required("ItemsCount", ItemsCount);
    fields.Required("CoinsAmount", CoinsAmount);
    fields.Required("CoinsPriceAmount", CoinsPriceAmount);
    fields.Required("MinItemsAmount", MinItemsAmount);
    fields.Required("MaxItemsAmount", MaxItemsAmount);
    fields.Required("LockDescription", LockDescription);
    fields.Required("CreateButtonProgress", CreateButtonProgress);
    fields.Required("BuildingImage", BuildingImage);
    fields.Required("CraftSound", CraftSound);
    fields.Required("CraftDoneSound", CraftDoneSound);
}

// The workbench is resolved in the initializer list, before the body reads its key, and the path
// must lead to an existing one because the result is used without a check.
CraftWindowUI::CraftWindowUI(std::string_view workbenchPath)
    : _workbench(&PathUtil::GetModel<Workbench>(*GlobalState::Context(), workbenchPath)) {
    if (auto analytics = Locator::Resolve<AnalyticsService>()) {
        IContext& context = *GlobalState::Context();
        // There may be no current map point; the event then carries an empty key for it.
        const MapPoint* point = context.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
        analytics->SendEvent("travel.npc_shop_visit", "map_point",
                             point ? point->Description().Key() : std::string(), "shop",
                             _workbench->Description().Key());
    }
    // Set here so that the order is already known when OnInitialize hands over the recipes.
    SetRecipeOrder(&OrderByTag);
}

int CraftWindowUI::GoldAmount() const {
    return (*_resources)[Gold].GetAmount();
}

void CraftWindowUI::OnInitialize() {
    WorkshopWindowUIBase::OnInitialize();
    CraftWindowUIView& view = View();
    // An audio source already on the object is reused, and one is added only if there is none.
    // Either way it is routed through SetSFX before it plays anything.
    AudioSource* source = GetSceneObject().GetComponent<AudioSource>();
    if (!source) source = &GetSceneObject().AddComponent<AudioSource>();
    _oneShotAudioSource = &AudioMixerGroups::SetSFX(*source);

    IContext& context = *GlobalState::Context();
    // GoldAmount reads through _resources, so this comes before the first amount is shown and
    // before any recipe's price is compared with the gold.
    _resources = &context.GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    Observe(*_resources, _resources->Categories().Changed, &CraftWindowUI::OnResourceChange);
    view.CoinsAmount->SetText(std::to_string(GoldAmount()));

    const auto& benchView = ViewBag::Get<WorkbenchViewDescription>(_workbench->Description());
    benchView.Name.ShowIn(*view.HeaderText);
    // UpdateBluePrint takes its icons from this atlas as well, so it has to be loaded before a
    // recipe can be shown.
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    view.BuildingImage->SetSprite(_atlas->Find(benchView.Icon));

    // The containers are emptied before InitializeRecipes, as clearing them later would destroy
    // the recipe slots just made.
    for (const Weak<UIRect>& container :
         {view.HeaderEffectsContainer, view.RecipesContent, view.CraftingItemContent, view.ResourcesContent,
          view.BluePrintsContainer})
        container->GetSceneObject().DestroyChildren();

    // Subscribed before the recipes are set up, so that no change of the amount goes by without
    // updating the counts and the cost.
    _amount.Changed.Add({this, &CraftWindowUI::OnItemsCountChanged});
    view.CreateButtonProgress->SetFillAmount(0);
    OnClick(view.CloseButton.Get(), {this, &CraftWindowUI::OnCloseButtonClick});
    Listen(view.CreateTrigger, &PointerTrigger::Down, [this](const PointerEvent&) { OnCreateButtonDown(); });
    Listen(view.CreateTrigger, &PointerTrigger::Up, [this](const PointerEvent&) { OnCreateButtonUp(); });
    WireAmountChooser(_amount, view);

    // Collects the recipes whose requirement is met at this moment. The list is built once on
    // opening and is not gathered again after crafting.
    std::vector<RecipeDescription*> open;
    for (RecipeDescription& recipe : _workbench->Description().Recipes->GetSortedCollection()) {
        if (recipe.Requirement->Check()) open.push_back(&recipe);
    }
    InitializeRecipes(open, *view.RecipesContent);
    LoopOn(Loops::Update, {this, &CraftWindowUI::OnTick});
    Play();
}

void CraftWindowUI::OnDrop() {
    // The handler is bound to this window, so it is removed before the rest is torn down and no
    // late change of the amount reaches a window without its view.
    _amount.Changed.Clear();
    _headerEffects.clear();
    _bluePrintItemUI = nullptr;
    WorkshopWindowUIBase::OnDrop();
}

void CraftWindowUI::OnCloseButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

// The recipes.

void CraftWindowUI::UpdateState(SharedInventoryItemUIBase& itemUI) {
    CraftWindowUIView& view = View();
    const bool locked = itemUI.IsLocked();
    const bool stacked = itemUI.Description().Stacked;
    view.AmountPanel->SetActive(stacked);
    // The progress bar needs a stacked product that is not grayed out; the amount panel above
    // needs only the stacking.
    view.ProgressBarPanel->SetActive(!itemUI.IsGrayedOut() && stacked);
    view.ResourcePanel->SetActive(!locked);
    view.ButtonsPanel->SetActive(!locked);
    view.LockedBluePrintPanel->SetActive(locked);

    RecipeDescription& recipe = *_recipes.At(&itemUI.Description());
    // The lambda holds the requirement itself and not the slot, so composing the text does not
    // depend on which recipe is selected by then.
    view.LockDescription->SetComposed([requirement = recipe.Requirement] {
        return RequirementParser::ParseRequirement(requirement.Get());
    });
    _currentSelectedRecipeUI = &itemUI;
    ShowProduct(itemUI.Description(), *view.CraftingItemContent);
    UpdateItemInfo(itemUI);
    UpdateRecipeGoldPrice();
    // A locked recipe shows the blueprint it waits for, an unlocked one its materials.
    if (locked) UpdateBluePrint();
    else ShowMaterials(*view.ResourcesContent);
    UpdateSlider();
    UpdateCreateButton();
}

void CraftWindowUI::UpdateItemInfo(SharedInventoryItemUIBase& itemUI) {
    CraftWindowUIView& view = View();
    const InventoryItemDescription& product = itemUI.Description();
    // The view comes from _recipesItems, keyed by the product's description, so the product must
    // belong to a recipe of this window.
    const InventoryItemViewDescription& productView = *_recipesItems.At(&product);
    productView.Name.ShowIn(*view.ItemName);
    productView.ItemType.ShowIn(*view.ItemType);
    const auto* equipment = As<const EquipItemDescription>(&product);
    // Only equipment has numbers of its own to put into its text.
    view.ItemDescription->SetComposed([&productView, equipment] {
        return equipment ? ItemsDataParser::Parse(productView.Description(), *equipment, nullptr)
                         : productView.Description();
    });
    // The manager may have closed a row already, so only rows still alive are closed here. The
    // list is emptied in any case, which leaves none for a product that is not equipment.
    for (const Ref<HeaderEffectUI>& row : _headerEffects) {
        if (row->Alive()) GetUIManager().CloseUiObject(row.Get(), true);
    }
    _headerEffects.clear();
    if (equipment) {
        for (EffectDescription* effect : EffectsSimpleParser::StatEffects(*equipment)) {
            _headerEffects.push_back(GetUIManager().CreateUiObject(
                New<HeaderEffectUI>(*effect, nullptr, *equipment), *view.HeaderEffectsContainer, this));
        }
    }
    if (equipment) ShowAffixDefault(*view.AffixText, *equipment);
    // Hidden for other products, whose text was not set above and could still be that of the last
    // equipment.
    view.AffixText->GetSceneObject().SetActive(equipment != nullptr);
}

void CraftWindowUI::UpdateRecipeGoldPrice() {
    // Reset first, because both early ends of this method mean a recipe without a gold price. The
    // price then stays 0 and gold never blocks the button.
    _recipeGoldPrice = 0;
    const RecipeDescription& recipe = SelectedRecipeDescription();
    if (!recipe.ResourcePrice) return;
    const auto prices = PriceUtil::Filter<SimpleResourcePrice>(*recipe.ResourcePrice);
    // Only the first simple resource price is used, and it is the price of one craft; the amount
    // is multiplied in later.
    if (!prices.empty()) _recipeGoldPrice = prices.front()->GetAmount();
}

void CraftWindowUI::UpdateBluePrint() {
    auto* requirement = As<RecipeItemRequirement>(SelectedRecipeDescription().Requirement.Get());
    // Only a requirement for a recipe item has a blueprint to show.
    if (!requirement) return;
    const auto& recipeItem = CastTo<RecipeItemDescription>(requirement->Items().Description());
    // The last blueprint is closed before the next is created, so that two never stand side by
    // side. It is tested for being alive because it may have been closed elsewhere.
    if (_bluePrintItemUI && _bluePrintItemUI->Alive())
        GetUIManager().CloseUiObject(_bluePrintItemUI.Get(), true);
    const auto& recipeView = ViewBag::Get<RecipeItemViewDescription>(recipeItem);
    _bluePrintItemUI = GetUIManager().CreateUiObject(
        New<RecipeItemUI>(recipeItem, _atlas->Find(recipeView.Icon), recipeItem.Rarity),
        *View().BluePrintsContainer, this);
    Listen(_bluePrintItemUI, &RecipeItemUI::Clicked, {this, &CraftWindowUI::OnBluePrintClick});
}

void CraftWindowUI::UpdateSlider() {
    // Starts at the largest int so that the first material with an amount sets the limit. With 10
    // held of a material that needs 3 and 4 held of one that needs 2, the limits are 3 and 2, and
    // the slider ends at 2.
    int maxAmount = std::numeric_limits<int>::max();
    for (const InventoryItemsPriceInfo& material : SelectedRecipeDescription().Price) {
        const InventoryItem* held = _inventory->FindItemByDescription(material.Description);
        if (!held) {
            // A material that is not held at all settles the result, so the others need no look.
            maxAmount = 1;
            break;
        }
        // A material of no amount limits nothing.
        if (material.Amount > 0) maxAmount = std::min(maxAmount, held->GetAmount() / material.Amount);
    }
    // Holding 2 of a material that needs 3 gives 0, which is raised to 1: the chooser still shows
    // the cost of one craft, and the grayed state of the recipe keeps the button off.
    _amount.Reset(View(), std::max(maxAmount, 1));
}

void CraftWindowUI::UpdateCreateButton() {
    // With no recipe selected the button counts as grayed, so it is off.
    const bool grayed = !_currentSelectedRecipeUI || _currentSelectedRecipeUI->IsGrayedOut();
    // In 64 bits, so that no amount is large enough to wrap around into an affordable price.
    const bool payable = GoldAmount() >= int64_t{_recipeGoldPrice} * _amount.Count();
    // With 300 gold and a price of 120, an amount of 2 costs 240 and leaves the button on, while 3
    // costs 360 and turns it off.
    View().CreateButton->SetInteractable(!grayed && payable);
    // A locked recipe says what it waits for in its own panel.
    const bool locked = _currentSelectedRecipeUI && _currentSelectedRecipeUI->IsLocked();
    std::string reason;
    // The reasons are tried in order, so a recipe short of both materials and gold names the
    // materials. An empty reason stands for nothing to report.
    if (!_currentSelectedRecipeUI || locked) reason = "";
    else if (grayed) reason = ShortfallNote::MaterialsKey;
    else if (!payable) reason = ShortfallNote::OfResource("gold");
    ShortfallNote::Show(*View().ShortNote, reason);
}

// Everything that depends on the amount is refreshed here. The button comes along because a larger
// amount can cost more gold than is held.
void CraftWindowUI::OnItemsCountChanged(int newCount) {
    View().ItemsCount->SetText(std::to_string(_amount.Count()));
    UpdateResourcesCount(newCount);
    UpdateGoldAmount(newCount);
    UpdateCreateButton();
}

void CraftWindowUI::UpdateResourcesCount(int count) {
    WorkshopUtil::ShowMaterialAmounts(_resourcesUIs, count);
}

void CraftWindowUI::UpdateGoldAmount(int count) {
    // This is for display only; UpdateCreateButton decides on its own whether the cost can be
    // paid.
    View().CoinsPriceAmount->SetText(SimpleResourcesViewUtil::GetGoldCost(
        Numbers::WrappingMultiply(count, _recipeGoldPrice), GoldAmount()));
}

// Crafting.

void CraftWindowUI::OnCreateButtonDown() {
    // The trigger reports presses on a disabled button too, so without this test the sound would
    // play and a hold would begin.
    if (!View().CreateButton->IsInteractable()) return;
    _createButtonPressed = true;
    if (_oneShotAudioSource) _oneShotAudioSource->PlayOneShot(View().CraftSound);
}

void CraftWindowUI::OnCreateButtonUp() {
    CraftWindowUIView& view = View();
    // After a completed hold OnTick has already cleared the flag and hidden the effect, so the
    // release only resets the bar and the elapsed time.
    if (_createButtonPressed) {
        view.EffectPanel->SetActive(false);
        if (_oneShotAudioSource) _oneShotAudioSource->Stop();
    }
    _createButtonPressed = false;
    view.CreateButtonProgress->SetFillAmount(0);
    _createButtonPressedElapsed = 0;
}

void CraftWindowUI::OnTick() {
    CraftWindowUIView& view = View();
    const float delta = LTime::DeltaTime();
    // If the button is disabled during a hold, the progress stands still until it is enabled again
    // or released.
    if (view.CreateButton->IsInteractable() && _createButtonPressed) {
        view.EffectPanel->SetActive(true);
        _createButtonPressedElapsed += delta;
        // Half of the needed time gives a fill of 0.5, and a long frame that overshoots is held at
        // 1.
        const float fill = Math::Clamp01(_createButtonPressedElapsed / CreateButtonPressedTime);
        view.CreateButtonProgress->SetFillAmount(fill);
        // The small tolerance lets a fill that rounding left just under 1 count as complete.
        if (fill >= 1.f - 1e-6f) {
            view.EffectPanel->SetActive(false);
            AudioSourcePool::Instance().Play(view.CraftDoneSound, 1, 0);
            // Cleared before crafting, so that a button still held down does not craft again on
            // the next tick. Another craft needs a new press.
            _createButtonPressed = false;
            CraftItems();
        }
    }
    // Runs on every tick, whether or not the create button is held, because the chooser's own
    // buttons repeat by it.
    _amount.Tick(view, SliderMoveDelay, SliderMoveTime);
}

void CraftWindowUI::CraftItems() {
    // The recipe is found by the product in the crafting slot, so what is crafted is what the
    // window shows.
    RecipeDescription& recipe = *_recipes.At(&_craftingItemSlotUI->Description());
    // Takes the amount at the moment the hold completes, not the one at the press. The results are
    // then moved into the overlay and must not be used here afterwards.
    std::vector<Ref<IRewardResult>> results = _workbench->CreateItem(recipe.Key(), _amount.Count());
    const auto overlay = GetUIManager().CreateUiObject(
        New<RewardOverlayUI>(std::move(results), false, true, false, false), GetSceneObject(), this);
    Listen(overlay, &UIObjectBase::Hidden, [this](IUIObject&) { OnRewardOverlayUIHide(); });
}

void CraftWindowUI::OnRewardOverlayUIHide() {
    // The overlay can be hidden while this window itself is going away, and there is then no view
    // left to refresh.
    if (!HasView() || !Alive()) return;
    // Crafting used up materials, so the slots are refreshed first and UpdateState then reads the
    // selected one, resetting its largest amount.
    UpdateRecipesSlots();
    if (_currentSelectedRecipeUI) UpdateState(*_currentSelectedRecipeUI);
}

void CraftWindowUI::OnResourceChange(const CoreParams& params, const SimpleResourceHandlerArgs& args) {
    // The event covers every simple resource, but only gold has a text in this window. The view is
    // tested because a change may arrive when there is none.
    if (params.ModelPath.GetSelf<SimpleResource>().Key() != Gold || !HasView()) return;
    View().CoinsAmount->SetText(std::to_string(args.NewAmount));
}

void CraftWindowUI::OnBluePrintClick(RecipeItemUI& recipeItemUI) {
    GetUIManager().CreateWindow(New<ItemInfoOverlayUI>(recipeItemUI.Description(), nullptr), false, false);
}

} // namespace Saltwake::World
