/*
 * Provides scalar and vector helpers for interpolation, angles in degrees, stepping and damped
 * motion. The vector overloads share templates, and the scalar SmoothDamp runs the planar one
 * along the x axis. Degenerate input such as equal ends or zero vectors gets a plain result
 * instead of a division by zero.
 */
#include "Base/Math.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::Math {
namespace {

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative maxStep, which would otherwise reach the division. From
    // (0, 0) to (3, 4) with a step of 2, the result is (1.2, 1.6).
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vector{};
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    constexpr float Tiny = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the larger value. Tiny keeps it above zero, because the comparison
    // is strict and 0 must match 0.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Tiny);
}

float Repeat(float value, float length) {
    // Rounding down makes negative input wrap upwards: -30 with length 360 gives 330. The clamp
    // catches rounding errors at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. A half turn stays at 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

Vector2 ClampLength(Vector2 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector / length * maxLength : vector;
}

Vector2 Rotated(Vector2 vector, float angle) {
    const Vector2 turn = DirectionOf(angle);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

Vector2 DirectionOf(float angle) {
    return {std::cos(angle * DegreesToRadians), std::sin(angle * DegreesToRadians)};
}

float AngleOf(Vector2 vector) {
    return std::atan2(vector.y, vector.x) * RadiansToDegrees;
}

float SignedAngle(Vector2 from, Vector2 to) {
    if (from == Vector2{} || to == Vector2{}) return 0;
    // The dot and cross products act as x and y of the turn, and their common scale does not
    // affect the angle. From (1, 0) to (0, 1) they are 0 and 1, which gives 90.
    return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    Vector2 planeVelocity{velocity, 0};
    const Vector2 result =
        SmoothDamp({current, 0}, {target, 0}, planeVelocity, smoothTime, maxSpeed, deltaTime);
    velocity = planeVelocity.x;
    return result.x;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    // Keeps the frequency finite when the time is zero or negative.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float frequency = 2 / smoothTime;
    const float x = frequency * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // Close to exp(-x).

    // Shortening the offset limits the speed; current - offset then serves as a nearer target.
    const Vector2 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector2 drift = (velocity + frequency * offset) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 1, a step of 0.5 and ample maxSpeed, decay is
    // about 0.368, offset and drift are both -10, and the result is about 2.63 with a velocity of
    // 7.37.
    const Vector2 result = current - offset + (offset + drift) * decay;
    // Tested against the real target, not the shortened one. Past it, the motion lands there and
    // stops, so it cannot swing back.
    const bool overshoots = glm::dot(target - current, result - target) > 0;
    velocity = overshoots ? Vector2{} : (velocity - frequency * drift) * decay;
    return overshoots ? target : result;
}

} // namespace Saltwake::Math
