/*
 * Clip events start and stop the motion, and in between Move places the root from the RootMotion
 * loop.
 */
#include "Shell/Game/Components/Animation/RootMotionComponent.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/Loops/CustomLoops.h"

namespace Saltwake::Game {

void RootMotionComponent::Describe(Fields& fields) {
    fields.Required("root", _root);
    fields.Optional("position", _position);
    fields.Optional("reversePosition", _reversePosition);
}

void RootMotionComponent::OnCreate() {
    _position = {0, 0};
    GetSceneObject().SetLocalPosition({0, 0, 0});
}

void RootMotionComponent::Initialize() {
    LoopOn(CustomLoops::RootMotion, {this, &RootMotionComponent::Move});
}

void RootMotionComponent::OnClipEvent(std::string_view name) {
    if (name == "StartRootMotion") StartRootMotion();
    else if (name == "StopRootMotion") StopRootMotion();
}

void RootMotionComponent::StartRootMotion() {
    _hasRootMotion = true;
    _startPosition = _root->Position();
    // Read once, so the choice between the two offsets holds for the whole motion.
    _reverse = Deref(GetSceneObject().GetComponent<Animator>()).CurrentState().Speed < 0;
}

void RootMotionComponent::Move() {
    if (!_hasRootMotion || !_root) return;
    Vector2 offset = _reverse ? _reversePosition : _position;
    if (Deref(GetSceneObject().Parent()).LocalScale().x <= 0) offset.x = -offset.x;
    // Set from the fixed start, never added up: start x 5 and offset x 2 give 7, or 3 when the
    // parent's x scale is not positive.
    _root->SetPosition(_startPosition + Vector3(offset, 0));
}

} // namespace Saltwake::Game
