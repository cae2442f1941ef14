#pragma once

#include "Base/Object.h"
#include "Runtime/ZelmoFrameworkV2/Library.h"

namespace Saltwake::Zelmo {

/// The times of one loop, in seconds. They are written before each pass and read by its behaviours.
class ILoopTime {
public:
    virtual ~ILoopTime() = default;

    virtual float DeltaTime() const = 0;
    virtual void SetDeltaTime(float seconds) = 0;
    virtual float FixedDeltaTime() const = 0;
    virtual void SetFixedDeltaTime(float seconds) = 0;
    virtual float CustomTimeScale() const = 0;
    virtual void SetCustomTimeScale(float scale) = 0;
};

/// Stores the times as written and scales them when read, so a new scale holds for the pass under way.
class LoopTime final : public Object, public ILoopTime {
public:
    float DeltaTime() const override { return _deltaTime * _customTimeScale; }
    void SetDeltaTime(float seconds) override { _deltaTime = seconds; }
    float FixedDeltaTime() const override { return _fixedDeltaTime * _customTimeScale; }
    void SetFixedDeltaTime(float seconds) override { _fixedDeltaTime = seconds; }
    float CustomTimeScale() const override { return _customTimeScale; }
    void SetCustomTimeScale(float scale) override { _customTimeScale = scale; }

private:
    float _deltaTime = 0;
    float _fixedDeltaTime = 0;
    float _customTimeScale = 1;
};

} // namespace Saltwake::Zelmo
