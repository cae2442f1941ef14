#pragma once

#include "Runtime/ZelmoFrameworkV2/Timers/TimerBase.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Climbs in all directions, across a net or a face of rock behind the hero.
class ClimbingWallState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::ClimbingWall;

    /// A global event, for the HUD's notice.
    static inline const std::string ClimbingWallNotAvailable = GEvent::GetUniqueCategory();
    /// The animator's state that shows the climb in the direction of its two floats.
    static constexpr int BlendTreeState = Strings::StableHash("ClimbingWallBlendTree");

    ClimbingWallState(HeroController& controller, bool enabled, const RawNode& settings);

    void TryToEnableState() override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformMovement() override;
    void CancelMovement() override;

private:
    /// The input, less the ways in which the wall ends.
    Vector2 OpenDirection() const;
    void ShowDirection(Vector2 direction);
    void OnRested();
    void DropTimer();

    Ref<ITimer> _timer;
    Vector2 _lastMoving;
    /// For how long the direction has stayed the same.
    float _counter = 0;
    bool _moving = false;
    bool _wallOut = false;
    bool _reset = false;
};

} // namespace Saltwake::World
