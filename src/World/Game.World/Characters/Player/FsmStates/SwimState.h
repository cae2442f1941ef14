#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::World {

/// Floats and swims on the water whose collider is the argument. A hero who dies here dissolves in it.
class SwimState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Swim;

    static constexpr float DissolveTime = 1;

    /// Set while heroes change places in the water, which makes no splash. The next exit clears it.
    static bool SkipNextWaterEffect();
    static void SetSkipNextWaterEffect(bool skip);

    SwimState(HeroController& controller, bool enabled, const RawNode& settings);

    Collider* WaterCollider() const { return _waterCollider; }

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void ProcessJumpButton() override;
    void PerformMovement() override;

private:
    /// The hero's height when the water probe of this side lies on the surface.
    float WaterLine(RaycastSide side) const;
    void SendFromSurface(std::string_view message, bool followsHero = false) const;
    void Drown();
    void Swim();
    void Float();
    void PutAt(float height);
    void DriftAstern();

    Weak<Collider> _waterCollider;
    float _waterTop = 0;
    float _floatLine = 0;
    float _swimLine = 0;
    float _counter = 0;
    bool _swimEnd = false;
    bool _swimming = false;
    bool _splashed = false;
    bool _death = false;
};

} // namespace Saltwake::World
