/*
 * Runs the HUD's main menu from creation to drop. Initialization turns the common UI off, fills in
 * the player's name and account id, wires the buttons and decides which of them can be pressed;
 * the drop turns the common UI on again. A window button closes the menu only when its window
 * reports that it opened, while the settings button leaves the menu in place. Notification marks
 * depend on the HUD badges and on whether their buttons can be pressed, so the buttons have to be
 * updated before the marks. Windows and badges come from HudLinks and may be absent.
 */
#include "World/Game.World/UI/Hud/MainMenuUI.h"

#include "Engine/Application.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Screens/AccountActions.h"
#include "Shell/Game/Screens/SettingsWindowUI.h"
#include "Shell/Game/Services/Communication/Commands/PlayerSettingCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Hud/MainButtonsUI.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"

namespace Saltwake::World {

void MainMenuUIView::Describe(Fields& fields) {
    fields.Required("CharacterButton", CharacterButton);
    fields.Required("CreateTeamButton", CreateTeamButton);
    fields.Required("InventoryButton", InventoryButton);
    fields.Required("QuestsButton", QuestsButton);
    fields.Required("ArchiveButton", ArchiveButton);
    fields.Required("ShopButton", ShopButton);
    fields.Required("SettingsButton", SettingsButton);
    fields.Required("ShipMapButton", ShipMapButton);
    fields.Required("ExitButton", ExitButton);
    fields.Required("BackButton", BackButton);
    fields.Required("TransparentBackButton", TransparentBackButton);
    fields.Required("CopyButton", CopyButton);
    fields.Required("CharacterButtonNotification", CharacterButtonNotification);
    fields.Required("CreateTeamButtonNotification", CreateTeamButtonNotification);
    fields.Required("InventoryButtonNotification", InventoryButtonNotification);
    fields.Required("QuestsButtonNotification", QuestsButtonNotification);
    fields.Required("ArchiveButtonNotification", ArchiveButtonNotification);
    fields.Required("ShopButtonNotification", ShopButtonNotification);
    fields.Required("SettingsButtonNotification", SettingsButtonNotification);
    fields.Required("ShipMapButtonNotification", ShipMapButtonNotification);
    fields.Required("UserId", UserId);
    fields.Required("NickName", NickName);
}

namespace {

// Null while no windows are linked, so the handlers below test it before they call through it.
IHudWindows* Windows() {
    return HudLinks::Instance().Windows.Get();
}

} // namespace

void MainMenuUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    // OnDrop makes the matching call with true, so the common UI stays off for as long as the menu
    // lives.
    UIActivityController::ActivateCommonUI(false);

    Player& player = GlobalState::GetPlayer();
    _activeTriggers = &player.GetChild<ActiveTriggers>(BlEntityId::ActiveTriggers);
    _settings = &player.GetChild<PlayerSettings>(BlEntityId::Settings);

    TextField& name = *View().NickName;
    name.SetText(_settings->GetPlayerName());
    name.SetCharacterLimit(_settings->Description().PlayerNameLength);
    // The validator judges single characters, while the finished name is sent on only when the
    // field loses focus.
    name.Validator = &MainMenuUI::ValidateNickName;
    Listen(&name, &TextField::FocusLost, {this, &MainMenuUI::OnNameEdited});

    View().UserId->SetComposed([] { return AccountActions::AccountName(); });

    const MainMenuUIView& view = View();
    // With no windows linked the && yields false, and Opened then leaves the menu on screen.
    OnClick(view.CharacterButton.Get(), [this] { Opened(Windows() && Windows()->OpenCharacter()); });
    OnClick(view.InventoryButton.Get(), [this] { Opened(Windows() && Windows()->OpenInventory()); });
    OnClick(view.QuestsButton.Get(), [this] { Opened(Windows() && Windows()->OpenQuests()); });
    OnClick(view.ShopButton.Get(), [this] { Opened(Windows() && Windows()->OpenShop()); });
    OnClick(view.ArchiveButton.Get(), [this] { Opened(Windows() && Windows()->OpenComics()); });
    // The signal is raised before the menu closes because OnDrop clears its listeners. A party
    // window that did not open neither raises it nor closes the menu.
    OnClick(view.CreateTeamButton.Get(), [this] {
        if (!Windows() || !Windows()->OpenCreateParty()) return;
        CreateTeamButtonClicked(*this);
        CloseMainMenu();
    });
    // Ship map mode is entered through an event that returns no success to test, so the menu
    // closes in either case.
    OnClick(view.ShipMapButton.Get(), [this] {
        GEvent::Call(MainButtonsUI::EnterShipMapMode());
        CloseMainMenu();
    });
    OnClick(view.SettingsButton.Get(), {this, &MainMenuUI::OnSettings});
    OnClick(view.ExitButton.Get(), {this, &MainMenuUI::OnExit});
    OnClick(view.BackButton.Get(), {this, &MainMenuUI::CloseMainMenu});
    OnClick(view.TransparentBackButton.Get(), {this, &MainMenuUI::CloseMainMenu});
    OnClick(view.CopyButton.Get(), {this, &MainMenuUI::OnCopy});

