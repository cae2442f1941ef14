/*
 * Runs the shipyard screen, where a ship part is picked from a list of slots and raised one level
 * by holding a button. Choosing a slot sets `_currentSLotUI` and redraws the details and the
 * button from that slot's upgrade. While the button is held, OnTick adds up the time, and a full
 * hold runs ShipUpgradeLevelUp, which issues the command and then redraws everything by hand. The
 * next level is read only once a slot is chosen and IsLevelMax has been ruled out.
 */
#include "World/Game.World/UI/Shipyard/ShipyardWindowUI.h"

#include "Base/Math.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/ScrollView.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/Ship/ShipUpgradeDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/ShipUpgradeCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipUpgradeViewDescription.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

// Joins the number and the localized suffix without a space, so any gap must come from the locale
// text. The suffix is looked up on every call, which is why callers pass this to SetComposed
// instead of storing the result.
std::string LevelText(int level) {
    return std::to_string(level) + Locale::GetString(ShipyardSlotUI::SlotLevelId);
}

// Entries are indexed by the level they lead to: at level 2 this reads UpgradeLevels[3]. The index
// is not checked, so the caller must rule out the maximum level first.
ShipUpgradeLevelDescription& NextLevelOf(const ShipUpgrade& upgrade) {
    return upgrade.Description().UpgradeLevels[upgrade.Level() + 1];
}

// A level without a requirement passes. A false result therefore also proves that the requirement
// is not null, and UpdateInfo relies on this when it dereferences it.
bool Passes(const Ref<IRequirement>& requirement) {
    return !requirement || requirement->Check();
}

// A missing price counts as payable, so a false result means that there is a price to dereference,
// as UpdateButtons does for its note.
bool CanPay(const Ref<IPrice>& price) {
    return !price || price->Check();
}

} // namespace

// A slot.

void ShipyardSlotUIView::Describe(Fields& fields) {
    fields.Required("Selected", Selected);
    fields.Required("Locked", Locked);
    fields.Required("LockIcon", LockIcon);
    fields.Required("MaxUpgrade", MaxUpgrade);
    fields.Required("LevelBlock", LevelBlock);
    fields.Required("Notification", Notification);
    fields.Required("Button", Button);
    fields.Required("Name", Name);
    fields.Required("Level", Level);
    fields.Required("Icon", Icon);
}

ShipyardSlotUI::ShipyardSlotUI(ShipUpgradeDescription& shipUpgradeDesc,
                               const ShipUpgradeViewDescription& shipUpgradeView, Ref<SpriteAtlas> atlas)
    : _shipUpgradeDesc(&shipUpgradeDesc), _shipUpgradeView(&shipUpgradeView), _atlas(std::move(atlas)) {}

// The upgrade is looked up by its description's key before UpdateSlot, which reads the level from
// it.
void ShipyardSlotUI::OnInitialize() {
    UIObject::OnInitialize();
    _shipUpgrade = &GlobalState::Context()->GetChild<ShipUpgradeCollection>(
        BlEntityId::ShipUpgrades)[_shipUpgradeDesc->Key()];
    OnClick(View().Button.Get(), [this] { Clicked(*this); });
    UpdateSlot();
}

void ShipyardSlotUI::OnDrop() {
    Clicked.Clear();
    UIObject::OnDrop();
}

void ShipyardSlotUI::UpdateSlot() {
    ShipyardSlotUIView& view = View();
    _shipUpgradeView->Name.ShowIn(*view.Name);
    view.Icon->SetSprite(_atlas->Find(_shipUpgradeView->Icon));
    // The level is copied into the lambda, so a text composed again later still shows the level of
    // this refresh until UpdateSlot runs again.
    const int level = _shipUpgrade->Level();
    view.Level->SetComposed([level] { return LevelText(level); });
    // A part at level 0 is not installed yet and shows no level badge.
    view.LevelBlock->SetActive(level > 0);
    view.MaxUpgrade->SetActive(_shipUpgrade->IsLevelMax());
    // At the maximum there is no next level, so NextLevelOf must not be reached.
    if (_shipUpgrade->IsLevelMax()) return;
    const ShipUpgradeLevelDescription& next = NextLevelOf(*_shipUpgrade);
    const bool passes = Passes(next.Requirement);
    // The two marks tell different things. With the requirement met but too little gold, Locked is
    // on and LockIcon is off; with the requirement unmet, both are on whatever the price.
    view.Locked->SetActive(!passes || !CanPay(next.Price));
    view.LockIcon->SetActive(!passes);
}

