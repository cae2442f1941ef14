#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Clings to a wall, which is the argument, slips down it and jumps off it.
class WallState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Wall;

    /// A global event, for the HUD's notice.
    static inline const std::string WallNotAvailable = GEvent::GetUniqueCategory();

    WallState(HeroController& controller, bool enabled, const RawNode& settings);

    void TryToEnableState() override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformMovement() override;
    void CancelMovement() override;

private:
    void SetClinging(bool isClinging);
    void SnapTo(const WallComponent& wall);
    /// False when the hero is still in this state.
    bool LetGo();

    bool _wallJumpOut = false;
    bool _slide = false;
};

} // namespace Saltwake::World
