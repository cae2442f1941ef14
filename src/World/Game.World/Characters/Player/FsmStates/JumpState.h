#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Every jump and fall, with soaring and the landing. Without an argument it is a full jump; a `Box<int>`
/// names one of the other modes.
class JumpState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Jump;

    // Global events, for the HUD's notices.
    static inline const std::string SoaringNotAvailable = GEvent::GetUniqueCategory();
    static inline const std::string DoubleJumpNotAvailable = GEvent::GetUniqueCategory();

    static constexpr int PerformSecondJump = 1;
    /// A hop, as off an edge.
    static constexpr int PerformSmallJump = 2;
    static constexpr int PerformFall = 3;
    /// Looks like a jump, but has no upward speed.
    static constexpr int PerformEmptyJump = 4;

    JumpState(HeroController& controller, bool enabled, const RawNode& settings);

    bool Soaring() const { return _startSoaring; }
    // For updraughts.
    void OverrideDownfallVelocity(float speed);
    void ResetDownfallVelocity();

    /// Jumps again.
    void UpdateState(Object* argument) override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformSlide() override;
    void PerformAttack() override;
    void PerformPowerAttack() override;
    void PerformMovement() override;

private:
    void Begin(int mode);
    void Jump(float speed);
    void SecondJump(float speed);
    void Fall();
    void Exit();
    void RefillAirJumps();

    void TryStartSoaring(float deltaTime);
    void Soar(float deltaTime);
    void AnimateDescent();
    void Land();

    const bool _soaringColor;
    int _maxDoubleJumpCount = 0;
    float _soaringCooldown = 0;
    bool _inJumpEnd = false;
    bool _jumpFall = false;
    /// The button has been let go since this jump began.
    bool _jumpUnlocked = false;
    bool _startSoaring = false;
};

} // namespace Saltwake::World