void ShipyardSlotUI::Select(bool isSelected) {
    View().Selected->SetActive(isSelected);
}

// The window.

void ShipyardWindowUIView::Describe(Fields& fields) {
    fields.Required("SlotsContainer", SlotsContainer);
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Required("RecipesContainer", RecipesContainer);
    fields.Required("LevelInfoBlock", LevelInfoBlock);
    fields.Required("LevelInfoArrow", LevelInfoArrow);
    fields.Required("ImageArrow", ImageArrow);
    fields.Required("EffectPanel", EffectPanel);
    fields.Required("ResourcesPanel", ResourcesPanel);
    fields.Required("LockedReputationPanel", LockedReputationPanel);
    fields.Required("LockedRecipePanel", LockedRecipePanel);
    fields.Required("MaxLevelPanel", MaxLevelPanel);
    fields.Required("ShortNote", ShortNote);
    fields.Required("GoldPricePanel", GoldPricePanel);
    fields.Required("InfoOverlay", InfoOverlay);
    fields.Required("OverlayContainer", OverlayContainer);
    fields.Required("FirstVfx", FirstVfx);
    fields.Required("SecondVfx", SecondVfx);
    fields.Required("ThirdVfx", ThirdVfx);
    fields.Required("CloseButton", CloseButton);
    fields.Required("CreateButton", CreateButton);
    fields.Required("ShipUpgradeDescriptionButton", ShipUpgradeDescriptionButton);
    fields.Required("CreateTrigger", CreateTrigger);
    fields.Required("CoinsAmount", CoinsAmount);
    fields.Required("CoinsPriceAmount", CoinsPriceAmount);
    fields.Required("ShipUpgradeName", ShipUpgradeName);
    fields.Required("ShipUpgradeDescription", ShipUpgradeDescription);
    fields.Required("LevelInfoCurrentLevel", LevelInfoCurrentLevel);
    fields.Required("LevelInfoNextLevel", LevelInfoNextLevel);
    fields.Required("RequirementText", RequirementText);
    fields.Required("CreateButtonText", CreateButtonText);
    fields.Required("CreateButtonProgress", CreateButtonProgress);
    fields.Required("ProgressAnimation", ProgressAnimation);
    fields.Required("BackgroundImage", BackgroundImage);
    // The sounds may be absent from the template, so each is tested before it is played.
    fields.Optional("SetupSound", SetupSound, Meaning::Address);
    fields.Optional("SetupDoneSound", SetupDoneSound, Meaning::Address);
}

ShipyardWindowUI::ShipyardWindowUI() = default;

// The order matters: the containers are emptied before the window fills them, and the atlas is
// loaded before UpdateSlots, which hands it to the slots and at once draws the first one's
// details.
void ShipyardWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    UIActivityController::ActivateCommonUI(false);

    ShipyardWindowUIView& view = View();
    // Removes whatever the template holds in the three containers, so that only the children
    // created by this window remain.
    view.SlotsContainer->GetSceneObject().DestroyChildren();
    view.ResourcesContainer->GetSceneObject().DestroyChildren();
    view.RecipesContainer->GetSceneObject().DestroyChildren();

    OnClick(view.CloseButton.Get(), {this, &ShipyardWindowUI::OnCloseButtonClick});
    OnClick(view.ShipUpgradeDescriptionButton.Get(), {this, &ShipyardWindowUI::OnDescriptionButtonClick});
    view.CreateButtonProgress->SetFillAmount(0);
    // The upgrade needs a hold and not a click, so the window listens for press and release
    // separately and OnTick measures the time between them.
    Listen(view.CreateTrigger, &PointerTrigger::Down, {this, &ShipyardWindowUI::OnCreateButtonDown});
    Listen(view.CreateTrigger, &PointerTrigger::Up, {this, &ShipyardWindowUI::OnCreateButtonUp});

    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    // Uses the template's audio source if there is one and adds one otherwise. The window keeps it
    // so that releasing the button early can stop the setup sound.
    AudioSource* source = GetSceneObject().GetComponent<AudioSource>();
    if (!source) source = &GetSceneObject().AddComponent<AudioSource>();
    _oneShotAudioSource = &AudioMixerGroups::SetSFX(*source);

    UpdateSlots();
    UpdateGold();
    LoopOn(Loops::Update, {this, &ShipyardWindowUI::OnTick});
    Play();
}

