#include "Engine/CameraRig/CameraRig.h"

#include "Engine/CameraRig/CameraRigModule.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

namespace Saltwake::Engine {

void CameraBlend::Describe(Fields& fields) {
    fields.Optional("Duration", Duration);
    fields.Optional("Easing", Easing);
}

void CameraRig::Update(float deltaTime) {
    SceneObject& object = GetSceneObject();
    Camera& camera = Deref(object.GetComponent<Camera>());
    CameraRigModule& module = CameraRigModule::Instance();
    module.Aspect = camera.Aspect();
    for (VirtualCamera* candidate : module.Cameras()) candidate->UpdatePose(deltaTime);

    if (VirtualCamera* foremost = module.Foremost(); foremost != _live) SwitchTo(foremost);
    if (!_live) return;

    _elapsed += deltaTime;
    _shown = IsBlending() ? BlendedPose() : _live->Pose();
    object.SetPosition(_shown.Position);
    object.SetRotation(_shown.Roll);
    camera.SetOrthographicSize(_shown.OrthographicSize);
}

// With no camera to come from, as when a level has just replaced another, the view cuts.
void CameraRig::SwitchTo(VirtualCamera* next) {
    // An interrupted blend goes on from where the view is, which is at neither camera.
    _outgoing = IsBlending() ? nullptr : _live;
    _outgoingPose = _shown;
    _blend = _live && next ? DefaultBlend : CameraBlend::Cut();
    _elapsed = 0;
    _live = next;
}

CameraPose CameraRig::BlendedPose() {
    if (_outgoing) _outgoingPose = _outgoing->Pose();
    const CameraPose& from = _outgoingPose;
    const CameraPose& to = _live->Pose();
    const float progress = Eased(_blend.Easing, _elapsed / _blend.Duration);
    return {Math::LerpUnclamped(from.Position, to.Position, progress),
            from.Roll + Math::DeltaAngle(from.Roll, to.Roll) * progress,
            Math::LerpUnclamped(from.OrthographicSize, to.OrthographicSize, progress)};
}

void CameraRig::Describe(Fields& fields) {
    fields.Optional("DefaultBlend", DefaultBlend);
}

void CameraRig::OnLateUpdate() {
    if (!_isUpdatedManually) Update(Time::DeltaTime());
}

} // namespace Saltwake::Engine
