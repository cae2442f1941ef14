/*
 * Checks the life of a job from offer to reward: who may start it, when it can be collected, and
 * what takes its place on the board. Each test opens a cabin with its own draw list, then moves
 * the clock and reads the offered keys back from the board's serialized form. Expected random
 * results come from counting draws or from replaying the "jobs" stream. Jobs that are running must
 * survive a refresh, so several tests start one before they refresh or store the cabin.
 */
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Jobs/JobUtil.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "tests/Model/Game.Models/Economy/EconomyTest.h"

namespace Saltwake::Models {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Jobs : public EconomyTest {
protected:
    /// The cabin has one slot at grade 0 and two at grade 1, and draws from `list` at both.
    void Open(const std::string& list, std::string_view statePatch = "{}") {
        // `"::": "a"` takes over the fields of job `a`, so `b` differs only in its success level
        // and `locked` only in its requirement. The list is pasted in twice, once for each grade.
        StartRich(R"({
            "ship-buildings": {"Cabin": {"grades": {"0": {"price": GOLD(1)}, "1": {"price": GOLD(1)}}}},
            "jobs": {
                "a": {"duration": 1000, "slots": 1, "successLevel": 1, "reward": GLASS(1), "bonusReward": GLASS(10)},
                "b": {"::": "a", "successLevel": 2}, "c": {"::": "a"}, "d": {"::": "a"},
                "locked": {"::": "a", "requirement": {"type": "false"}},
                "pair": {"slots": 2, "kSimplicity": 18, "successLevel": 30, "recommendations":
                         ["OneHanded", "OneHanded", "items.cutlass1", "items.captainSkill", "items.bow1", "Range"]}},
            "active-jobs": {"refreshTimeMs": 500, "refreshRequirement": null, "jobs": [)" +
                      list + "," + list + "]}}",
                  statePatch);
    }

    ShipBuilding& Cabin() const { return ModelAt<ShipBuilding>("ship-buildings.Cabin"); }
    ActiveJobs& Board() const { return Child<ActiveJobs>(BlEntityId::ActiveJobs); }
    Job& JobOf(const std::string& key) const { return ModelAt<Job>("jobs." + key); }
    // Reads the saved form, where the position of a key is the index of its slot.
    std::vector<std::string> Offered() const { return RawNode(Board().Serialize()).GetStringArray("jobs"); }
    std::vector<Ref<Hero>> Captain() const { return {&GetHero("captain")}; }
};

constexpr std::string_view TwoOnOffer = R"({
    "ship-buildings": {"Cabin": {"built": true, "installed": true, "grade": "1"}}, "active-jobs": {"jobs": ["a", "b"]}})";

TEST_F(Jobs, EachHeroMeetsOneWeaponAndOneItem) {
    Open("[]");
    GetHero("archer").Enable(Hold());
    const std::vector<Ref<Hero>> crew{&GetHero("captain"), &GetHero("archer")};
    const JobDescription& pair = JobOf("pair").Description();
    // Two heroes with one weapon and one item each can meet four of the six entries at most. The
    // second "OneHanded" therefore stays false although the first is met.
    EXPECT_THAT(JobUtil::CheckRecommendations(Context(), pair, crew),
                ElementsAre(true, false, true, false, true, true));
    EXPECT_NEAR(JobUtil::CalcChance(Context(), pair, crew), (20 - 4) / 30.0, 1e-6);
}

TEST_F(Jobs, AJobRunsItsTimeAndIsReplacedWhenCollected) {
    Open(R"([["a", 9], ["b", 9], ["c", 1], ["locked", 99], ["d", 0]])", TwoOnOffer);
    ExpectRefused([&] { JobOf("a").StartJob({}); }, "Invalid job parameters");
    ExpectRefused([&] { JobOf("a").StartJob({nullptr}); }, "The same hero is already");
    Job& locked = JobOf("locked");
    ExpectRefused([&] { locked.StartJob(Captain()); }, "Requirement check failed");
    ExpectRefused([&] { JobOf("a").CancelJob(); }, "Job is not running");

    JobOf("a").StartJob(Captain());
    AdvanceTime(999);
    SaveAndReload();
    ExpectRefused([&] { JobOf("a").StartJob(Captain()); }, "Job is running or completed");
    // The captain is still at work on `a`, which the reload in between must not forget.
    ExpectRefused([&] { JobOf("b").StartJob(Captain()); }, "The same hero is already");
    ExpectRefused([&] { JobOf("a").GetReward(); }, "Job is not completed");
    ExpectRefused([&] { Board().RefreshSlot(0); }, "Job in slot is busy");
    ExpectRefused([&] { Board().RefreshSlot(2); }, "Slot index out of available range");

    AdvanceTime(1);
    // One draw settles the outcome and one picks the replacement. The glass is the reward of 1
    // plus the bonus of 10.
    EXPECT_EQ(CountDraws("jobs", [&] { JobOf("a").GetReward(); }), 2);
    EXPECT_EQ(Glass(), 11);
    // Only `c` can fill slot 0: `a` has just been collected, `b` is in slot 1, `locked` fails its
    // requirement despite its 99, and `d` has weight 0.
    EXPECT_THAT(Offered(), ElementsAre("c", "b"));
    EXPECT_THAT(JobOf("a").GetHeroesPaths(), ElementsAre(""));
}

