#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

#include <string>

namespace Saltwake::Engine {
class Animator;
}

namespace Saltwake::World {

/// The boat of an island landing, whose animator the landing's button drives.
struct BoatComponent final : Component {
    Weak<Animator> Animator;

    void OnCreate() override;
};

/// Marks a place where a room or a location puts someone. The place goes by its object's name.
struct SpawnPointComponent final : Component {
    /// For the author; the game goes by the object's name.
    std::string SpawnPoint;

    void Describe(Fields& fields) override;
};

} // namespace Saltwake::World
