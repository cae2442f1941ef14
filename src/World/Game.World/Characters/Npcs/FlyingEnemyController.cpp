/*
 * Moves a flying enemy by its velocity, without gravity or collisions, and lets its picture sway
 * round that position. Tick eases the sway in or out according to IsSpinning, then moves the view
 * and slows it down. The sway shifts only local positions, so it never adds up in the enemy's real
 * position.
 */
#include "World/Game.World/Characters/Npcs/FlyingEnemyController.h"

#include "Model/Game.Models/Characters/ICharacterDescription.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::World {

// The rest positions must be taken before the first sway moves the bar and the panel, or the
// offset would be built into them.
void FlyingEnemyController::OnInitializeController() {
    _healthBarOriginPos = Character->View()->HealthBar->LocalPosition();
    _effectsPanelRootOriginPos = Character->View()->EffectsPanelRoot->LocalPosition();
    EnemyController::OnInitializeController();
    InitializeSpin();
}

// At 3 radians a second one round takes about 2.1 seconds. The path is an ellipse that reaches
// 0.25 units to either side and 0.5 up and down.
void FlyingEnemyController::InitializeSpin() {
    _sinCosSpeed = 3;
    _sinFactor = 0.5f;
    _cosFactor = 0.25f;
}

void FlyingEnemyController::Tick() {
    const float deltaTime = LTime::DeltaTime();
    if (IsSpinning) Spin();
    else if (_timeAccelerator > 0) StopSpin();

    CharacterViewMappingBase& view = *Character->View();
    view.SetPosition(view.Position() + Vector3(Velocity * deltaTime, 0));

    const float time = SlowdownTime();
    CharacterCommonLogic::DecreaseSpeed(*this, time);
    // The vertical speed is braked here at a steady rate that brings MaxVerticalSpeed to rest in
    // the slowdown time. A time of 0 stops it at once and avoids the division.
    Velocity.y = time > 0 ? Math::MoveTowards(Velocity.y, 0, MaxVerticalSpeed / time * deltaTime) : 0;
}

// The strength grows to its full 1 within a second, so the sway does not start with a jump.
void FlyingEnemyController::Spin() {
    _timeAccelerator = std::min(_timeAccelerator + LTime::DeltaTime(), 1.0f);
    Sway();
}

// Fades twice as fast as Spin builds up, in half a second from full strength. The step that
// reaches 0 still calls Sway, which puts the picture, the bar and the panel back exactly at rest
// before Tick stops calling this.
void FlyingEnemyController::StopSpin() {
    _timeAccelerator = std::max(_timeAccelerator - 2 * LTime::DeltaTime(), 0.0f);
    Sway();
}

// The picture, the health bar and the effects panel get the same offset and so move as one. The
// picture's rest position is the local origin, while the other two return to their recorded ones.
void FlyingEnemyController::Sway() {
    _angle += LTime::DeltaTime() * _sinCosSpeed;
    const Vector3 offset{_timeAccelerator * std::cos(_angle) * _cosFactor,
                         _timeAccelerator * std::sin(_angle) * _sinFactor, 0};

    const CharacterViewMappingBase& view = *Character->View();
    view.RootView->SetLocalPosition(offset);
    view.HealthBar->SetLocalPosition(_healthBarOriginPos + offset);
    view.EffectsPanelRoot->SetLocalPosition(_effectsPanelRootOriginPos + offset);
}

} // namespace Saltwake::World
