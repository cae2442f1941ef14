/*
 * Moves one figure to and fro along x, alternating between a pause that counts down and a walk
 * towards `_target`. `OnUpdate` runs both states from `_walking`, and the frame that ends a pause
 * already takes the first step. The animator is optional, and without one the figure still moves.
 */
#include "World/Game.WorldTown/TownsfolkWalkComponent.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

#include <cmath>

namespace Saltwake::WorldTown {
void TownsfolkWalkComponent::Describe(Fields& fields) {
    fields.Optional("range", range);
    fields.Optional("speed", speed);
    fields.Optional("minPause", minPause);
    fields.Optional("maxPause", maxPause);
}

void TownsfolkWalkComponent::OnStart() {
    _home = GetSceneObject().LocalPosition().x;
    _target = _home;
    // Starts anywhere from 0 to `maxPause`, so that figures placed together do not set off
    // together.
    _pause = UnsavedRandom::Range(0.f, maxPause);
    _animator = GetSceneObject().GetComponent<Animator>();
}

void TownsfolkWalkComponent::OnUpdate() {
    SceneObject& object = GetSceneObject();
    Vector3 position = object.LocalPosition();
    const float delta = LTime::DeltaTime();
    if (!_walking) {
        _pause -= delta;
        if (_pause > 0) return;
        // Drawn around `_home`, not the current spot, so the figure never drifts away over time.
        _target = _home + UnsavedRandom::Range(-range, range);
        if (std::abs(_target - position.x) < 0.5f) {
            _pause = minPause;
            return;
        }
        _walking = true;
        Face(_target - position.x);
        if (Animator* animator = _animator.Get()) animator->SetBool("Walk", true);
    }
    const float step = speed * delta;
    const float left = _target - position.x;
    // Snaps to the target instead of overshooting it: at speed 1.2 and a frame of 0.05 seconds,
    // anything within 0.06 counts as arrived.
    if (std::abs(left) <= step) {
        position.x = _target;
        _walking = false;
        _pause = UnsavedRandom::Range(minPause, maxPause);
        if (Animator* animator = _animator.Get()) animator->SetBool("Walk", false);
    } else {
        position.x += left > 0 ? step : -step;
    }
    object.SetLocalPosition(position);
}

void TownsfolkWalkComponent::Face(float direction) {
    SceneObject& object = GetSceneObject();
    Vector3 scale = object.LocalScale();
    // Taking the absolute value first keeps the size and makes a repeated call harmless.
    scale.x = std::abs(scale.x) * (direction < 0 ? -1.f : 1.f);
    object.SetLocalScale(scale);
}

} // namespace Saltwake::WorldTown
