#pragma once

#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"

namespace Saltwake::World {

/// An enemy's controller decides nothing. It starts the state machine, and then carries out the velocity that
/// the machine's actions and the effects set.
class EnemyController : public CharacterControllerBase {
protected:
    void OnInitializeController() override;
};

/// Walks and falls as a hero does.
class SimpleEnemyController final : public EnemyController {
public:
    void Tick() override;

private:
    void Fall();
    /// The frame's shift, as far as the level allows it.
    Vector2 ResolveShift();
};

/// Settles on the ground below its spawn point. A push moves it a little, and it springs back.
class FixedEnemyController final : public EnemyController {
public:
    static constexpr float BackSpeed = -25;
    static constexpr float VelocitySlowDownModifier = 0.4f;

    void Tick() override;

private:
    void Settle();

    Vector3 _originPosition;
};

} // namespace Saltwake::World
