/*
 * Shows health by scaling a fill sprite and toggles the bar's parts as a group. Each shown change
 * restarts a one-shot timer that hides the bar again, unless the delay is zero or less.
 */
#include "World/Game.World/Effects/SpriteHealthBar.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"

namespace Saltwake::World {

// The fill's scale at this moment is taken as full health. The parts are switched off directly
// because _show is already false and SetActive(false) would return early.
SpriteHealthBar::SpriteHealthBar(SceneObject& root, SceneObject& healthGo, float hideAfter)
    : _root(&root), _healthGo(&healthGo), _init(healthGo.LocalScale()), _hideAfter(hideAfter) {
    for (const Ref<SceneObject>& part : _root->Children()) part->SetActive(false);
}

void SpriteHealthBar::SetActive(bool active) {
    if (active == _show) return;
    _show = active;
    for (const Ref<SceneObject>& part : _root->Children()) part->SetActive(active);
}

void SpriteHealthBar::SetHealthFactor(float f, bool show) {
    SetActive(show);
    // Scales from the stored full size, not the current one, so repeated calls do not compound: a
    // full width of 2 at factor 0.25 gives 0.5.
    _healthGo->SetLocalScale({_init.x * f, _init.y, 0});
    if (!_show || _hideAfter <= 0) return;
    // Restarts the countdown: with a delay of 3 s, changes at 0 s and 2 s hide the bar at 5 s.
    if (_timer) std::exchange(_timer, nullptr)->Drop();
    _timer =
        TimerUtil::Create(Loops::Timer, _hideAfter, {this, &SpriteHealthBar::Hide}, /*once=*/true, false);
    _timer->Bind(this);
}

void SpriteHealthBar::Hide() {
    SetActive(false);
    _timer = nullptr;
}

void SpriteHealthBar::OnDrop() {
    if (_timer) std::exchange(_timer, nullptr)->Drop();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::World
