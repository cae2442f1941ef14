#pragma once

#include "Engine/Animation/Curve.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Library.h"

/// A curve in game data is a list of keys, each of seven numbers: time, value, the two tangents, the two
/// weights and the weighted mode.

namespace Saltwake::Game::SerializeUtils {

JsonArray SerializeAnimationCurve(const Curve& curve);
/// Throws FormatError for a key that is too short.
Curve DeserializeAnimationCurve(const std::vector<RawNode>& data);

} // namespace Saltwake::Game::SerializeUtils
