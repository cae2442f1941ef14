#pragma once

#include "Base/Signal.h"
#include "Engine/Physics/RigidBody.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Passes the collisions of its object on to code that is no component.
class CollisionTransit final : public Component, public ICollisionListener {
public:
    Signal<const Collision&> OnEnter;
    Signal<const Collision&> OnExit;

    void OnCollisionEnter(const Collision& collision) override { OnEnter(collision); }
    void OnCollisionExit(const Collision& collision) override { OnExit(collision); }

    void OnDestroy() override {
        OnEnter.Clear();
        OnExit.Clear();
    }
};

} // namespace Saltwake::Game
