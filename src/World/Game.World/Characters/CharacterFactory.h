#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
class Enemy;
}

namespace Saltwake::World {

class CharacterControllerBase;
class CharacterView;
class CharacterViewMappingBase;
enum class EnemyType;

/// Makes the parts of an enemy that depend on how it moves.
namespace CharacterFactory {

Ref<CharacterControllerBase> CreateCharacterController(EnemyType type);
Ref<CharacterViewMappingBase> CreateCharacterViewMapping(EnemyType type, SceneObject& root);

/// Puts a whole enemy together from its template, which the asset manager must have loaded. The caller
/// registers it and then activates it.
Ref<CharacterView> CreateEnemy(Enemy& model, Vector3 position, int sortingOrder,
                               SceneObject* parent = nullptr);

} // namespace CharacterFactory

} // namespace Saltwake::World
