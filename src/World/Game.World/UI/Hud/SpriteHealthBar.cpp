/*
 * Keeps a sprite bar's fill, visibility and hide delay in step. An update sets visibility first,
 * then the fill scale, and restarts the timer only if the bar is shown and has a delay; dropping
 * the object drops a pending timer.
 */
#include "World/Game.World/UI/Hud/SpriteHealthBar.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"

namespace Saltwake::World {

SpriteHealthBar::SpriteHealthBar(SceneObject& root, SceneObject& healthGo, float hideAfter)
    : _root(&root), _healthGo(&healthGo), _init(healthGo.LocalScale()), _hideAfter(hideAfter) {
    // Matches the initial `_show` of false, since `SetActive` returns early when the state is
    // unchanged.
    for (SceneObject* child : root.Children()) child->SetActive(false);
}

void SpriteHealthBar::SetHealthFactor(float f, bool show) {
    SetActive(show);
    if (_healthGo) _healthGo->SetLocalScale({_init.x * f, _init.y, 0});
    if (!_show || _hideAfter <= 0) return;
    // Updates at 0 s and 1 s with a delay of 3 hide the bar at 4 s, not 3.
    if (_timer) _timer->Drop();
    _timer = TimerUtil::Create(Loops::Timer, _hideAfter, {this, &SpriteHealthBar::Hide}, true, false);
}

void SpriteHealthBar::Hide(ITimer&) {
    SetActive(false);
    _timer = nullptr;
}

void SpriteHealthBar::SetActive(bool active) {
    if (_show == active) return;
    _show = active;
    if (!_root) return;
    for (SceneObject* child : _root->Children()) child->SetActive(active);
}

void SpriteHealthBar::OnDrop() {
    if (const Ref<ITimer> timer = std::exchange(_timer, nullptr)) timer->Drop();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::World