// Brings back the common UI that OnInitialize switched off, then lets go of the child cells before
// the base class drops the window.
void ShipyardWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    _slotUIs.clear();
    _recipeItemUIs.clear();
    _priceItemsUI = nullptr;
    CanvasUIObject::OnDrop();
}

void ShipyardWindowUI::UpdateSlots() {
    // Slots are built once. Later calls only refresh them, which keeps the selection and the
    // scroll position after an upgrade.
    if (!_slotUIs.empty()) {
        for (const Ref<ShipyardSlotUI>& slot : _slotUIs) slot->UpdateSlot();
        return;
    }
    IContext& context = *GlobalState::Context();
    auto& upgrades = context.GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades);
    std::vector<std::pair<ShipUpgradeDescription*, const ShipUpgradeViewDescription*>> pairs;
    for (IDescription& description : upgrades.GetDataSource().GetSortedCollection()) {
        auto& upgrade = CastTo<ShipUpgradeDescription>(description);
        pairs.emplace_back(&upgrade, &ViewBag::Get<ShipUpgradeViewDescription>(upgrade));
    }
    // The sort is stable, so parts with the same Order stay as the sorted collection gave them:
    // orders 2, 1, 1 become the two 1s in their former sequence, then the 2.
    std::ranges::stable_sort(pairs,
                             [](const auto& a, const auto& b) { return a.second->Order < b.second->Order; });
    for (const auto& [description, view] : pairs) {
        const Ref<ShipyardSlotUI> slot = GetUIManager().CreateUiObject(
            New<ShipyardSlotUI>(*description, *view, _atlas), View().SlotsContainer, this);
        Listen(slot, &ShipyardSlotUI::Clicked, {this, &ShipyardWindowUI::OnSlotClick});
        _slotUIs.push_back(slot);
        // The first slot in display order is chosen through the same path as a click, so the
        // details are filled before the player touches anything. It has to be created by then,
        // because selecting it uses its view.
        if (!_currentSLotUI) OnSlotClick(*slot);
    }
}

// The new slot is stored before UpdateInfo and UpdateButtons, since both read the current slot.
// Pressing the slot that is already chosen changes nothing, so a refresh after an upgrade has to
// call those two directly.
void ShipyardWindowUI::OnSlotClick(ShipyardSlotUI& slot) {
    if (&slot == _currentSLotUI.Get()) return;
    if (_currentSLotUI) _currentSLotUI->Select(false);
    _currentSLotUI = &slot;
    slot.Select(true);
    // A part chosen at the edge of the list is scrolled wholly into view.
    if (auto* scroll = View().SlotsContainer->GetSceneObject().GetComponentInParent<ScrollView>())
        scroll->Reveal(Deref(slot.GetSceneObject().GetComponent<UIRect>()));
    UpdateInfo();
    UpdateButtons();
}

// Needs a chosen slot whose upgrade is below its maximum; neither is checked here.
ShipUpgradeLevelDescription& ShipyardWindowUI::NextLevel() const {
    return NextLevelOf(_currentSLotUI->GetShipUpgrade());
}

