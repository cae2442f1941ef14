/*
 * Measures angles between vectors and moves a point towards a target. The angle functions find an
 * unsigned angle, give it a direction by a sign, and map negative results into the full turn.
 */
#include "Shell/Game/Utils/VectorUtils.h"

#include "Model/Game.Models/Geometry/BLIntersectionUtil.h"

namespace Saltwake::Game {
namespace {

float UnsignedAngle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(Math::Clamp(glm::dot(from, to) / lengths, -1, 1)) * Math::RadiansToDegrees;
}

float Cross(Vector2 first, Vector2 second) {
    return first.x * second.y - first.y * second.x;
}

} // namespace

float VectorExtensions::ToUnsigned(float angle) {
    // Adds a single turn, so the angle must not lie below -360; -90 becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

float VectorExtensions::ToAngle(Vector3 vector) {
    return ToUnsigned(UnsignedAngle(vector, {1, 0, 0}) * Math::Sign(vector.y));
}

float VectorExtensions::ToAngle(Vector2 vector) {
    // Measuring from the vector to the axis makes this clockwise: (0, 1) gives 270, where the
    // Vector3 overload gives 90.
    return FullAngle(vector, {1, 0});
}

float VectorExtensions::FullAngle(Vector2 from, Vector2 to) {
    return ToUnsigned(UnsignedAngle({from, 0}, {to, 0}) * Math::Sign(Cross(from, to)));
}

std::optional<Vector2> VectorMathHelper::GetVectorsIntersection(Vector2 start1, Vector2 end1, Vector2 start2,
                                                                Vector2 end2) {
    return BLIntersectionUtil::GetVectorsIntersection(start1, end1, start2, end2);
}

Vector3 SmoothDampUtility::SmoothDamp(Vector3 current, Vector3 target, Vector3& lastStep, float maxSpeed,
                                      float minSpeed, float deltaTime, float speedPerDistance) {
    const float distance = glm::distance(current, target);
    const float step = std::max(std::min(distance * speedPerDistance, maxSpeed), minSpeed) * deltaTime;
    // Stops a step from overshooting, and keeps a zero difference away from the normalisation
    // below.
    if (distance < 0.001f || step >= distance) return target;
    lastStep = Math::Normalized(target - current) * step;
    return current + lastStep;
}

} // namespace Saltwake::Game
