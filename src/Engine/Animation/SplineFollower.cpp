/*
 * Moves an object along a smooth path that is flattened once into short straight steps with
 * running lengths. OnLoaded checks the fields and builds that table, and OnStart may set the
 * follower playing. Advance and SetNormalizedTime change the time, then Place looks the position
 * up by distance, not by spline parameter, which keeps the pace even however far apart the points
 * lie.
 */
#include "Engine/Animation/SplineFollower.h"

#include "Base/Lists.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <cmath>

namespace Saltwake::Engine {
namespace {

constexpr int StepsPerSegment = 16;

/// The point on the cubic from one point to the next whose direction at each is that of its neighbours.
Vector2 PointOnSegment(const std::vector<Vector2>& points, int segment, float t) {
    const auto point = [&](int offset) {
        // The first and last points stand in for neighbours beyond the ends, so the path sets off
        // and arrives along its outermost chords.
        return At(points, Math::Clamp(segment + offset, 0, CountOf(points) - 1));
    };
    const Vector2 chord = point(1) - point(0);
    // Scaled to this segment, so that a short one next to a long one does not overshoot.
    const Vector2 leaving = Math::Normalized(point(1) - point(-1)) * glm::length(chord);
    const Vector2 arriving = Math::Normalized(point(2) - point(0)) * glm::length(chord);
    return point(0) + t * (leaving + t * (3.0f * chord - 2.0f * leaving - arriving +
                                          t * (leaving + arriving - 2.0f * chord)));
}

float ProgressAt(double time, LoopMode mode) {
    // Rounding down also wraps negative times: -0.25 becomes 0.75.
    if (mode == LoopMode::Loop) return static_cast<float>(time - std::floor(time));
    // The remainder lies between -1 and 1, and its size runs back and forth: 1.25 gives -0.75, so
    // 0.75 on the way back.
    if (mode == LoopMode::PingPong) return static_cast<float>(std::abs(std::remainder(time, 2)));
    return static_cast<float>(time);
}

} // namespace

void SplineFollower::SetNormalizedTime(float time) {
    _time = _loopMode == LoopMode::Once ? Math::Clamp01(time) : time;
    Place();
}

void SplineFollower::Advance(float deltaTime) {
    if (!_isPlaying) return;
    _time += deltaTime / _duration;
    if (_loopMode == LoopMode::Once && _time >= 1) {
        _time = 1;
        _isPlaying = false;
    }
    Place();
}

void SplineFollower::Place() {
    if (_steps.empty()) return;
    const float distance = Eased(_ease, ProgressAt(_time, _loopMode)) * _distances.back();
    // Leaving out the first and last entries means that there is always a step on either side,
    // even for a distance beyond the path from an ease that overshoots.
    const auto next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto step = _steps.begin() + (next - _distances.begin());
    const Vector2 position = Math::Lerp(step[-1], *step, Math::InverseLerp(next[-1], *next, distance));
    SceneObject& object = GetSceneObject();
    object.SetLocalPosition({position, object.LocalPosition().z});
}

void SplineFollower::Describe(Fields& fields) {
    fields.Required("Points", _points);
    fields.Optional("Duration", _duration);
    fields.Optional("LoopMode", _loopMode);
    fields.Optional("Ease", _ease);
    fields.Optional("PlayOnCreate", _playsOnCreate);
}

void SplineFollower::OnLoaded() {
    // Place needs at least one segment to search, and Advance divides by the duration.
    if (_points.size() < 2 || _duration <= 0)
        throw ArgumentError("A path needs two points and a duration above 0");
    _steps = {_points.front()};
    _distances = {0};
    for (int segment = 0; segment + 1 < CountOf(_points); ++segment) {
        for (int step = 1; step <= StepsPerSegment; ++step) {
            const Vector2 point =
                PointOnSegment(_points, segment, static_cast<float>(step) / StepsPerSegment);
            // Measured before the new point is added, while the last step is still the previous
            // one. Both lists thus share their indices.
            _distances.push_back(_distances.back() + glm::distance(_steps.back(), point));
            _steps.push_back(point);
        }
    }
}

void SplineFollower::OnStart() {
    if (_playsOnCreate) Play();
}

} // namespace Saltwake::Engine
