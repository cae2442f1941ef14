#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

/// A captain high in the guild's standing, whose board offers the quests with the longest tasks, each with
/// its count beside it.
class TownBoardPlay : public GameTest {
protected:
    void SetUp() override {
        if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
        game.WriteContent("Scenes/Ship.scene.json", R"({"+Ship": {"TestSection": {"Section": "Ship"}}})");
        game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 13.5, "y": 12.5},
            "factions": {"Quamir": {"reputation": 1490, "rl": 4}},
            "quest-boards": {"Quamir": {"triggers": ["boardIngots", "boardBoss", "boardHarpooners", "boardHarvest"],
                                        "ts": 1}}})")
                           .ToText());
        game.Start();
        EnterMapPointCommand::Create(
            game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["1"]);
        game.Begin();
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
