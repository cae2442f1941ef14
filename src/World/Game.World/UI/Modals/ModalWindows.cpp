/*
 * Runs the one-page lessons: the approve button closes a lesson, and some lessons also switch the
 * common UI off while they exist. Derived classes initialise the base first and drop it last, so
 * the view is still there when they unhook their buttons. Each switch-off in OnInitialize is
 * matched by a switch-on in OnDrop, whichever way the lesson is closed.
 */
#include "World/Game.World/UI/Modals/ModalWindows.h"

#include "Engine/Scene/Fields.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"

namespace Saltwake::World {

void ModalWindowViewUI::Describe(Fields& fields) {
    fields.Optional("Buttons", Buttons);
    fields.Required("ApproveButton", ApproveButton);
}

void ModalWindowBaseUI::OnInitialize() {
    UIObject::OnInitialize();
    View().ApproveButton->Clicked.Add({this, &ModalWindowBaseUI::OnApproveButtonClick});
}

void ModalWindowBaseUI::OnApproveButtonClick() {
    GetUIManager().CloseUiObject(this);
}

void ModalWindowBaseUI::OnDrop() {
    // The same object and method pair as in OnInitialize identifies the handler to remove; the
    // button itself may already be gone.
    if (Button* approve = View().ApproveButton.Get())
        approve->Clicked.Remove({this, &ModalWindowBaseUI::OnApproveButtonClick});
    UIObject::OnDrop();
}

void DeathTutorialOverlay::OnInitialize() {
    ModalWindowBaseUI::OnInitialize();
    UIActivityController::ActivateCommonUI(false);
    // The buttons are told apart by position: 0 leads to the heroes, 1 to the shop.
    At(View().Buttons, 0)->Clicked.Add({this, &DeathTutorialOverlay::OnCharactersButtonClick});
    At(View().Buttons, 1)->Clicked.Add({this, &DeathTutorialOverlay::OnGachaButtonClick});
}

void DeathTutorialOverlay::OnDrop() {
    const std::vector<Weak<Button>>& buttons = View().Buttons;
    // Unlike the setup, this tolerates a short list and buttons that no longer exist.
    if (buttons.size() > 0 && buttons[0])
        buttons[0]->Clicked.Remove({this, &DeathTutorialOverlay::OnCharactersButtonClick});
    if (buttons.size() > 1 && buttons[1])
        buttons[1]->Clicked.Remove({this, &DeathTutorialOverlay::OnGachaButtonClick});
    UIActivityController::ActivateCommonUI(true);
    ModalWindowBaseUI::OnDrop();
}

void DeathTutorialOverlay::OnCharactersButtonClick() {
    // Its buttons stay in reach while it fades: the first tap leads on, the others do nothing.
    if (!IsShowed()) return;
    UIManager& ui = GetUIManager();
    ui.CloseUiObject(this);
    ui.CreateWindow(New<CharacterWindowUI>(), true);
}

void DeathTutorialOverlay::OnGachaButtonClick() {
    if (!IsShowed()) return;
    UIManager& ui = GetUIManager();
    ui.CloseUiObject(this);
    // The category is chosen only if a window was actually returned.
    if (auto shop = ui.CreateWindow(New<ShopWindowUI>(), true)) shop->ShowCategory(CardCategory::Summoning);
}

void PortalTutorialOverlay::OnInitialize() {
    ModalWindowBaseUI::OnInitialize();
    UIActivityController::ActivateCommonUI(false);
}

void PortalTutorialOverlay::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    ModalWindowBaseUI::OnDrop();
}

} // namespace Saltwake::World
