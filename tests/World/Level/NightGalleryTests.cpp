/*
 * Lines up seven kinds of enemy in the level yard at night and takes one picture of the row. The
 * hour is set before anyone is spawned. Half a second then runs before the picture.
 */
#include "Engine/Scene/Scene.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Level/Weather/DayNightCycleComponent.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

/// The crew where the game has night: under the moon of the open sky, each must still stand out.
using NightGallery = LevelYardTest;

TEST_F(NightGallery, TheCrewStandsInLineUnderTheMoon) {
    StartYard(R"({"^enemies": {"deckhand": {"prefab": "Characters/Enemies/Deckhand"}}})");
    Get<DayNightCycleComponent>("Backdrop/Cycle").SetTime(310);
    const Vector3 start = Spot("Start");
    const char* kinds[] = {"bulwark", "harpooner", "skitter", "wraith", "bellringer", "totem", "wisp"};
    float x = 1;
    for (const char* kind : kinds) {
        const bool flies = std::string_view(kind) == "wisp";
        CharacterView& enemy = SpawnEnemy(kind, start + Vector3(x, flies ? 1.5f : 0.f, 0));
        enemy.View()->SetDirection(HorizontalDirection::Left);
        // Without its state machine the enemy holds its place in the row.
        enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->Cancel();
        x += 1.6f;
    }
    StepSeconds(0.5f);
    // From x = 1 in strides of 1.6 the seventh stands at 10.6, so the row's middle is 5.8.
    Look("World/Enemies/Night", Vector2(start) + Vector2(5.8f, 1.6f), 3.6f);
}

} // namespace
} // namespace Saltwake::World
