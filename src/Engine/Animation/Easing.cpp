#include "Engine/Animation/Easing.h"

#include "Base/Errors.h"
#include "Base/Math.h"

#include <array>
#include <cmath>

namespace Saltwake::Engine {
namespace {

/// A ball dropped from 0 onto 1: one fall and three ever smaller hops.
float Drop(float t) {
    const float time = t * 2.75f;
    const auto hop = [&](float apex, float height) { return (time - apex) * (time - apex) + 1 - height; };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.25f);
    if (time < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

/// The In form of each family, in the order of Ease. The other two forms are its reflections.
constexpr std::array<float (*)(float), 10> Families = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Math::Pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - Drop(1 - t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / 0.3f); },
};

/// A damped swing that passes the target twice and rests on it at the end.
float Swing(float t) {
    return 1 - (1 - t) * std::exp(-3 * t) * std::cos(t * 2.5f * Math::Pi);
}

} // namespace

float Eased(Ease ease, float t) {
    t = Math::Clamp01(t);
    if (t == 0 || t == 1 || ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return Swing(t);

    const auto easeIn = At(Families, static_cast<int>(ease) / 3);
    switch (static_cast<int>(ease) % 3) {
    case 0: return easeIn(t);
    case 1: return 1 - easeIn(1 - t);
    default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

} // namespace Saltwake::Engine