// Fills the details for the current slot, then shows one of three states: nothing more at the
// maximum, the price when the requirement is met, or the panel that tells what bars the level.
// Each branch sets all four panels, because the slot shown before may have left others on.
void ShipyardWindowUI::UpdateInfo() {
    ShipyardWindowUIView& view = View();
    const ShipUpgrade& upgrade = _currentSLotUI->GetShipUpgrade();
    const ShipUpgradeViewDescription& upgradeView = _currentSLotUI->ShipUpgradeView();
    const int level = upgrade.Level();
    const bool isMax = upgrade.IsLevelMax();

    upgradeView.Name.ShowIn(*view.ShipUpgradeName);
    view.LevelInfoBlock->SetActive(true);
    // The arrow joins two numbers, so it needs both: at level 0 only the 1 is shown, at level 3 it
    // reads 3, arrow, 4, and at the maximum only the current level remains.
    view.LevelInfoArrow->SetActive(!isMax && level > 0);
    view.ImageArrow->SetActive(!isMax);
    view.LevelInfoCurrentLevel->GetSceneObject().SetActive(level > 0);
    view.LevelInfoCurrentLevel->SetComposed([level] { return LevelText(level); });
    view.LevelInfoNextLevel->GetSceneObject().SetActive(!isMax);
    view.LevelInfoNextLevel->SetComposed([level] { return LevelText(level + 1); });
    // The texts and images are indexed by the current level, not the next, so entry 0 belongs to a
    // part not yet installed. A level beyond the list clears the description, so that no text of
    // another part stays on screen.
    const auto index = static_cast<size_t>(level);
    if (index < upgradeView.Descriptions.size())
        view.ShipUpgradeDescription->SetKey(upgradeView.Descriptions[index]);
    else view.ShipUpgradeDescription->SetText("");
    if (index < upgradeView.Images.size())
        view.BackgroundImage->SetSprite(_atlas->Find(upgradeView.Images[index]));
    // The button is there only where the level has an item to tell of.
    view.ShipUpgradeDescriptionButton->GetSceneObject().SetActive(!CurrentItemPath().empty());

    if (isMax) {
        view.ResourcesPanel->SetActive(false);
        view.GoldPricePanel->SetActive(false);
        view.LockedRecipePanel->SetActive(false);
        view.LockedReputationPanel->SetActive(false);
        return;
    }
    const Ref<IRequirement>& requirement = NextLevel().Requirement;
    if (Passes(requirement)) {
        view.LockedRecipePanel->SetActive(false);
        view.LockedReputationPanel->SetActive(false);
        view.ResourcesPanel->SetActive(true);
        view.GoldPricePanel->SetActive(true);
        UpdatePrices();
        return;
    }
    view.ResourcesPanel->SetActive(false);
    view.GoldPricePanel->SetActive(false);
    // Collects the blueprints within the requirement. An empty result is what sends a level to the
    // text panel below instead of the blueprint list.
    const std::vector<Ref<RecipeItemRequirement>> recipes =
        RequirementUtil::Filter<RecipeItemRequirement>(*requirement);
    // A level barred by something other than blueprints (another part's level, say) says what it waits for,
    // rather than asking for blueprints that it does not need.
    if (As<FactionReputationLevelRequirement>(requirement.Get()) || recipes.empty()) {
        view.LockedRecipePanel->SetActive(false);
        view.LockedReputationPanel->SetActive(true);
        // The lambda holds its own copy of the reference, so the text can be composed again after
        // this method has returned.
        view.RequirementText->SetComposed(
            [requirement] { return RequirementParser::ParseRequirement(requirement.Get()); });
        return;
    }
    view.LockedRecipePanel->SetActive(true);
    view.LockedReputationPanel->SetActive(false);
    // The rows of the part shown before are closed before the list forgets them; clearing the list
    // alone would leave them in the container as children of the window.
    for (const Ref<RecipeItemUI>& row : _recipeItemUIs) GetUIManager().CloseUiObject(row.Get());
    _recipeItemUIs.clear();
    for (const Ref<RecipeItemRequirement>& part :
         RequirementUtil::Filter<RecipeItemRequirement>(*requirement)) {
        auto& recipe = CastTo<const RecipeItemDescription>(part->Items().Description());
        const auto& recipeView = ViewBag::Get<RecipeItemViewDescription>(recipe);
        // The row is given its icon and rarity here because a blueprint cell does not look them up
        // by itself.
        const Ref<RecipeItemUI> row = GetUIManager().CreateUiObject(
            New<RecipeItemUI>(recipe, _atlas->Find(recipeView.Icon), recipe.Rarity), view.RecipesContainer,
            this);
        Listen(row, &RecipeItemUI::Clicked, {this, &ShipyardWindowUI::OnBluePrintClick});
        _recipeItemUIs.push_back(row);
    }
}

