#pragma once

#include "Base/Json.h"
#include "Base/Math.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

/// The pattern of a camera shake, from a ".noise.json" file: "x", "y" (world units) and "roll"
/// (degrees), each a list of [frequency in Hz, amplitude] layers of smooth noise.
class NoiseProfile final : public Asset {
public:
    explicit NoiseProfile(const Json& json);

    /// The shift along x and y, and the roll as z.
    Vector3 Evaluate(double time) const;

private:
    struct Layer {
        int Axis = 0;
        float Frequency = 0;
        float Amplitude = 0;
    };

    std::vector<Layer> _layers;
};

/// Shakes the virtual camera on its object, for as long as it has a profile and an amplitude.
class CameraNoise final : public Component {
public:
    Ref<NoiseProfile> Profile;
    float AmplitudeGain = 0;
    float FrequencyGain = 1;

    /// Moves on through the pattern and returns the shift and the roll there.
    Vector3 Advance(float deltaTime);

    void Describe(Fields& fields) override;

private:
    double _time = 0;
};

} // namespace Saltwake::Engine
