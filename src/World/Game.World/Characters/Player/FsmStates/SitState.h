#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Crouches for as long as the input points down, and after a while lets the camera look below. A `Box<bool>`
/// of true starts it already crouched.
class SitState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Sit;

    SitState(HeroController& controller, bool enabled, const RawNode& settings);

    /// All the way down.
    bool IsSitting() const { return GetVal(AnimationHash::CrouchLoop); }

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformSlide() override;
    void PerformAttack() override;
    void PerformPowerAttack() override;

private:
    void LookDown();
    void SetCameraOffset(float offset);

    float _crouchTime = 0;
    float _camOffset = 0;
    bool _crouchIn = false;
};

} // namespace Saltwake::World
