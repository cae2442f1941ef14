#pragma once

#include "Base/Math.h"
#include "Shell/Game/Library.h"
#include <optional>

namespace Saltwake::Game {

/// Angles in degrees, from 0 to 360. A zero vector gives 0.
namespace VectorExtensions {

float ToUnsigned(float angle);
/// From the x axis, **counter-clockwise**.
float ToAngle(Vector3 vector);
/// From the x axis, **clockwise**.
float ToAngle(Vector2 vector);
/// Counter-clockwise from one to the other.
float FullAngle(Vector2 from, Vector2 to);

} // namespace VectorExtensions

namespace VectorMathHelper {

/// Where the endless line through the second pair of points crosses the segment between the first.
std::optional<Vector2> GetVectorsIntersection(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2);

} // namespace VectorMathHelper

namespace SmoothDampUtility {

/// One step towards `target` at `speedPerDistance` times the distance, within the two speeds; `minSpeed`
/// wins if they cross. `lastStep` receives the move, unless that reached the target.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& lastStep, float maxSpeed, float minSpeed,
                   float deltaTime, float speedPerDistance);

} // namespace SmoothDampUtility

} // namespace Saltwake::Game
