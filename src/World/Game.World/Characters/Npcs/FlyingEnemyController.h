#pragma once

#include "World/Game.World/Characters/Npcs/EnemyControllers.h"

namespace Saltwake::World {

/// Moves freely, through walls and without gravity, and sways while it hovers.
class FlyingEnemyController final : public EnemyController {
public:
    /// The sway grows in over a second while this is set, and dies down in half of one.
    bool IsSpinning = false;

    void Tick() override;
    /// Back to an ellipse of 0.25 by 0.5, three radians a second.
    void InitializeSpin();

private:
    void OnInitializeController() override;
    /// Grows the sway in, over a second.
    void Spin();
    /// Lets the sway die down, over half a second.
    void StopSpin();
    /// Takes the sway a frame further along its ellipse, at its present amplitude.
    void Sway();

    float _angle = 0;
    /// The sway's amplitude, from 0 to 1.
    float _timeAccelerator = 0;
    Vector3 _healthBarOriginPos;
    Vector3 _effectsPanelRootOriginPos;
    float _sinFactor = 0.5f;
    float _cosFactor = 0.25f;
    float _sinCosSpeed = 3;
};

} // namespace Saltwake::World
