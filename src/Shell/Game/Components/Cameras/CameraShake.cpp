/*
 * Shakes cameras by raising the gains of a noise component and clearing them when the time is up.
 * Components list themselves at creation, and CameraShake passes each call on to all that are
 * listed.
 */
#include "Shell/Game/Components/Cameras/CameraShake.h"

#include "Base/Lists.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<std::vector<Weak<CameraShakeComponent>>> instances;

} // namespace

const std::vector<Weak<CameraShakeComponent>>& CameraShakeComponent::Instances() {
    return *instances;
}

void CameraShakeComponent::Describe(Fields& fields) {
    fields.Optional("settings", _settings);
}

void CameraShakeComponent::OnCreate() {
    _noise = &GetSceneObject().GetOrAddComponent<CameraNoise>();
    instances->emplace_back(this);
}

void CameraShakeComponent::OnDestroy() {
    // Start and Stop dereference every entry, so none may outlive its component.
    RemoveFirst(*instances, this);
}

void CameraShakeComponent::StartShake(float intensity, float frequency, float time,
                                      std::string_view profile) {
    const auto found = std::ranges::find_if(
        _settings, [&](const NoiseProfile* known) { return known && known->Name() == profile; });
    // An unknown name keeps the profile that the noise has.
    if (found != _settings.end()) _noise->Profile = *found;
    _noise->AmplitudeGain = intensity;
    _noise->FrequencyGain = frequency;
    // Replaces the rest of a shake under way; times do not add up.
    _time = time;
    // Nothing would count a shake of no length down.
    if (time <= 0) StopShake();
}

void CameraShakeComponent::StopShake() {
    _noise->AmplitudeGain = 0;
    _noise->FrequencyGain = 0;
}

void CameraShakeComponent::OnUpdate() {
    // Keeps a finished shake from being stopped every frame. With 0.1 left and steps of 0.06, the
    // second step reaches -0.02 and stops it.
    if (_time <= 0) return;
    _time -= Time::DeltaTime();
    if (_time <= 0) StopShake();
}

void CameraShake::Start(float intensity, float frequency, float time, std::string_view profile) {
    for (const auto& camera : *instances) camera->StartShake(intensity, frequency, time, profile);
}

void CameraShake::Stop() {
    for (const auto& camera : *instances) camera->StopShake();
}

} // namespace Saltwake::Game
