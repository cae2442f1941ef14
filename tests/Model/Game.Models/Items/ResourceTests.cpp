/*
 * Checks the limits of simple resources and the timed recovery of renewable ones. Recovery is
 * worked out from a saved time stamp when the amount is asked for, so the tests move the clock and
 * compare the amount with the time left.
 */
#include "tests/Model/Game.Models/Items/ItemTest.h"

#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/ResourceRules.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

class Resources : public ItemTest {
protected:
    /// Lamp oil: 2 units every 10 seconds up to 10, and room for 15.
    RenewableResource& BeginWithOil(int amount, int64_t stamp = StartTimeMs) {
        // The doubled braces in the second text are how fmt writes a single one.
        Begin(
            R"({"renewable-resources": {"oil": {"recoveryTime": 10000, "recoveryStep": 2, "renewableMaximum": 10, "maximum": 15}}})",
            fmt::format(R"({{"renewable-resources": {{"oil": {{"amount": {}, "ts": {}}}}}}})", amount,
                        stamp));
        return Oil();
    }

    RenewableResource& Oil() const { return ModelAt<RenewableResource>("renewable-resources.oil"); }
};

TEST_F(Resources, ASimpleOneStaysWithinItsLimitAndReportsOnlyChanges) {
    Begin(R"({"simple-resources": {"gold": {"limit": 150}}})");
    Gold().Attach(Gold().Categories().Changed, [&](const SimpleResourceHandlerArgs& args) {
        Events.push_back(fmt::format("{}>{}", args.OldAmount, args.NewAmount));
    });
    const auto gift = Rule<RewardFactory>(
        R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": {"type": "simple", "amount": 80}})");
    const auto price =
        Rule<PriceFactory>(R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": 120})");

    EXPECT_REFUSED(Gold().Change(-101), "setAmount < 0");
    // With 100 gold a price of 120 takes nothing and raises no event. The first gift of 80 stops
    // at the limit of 150, and the second changes nothing yet still reports 80. The last payment
    // leaves 30.
    price->Pay();
    gift->Award();
    EXPECT_EQ(gift->Award()->Serialize().ToText(),
              R"({"type":"simpleResource","path":"simple-resources.gold","amount":80})");
    price->Pay();
    EXPECT_THAT(Events, ElementsAre("100>150", "150>30"));
}

TEST_F(Resources, ARenewableOneCountsWholeStepsAlsoWhileTheGameIsClosed) {
    BeginWithOil(1);
    AdvanceTime(25'000);
    // In 25 seconds two whole steps add 4 to the first unit, and 5 seconds remain until the next.
    // The reload keeps that remainder, so 5 more seconds complete the third step.
    EXPECT_EQ(Oil().GetAmount(), 5);
    EXPECT_EQ(Oil().GetLastTime(), 5);

    SaveAndReload();
    AdvanceTime(5'000);
    EXPECT_EQ(Oil().GetAmount(), 7);
    AdvanceTime(3'600'000);
    EXPECT_EQ(Oil().GetAmount(), 10);
}

TEST_F(Resources, ARenewableOneRestsWhileFullAndStartsAnewWhenItIsSpent) {
    RenewableResource& oil = BeginWithOil(10);
    const auto gift = New<RenewableResourceReward>(
        ParseNode(R"({"path": "renewable-resources.oil", "amount": {"type": "simple", "amount": 9}})"),
        Context());
    // A gift may go past the renewable maximum of 10, but stops at 15.
    gift->Award();
    AdvanceTime(97'000);
    EXPECT_EQ(oil.GetAmount(), 15);

    // The payment comes 98 seconds in, between two multiples of 10, and leaves 3. The next step
    // arrives a full 10 seconds after it, not 2, and the Change just before doesn't delay it.
    AdvanceTime(1'000);
    Rule<PriceFactory>(R"({"type": "renewableResource", "path": "renewable-resources.oil", "amount": 12})")
        ->Pay();
    AdvanceTime(9'999);
    oil.Change(1);
    EXPECT_EQ(oil.GetAmount(), 4);
    AdvanceTime(1);
    EXPECT_EQ(oil.GetAmount(), 6);

    AdvanceTime(4'000);
    // Unlike Change, Set starts the step over: 4 seconds had passed, yet 10 are left again.
    oil.Set(1);
    EXPECT_EQ(oil.GetLastTime(), 10);
}

TEST_F(Resources, ARenewableOneSetToWhatItHeldBeforeItRefilledHoldsThatAmount) {
    Begin(
        R"({"renewable-resources": {"oil": {"recoveryTime": 10000, "recoveryStep": 2, "renewableMaximum": 10, "maximum": 15}}})");
    Oil().Set(0);
    EXPECT_EQ(Oil().GetAmount(), 0);
    EXPECT_EQ(Oil().GetLastTime(), 10);

    // Three steps have raised the saved 1 to 7 by now. Setting 1 must count as a change although
    // it equals the saved amount.
    RenewableResource& oil = BeginWithOil(1, StartTimeMs - 30'000);
    oil.Set(1);
    EXPECT_EQ(oil.GetAmount(), 1);
    EXPECT_EQ(oil.GetLastTime(), 10);
}

TEST_F(Resources, ARenewableOneReckonsAsTheServerDoesWithOddClocks) {
    // A stamp 25 seconds ahead is moved back by two whole steps, to 5 seconds ahead, and the
    // amount stays at 0. Reading the amount is what does this and raises the event.
    RenewableResource& ahead = BeginWithOil(0, StartTimeMs + 25'000);
    Watch(ahead, ahead.Categories().Changed, "changed");
    EXPECT_EQ(ahead.GetAmount(), 0);
    EXPECT_EQ(ahead.LastUpdateTime(), StartTimeMs + 5'000);
    EXPECT_THAT(Events, ElementsAre("changed"));

    // Twice this many steps wrap around to a gain of 2.
    EXPECT_EQ(BeginWithOil(0, StartTimeMs - ((int64_t{1} << 31) + 1) * 10'000).GetAmount(), 2);
}

} // namespace
} // namespace Saltwake::Models
