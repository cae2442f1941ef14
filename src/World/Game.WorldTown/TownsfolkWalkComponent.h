#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.WorldTown/Library.h"

namespace Saltwake::Engine {
class Animator;
}

namespace Saltwake::WorldTown {

/// Lets one of the townsfolk stroll along the street: to a spot within `range` of where it was put, a
/// pause there, and on to the next.
class TownsfolkWalkComponent final : public Component {
public:
    /// How far either way from its first place it goes, in world units.
    float range = 3;
    float speed = 1.2f;
    /// The pause at each spot is drawn between these, in seconds.
    float minPause = 1.5f;
    float maxPause = 4;

    bool IsWalking() const { return _walking; }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Face(float direction);

    float _home = 0;
    float _target = 0;
    float _pause = 0;
    bool _walking = false;
    Weak<Animator> _animator;
};

} // namespace Saltwake::WorldTown
