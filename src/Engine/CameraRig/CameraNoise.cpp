#include "Engine/CameraRig/CameraNoise.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Engine/Scene/Fields.h"

#include <array>
#include <cmath>

namespace Saltwake::Engine {
namespace {

/// Crests alternate in sign and vary in height, so even a short shake swings both ways.
float Crest(uint32_t seed, int64_t index) {
    uint32_t hash = (static_cast<uint32_t>(index) + seed * 0x9E3779B9u) * 0x85EBCA6Bu;
    hash = (hash ^ hash >> 15) * 0xC2B2AE35u;
    const float height = Math::Lerp(0.3f, 1.0f, static_cast<float>(hash >> 16) / 65535);
    return index % 2 == 0 ? height : -height;
}

float SmoothNoise(uint32_t seed, double cycles) {
    const double position = 2 * cycles + 0.5;
    const int64_t index = Numbers::TruncateToLong(std::floor(position));
    const auto t = static_cast<float>(position - std::floor(position));
    return Math::Lerp(Crest(seed, index), Crest(seed, index + 1), t * t * (3 - 2 * t));
}

} // namespace

NoiseProfile::NoiseProfile(const Json& json) {
    constexpr std::array<std::string_view, 3> axes{"x", "y", "roll"};
    for (const auto& [name, layers] : json.AsObject()) {
        const int axis = IndexOf(axes, name);
        if (axis < 0) throw FormatError("Unknown key \"" + name + "\"");
        for (const Json& layer : layers.AsArray()) {
            _layers.push_back({axis, At(layer.AsArray(), 0).AsFloat(), At(layer.AsArray(), 1).AsFloat()});
        }
    }
}

Vector3 NoiseProfile::Evaluate(double time) const {
    Vector3 sum;
    for (uint32_t seed = 1; const Layer& layer : _layers) {
        sum[layer.Axis] += layer.Amplitude * SmoothNoise(seed++, time * layer.Frequency);
    }
    return sum;
}

Vector3 CameraNoise::Advance(float deltaTime) {
    if (!Profile || AmplitudeGain == 0) return {};
    _time += deltaTime * FrequencyGain;
    return Profile->Evaluate(_time) * AmplitudeGain;
}

void CameraNoise::Describe(Fields& fields) {
    fields.Optional("Profile", Profile);
    fields.Optional("AmplitudeGain", AmplitudeGain);
    fields.Optional("FrequencyGain", FrequencyGain);
}

} // namespace Saltwake::Engine
