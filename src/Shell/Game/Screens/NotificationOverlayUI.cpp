/*
 * Runs a modal message from its texts to its answer. A press locks the buttons, raises the signal,
 * notes the answer in `_clicked` and asks the UI manager to close the overlay. OnDrop then copies
 * the answer to `_approved`, where the futures from WaitFor look for it.
 */
#include "Shell/Game/Screens/NotificationOverlayUI.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Services.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::Game {

void NotificationOverlayUIView::Describe(Fields& fields) {
    fields.Required("OkButton", OkButton);
    fields.Optional("CancelButton", CancelButton);
    fields.Required("Header", Header);
    fields.Required("Text", Text);
}

NotificationOverlayUIBase::NotificationOverlayUIBase(std::string header, std::string text,
                                                     bool closeImmediately)
    : _header(std::move(header)), _text(std::move(text)), _closeImmediately(closeImmediately) {}

void NotificationOverlayUIBase::OnInitialize() {
    UIObject::OnInitialize();
    View().Header->SetText(_header);
    View().Text->SetText(_text);
    OnClick(View().OkButton, {this, &NotificationOverlayUIBase::OnOk});
    // The cancel button is optional in the view, so each use of it is checked.
    if (View().CancelButton) OnClick(View().CancelButton, {this, &NotificationOverlayUIBase::OnCancel});
    LoopOn(Loops::Update, {this, &NotificationOverlayUIBase::OpenTappedLink});
    Play();
}

void NotificationOverlayUIBase::OnDrop() {
    OkButtonClicked.Clear();
    CancelButtonClicked.Clear();
    // Published at the drop and not at the press, so whoever waits goes on only when the overlay
    // is gone.
    _approved = _clicked;
    UIObject::OnDrop();
}

void NotificationOverlayUIBase::OpenTappedLink() {
    if (!Input::WasPointerReleased()) return;
    if (const auto address = View().Text->LinkAt(Input::PointerPosition())) Browser::Current().Open(*address);
}

void NotificationOverlayUIBase::OnOk() {
    // Locked first, so that a second press during the closing cannot replace the answer.
    LockButtons();
    OkButtonClicked(*this);
    CloseWith(Answer::Ok);
}

void NotificationOverlayUIBase::OnCancel() {
    LockButtons();
    CancelButtonClicked();
    CloseWith(Answer::Cancel);
}

void NotificationOverlayUIBase::LockButtons() {
    View().OkButton->SetInteractable(false);
    if (View().CancelButton) View().CancelButton->SetInteractable(false);
}

void NotificationOverlayUIBase::CloseWith(Answer answer) {
    // Has to be set before the close is asked for, since OnDrop reads it.
    _clicked = answer;
    GetUIManager().CloseUiObject(this, _closeImmediately);
}

Ref<IFuture> NotificationOverlayUIBase::WaitOkApprove() {
    return WaitFor(Answer::Ok);
}

Ref<IFuture> NotificationOverlayUIBase::WaitCancelApprove() {
    return WaitFor(Answer::Cancel);
}

Ref<IFuture> NotificationOverlayUIBase::WaitFor(Answer answer) {
    // The captured Ref keeps the overlay alive while the future waits, even after it has been
    // dropped.
    return New<WaitConditionFuture>([self = Ref(this), answer] {
        if (self->_approved != answer) return false;
        // Taking the answer resets it, so one press completes one future. A future that waits for
        // the other button stays pending.
        self->_approved = Answer::None;
        return true;
    });
}

} // namespace Saltwake::Game
