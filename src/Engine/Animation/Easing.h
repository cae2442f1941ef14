#pragma once

#include "Base/Enum.h"

namespace Saltwake::Engine {

/// How a change spreads over its time. Each family comes as In (starts gently), Out and InOut.
enum class Ease {
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Linear,
    Spring
};
SALTWAKE_ENUM_NAMES(Ease, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
                    InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, InBack, OutBack,
                    InOutBack, InElastic, OutElastic, InOutElastic, Linear, Spring)

/// The progress at a time from 0 to 1: exactly 0 and 1 at the ends and outside them. Back, Elastic
/// and Spring overshoot on the way.
float Eased(Ease ease, float t);

/// Works for numbers, vectors and colours.
template <class T>
T Eased(Ease ease, T from, T to, float t) {
    return from + (to - from) * Eased(ease, t);
}

} // namespace Saltwake::Engine