void ShipyardWindowUI::UpdatePrices() {
    ShipyardWindowUIView& view = View();
    // Stops before NextLevel, which has nothing to read at the maximum. UpdateInfo has already
    // left by then, but the guard keeps this method usable on its own.
    if (_currentSLotUI->GetShipUpgrade().IsLevelMax()) {
        view.ResourcesPanel->SetActive(false);
        view.GoldPricePanel->SetActive(false);
        return;
    }
    // Splits the price in two: simple resources go to the coin text, inventory items to the
    // material cells. A level without a price leaves both lists empty.
    const Ref<IPrice>& price = NextLevel().Price;
    std::vector<Ref<SimpleResourcePrice>> gold;
    std::vector<Ref<IPrice>> materials;
    if (price) {
        gold = PriceUtil::Filter<SimpleResourcePrice>(*price);
        for (const Ref<InventoryItemPrice>& part : PriceUtil::Filter<InventoryItemPrice>(*price))
            materials.emplace_back(part);
    }
    // Only the first simple resource is shown, and "0" stands in when the price has none.
    view.CoinsPriceAmount->SetText(
        gold.empty() ? "0" : SimpleResourcesViewUtil::GetGoldCost(gold.front()->GetAmount(), -1));
    // The material cells are created on first use and afterwards given the new list, also when it
    // is empty, so the materials of the slot shown before do not linger.
    if (!_priceItemsUI) {
        _priceItemsUI = GetUIManager().CreateUiObjectOn(
            New<PriceItemsUI>(materials, view.ResourcesContainer, false, true), view.ResourcesContainer,
            this);
    } else {
        _priceItemsUI->UpdatePrices(materials);
    }
}

// Reads the balance from the model each time. Nothing here listens for changes, so it must be
// called again after gold is spent.
void ShipyardWindowUI::UpdateGold() {
    View().CoinsAmount->SetText(
        std::to_string(GlobalState::Context()
                           ->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"]
                           .GetAmount()));
}

// At the maximum a panel takes the button's place. Below it, an unmet requirement hides the
// button, while a price that cannot be paid leaves it visible but greyed, with the note naming
// what is short.
void ShipyardWindowUI::UpdateButtons() {
    ShipyardWindowUIView& view = View();
    const ShipUpgrade& upgrade = _currentSLotUI->GetShipUpgrade();
    if (upgrade.IsLevelMax()) {
        view.ShortNote->SetActive(false);
        view.CreateButton->GetSceneObject().SetActive(false);
        view.MaxLevelPanel->SetActive(true);
    } else {
        view.MaxLevelPanel->SetActive(false);
        const ShipUpgradeLevelDescription& next = NextLevel();
        const bool passes = Passes(next.Requirement);
        view.CreateButton->GetSceneObject().SetActive(passes);
        if (passes) view.CreateButton->SetInteractable(CanPay(next.Price));
        // What keeps it from passing has a panel of its own; what it cannot pay is told here.
        ShortfallNote::Show(*view.ShortNote,
                            passes && !CanPay(next.Price) ? ShortfallNote::Of(*next.Price) : "");
    }
    // Level 0 means that the part is not installed, so the first step is called an installation
    // and later ones an upgrade.
    view.CreateButtonText->SetKey(upgrade.Level() == 0 ? "Shipyard_Button_Install"
                                                       : "Shipyard_Button_Upgrade");
}

// The press comes from CreateTrigger and not from the button itself, so the button's greyed and
// hidden states have to be tested here by hand.
void ShipyardWindowUI::OnCreateButtonDown(const PointerEvent&) {
    const Button& button = *View().CreateButton;
    if (!button.IsInteractable() || !button.GetSceneObject().IsActiveInHierarchy()) return;
    _createButtonPressed = true;
    if (View().SetupSound && _oneShotAudioSource) _oneShotAudioSource->PlayOneShot(View().SetupSound);
}

