#pragma once

#include "Engine/CameraRig/CameraNoise.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Lets CameraShake shake the virtual camera on its object.
class CameraShakeComponent final : public Component {
public:
    /// All that have been created and not destroyed, oldest first.
    static const std::vector<Weak<CameraShakeComponent>>& Instances();

    /// Replaces a shake under way. A profile that is not among its settings leaves the last one in place.
    void StartShake(float intensity, float frequency, float time, std::string_view profile);
    void StopShake();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Ref<NoiseProfile>> _settings;
    Weak<CameraNoise> _noise;
    float _time = 0;
};

/// Shakes every camera that can be shaken.
namespace CameraShake {

/// The defaults are the shake of an ordinary heavy blow.
void Start(float intensity = 4, float frequency = 1, float time = 0.2f,
           std::string_view profile = "6D Shake");
void Stop();

} // namespace CameraShake

} // namespace Saltwake::Game
