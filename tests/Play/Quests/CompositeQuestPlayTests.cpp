#include "Engine/Application.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Files.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/QueueTrigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"

namespace Saltwake::Play {
namespace {

using World::WorldLevelData;

/// The first quest of the guild: reach the strand of Driftwood, then defeat five of the deckhands there.
class CompositeQuestPlay : public GameTest {
protected:
    QueueTrigger& Quest() { return PathUtil::GetModel<QueueTrigger>(game.GetPlayer(), "triggers.Quamir_1"); }
    Trigger& Step(int index) { return *Quest().GetStep(index); }
    int Defeated() { return CastTo<KillAssociation>(Step(1).GetAssociation()).GetAmount(); }

    static WorldLevelData* Level() { return Locator::Resolve<WorldLevelData>().Get(); }
    static Vector3 HeroAt() { return Deref(Deref(Level()).Hero()).View()->Position(); }

    /// Walks right, swinging at whatever stands in the way and jumping where the hero stops.
    void FightOnUntil(FunctionRef<bool()> done, float seconds) {
        float lastX = HeroAt().x;
        for (float time = 0; time < seconds && !done() && Level(); time += 0.3f) {
            if (EnemyAhead()) {
                game.PressKey("Alt", 0.3f);
                continue;
            }
            InputSimulator::KeyDown("D");
            game.Wait(0.3f);
            InputSimulator::KeyUp("D");
            if (std::abs(HeroAt().x - lastX) < 0.1f) game.PressKey("Space", 0.35f);
            lastX = HeroAt().x;
        }
        game.Step();
    }
};

TEST_F(CompositeQuestPlay, AQueueGoesOnFromWhereTheGameWasLeftOff) {
    // Saved at sea beside the strand, the tutorial behind and the quest at its first step.
    Json save = GameDriver::NewPlayer(R"({
        "traveling": {"x": 19.5, "y": 9.5, "epx": 19.5, "epy": 9.5, "f": true},
        "triggers": {"Quamir_1": {"state": 3, "assoc": {"c": false}, "step": 0,
                                  "triggers": {"0": {"state": 3, "assoc": {"c": false}}}}},
        "active-triggers": {"triggers": ["triggers.Quamir_1", "triggers.Quamir_1.triggers.0"]}})");
    const Json quests = Json::Parse(Files::Read(Application::BakedContentRoot() / "_Data/triggers.json"));
    for (const auto& [key, quest] : quests.AsObject()) {
        if (key.starts_with("tutorial"))
            save.EditObject()["triggers"].EditObject()[key] = JsonObject{{"state", 12}};
    }
    game.WriteSave(save.ToText());
    game.Start();
    game.Begin();

    // Rowing ashore reaches the strand, and the quest moves on to its fight.
    game.TakeTheBoat(SectionName::Location);
    EXPECT_TRUE(Step(0).Completed() && Step(0).Successful());
    ASSERT_EQ(Quest().CurrentTrigger().Get(), &Step(1));
    EXPECT_TRUE(Step(1).Activated());

    // Two down, and the game starts again on the strand.
    FightOnUntil([&] { return Defeated() >= 2; }, 60);
    ASSERT_GE(Defeated(), 2);
    const int before = Defeated();
    game.Restart();
    game.Begin();
    EXPECT_EQ(Defeated(), before);
    ASSERT_TRUE(Step(1).Activated());
    game.Wait(1);
    game.Screenshot("Quests/QueueAfterRestart");

    // The deckhands left on the strand add to those counted before the restart.
    FightOnUntil([&] { return Defeated() > before || game.IsShown("EnterInteractiveObjectButton/Button"); },
                 90);
    EXPECT_GT(Defeated(), before);
    EXPECT_TRUE(Step(1).Activated() && Quest().Activated() && !Quest().Completed());
    game.Wait(1);
    game.Screenshot("Quests/QueueCounting");
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
