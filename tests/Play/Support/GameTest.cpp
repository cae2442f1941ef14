#include "tests/Play/Support/GameTest.h"

#include "Model/Game.Models/Enemies/Enemy.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::Play {

bool GameTest::EnemyAhead() {
    const Ref<World::WorldLevelData> level = Locator::Resolve<World::WorldLevelData>();
    if (!level || !level->Hero()) return false;
    const Vector3 hero = level->Hero()->View()->Position();
    for (const auto& [model, view] : level->Enemies) {
        if (model->IsDead() || !view->View()) continue;
        const Vector3 at = view->View()->Position();
        if (std::abs(at.x - hero.x) < 1.8f && std::abs(at.y - hero.y) < 1.5f) return true;
    }
    return false;
}

} // namespace Saltwake::Play
