/*
 * Walks the hero through an open level by holding a key and sampling the position, with jumps
 * where progress stalls and, if asked, pauses to fight; WalkUntil needs a level with a hero in it
 * from the start.
 */
#include "tests/Play/Support/GameTest.h"

#include "Engine/Input/InputSimulator.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::Play {
namespace {

float HeroX() {
    return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()).View()->Position().x;
}

} // namespace

bool GameTest::EnemyAhead() {
    const Ref<World::WorldLevelData> level = Locator::Resolve<World::WorldLevelData>();
    if (!level || !level->Hero()) return false;
    const Vector3 hero = level->Hero()->View()->Position();
    for (const auto& [model, view] : level->Enemies) {
        if (model->IsDead() || !view->View()) continue;
        const Vector3 at = view->View()->Position();
        // The distance counts to both sides: with the hero at x 10, a living enemy at 11.5 or 8.5
        // on the same height is near enough, one at 12 is not.
        if (std::abs(at.x - hero.x) < 1.8f && std::abs(at.y - hero.y) < 1.5f) return true;
    }
    return false;
}

void GameTest::WalkUntil(std::string_view key, FunctionRef<bool()> done, float seconds, bool fighting) {
    InputSimulator::KeyDown(key);
    float lastX = HeroX();
    // Only the 0.3 second walking steps count, not fights or jumps: a limit of 1 allows four
    // rounds.
    for (float time = 0; time < seconds && !done(); time += 0.3f) {
        if (fighting && EnemyAhead()) {
            InputSimulator::KeyUp(key);
            for (int swing = 0; swing < 40 && EnemyAhead(); ++swing) game.PressKey("Alt", 0.3f);
            game.Wait(1.5f);
            InputSimulator::KeyDown(key);
        }
        game.Wait(0.3f);
        const float x = HeroX();
        if (std::abs(x - lastX) < 0.2f) game.PressKey("Space", 0.35f);
        lastX = x;
    }
    InputSimulator::KeyUp(key);
    game.Step();
}

} // namespace Saltwake::Play
