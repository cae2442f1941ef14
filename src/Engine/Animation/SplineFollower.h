#pragma once

#include "Base/Math.h"
#include "Engine/Animation/AnimationModule.h"
#include "Engine/Animation/Easing.h"

namespace Saltwake::Engine {

enum class LoopMode { Once, Loop, PingPong };
SALTWAKE_ENUM_NAMES(LoopMode, Once, Loop, PingPong)

/// Moves its object at an even pace along a smooth path through points in its parent's space.
class SplineFollower final : public Animated {
public:
    LoopMode GetLoopMode() const { return _loopMode; }
    void SetLoopMode(LoopMode mode) { _loopMode = mode; }
    /// Whether it sets off by itself. Counts until just before its first frame.
    void SetPlayOnCreate(bool plays) { _playsOnCreate = plays; }

    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// 0 at the start of the path and 1 at its end, from where a repeating follower counts on.
    float NormalizedTime() const { return static_cast<float>(_time); }
    /// Moves the object at once.
    void SetNormalizedTime(float time);

    void Advance(float deltaTime) override;
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnStart() override;

private:
    void Place();

    std::vector<Vector2> _points;
    float _duration = 1;
    LoopMode _loopMode = LoopMode::Once;
    Ease _ease = Ease::Linear;
    bool _playsOnCreate = true;

    /// The path in short straight steps, and how far along it each one lies.
    std::vector<Vector2> _steps;
    std::vector<float> _distances;
    double _time = 0;
    bool _isPlaying = false;
};

} // namespace Saltwake::Engine
