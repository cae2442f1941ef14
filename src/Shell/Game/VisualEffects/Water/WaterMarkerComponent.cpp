/*
 * Switches a reflection by comparing the two side edges of the main camera's view with spans
 * gathered once at initialisation. It works on the fixed step, and without flags, a camera or the
 * reflection's own camera it leaves the reflection as it was.
 */
#include "Shell/Game/VisualEffects/Water/WaterMarkerComponent.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"

namespace Saltwake::Game {

bool WaterMarkerFlagComponent::Spans(float x) const {
    // Both ends count: at x 10 with a scale of 4 it spans 8 to 12.
    return std::abs(x - GetSceneObject().Position().x) <= GetSceneObject().LocalScale().x / 2;
}

void WaterMarkerComponent::Describe(Fields& fields) {
    fields.Optional("waterReflection", _waterReflection);
}

bool WaterMarkerComponent::InitializationCheck() {
    return CameraHelper::Find(CameraHelper::Main) != nullptr;
}

void WaterMarkerComponent::Initialize() {
    const auto flags = GetSceneObject().GetComponentsInChildren<WaterMarkerFlagComponent>();
    _flags.assign(flags.begin(), flags.end());
    _camera = CameraHelper::Find(CameraHelper::Main);
}

void WaterMarkerComponent::OnFixedStep() {
    if (_flags.empty() || !_camera || !_waterReflection || !_waterReflection->WaterCamera()) return;
    // The orthographic size is half the view's height, so 5 at an aspect of 1.6 gives 8.
    const float halfWidth = _camera->OrthographicSize() * _camera->Aspect();
    const float center = _camera->GetSceneObject().Position().x;
    _waterReflection->GetSceneObject().SetActive(
        std::ranges::any_of(_flags, [&](const WaterMarkerFlagComponent* flag) {
            // A flag that lies wholly between the two edges does not count.
            return flag && (flag->Spans(center + halfWidth) || flag->Spans(center - halfWidth));
        }));
}

} // namespace Saltwake::Game
