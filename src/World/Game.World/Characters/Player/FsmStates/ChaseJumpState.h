#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// The air dash: straight ahead and weightless, until its time is up or a wall stops it.
class ChaseJumpState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::ChaseJump;

    /// A global event, for the HUD's notice.
    static inline const std::string DashNotAvailable = GEvent::GetUniqueCategory();

    ChaseJumpState(HeroController& controller, bool enabled, const RawNode& settings);

    void TryToEnableState() override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformAttack() override;

private:
    void SetDashing(bool isDashing);
    void Finish();

    float _counter = 0;
    /// The trail has been ended.
    bool _destroy = false;
};

} // namespace Saltwake::World