TEST_F(Jobs, AnUncertainJobFollowsItsDrawAndGivesNoBonus) {
    Open("[]");
    int wins = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        JobOf("b").StartJob(Captain());
        AdvanceTime(1000);
        // Looks ahead at the draw that GetReward will make, then puts the seed back so that the
        // job meets the same number. Success level 2 gives a chance of 0.5, and a win adds 1 glass
        // without the bonus of 10.
        const int seed = Stream("jobs").GetSeed();
        wins += Stream("jobs").NextDouble() <= 0.5;
        Stream("jobs").SetSeed(seed);
        JobOf("b").GetReward();
        EXPECT_EQ(Glass(), wins);
    }
}

TEST_F(Jobs, ARefreshWaitsItsTimeAndSparesPendingJobs) {
    Open(R"([["a", 1], ["b", 1], ["c", 1], ["d", 1]])", TwoOnOffer);
    EXPECT_EQ(CountDraws("jobs", [&] { Board().RefreshJobs(); }), 2);
    // The two jobs that were on offer are left out of the draw, which leaves `c` and `d`.
    EXPECT_THAT(Offered(), UnorderedElementsAre("c", "d"));
    AdvanceTime(499);
    ExpectRefused([&] { Board().RefreshJobs(); }, "Time to refresh jobs not expired");

    AdvanceTime(1);
    const std::string running = Offered()[0];
    JobOf(running).StartJob(Captain());
    Board().RefreshJobs();
    // The running job keeps slot 0. The other slot had the remaining one of `c` and `d`, so it can
    // only get `a` or `b`.
    EXPECT_THAT(Offered(), ElementsAre(running, testing::AnyOf("a", "b")));
}

TEST_F(Jobs, ASlotWithoutADrawKeepsAJobOfItsOwn) {
    Open(R"([["a", 1], ["c", -1]])", TwoOnOffer);
    // Slot 0 changes from `a` to `c`. Nothing is left for slot 1, which stays with `b`, yet two
    // draws are still used.
    EXPECT_EQ(CountDraws("jobs", [&] { Board().RefreshJobs(); }), 2);
    EXPECT_THAT(Offered(), ElementsAre("c", "b"));

    Open(R"([["b", -1]])", TwoOnOffer);
    Board().RefreshJobs();
    // Slot 0 takes `b`, which slot 1 held until now. Slot 1 ends up with `a`, so no job is offered
    // twice.
    EXPECT_THAT(Offered(), ElementsAre("b", "a"));
}

TEST_F(Jobs, TheOfferGrowsWithTheCabinWhileThereAreJobsToDraw) {
    Open(R"([["a", 1]])");
    ExpectRefused([&] { Board().RefreshJobs(); }, "All available jobs busy");
    Cabin().Build(0, 0);
    // Grade 1 has two slots but the list has one job, so the offer stays at one key.
    EXPECT_EQ(CountDraws("jobs", [&] { Cabin().Upgrade(); }), 1);
    EXPECT_THAT(Offered(), ElementsAre("a"));
}

TEST_F(Jobs, StoringTheCabinCancelsAllButTheTutorial) {
    Open(R"([["a", 1], ["tutorial", -1]])");
    Cabin().Build(0, 0);
    Cabin().Upgrade();
    ASSERT_THAT(Offered(), ElementsAre("tutorial", "a"));
    GetHero("archer").Enable(Hold());
    JobOf("tutorial").StartJob({&GetHero("archer")});
    JobOf("a").StartJob(Captain());
    ExpectRefused([&] { JobOf("tutorial").CancelJob(); }, "Can't cancel a tutorial job");

    Cabin().Uninstall();
    EXPECT_TRUE(JobOf("tutorial").Pending());
    EXPECT_FALSE(JobOf("a").Pending());
}

} // namespace

} // namespace Saltwake::Models
