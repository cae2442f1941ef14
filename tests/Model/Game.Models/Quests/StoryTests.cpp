/*
 * Plays the game's own story data from the first quest to the last, and tries stages and comics on
 * small data of their own. The tests on the real data mostly succeed by not throwing, since a
 * broken link, reward or requirement shows up as an error or as a chain that stops early.
 */
#include "Model/BLFrameworkV3/Essentials.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Model/Game.Models/Story/GameStages.h"
#include "Model/Game.Models/Story/TutorialUIDescription.h"
#include "Model/Game.Models/Triggers/CompositeTrigger.h"
#include "tests/Model/Game.Models/Quests/QuestTest.h"

namespace Saltwake::Models {
namespace {

using Story = QuestTest;

TEST_F(Story, OneChainLeadsFromTheFirstStepToTheLighthouse) {
    Start();
    std::string last;
    // Completing a quest has to activate the next, or the loop ends and the checks below fail. The
    // reload at each step proves that the story can be saved there.
    while (!ActivePaths().empty()) {
        last = ActivePaths().front();
        // The second argument is true just when the price cannot be paid, so a lack of goods does
        // not stop the chain.
        ModelAt<Trigger>(last).InnerComplete(
            true, !ModelAt<Trigger>(last).Description().CompletePrice->Check(), true);
        SaveAndReload();
    }
    // The lighthouse ends the story; the town's own work follows it.
    EXPECT_TRUE(ModelAt<Trigger>("triggers.Quamir_10").Completed());
    EXPECT_EQ(last, "triggers.Quamir_6");
    EXPECT_TRUE(GetHero("archer").CheckAvailable() && GetHero("mage").CheckAvailable());
    EXPECT_FALSE(ModelAt<QuestBoard>("quest-boards.Quamir").Triggers().empty());
    // By the end of the story none of the tutorial's flags may still apply.
    for (auto& flag : Context()
                          .GetDataSources()
                          .GetChild<TutorialUIDataSource>(BlEntityId::TutorialUI)
                          .GetSortedCollection())
        EXPECT_FALSE(flag.Requirement->Check()) << flag.Key();
    // TakeReward throws when its requirement fails, so this loop also checks that the comics are
    // all open by now.
    for (Comics& comics : Child<ComicsCollection>(BlEntityId::Comics).GetSortedCollection())
        comics.TakeReward();
}

TEST_F(Story, EveryQuestAndGuildRewardOfTheGameWorks) {
    Start();
    for (Trigger& quest : Child<TriggerCollection>(BlEntityId::Triggers).GetSortedCollection()) {
        SCOPED_TRACE(quest.Key());
        quest.Activate();
        // Awards the rewards directly, without meeting any goal, to find those whose data does not
        // work.
        for (const auto& task : TriggerUtil::DecomposeWith(quest)) task->Description().SuccessReward->Award();
    }
    Guild().ChangeReputation(100'000);
    // TakeRewards rises one level at most, so it takes one pass for each level, and the board must
    // have quests to offer on every one.
    for (size_t level = 0; level < Guild().Description().ReputationLevels.size(); ++level) {
        EXPECT_FALSE(ModelAt<QuestBoard>("quest-boards.Quamir").GetTriggers().empty());
        Guild().TakeRewards();
    }
    EXPECT_TRUE(Guild().IsReputationLevelMax());
    SaveAndReload();
}

// Stage "2" is not met, so "3" is not reached although it asks for nothing, and the answer is "1".
TEST_F(Story, TheStageIsTheLastOfAnUnbrokenRun) {
    Start(
        R"({"game-stages": [{"stage": "0"}, {"stage": "1"}, {"stage": "2", "requireLoading": {"type": "false"}},
        {"stage": "3"}]})");
    EXPECT_EQ(GameStagesUtil::GetCurrentStage(Context()), "1");
    Start(R"({"game-stages": []})");
    EXPECT_FAILS_WITH(GameStagesUtil::GetCurrentStage(Context()), "Game Stage not defined");
}

TEST_F(Story, AComicPaysOnce) {
    Start(R"({"comics": {"open": {"reward": )" + GoldOf(5) +
          R"(}, "shut": {"requirement": {"type": "false"}}}})");
    const int gold = Gold();
    ModelAt<Comics>("comics.open").TakeReward();
    // The second attempt comes after a reload, so the mark that the reward was taken must be in
    // the save.
    SaveAndReload();
    EXPECT_FAILS_WITH(ModelAt<Comics>("comics.open").TakeReward(), "Reward was taken");
    EXPECT_FAILS_WITH(ModelAt<Comics>("comics.shut").TakeReward(), "Requirement check failed");
    EXPECT_EQ(Gold(), gold + 5);
}

} // namespace
} // namespace Saltwake::Models
