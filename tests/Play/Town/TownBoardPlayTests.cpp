#include "Engine/Input/InputSimulator.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Town/QuamirStart.h"

namespace Saltwake::Play {
namespace {

/// A captain high in the guild's standing, whose board offers the quests with the longest tasks, each with
/// its count beside it.
class TownBoardPlay : public GameTest {
protected:
    void SetUp() override {
        BeginInQuamir(game, {}, R"({"traveling": {"x": 13.5, "y": 12.5},
            "factions": {"Quamir": {"reputation": 1490, "rl": 4}},
            "quest-boards": {"Quamir": {"triggers": ["boardIngots", "boardBoss", "boardHarpooners", "boardHarvest"],
                                        "ts": 1}}})");
    }

    float HeroX() { return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()).View()->Position().x; }
};

TEST_F(TownBoardPlay, TheLongestTasksOfTheBoardReadAtALegibleSizeInBothLanguages) {
    const char* key = HeroX() < -14 ? "D" : "A";
    InputSimulator::KeyDown(key);
    game.WaitUntil("the board", [&] { return std::abs(HeroX() - -14) < 0.8f; }, 12);
    InputSimulator::KeyUp(key);
    game.Step();
    game.WaitFor("Use/Button");
    game.Tap("Use/Button");
    game.WaitFor("QuestBoardWindow");
    game.Wait(0.6f);
    // The screenshot fails on a text shrunk below the least size.
    game.Screenshot("Town/LongestBoardTasks_en");
    game.SwitchLanguage("ru");
    game.Wait(0.3f);
    game.Screenshot("Town/LongestBoardTasks_ru");
}

} // namespace
} // namespace Saltwake::Play
