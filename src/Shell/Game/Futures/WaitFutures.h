#pragma once

#include "Runtime/ZelmoFrameworkV2/LoopFutures/FutureBehaviour.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class ClipPlayer;
class Scene;
} // namespace Saltwake::Engine

namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::Game {

/// Completes as soon as it runs.
class DummyBreakFuture final : public Future {
    void OnRun() override { Complete(); }
    void OnComplete() override {}
};

/// Completes in the first pass of Loops::Update in which the scene of that name is loaded.
class WaitSceneFuture final : public FutureBehaviour {
public:
    explicit WaitSceneFuture(std::string sceneName) : _sceneName(std::move(sceneName)) {}

private:
    void OnRun() override;
    void OnComplete() override {}
    void Check();

    std::string _sceneName;
};

/// Completes in the first pass of Loops::Update in which the player plays nothing, or is gone.
class WaitAnimationFinishFuture final : public FutureBehaviour {
public:
    WaitAnimationFinishFuture(Weak<ClipPlayer> animation, std::string animationName);

    /// For reference only: any clip keeps the future waiting.
    const std::string& AnimationName() const { return _animationName; }

private:
    void OnRun() override;
    void OnComplete() override {}
    void Check();

    Weak<ClipPlayer> _animation;
    std::string _animationName;
};

/// Completes when a condition holds. It asks when it runs, and then at intervals on Loops::Update.
class WaitConditionFuture final : public Future {
public:
    explicit WaitConditionFuture(Delegate<bool()> condition, float checkInterval = 0.1f);

    bool IsStranded() const override;

private:
    void OnRun() override;
    void OnComplete() override;
    void OnAbandon() override;
    void Check();

    Delegate<bool()> _condition;
    float _checkInterval;
    Ref<ITimer> _waitTimer;
};

} // namespace Saltwake::Game
