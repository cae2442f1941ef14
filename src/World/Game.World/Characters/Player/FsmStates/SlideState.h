#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Slides along the ground. Under a low ceiling it goes on, out of the player's control, until it is through.
class SlideState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Slide;

    SlideState(HeroController& controller, bool enabled, const RawNode& settings);

    void TryToEnableState() override;
    /// Ends this slide and adds another.
    void UpdateState(Object* argument) override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformSlide() override;
    void PerformAttack() override;
    void PerformMovement() override;

private:
    void Enter();
    void SetLow(bool isLow);
    bool CheckCeilingForwardCollision() const;
    bool CheckCeilingBackwardCollision() const;
    bool HasSlideCeiling(float ahead) const;

    const bool _lowProfile;
    float _counter = 0;
    bool _slidingOut = false;
    bool _waitForExit = false;
};

} // namespace Saltwake::World
