/*
 * Runs the HUD's row of buttons: what the current place shows, which markers are lit, and whether
 * the buttons react. UpdateButtonsState picks the visible buttons from the current map point, at
 * the start and whenever the active scene changes. UpdateNotifications reads the badges again when
 * one of them changes. OnHeroCheck asks the hero's controller on every update and locks or frees
 * the buttons when the answer changes. Clicks go to the windows in HudLinks, to a global event for
 * the sea chart, or to a new main menu.
 */
#include "World/Game.World/UI/Hud/MainButtonsUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/ShipMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Hud/MainMenuUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

// A button comes as three references: the object that is shown or hidden, its marker, and the
// clickable part that is locked.
void MainButtonsUIView::Describe(Fields& fields) {
    fields.Required("CharacterButtonGO", CharacterButtonGO);
    fields.Required("InventoryButtonGO", InventoryButtonGO);
    fields.Required("CreateTeamButtonGO", CreateTeamButtonGO);
    fields.Required("QuestsButtonGO", QuestsButtonGO);
    fields.Required("ShipMapButtonGO", ShipMapButtonGO);
    fields.Required("MainMenuButtonGO", MainMenuButtonGO);
    fields.Required("ShopButtonGO", ShopButtonGO);
    fields.Required("CharacterButtonNotification", CharacterButtonNotification);
    fields.Required("InventoryButtonNotification", InventoryButtonNotification);
    fields.Required("CreateTeamButtonNotification", CreateTeamButtonNotification);
    fields.Required("QuestsButtonNotification", QuestsButtonNotification);
    fields.Required("ShipMapButtonNotification", ShipMapButtonNotification);
    fields.Required("ShopButtonNotification", ShopButtonNotification);
    fields.Required("MainMenuButtonNotification", MainMenuButtonNotification);
    fields.Required("CharacterButton", CharacterButton);
    fields.Required("InventoryButton", InventoryButton);
    fields.Required("CreateTeamButton", CreateTeamButton);
    fields.Required("QuestsButton", QuestsButton);
    fields.Required("ShipMapButton", ShipMapButton);
    fields.Required("MainMenuButton", MainMenuButton);
    fields.Required("ShopButton", ShopButton);
}

namespace MainButtonsPlace {

// Without a map point the windows are allowed, so a missing point leaves the buttons visible.
bool AllowsWindows(const MapPoint* point) {
    return !point || (!As<LocationMapPoint>(point) && !As<EncounterMapPoint>(point));
}

bool IsShip(const MapPoint* point) {
    return As<ShipMapPoint>(point);
}

} // namespace MainButtonsPlace

const std::string& MainButtonsUI::EnterShipMapMode() {
    static const std::string category = GEvent::GetUniqueCategory();
    return category;
}

void MainButtonsUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    const MainButtonsUIView& view = View();
    OnClick(view.CharacterButton.Get(), {this, &MainButtonsUI::OnCharacterButtonClick});
    OnClick(view.InventoryButton.Get(), {this, &MainButtonsUI::OnInventoryButtonClick});
    OnClick(view.QuestsButton.Get(), {this, &MainButtonsUI::OnQuestsButtonClick});
    OnClick(view.ShipMapButton.Get(), {this, &MainButtonsUI::OnShipMapButtonClick});
    OnClick(view.ShopButton.Get(), {this, &MainButtonsUI::OnShopButtonClick});
    OnClick(view.MainMenuButton.Get(), {this, &MainButtonsUI::OnMainMenuButtonClick});

    // The signal belongs to no single HUD, so OnDrop has to remove this handler again.
    Scenes::ActiveChanged().Add({this, &MainButtonsUI::UpdateButtonsState});

    // Must be set before UpdateButtonsState, which reads it without a check.
    _currentMapPoint = &GlobalState::GetPlayer().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    const HudLinks& links = HudLinks::Instance();
    // The badges are copied once, so one that is registered later does not reach this object. The
    // windows, in contrast, are looked up at each click.
    _heroButtonBadge = links.HeroBadge;
    _questButtonBadge = links.QuestBadge;
    _shopButtonBadge = links.ShopBadge;
    for (IHudBadge* badge : {_heroButtonBadge.Get(), _questButtonBadge.Get(), _shopButtonBadge.Get()})
        ListenToBadge(badge);

    // The buttons come before the markers, because the menu's marker depends on which buttons are
    // active.
    UpdateButtonsState();
    UpdateNotifications();
    LoopOn(Loops::Update, {this, &MainButtonsUI::OnHeroCheck});
    Play();
}

void MainButtonsUI::ListenToBadge(IHudBadge* badge) {
    if (badge) Listen(badge, &IHudBadge::Changed, {this, &MainButtonsUI::UpdateNotifications});
}

void MainButtonsUI::UpdateButtonsState() {
    const MainButtonsUIView& view = View();
    const MapPoint* point = _currentMapPoint->Current();
    const bool allowsWindows = MainButtonsPlace::AllowsWindows(point);
    for (const Weak<SceneObject>& button :
         {view.CharacterButtonGO, view.InventoryButtonGO, view.QuestsButtonGO, view.ShopButtonGO})
        button->SetActive(allowsWindows);
    view.ShipMapButtonGO->SetActive(MainButtonsPlace::IsShip(point));
    // Comes after the SetActive calls above, which may have shown a button that the tutorial wants
    // hidden. Without a tutorial service the place alone decides.
    if (const Ref<UIStateUpdateService> tutorial = Locator::Resolve<UIStateUpdateService>())
        tutorial->KeepHidden();
}