    // The badge is kept in a member so that the one listened to here is also the one
    // UpdateNotifications reads. Without a badge the shop mark simply stays off.
    _shopButtonBadge = HudLinks::Instance().ShopBadge;
    if (_shopButtonBadge)
        Listen(_shopButtonBadge, &IHudBadge::Changed, {this, &MainMenuUI::UpdateNotifications});
    // Done before the menu is shown: OnShowStart updates the marks, and those read whether the
    // buttons are interactable.
    UpdateButtons();
}

void MainMenuUI::Opened(bool isOpened) {
    if (isOpened) CloseMainMenu();
}

// Accepts ASCII letters, digits and whitespace by explicit ranges, so the result does not depend
// on the locale. For example '7' and ' ' come back unchanged, while '_' and U+00E9 give '\0'.
char32_t MainMenuUI::ValidateNickName(const std::string&, int, char32_t addedChar) {
    const bool isLetterOrDigit = (addedChar >= U'a' && addedChar <= U'z') ||
                                 (addedChar >= U'A' && addedChar <= U'Z') ||
                                 (addedChar >= U'0' && addedChar <= U'9');
    const bool isSpace = addedChar == U' ' || addedChar == U'\t' || addedChar == U'\n' ||
                         addedChar == U'\r' || addedChar == U'\f' || addedChar == U'\v';
    return isLetterOrDigit || isSpace ? addedChar : U'\0';
}

void MainMenuUI::OnNameEdited(const std::string& name) {
    PlayerSettingsChangeNameCommand::Create(name, *_settings);
}

// Makes the buttons fit the player's current map point. The quests, settings, exit and back
// buttons are not touched here, so they keep their state at a point that does not allow windows.
void MainMenuUI::UpdateButtons() {
    const MapPoint* point =
        GlobalState::GetPlayer().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    const bool allowsWindows = MainButtonsPlace::AllowsWindows(point);
    const MainMenuUIView& view = View();
    for (const Weak<Button>& button : {view.CharacterButton, view.InventoryButton, view.CreateTeamButton,
                                       view.ArchiveButton, view.ShopButton})
        button->SetInteractable(allowsWindows);
    // The ship map follows a condition of its own, apart from the one for windows.
    view.ShipMapButton->SetInteractable(MainButtonsPlace::IsShip(point));
}

void MainMenuUI::UpdateNotifications() {
    const HudLinks& links = HudLinks::Instance();
    // A badge that is not linked counts as off.
    const auto isOn = [](const Ref<IHudBadge>& badge) { return badge && badge->State(); };
    const MainMenuUIView& view = View();
    // A mark needs both a lit badge and a usable button, so a player is not drawn to a button that
    // does nothing at this map point.
    view.CharacterButtonNotification->SetActive(isOn(links.HeroBadge) &&
                                                view.CharacterButton->IsInteractable());
    view.QuestsButtonNotification->SetActive(isOn(links.QuestBadge) && view.QuestsButton->IsInteractable());
    view.ShopButtonNotification->SetActive(isOn(_shopButtonBadge) && view.ShopButton->IsInteractable());
}

void MainMenuUI::OnShowStart() {
    UpdateNotifications();
}

// The menu is passed along as the last argument and is not closed here, unlike with the other
// windows.
void MainMenuUI::OnSettings() {
    GetUIManager().CreateUiObject(New<SettingsWindowUI>(), &CanvasHelper::GetCurrentCanvas().RectTransform(),
                                  this);
}

void MainMenuUI::OnCopy() {
    Clipboard::SetText(View().UserId->GetText());
}

void MainMenuUI::OnExit() {
    Application::Current().Quit();
}

// Every way out of the menu that also brings the main screen's objects back goes through here;
// calling Close alone would skip that second step.
void MainMenuUI::CloseMainMenu() {
    Close();
    GetUIManager().ShowMainScreenUIObjects(WorldScreenTypes::HideMainMenuUI, false);
}

// Unfocus can raise FocusLost, which leads to OnNameEdited, so it has to come before the base
// class's drop, while the listener and _settings are still in place.
void MainMenuUI::OnDrop() {
    // A name still being typed when the menu goes, as on a restart, is kept as if the field had been left.
    View().NickName->Unfocus();
    UIActivityController::ActivateCommonUI(true);
    CreateTeamButtonClicked.Clear();
    InteractableUIObject::OnDrop();
}

} // namespace Saltwake::World
