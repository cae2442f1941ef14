/*
 * Finds the boat's animator when the boat is created and reads the author's label of a spawn
 * point.
 */
#include "World/Game.World/Level/LevelPlaces.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::World {

void BoatComponent::OnCreate() {
    Animator = GetSceneObject().GetComponent<Engine::Animator>();
}

void SpawnPointComponent::Describe(Fields& fields) {
    fields.Optional("spawnPoint", SpawnPoint);
}

} // namespace Saltwake::World
