/*
 * Builds an enemy from its model: the view description names the template and the type, and the
 * type picks a matching pair of controller and view mapping. CreateEnemy instantiates the
 * template, wraps it in the mapping, joins both parts in a CharacterView and initializes that. A
 * new type needs a case in both switches.
 */
#include "World/Game.World/Characters/CharacterFactory.h"

#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/Npcs/EnemyControllers.h"
#include "World/Game.World/Characters/Npcs/EnemyViewMappings.h"
#include "World/Game.World/Characters/Npcs/FlyingEnemyController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"

namespace Saltwake::World::CharacterFactory {

Ref<CharacterControllerBase> CreateCharacterController(EnemyType type) {
    switch (type) {
    case EnemyType::Simple: return New<SimpleEnemyController>();
    case EnemyType::Flying: return New<FlyingEnemyController>();
    case EnemyType::Fixed: return New<FixedEnemyController>();
    }
    // Reached only by a value outside the three cases. Without a default branch, a compiler that
    // warns of unhandled enumerators can point at this switch when one is added.
    throw ArgumentError("Unknown EnemyType");
}

Ref<CharacterViewMappingBase> CreateCharacterViewMapping(EnemyType type, SceneObject& root) {
    switch (type) {
    case EnemyType::Simple: return New<SimpleEnemyViewMapping>(root);
    case EnemyType::Flying: return New<FlyingEnemyViewMapping>(root);
    case EnemyType::Fixed: return New<FixedEnemyViewMapping>(root);
    }
    throw ArgumentError("Unknown EnemyType");
}

Ref<CharacterView> CreateEnemy(Enemy& model, Vector3 position, int sortingOrder, SceneObject* parent) {
    const auto& description = ViewBag::Get<EnemyViewDescription>(model.Description());
    const auto root = AssetManager::GetAsset<Template>(description.Prefab)->Instantiate(position, 0, parent);
    // The mapping and the controller must come from the same type, since the simple controller
    // relies on probes that only the simple mapping registers.
    const auto mapping = CreateCharacterViewMapping(description.EnemyType, *root);

    const auto enemy = New<CharacterView>(model);
    enemy->SetController(CreateCharacterController(description.EnemyType));
    enemy->SetView(mapping);
    // Comes after the controller and the view are set, because the controllers read
    // Character->View() when they are initialized.
    enemy->InitializeCharacter();
    mapping->SortRenderers(sortingOrder);
    return enemy;
}

} // namespace Saltwake::World::CharacterFactory
