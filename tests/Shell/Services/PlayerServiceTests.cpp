/*
 * Tests three services that follow the running game: the one that picks the quest to show, the one
 * that gives widgets a shared animation clock, and the one that ticks the heroes. The quest tests
 * record tracking events as a short string and compare it after each change to the quests. The
 * other two move time themselves, by setting the engine time or by stepping frames, and then read
 * the clock or the party's stamina.
 */
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Services/EntitiesTickService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "tests/Shell/Services/ServicesTest.h"

namespace Saltwake::Game {
namespace {

class QuestTracking : public ServicesTest {
protected:
    QuestTracking() {
        // Runs after the member initialisers, so Tracking already exists and anything it raises
        // while being created isn't recorded.
        GEvent::Attach(GlobalEvents::QuestUntracked, [this] { _heard += "-"; });
        GEvent::Attach(GlobalEvents::QuestTracked, [this](Object* argument) {
            const QuestTrackingResult& result = *Cast<QuestTrackingResult>(argument);
            // A "-" stands for untracked and "+key" for tracked, with "!" added when the player
            // chose the quest.
            _heard += "+" + result.trigger->Key() + (result.manual ? "!" : "");
        });
    }

    // Empties the record as it returns it, so each check covers only what happened since the last
    // one.
    std::string Heard() { return std::exchange(_heard, {}); }

    QuestTrackingService& Tracking = Serve<QuestTrackingService>(LoadPlayer());

private:
    std::string _heard;
};

TEST_F(QuestTracking, WithoutAChoiceOnlyAutoTrackedQuestsAreFollowed) {
    Quest("boardWood").Activate();
    EXPECT_EQ(Heard(), "");
    Quest("tutorialStep1").Complete();
    EXPECT_EQ(Heard(), "-+tutorialStep2");

    Tracking.UntrackQuest(true);
    // A repeated untracking is silent: one "-" is heard for the two calls.
    Tracking.UntrackQuest(true);
    Quest("boardFish").Activate();
    Quest("boardWood").Dismiss();
    EXPECT_EQ(Heard(), "-");
    // No value means that the player chose to follow nothing, so new quests aren't picked up. The
    // next test meets an empty key instead, where nothing is left to follow but the next quest is
    // taken.
    EXPECT_EQ(Tracking.GetTrackedQuest(), std::nullopt);
}

TEST_F(QuestTracking, AnEndedQuestHandsOverToItsSuccessorOrElseToTheOldest) {
    Quest("boardWood").Activate();
    Quest("boardFish").Activate();
    Tracking.TrackQuest(Quest("tutorialStep1"), true);
    // Tracking the quest that is already tracked raises no events.
    Tracking.TrackQuest(Quest("tutorialStep1"), true);
    Quest("tutorialStep1").Complete();
    EXPECT_EQ(Heard(), "-+tutorialStep1!-+tutorialStep2");

    Tracking.TrackQuest(Quest("boardFish"), true);
    Quest("boardFish").ForceComplete();
    Quest("boardWood").Dismiss();
    // boardWood is older than tutorialStep2, so it takes over first; both handovers are automatic
    // and carry no "!".
    EXPECT_EQ(Heard(), "-+boardFish!-+boardWood-+tutorialStep2");

    Quest("tutorialStep2").Dismiss();
    Quest("eastGatePaid").Enable();
    Quest("eastGatePaid").Activate();
    EXPECT_EQ(Tracking.GetTrackedQuest(), "");
    Quest("boardRope").Activate();
    EXPECT_EQ(Heard(), "-+boardRope");

    Tracking.Destroy();
    Quest("boardRope").Dismiss();
    EXPECT_EQ(Heard(), "");
}

TEST_F(QuestTracking, FollowsTheWholeStoryAndNeverAPartOfAQuest) {
    const auto& active = Child<ActiveTriggers>(BlEntityId::ActiveTriggers).Triggers();
    Quest("tutorialStep1").Complete();
    // The list is live: completing a quest removes it and may bring in its successor, so the loop
    // walks the story until nothing follows.
    while (!active.empty()) {
        ASSERT_TRUE(Tracking.CheckIfQuestTracked(*active.front())) << active.front()->Key();
        active.front()->ForceComplete();
    }
    EXPECT_TRUE(Quest("Quamir_10").Completed());
    EXPECT_EQ(Tracking.GetTrackedQuest(), "");
}

TEST_F(ServicesTest, WidgetsShareTheClockOfTheFirst) {
    using enum ViewSynchronizationType;
    auto& clocks = Serve<ViewSynchronizationService>();
    clocks.Attach(LowHP, 2);
    clocks.Attach(LowHP, 3);
    clocks.Detach(LowHP);
    EngineLoopManager::SetEngineTime(4.5f, 0);
    EngineLoopManager::Execute(Loops::LateUpdate);
    // The first widget's period of 2 stays in force: 4.5 leaves 0.5 after two rounds, a quarter of
    // the period. With the second widget's 3 it would be 1.5.
    EXPECT_FLOAT_EQ(clocks.GetSynchronizationTime(LowHP), 0.5f);
    EXPECT_FLOAT_EQ(clocks.GetSynchronizationNormalizedTime(LowHP), 0.25f);

    clocks.Detach(LowHP);
    EXPECT_THROW(clocks.GetSynchronizationTime(LowHP), KeyNotFoundError);
    EXPECT_FAILS_WITH(clocks.Detach(LowHP), "Synchronizations for type LowHP already empty");
    EXPECT_FAILS_WITH(clocks.Attach(None, 1), "Attach SynchronizationType must be not None");
    // The last Detach dropped the clock, so a new first widget sets its own period and starts from
    // zero.
    clocks.Attach(LowHP, 1);
    EXPECT_EQ(clocks.GetSynchronizationTime(LowHP), 0);
}

TEST_F(ServicesTest, HeroesAreTickedTenTimesASecondUnlessFrozen) {
    auto& ticks = Serve<EntitiesTickService>(LoadPlayer());
    auto& party = Child<CurrentHeroParty>(BlEntityId::CurrentParty);
    Step(2);
    const float full = party.Stamina();
    party.ChangeStamina(-100, false);
    std::set<float> seen;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        seen.insert(party.Stamina());
    }
    // The set holds distinct values, so its size counts the ticks that moved the stamina: about
    // ten in 60 frames, give or take one for where the first falls.
    EXPECT_THAT(seen.size(), testing::AllOf(testing::Ge(9u), testing::Le(11u)));

    ticks.StopCharactersTemporarily();
    const float frozen = party.Stamina();
    StepSeconds(4);
    EXPECT_EQ(party.Stamina(), frozen);
    ticks.StartCharacters();
    StepSeconds(4);
    // Four seconds are enough to win back the 100, and recovery stops exactly at the full value.
    EXPECT_EQ(party.Stamina(), full);
}

} // namespace
} // namespace Saltwake::Game
