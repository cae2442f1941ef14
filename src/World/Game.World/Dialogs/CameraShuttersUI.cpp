/*
 * Drives the two bars through a pair of flags: `_lock` turns requests away while a slide runs, and
 * `_finished` tells a polling action that the last request is done. `Hide` is done at once, while
 * `Open` and `Remove` clear `_finished` and leave it to the `Slide` routine to set it again when
 * both bars have arrived.
 */
#include "World/Game.World/Dialogs/CameraShuttersUI.h"

#include "Engine/Animation/Easing.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/TransformTweens.h"
#include "World/Game.World/Characters/Npcs/DialogEvents.h"

namespace Saltwake::World {

CameraShuttersUI::CameraShuttersUI(AnySceneObject parent) : GUIBehaviour(std::string(PrefabPath), parent) {}

void CameraShuttersUI::Create() {
    GUIBehaviour::Create();
    CreateElementsMap();
    _up = &GetRectTransform("_Up");
    _down = &GetRectTransform("_Down");
}

void CameraShuttersUI::Hide() {
    // A request turned away here leaves no action waiting for good: the running slide sets
    // `_finished` when it ends.
    if (_lock) return;
    if (std::exchange(_first, false)) {
        _up->GetSceneObject().SetActive(false);
        _down->GetSceneObject().SetActive(false);
    }
    _finished = true;
    _up->GetSceneObject().SetActive(true);
    _down->GetSceneObject().SetActive(true);
    GEvent::Call(DialogEvents::DialogStart);
}

void CameraShuttersUI::Open() {
    if (_lock) return;
    _lock = true;
    _finished = false;
    FutureExtension::Bind(FutureUtil::Coroutine(Slide({0, -200}, {0, 250}, false))->Run(), this);
}

void CameraShuttersUI::Remove() {
    if (_lock) return;
    _lock = true;
    _finished = false;
    _up->SetAnchoredPosition({0, -600});
    _down->SetAnchoredPosition({0, 600});
    FutureExtension::Bind(FutureUtil::Coroutine(Slide({0, 0}, {0, 0}, true))->Run(), this);
}

Routine CameraShuttersUI::Slide(Vector2 up, Vector2 down, bool announceFinish) {
    const Ref<CameraShuttersUI> self = this;
    const Ref<IFuture> upSlide =
        New<TranslateAnchoredPositionFuture>(_up->GetSceneObject(), up, Ease::Linear, SlideTime)->Run();
    const Ref<IFuture> downSlide =
        New<TranslateAnchoredPositionFuture>(_down->GetSceneObject(), down, Ease::Linear, SlideTime)->Run();
    // Both tweens are already running, so the two waits together last one `SlideTime`, not two.
    co_yield upSlide;
    co_yield downSlide;
    // The event goes out with the lock still held, so a listener that asks for another slide is
    // ignored.
    if (announceFinish) GEvent::Call(DialogEvents::DialogFinish);
    _lock = false;
    _finished = true;
}

} // namespace Saltwake::World