void MainButtonsUI::UpdateNotifications() {
    const MainButtonsUIView& view = View();
    // A badge that nobody registered counts as off.
    const auto isOn = [](const Ref<IHudBadge>& badge) { return badge && badge->State(); };
    view.CharacterButtonNotification->SetActive(isOn(_heroButtonBadge));
    view.QuestsButtonNotification->SetActive(isOn(_questButtonBadge));
    view.ShopButtonNotification->SetActive(isOn(_shopButtonBadge));
    // The menu stands for the buttons that the place hides.
    const auto lit = [](const Weak<SceneObject>& marker, const Weak<SceneObject>& button) {
        return marker->IsActiveInHierarchy() && button->IsActiveInHierarchy();
    };
    view.MainMenuButtonNotification->SetActive(
        lit(view.CharacterButtonNotification, view.CharacterButtonGO) ||
        lit(view.QuestsButtonNotification, view.QuestsButtonGO) ||
        lit(view.ShopButtonNotification, view.ShopButtonGO));
}

// Markers are worked out again here because the menu's one depends on active parents, which may
// have changed since OnInitialize.
void MainButtonsUI::OnShowFinish() {
    UpdateNotifications();
}

void MainButtonsUI::OnHeroCheck() {
    if (!ActiveSections::AreAllInitialized()) return;
    // Level data that is being destroyed is replaced. The lookup may find nothing yet, so the
    // method leaves and goes on at a later update.
    if (!_worldLevelData || _worldLevelData->IsDestroying) {
        _worldLevelData = Locator::Resolve<WorldLevelData>();
        return;
    }
    const CharacterView* hero = _worldLevelData->Hero();
    const auto* controller = hero ? As<HeroController>(hero->Controller().Get()) : nullptr;
    // With no hero, or one driven by another kind of controller, the buttons keep their last
    // state.
    if (!controller) return;
    const bool canSwitch = controller->CanSwitchInterface();
    // The buttons are touched only when the answer differs from the last one, not on every update.
    if (canSwitch == _canSwitch) return;
    _canSwitch = canSwitch;
    EnableButtons(canSwitch);
}

// Changes only whether the buttons react; which of them are visible is up to UpdateButtonsState.
void MainButtonsUI::EnableButtons(bool enable) {
    const MainButtonsUIView& view = View();
    for (const Weak<Button>& button : {view.CharacterButton, view.InventoryButton, view.QuestsButton,
                                       view.ShipMapButton, view.MainMenuButton, view.ShopButton})
        button->SetInteractable(enable);
}

void MainButtonsUI::OnActivate(bool active) {
    GetSceneObject().SetActive(active);
}

void MainButtonsUI::OnCharacterButtonClick() {
    if (IHudWindows* windows = HudLinks::Instance().Windows) windows->OpenCharacter();
}

void MainButtonsUI::OnInventoryButtonClick() {
    if (IHudWindows* windows = HudLinks::Instance().Windows) windows->OpenInventory();
}

void MainButtonsUI::OnCreateTeamButtonClick() {
    if (IHudWindows* windows = HudLinks::Instance().Windows) windows->OpenCreateParty();
}

// The signal is raised only if a quest window really opened, so listeners can rely on it being
// there.
void MainButtonsUI::OnQuestsButtonClick() {
    IHudWindows* windows = HudLinks::Instance().Windows;
    if (windows && windows->OpenQuests()) QuestsButtonClicked(*this);
}

// Opens no window itself; it raises the global event and leaves the answer to its listeners.
void MainButtonsUI::OnShipMapButtonClick() {
    GEvent::Call(EnterShipMapMode());
}

void MainButtonsUI::OnShopButtonClick() {
    if (IHudWindows* windows = HudLinks::Instance().Windows) windows->OpenShop();
}

// Builds a new menu at each click and puts it on the current canvas. The HUD objects are hidden
// next, then listeners get the menu, then the tutorial's hidden states are applied, and the
// markers are refreshed last, when the menu's buttons are settled.
void MainButtonsUI::OnMainMenuButtonClick() {
    UIManager& manager = GetUIManager();
    const Ref<MainMenuUI> menu = manager.CreateUiObject(
        New<MainMenuUI>(), &CanvasHelper::GetCurrentCanvas().RectTransform(), nullptr, false);
    manager.HideMainScreenUIObjects(WorldScreenTypes::HideMainMenuUI, false);
    MainMenuButtonClicked(*this, *menu);
    // The tutorial's states that hide buttons of the menu apply to every new one.
    if (const Ref<UIStateUpdateService> tutorial = Locator::Resolve<UIStateUpdateService>()) {
        std::vector<std::string> hidden;
        // Keeps the states whose key is saved. If only "MainMenuShopButtonHide" is, the list holds
        // that one name; with neither, UpdateUI gets an empty list.
        for (const char* name : {"MainMenuButtonsHide", "MainMenuShopButtonHide"})
            if (SaveDataService::CheckKey("Global", UIStateUpdateService::Tutorial, name))
                hidden.emplace_back(name);
        tutorial->UpdateUI(hidden);
    }
    menu->UpdateNotifications();
}

// Cuts the links in both directions, from the scene signal to this object and from this object to
// its listeners, before the base class drops it.
void MainButtonsUI::OnDrop() {
    Scenes::ActiveChanged().Remove({this, &MainButtonsUI::UpdateButtonsState});
    MainMenuButtonClicked.Clear();
    QuestsButtonClicked.Clear();
    InteractableUIObject::OnDrop();
}

} // namespace Saltwake::World
