#include "Engine/CameraRig/VirtualCamera.h"

#include "Engine/CameraRig/CameraConfiner.h"
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/CameraRig/CameraRigModule.h"
#include "Engine/CameraRig/TargetGroup.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <cmath>

namespace Saltwake::Engine {
namespace {

constexpr float ZoomDamping = 1.5f;

/// The part of a lag that one step makes up. It decays exponentially, so the frame rate does not show.
float CatchUp(float lag, float damping, float deltaTime) {
    return damping > 0 ? lag * (1 - std::pow(0.01f, deltaTime / damping)) : lag;
}

Bounds AreaOf(const SceneObject& target) {
    const Bounds spot{Vector2(target.Position()), Vector2(target.Position())};
    const auto* group = target.GetComponent<TargetGroup>();
    return group ? group->Area().value_or(spot) : spot;
}

} // namespace

void VirtualCamera::SetPriority(int priority) {
    if (priority == std::exchange(_priority, priority)) return;
    if (IsActiveAndEnabled()) CameraRigModule::Instance().PutLast(*this);
}

void VirtualCamera::SetFollow(SceneObject* target) {
    if (!_follow) CancelDamping();
    _follow = target;
}

void VirtualCamera::ForcePosition(Vector2 position) {
    SceneObject& object = GetSceneObject();
    object.SetPosition({position, object.Position().z});
    _pose.Position = object.Position();
}

void VirtualCamera::UpdatePose(float deltaTime) {
    if (_follow) Pursue(deltaTime);

    const SceneObject& object = GetSceneObject();
    _pose = {object.Position(), object.Rotation(), _orthographicSize + _zoomOut};
    if (const auto* confiner = object.GetComponent<CameraConfiner>(); confiner && confiner->IsEnabled()) {
        const Vector2 extents = Vector2(CameraRigModule::Instance().Aspect, 1) * _pose.OrthographicSize;
        _pose.Position = {confiner->Confine(Vector2(_pose.Position), extents), _pose.Position.z};
    }
    if (auto* noise = object.GetComponent<CameraNoise>(); noise && noise->IsEnabled()) {
        const Vector3 shake = noise->Advance(deltaTime);
        _pose.Position += Vector3(shake.x, shake.y, 0);
        _pose.Roll += shake.z;
    }
}

void VirtualCamera::Pursue(float deltaTime) {
    const Bounds area = AreaOf(*_follow);
    const float sizeToFit = std::max(area.Extents().y, area.Extents().x / CameraRigModule::Instance().Aspect);
    const float zoomOut = std::max(std::min(sizeToFit, _maxOrthographicSize) - _orthographicSize, 0.0f);
    const Vector2 goal = area.Center() + _offset;

    if (!std::exchange(_isTrailing, true)) {
        _zoomOut = zoomOut;
        ForcePosition(goal);
        return;
    }
    const Vector2 position(GetSceneObject().Position());
    const Vector2 lag = goal - position - glm::clamp(goal - position, -_deadZone, _deadZone);
    _zoomOut += CatchUp(zoomOut - _zoomOut, ZoomDamping, deltaTime);
    ForcePosition(position +
                  Vector2(CatchUp(lag.x, _damping.x, deltaTime), CatchUp(lag.y, _damping.y, deltaTime)));
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("Priority", _priority);
    fields.Optional("OrthographicSize", _orthographicSize);
    fields.Optional("MaxOrthographicSize", _maxOrthographicSize);
    fields.Optional("Follow", _follow);
    fields.Optional("Offset", _offset);
    fields.Optional("Damping", _damping);
    fields.Optional("DeadZone", _deadZone);
}

void VirtualCamera::OnEnable() {
    CancelDamping();
    _pose = {GetSceneObject().Position(), GetSceneObject().Rotation(), _orthographicSize};
    CameraRigModule::Instance().PutLast(*this);
}

void VirtualCamera::OnDisable() {
    CameraRigModule::Instance().Remove(*this);
}

} // namespace Saltwake::Engine
