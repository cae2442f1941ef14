/*
 * Places a floating on-screen stick from the raw touches, once per frame ahead of the input
 * system. A touch that begins in the allowed area moves the stick's parent there and shows the
 * stick; when no touch is left in the working area, the stick is hidden and recentred. The flags
 * _press and _isHidden carry the state between frames.
 */
#include "World/Game.World/UI/Hud/OnScreenJoystickUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/TouchControls.h"
#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Utils/VectorUtils.h"

namespace Saltwake::World {

void OnScreenJoystickUIView::Describe(Fields& fields) {
    fields.Required("JoystickWorkingArea", JoystickWorkingArea);
    fields.Required("FakeStick", FakeStick);
    fields.Required("Parent", Parent);
    fields.Required("Image", Image);
    fields.Required("CanvasGroup", CanvasGroup);
    fields.Required("Navigate", Navigate);
    fields.Required("Stick", Stick);
    fields.Optional("Animation", Animation);
}

namespace {

// The slot is emptied before the future is ended, so code that runs in response finds it already
// null and cannot end the same future twice.
void Finish(Ref<IFuture>& future, bool cancel) {
    const Ref<IFuture> running = std::exchange(future, nullptr);
    if (!running || running->HasEnded()) return;
    if (cancel) running->Cancel();
    else running->Complete();
}

} // namespace

OnScreenJoystickUI::ScreenRect OnScreenJoystickUI::RectTransformToScreenSpace(const UIRect& rectTransform) {
    const Bounds area = rectTransform.WorldBounds();
    // Turns corners into corner and size: min (100, 50) and max (300, 250) give {100, 50, 200,
    // 200}.
    return {area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y};
}

void OnScreenJoystickUI::OnInitialize() {
    UIObject::OnInitialize();
    MeasureAreas();
    LoopOn(CustomLoops::PreInputSystem, {this, &OnScreenJoystickUI::OnPreInputSystem});
}

void OnScreenJoystickUI::MeasureAreas() {
    _workingRect = RectTransformToScreenSpace(*View().JoystickWorkingArea);
    _parentRect = RectTransformToScreenSpace(*RectTransform().Parent());
}

void OnScreenJoystickUI::OnPreInputSystem() {
    // Again each frame: the window can be resized at any time, and the areas scale with the HUD.
    MeasureAreas();
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) {
        _press = false;
        SetNavigate(false);
    } else {
        bool began = false;
        bool anyInside = false;
        for (const Touch& touch : touches) {
            if (!_workingRect.Contains(touch.Position)) continue;
            // A press has to begin inside both areas. A touch that slides in from outside only
            // counts as being inside, and does not start a press.
            if (_parentRect.Contains(touch.Position) && touch.Phase == TouchPhase::Began) {
                View().Parent->GetSceneObject().SetPosition({touch.Position.x, touch.Position.y, 0});
                _press = true;
                SetNavigate(true);
                ShowStick();
                began = true;
                // The first new touch wins, and the remaining touches of this frame are not looked
                // at.
                break;
            }
            anyInside = true;
        }
        // Dragging out of the working area ends the press even though the finger is still down.
        // While another touch remains inside, the press goes on.
        if (!began && !anyInside) {
            _press = false;
            SetNavigate(false);
        }
        if (_press) {
            // The arrow points from the moved parent towards the knob, so its angle follows the
            // thumb's direction.
            const Vector3 from = View().Parent->GetSceneObject().Position();
            const Vector3 to = View().Image->GetSceneObject().Position();
            View().Navigate->GetSceneObject().SetRotation(VectorExtensions::ToAngle(to - from));
        }
    }
    // _isHidden starts as false, so the first frame without a press also comes through here and
    // sets the resting look; after that the flag keeps the work from being repeated.
    if (!_press && !_isHidden) HideStick();
}

void OnScreenJoystickUI::SetNavigate(bool active) {
    View().Navigate->GetSceneObject().SetActive(active);
}

void OnScreenJoystickUI::ShowStick() {
    View().Stick->GetSceneObject().SetActive(true);
    View().Image->GetSceneObject().SetActive(true);
    View().CanvasGroup->SetAlpha(1);
    View().FakeStick->SetActive(false);
    _showFuture = nullptr;
    _isHidden = false;
}

void OnScreenJoystickUI::HideStick() {
    Finish(_showFuture, false);
    View().CanvasGroup->SetAlpha(0);
    View().FakeStick->SetActive(true);
    _isHidden = true;
    SceneObject& stick = View().Stick->GetSceneObject();
    stick.SetActive(false);
    // Back to the parent's centre, so the next press does not start with the old deflection.
    stick.SetLocalPosition({});
    View().Image->GetSceneObject().SetActive(false);
}

void OnScreenJoystickUI::OnShowStart() {
    View().Image->GetSceneObject().SetActive(false);
    Play();
}

void OnScreenJoystickUI::OnHideStart() {
    Finish(_hideFuture, false);
    Finish(_showFuture, false);
}

void OnScreenJoystickUI::OnHideFinish() {
    View().Image->GetSceneObject().SetActive(false);
    Pause();
}

// Dropping cancels the futures, whereas hiding completes them.
void OnScreenJoystickUI::OnDrop() {
    Finish(_hideFuture, true);
    Finish(_showFuture, true);
    UIObject::OnDrop();
}

} // namespace Saltwake::World