void ShipyardWindowUI::OnTick() {
    ShipyardWindowUIView& view = View();
    if (!view.CreateButton->IsInteractable() || !_createButtonPressed) return;
    // Started from the tick, so the animation begins again if it ends before the hold does.
    if (!view.ProgressAnimation->IsPlaying()) view.ProgressAnimation->Play();
    _createButtonPressedElapsed += LTime::DeltaTime();
    // With a hold time of 2 seconds, for example, 0.5 seconds gives 0.25, and a long frame that
    // ends at 2.1 seconds is clamped to 1, so the bar never overfills and the test below is still
    // met.
    const float progress = std::clamp(_createButtonPressedElapsed / CreateButtonPressedTime, 0.f, 1.f);
    view.CreateButtonProgress->SetFillAmount(progress);
    if (!Math::Approximately(progress, 1.f)) return;
    // Cleared before the level is raised, so the next tick does not go on to buy another. A
    // further level takes a new press.
    _createButtonPressed = false;
    if (view.SetupDoneSound) AudioSourcePool::Instance().Play(view.SetupDoneSound, 1, 0);
    ShipUpgradeLevelUp();
}

// The flag is still set only when the hold was cut short, and only then are the animation, effects
// and sound stopped. After a full hold OnTick has already cleared it, so they may play out. The
// progress is reset in both cases, so a short hold does not count towards the next one.
void ShipyardWindowUI::OnCreateButtonUp(const PointerEvent&) {
    ShipyardWindowUIView& view = View();
    if (_createButtonPressed) {
        view.ProgressAnimation->Stop();
        view.FirstVfx->SetActive(false);
        view.SecondVfx->SetActive(false);
        view.ThirdVfx->SetActive(false);
        if (_oneShotAudioSource) _oneShotAudioSource->Stop();
    }
    _createButtonPressed = false;
    view.CreateButtonProgress->SetFillAmount(0);
    _createButtonPressedElapsed = 0;
}

// The command comes first so that the redraw reads the model after it. All four refreshes are
// needed: the gold spent here can change what the other slots can pay for, and the current slot
// may have reached its maximum.
void ShipyardWindowUI::ShipUpgradeLevelUp() {
    ShipUpgrade& upgrade = _currentSLotUI->GetShipUpgrade();
    ShipUpgradeLevelUpCommand::Create(upgrade);
    if (upgrade.Key() == "stock") TryShowConsumablesTutorialOverlay();
    UpdateSlots();
    UpdateGold();
    UpdateInfo();
    UpdateButtons();
    // The finger may still be down at this point, so the bar is emptied now and does not wait for
    // the release.
    View().CreateButtonProgress->SetFillAmount(0);
    _createButtonPressedElapsed = 0;
}

// Only the presence of the key is tested, not its value. It is written before the overlay is
// created, so the overlay is not offered a second time even if the player leaves at once.
void ShipyardWindowUI::TryShowConsumablesTutorialOverlay() {
    if (Preferences::HasKey(QuickSlotsUpgradeTutorial)) return;
    Preferences::SetString(QuickSlotsUpgradeTutorial, "");
    GetUIManager().CreateUiObject(New<QuickSlotsUpgradeTutorialOverlay>(), GetSceneObject(), this);
}

// Indexed by the current level: with two paths, levels 0 and 1 have an item and level 2 yields an
// empty view, which hides the description button. The result points into the view description's
// own string and must not outlive it.
std::string_view ShipyardWindowUI::CurrentItemPath() const {
    const std::vector<std::string>& paths = _currentSLotUI->ShipUpgradeView().ItemPaths;
    const auto level = static_cast<size_t>(_currentSLotUI->GetShipUpgrade().Level());
    return level < paths.size() ? std::string_view(paths[level]) : std::string_view();
}

// The path is read again on the click, so it matches the level the part has now. The first false
// keeps the shipyard window shown behind the overlay.
void ShipyardWindowUI::OnDescriptionButtonClick() {
    const std::string_view path = CurrentItemPath();
    if (path.empty()) return;
    const Ref<ItemDescriptionBase> description =
        PathUtil::GetDescription<ItemDescriptionBase>(*GlobalState::Context(), path);
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(*description, nullptr), false, false);
}

// A blueprint row carries its own description, so no path has to be resolved as for the level's
// item.
void ShipyardWindowUI::OnBluePrintClick(RecipeItemUI& row) {
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(row.Description(), nullptr), false, false);
}

void ShipyardWindowUI::OnCloseButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

} // namespace Saltwake::World
