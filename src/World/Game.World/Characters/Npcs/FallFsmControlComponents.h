#pragma once

#include "World/Game.World/Characters/Npcs/FsmControlComponentBase.h"

namespace Saltwake::World {

/// Sends "InAir" when the enemy finds itself high above any floor.
class InAirFsmControlComponent final : public FsmControlComponentBase {
public:
    static constexpr std::string_view InAir = "InAir";

private:
    void Initialize() override;
    void CheckHeight();
};

/// Makes the splash, once, when the enemy falls into water.
class EnemyInWaterComponent final : public FsmControlComponentBase {
    void Initialize() override;
    void CheckWater();

    bool _inWater = false;
};

} // namespace Saltwake::World
