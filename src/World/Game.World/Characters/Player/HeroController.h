#pragma once

#include "Model/Game.Models/Effects/EffectType.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/SimpleFSM/SimpleFsm.h"
#include "World/Game.World/Characters/Player/HeroControllerState.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Engine {
struct InputContext;
}

namespace Saltwake::Models {
class Hero;
struct CharacterHandlerArgs;
struct HeroDescription;
} // namespace Saltwake::Models

namespace Saltwake::Game {
class PlayerControlWrapper;
}

namespace Saltwake::World {

class HeroControllerFsmState;
class HeroViewMapping;
struct CornerComponent;
struct LadderComponent;
struct WallComponent;

/// Moves one hero of the party by the player's input. What the hero is doing is a state of its machine; the
/// controller passes the buttons on to that state, makes the switches that the surroundings force, and keeps
/// the hero out of the ground. Only the current hero's is active.
class HeroController final : public CharacterControllerBase {
public:
    // Global events without an argument, which the party view answers.
    static inline const std::string Select1 = GEvent::GetUniqueCategory();
    static inline const std::string Select2 = GEvent::GetUniqueCategory();
    static inline const std::string Select3 = GEvent::GetUniqueCategory();
    static inline const std::string SwitchToLivingHero = GEvent::GetUniqueCategory();

    /// For how many seconds a press of the jump button waits for a state that can use it.
    static constexpr float BufferedJumpValidationTime = 0.1f;

    // The input.
    Vector2 MoveVector;
    /// The move vector that last turned the hero.
    Vector2 LastHorizontalMoveVector;
    bool BufferedJump = false;
    bool IsJumpPressing = false;
    bool IsSlidePressing = false;

    /// As it was after the last tick's collisions, before the hero slowed down.
    Vector2 LastVelocity;
    int DoubleJumpLeft = 0;
    int ChaseJumpLeft = 0;
    bool InWater = false;

    // The seconds until the hero takes hold again of what it has just left.
    float ClimbingWallHookCooldown = 0;
    float WallHookCooldown = 0;
    float LadderHookCooldown = 0;
    Weak<LadderComponent> LastLadder;

    // What the last tick's probes found.
    bool IsNearPlatform = false;
    bool IsNearWall = false;
    bool IsLadderAbove = false;
    bool IsLadderBelow = false;
    bool IsOnClimbingWall = false;

    explicit HeroController(Ref<PlayerControlWrapper> control);

    Hero& GetHero() const;
    const HeroDescription& Description() const;
    HeroViewMapping& View() const;

    SimpleFsm& GetFsm() const { return *_fsm; }
    HeroControllerFsmState& CurrentState() const;
    /// Whether the state of this `HeroStateNames` is the current one.
    bool CheckState(int state) const;
    bool CanEnterToFalling() const;
    bool CanSwitchHero() const;
    bool CanSwitchInterface() const;
    bool DisableControl() const;
    float JumpPressingTime() const { return _endJumpTime - _startJumpTime; }

    bool PointsUp() const { return MoveVector.y > 0; }
    bool PointsDown() const { return MoveVector.y < 0; }
    bool PointsSideways() const { return DirectionUtil::IsHorizontal(MoveVector); }
    /// Whether the input points the way that the hero faces.
    bool PointsAhead() const;
    RaycastSide FacingSide() const;

    void Tick() override;
    void SetActive(bool active, const HeroControllerState* state = nullptr) override;
    HeroControllerState GetControllerState() const;
    /// Does nothing while another hero is listening.
    void AttachControl();
    void DetachControl();

    void ResetGravity() { TimeInAir = 0; }
    /// Forgets a buffered jump.
    void ResetDoubleJump() { _startJumpTime = LongAgo; }
    void RestoreChaseJump();

    /// Turns the hero to the input, unless `StopUpdateDirectionFlag` is set.
    void UpdateDirection();
    void UpdateDirectionForce();
    void UpdateDirectionForce(Vector2 direction);

    CornerComponent* FindCorner(RaycastSide side);
    /// Also sets `IsNearWall`, and with `onlyCheck` does no more than that.
    WallComponent* FindWall(RaycastSide side, bool onlyCheck);
    LadderComponent* FindLadder(RaycastSide side);
    Collider* CheckInWater();
    /// Never clears `IsNearPlatform`.
    void CheckIsNearPlatform(int raycastGroupIdx);
    void CheckIsLadderAbove();
    void CheckIsLadderBelow();
    void CheckIsOnClimbingWall();
    /// Lets the hero drop through the platforms that it stands on; false when there are none.
    bool MarkPlatformToFall();
    CharacterViewPtr* CheckIsContactedWithEnemy() override;
    bool IsStunned() const;

    void IncDisableControlCause(DisableControlCauseEnum cause) override;
    bool CheckDisabledControlCause(DisableControlCauseEnum cause) override;
    void ClearDisableControlCause(DisableControlCauseEnum cause) override;
    void DecDisableControlCause(DisableControlCauseEnum cause) override;

private:
    static constexpr float LongAgo = std::numeric_limits<float>::lowest();

    void OnInitializeController() override;
    void OnDrop() override;
    void OnPreSetState(SimpleFsmStateBase& state);
    void OnHealthChange(const CoreParams& params, const CharacterHandlerArgs& args);
    bool HasMarker(MarkerEffectTag tag) const;
    void CopyPrevControllerState(const HeroControllerState& state);

    // The steps of a tick, in their order.
    void CountDown(float deltaTime);
    void TryEnterWater();
    void TryGrabLedge(RaycastSide side);
    void StandOrFall();
    void TryHookWall(RaycastSide side);
    Vector2 ResolveShift(float deltaTime);
    void MoveBy(Vector2 shift);
    void ProbeSurroundings();
    void SlowDown();

    /// Their releases may have gone to another hero.
    void ForgetButtons();
    void WireControl(bool isConnected);
    void OnMovePerform(const InputContext& context);
    void OnMoveCancel();
    void OnSlideStart();
    void OnSlideCancel();
    void OnJumpStart();
    void OnJumpCancel();
    void OnAttackStart();
    void OnAttackCancel();
    void OnPowerAttackStart();
    void OnPowerAttackCancel();
    void OnSelect1();
    void OnSelect2();
    void OnSelect3();

    const Ref<PlayerControlWrapper> _control;
    const Ref<SimpleFsm> _fsm;
    float _startJumpTime = LongAgo;
    float _endJumpTime = 0;
};

} // namespace Saltwake::World
