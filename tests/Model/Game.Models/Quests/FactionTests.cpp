/*
 * Checks how a faction's reputation turns into levels and rewards, and how its quest board draws,
 * settles and renews quests. StartAt writes small faction, quest and board data together with a
 * save at the wanted standing; the tests then collect rewards or refresh the board. Every faction
 * reward is worth one gold and the player starts with none, so in the tests of collecting the gold
 * equals the number of rewards taken.
 */
#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "tests/Model/Game.Models/Quests/QuestTest.h"

namespace Saltwake::Models {
namespace {

class Reputation : public QuestTest {
protected:
    /// Three levels, which end at 100, 300 and 600, with ten rewards of one gold at offsets 0 to 90.
    void StartAt(int reputation, int level, const std::string& board = "{}") {
        std::string rewards;
        // Written from the last reward to the first, so the data does not come sorted by offset.
        // Index 27 gives level 2 and offset 70; the comma is left out after index 0, which is the
        // last one written.
        for (int index = 29; index >= 0; --index) {
            rewards += fmt::format(R"({{"repLevel": {}, "repOffset": {}, "reward": {}}}{})", index / 10,
                                   index % 10 * 10, GoldOf(1), index > 0 ? "," : "");
        }
        Start(R"({"factions": {"Quamir": {"levels": [100, 300, 600], "rewards": [)" + rewards + R"(]}},
            "triggers": {"a": {"auto": false, "successReward": )" +
                  GoldOf(1000) + R"(}, "c": {"auto": false},
                "b": {"auto": false, "assoc": {"type": "kill", "amount": 1}},
                "cabin": {"assoc": {"type": "build", "path": "ship-buildings.Cabin"}},
                "barred": {"requirement": {"type": "false"}}},
            "quest-boards": {"Quamir": )" +
                  board + "}}",
              fmt::format(R"({{"factions": {{"Quamir": {{"reputation": {}, "rl": {}}}}},
                  "ship-buildings": {{"Cabin": {{"built": true}}}},
                  "simple-resources": {{"gold": {{"amount": 0}}}}}})",
                          reputation, level));
    }

    QuestBoard& Board() const { return ModelAt<QuestBoard>("quest-boards.Quamir"); }
    // Reputation, level and gold, in the same order as Case::After.
    std::array<int, 3> Standing() const { return {Guild().Reputation(), Guild().ReputationLevel(), Gold()}; }

    /// Reputation and level before, and these with the gold gained after.
    struct Case {
        int Reputation;
        int Level;
        std::array<int, 3> After;
    };
};

// At 25 the rewards at 0, 10 and 20 are due, so three gold. At 350 on level 0 the ten of that
// level are paid and the level becomes 1, although level 1 starts at 100 and its rewards are
// within reach too. At 650 on the top level, which spans 300 to 600, the ten are paid and those
// 300 are taken off. At 100 on level 2 nothing is due yet.
TEST_F(Reputation, CollectingAllRisesOneLevelAtMostAndRollsBackAtTheTop) {
    for (const Case& c :
         {Case{25, 0, {25, 0, 3}}, {350, 0, {350, 1, 10}}, {650, 2, {350, 2, 10}}, {100, 2, {100, 2, 0}}}) {
        StartAt(c.Reputation, c.Level);
        Guild().TakeRewards();
        SaveAndReload();
        EXPECT_EQ(Standing(), c.After);
    }
}

// TakeReward goes by level and index. Whichever level the tenth reward leads to, its first reward
// is open again: 90 moves on to level 1, 400 stays on level 2 and loses 300, and 100 stays there
// with its reputation unchanged.
TEST_F(Reputation, TheTenthRewardNeverPassesTheTopLevel) {
    for (const Case& c : {Case{90, 0, {90, 1, 10}}, {400, 2, {100, 2, 10}}, {100, 2, {100, 2, 10}}}) {
        StartAt(c.Reputation, c.Level);
        for (int index = 0; index < Faction::RewardsOnLevel; ++index) Guild().TakeReward(c.Level, index);
        EXPECT_EQ(Standing(), c.After);
        EXPECT_FALSE(Guild().IsRewardReceived(0));
    }
}

TEST_F(Reputation, RefusalsChangeNothingAndARollBackStopsAtZero) {
    StartAt(30, 0);
    Guild().TakeReward(0, 1);
    SaveAndReload();
    EXPECT_FAILS_WITH(Guild().TakeReward(0, 1), "QuestBoard: Reward already received");
    EXPECT_FAILS_WITH(Guild().TakeReward(1, 0),
                      "QuestBoard: Attempt to receive reward on another reputation level");
    EXPECT_FAILS_WITH(Guild().ChangeReputation(-50), "setAmount < 0");
    EXPECT_ANY_THROW(Guild().TakeReward(0, 10));
    // Only the one reward taken before the reload has been paid; none of the refused calls left a
    // trace.
    EXPECT_EQ(Standing(), (std::array{30, 0, 1}));
    // The first level spans 100, more than the 30 there are.
    Guild().ResetReputationByOneLevel();
    EXPECT_EQ(Guild().Reputation(), 0);
}

// Of the five quests only "a" and "b" can be offered: "c" has weight 0, the Cabin is already
// built, and "barred" has a requirement that is never met. The board therefore holds two, although
// it asks for four.
TEST_F(Reputation, TheBoardOffersWhatCanBeDoneAndSettlesItOnARefresh) {
    StartAt(0, 0, R"({"requirement": null, "generate": 4, "timeMs": 1000,
        "triggers": [[["a", 1], ["b", 3], ["c", 0], ["cabin", 9], ["barred", 9]]]})");
    SaveAndReload();
    std::set<std::string> offered;
    for (const auto& quest : Board().Triggers()) {
        offered.insert(quest->Key());
        quest->Activate();
    }
    EXPECT_EQ(offered, (std::set<std::string>{"a", "b"}));
    EXPECT_FAILS_WITH(Board().GenerateQuests(), "Time to refresh quests not expired");

    // Exactly the board's period, after which the refusal above no longer applies.
    AdvanceTime(1000);
    const int seed = ModelAt<IRandom>("random.questBoard").GetSeed();
    Board().GenerateQuests();
    EXPECT_EQ(ModelAt<IRandom>("random.questBoard").GetSeed(), seed + 4);
    // The refresh settled "a", which has no task and so could be handed in; "b" still lacked its
    // kill and paid nothing.
    EXPECT_EQ(Gold(), 1000);
    for (const char* key : {"a", "b"})
        EXPECT_TRUE(Quest(key).Enabled() && !Quest(key).Activated() && !Quest(key).Completed()) << key;

    Quest("a").Activate();
    Board().TakeRewards();
    // 1000 from the first round, 1000 for "a" again, and one gold for the faction reward at offset
    // 0.
    EXPECT_EQ(Gold(), 2001);
}

// The first list belongs to level 0 and has nothing to offer, the second to level 1. Rising to
// level 1 does not fill the board early; the quest appears once the period is over and the player
// enters a map point.
TEST_F(Reputation, ABoardThatDrewNothingWaitsOutItsPeriod) {
    StartAt(0, 0, R"({"requirement": null, "timeMs": 1000, "triggers": [[["barred", 1]], [["a", 1]]]})");
    Guild().ChangeReputation(100);
    Guild().TakeRewards();
    SaveAndReload();
    EXPECT_TRUE(Board().Triggers().empty());
    AdvanceTime(1000);
    Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(ModelAt<MapPoint>("map-points.tutorial"));
    EXPECT_EQ(Board().Triggers().size(), 1u);
}

} // namespace
} // namespace Saltwake::Models
