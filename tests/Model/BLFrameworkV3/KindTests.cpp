/*
 * Checks the families whose concrete kind is picked by a "type" member in JSON: rewards, prices,
 * requirements, amounts and random streams. Three small kinds that act on barrels are registered
 * with the factories first, and Make then builds objects from text. Expected numbers follow from
 * the dice stream, which starts at seed 0 after a plain load.
 */
#include "tests/Model/BLFrameworkV3/Harbour.h"

#include <climits>

namespace Saltwake::BL {
namespace {

struct FillResult final : RewardResult {
    FillResult(std::string type, Barrel& target) : RewardResult(std::move(type)), Target(&target) {}
    Link<Barrel> Target;
};

struct FillReward final : Reward {
    static constexpr std::string_view StaticType = "fill";
    using Reward::Reward;

    Ref<IRewardResult> Calculate() override {
        // The target is settled here and carried in the result, so awarding later needs no second
        // choice and no draw.
        return New<FillResult>(Type(), RewardUtil::GetModel<Barrel>(Node(), GetContext()));
    }
    void OnAward(IRewardResult& result) override {
        Barrel& barrel = *CastTo<FillResult>(result).Target;
        barrel.SetAmount(barrel.GetAmount() + 1);
    }
};

struct BarrelPrice final : Price {
    static constexpr std::string_view StaticType = "barrel";
    using Price::Price;

    // Looked up at each use, so the price holds no barrel of its own.
    Barrel& Source() { return PathUtil::GetModel<Barrel>(GetContext(), Node().GetString("path")); }
    bool Check() override { return Source().GetAmount() >= GetAmount(); }
    void OnPay() override { Source().SetAmount(Source().GetAmount() - GetAmount()); }
};

/// Met only when it is asked with arguments that show a rise.
struct RiseRequirement final : Requirement {
    static constexpr std::string_view StaticType = "rise";
    using Requirement::Requirement;

    bool Check() override { return false; }
    bool CheckWith(const RequirementArgs& args) override {
        const auto& change = args.As<BarrelHandlerArgs>();
        return change.NewAmount > change.OldAmount;
    }
};

class Kinds : public HarbourTest {
protected:
    static void SetUpTestSuite() {
        // The static makes registration happen once per process, even if the suite is set up
        // again: a type name that is already taken raises ArgumentError.
        [[maybe_unused]] static const bool registered = [] {
            RewardFactory::AddVariant<FillReward>();
            PriceFactory::AddVariant<BarrelPrice>();
            RequirementFactory::AddVariant<RiseRequirement>();
            return true;
        }();
    }

    template <class TFamily>
    Ref<TFamily> Make(std::string_view text) {
        return KindFactory<TFamily>::Create(ParseNode(text), Context());
    }
};

TEST_F(Kinds, ATypeIsRegisteredOnceAndForOneFamily) {
    EXPECT_FAILS_WITH(Make<Price>(R"({"type": "fill"})"), R"("fill" is none of the price kinds)");
    EXPECT_THROW(RewardFactory::AddVariant<FillReward>("composite"), ArgumentError);
    EXPECT_EQ(Make<Reward>("{}")->Award()->Type(), "");
}

TEST_F(Kinds, ARewardIsDecidedByCalculateAndAppliedByAward) {
    // The draws are 0.1272778082638979, which wins on the boundary, and 0.73, which loses.
    const auto reward = Make<Reward>(R"({"type": "composite", "rewards": [
        {"type": "random", "random": "random.dice", "probability": 0.1272778082638979,
         "reward": {"type": "fill", "path": "barrels.rum"}},
        {"type": "random", "random": "random.dice", "probability": 0.7,
         "reward": {"type": "fill", "path": "barrels.Tar"}},
        {"type": "composite", "rewards": [{}, {"type": "fill", "path": "barrels.Tar",
                                              "choice": {"type": "simple", "path": "barrels.ale"}}]}]})");
    // The nested composite is opened and its {} isn't counted, which leaves two random rewards and
    // one fill.
    EXPECT_EQ(RewardUtil::Decompose(*reward).size(), 3u);

    // Calculating uses both draws but leaves the barrels untouched. Of the two fills, one is for
    // rum and one for ale, because a choice takes precedence over the path Tar beside it.
    const Ref<IRewardResult> result = reward->Calculate();
    EXPECT_EQ(Dice().GetSeed(), 2);
    EXPECT_EQ(Barrels().Serialize().ToText(), "{}");
    const auto fills = RewardUtil::Filter<FillResult>(*result);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->Target->Key(), "rum");

    reward->Award(result);
    EXPECT_EQ(Barrels().Serialize().ToText(), R"({"ale":{"amount":1},"rum":{"amount":1}})");
    // A composite accepts a composite's result, not that of one of its parts.
    EXPECT_THROW(reward->Award(fills[0]), InvalidCastError);
}

TEST_F(Kinds, RewardsThatLackTheirTargetOrStreamFail) {
    EXPECT_FAILS_WITH(Make<Reward>(R"({"type": "fill"})")->Calculate(), "couldn't find model");
    EXPECT_FAILS_WITH(RewardUtil::GetDescription<IDescription>(RawNode(), Context()),
                      "couldn't find description");
    EXPECT_THROW(Make<Reward>(R"({"type": "random"})")->Calculate(), NullReferenceError);
}

TEST_F(Kinds, ASavedResultReadsBack) {
    // The null in the list stands for an empty result and must keep its place.
    const std::string saved = R"({"type":"composite","results":[{"type":"random","result":0.25},null]})";
    EXPECT_EQ(Make<RewardResult>(saved)->Serialize().ToText(), saved);
}

TEST_F(Kinds, RequirementsCombine) {
    struct Case {
        const char* Text;
        bool Plain;
        bool WithArgs;
    };
    // An "and" without members is met and an "or" with an empty list is not. "never built" is no
    // registered type, so those rows pass because evaluation stops before building it. In the last
    // row "not" asks its inner requirement without the arguments: rise answers false, so both
    // columns are true.
    const Case cases[] = {
        {"{}", true, true},
        {R"({"type": "false"})", false, false},
        {R"({"type": "and"})", true, true},
        {R"({"type": "or", "requirements": []})", false, false},
        {R"({"type": "and", "requirements": [{}, {"type": "rise"}]})", false, true},
        {R"({"type": "or", "requirements": [{"type": "false"}, {"type": "rise"}]})", false, true},
        {R"({"type": "and", "requirements": [{"type": "false"}, {"type": "never built"}]})", false, false},
        {R"({"type": "or", "requirements": [{}, {"type": "never built"}]})", true, true},
        {R"({"type": "not", "requirement": {}})", false, false},
        {R"({"type": "not", "requirement": {"type": "rise"}})", true, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Make<Requirement>(test.Text)->Check(), test.Plain) << test.Text;
        EXPECT_EQ(Make<Requirement>(test.Text)->Check(BarrelHandlerArgs{1, 2}), test.WithArgs) << test.Text;
    }
    EXPECT_THROW(Make<Requirement>(R"({"type": "rise"})")->Check(5), InvalidCastError);

    const auto nested = Make<Requirement>(R"({"type": "not", "requirement": {"type": "and", "requirements": [
        {"type": "rise"}, {}, {"type": "or", "requirements": [{"type": "false"}]}]}})");
    // Decomposing opens "not", "and" and "or" and leaves out the {}, so rise and false remain.
    EXPECT_EQ(RequirementUtil::Decompose(*nested).size(), 2u);
    EXPECT_EQ(RequirementUtil::Filter<FalseRequirement>(*nested).size(), 1u);
}

TEST_F(Kinds, APriceKeepsItsOwnAmountWhenAskedForAnother) {
    Barrels()["rum"].SetAmount(7);
    const auto price = Make<Price>(R"({"type": "barrel", "path": "barrels.rum", "amount": 5})");
    EXPECT_FALSE(price->Check(10));
    // The amount 2 replaces the price's own 5 for this payment alone, taking rum from 7 to 5. The
    // failing payment below shows that the 5 comes back even when a handler throws.
    price->Pay(2);
    EXPECT_EQ(Barrels()["rum"].GetAmount(), 5);

    Barrels().Attach(Barrels().Categories().Changed, [] { throw Error("spilt"); });
    EXPECT_THROW(price->Pay(1), Error);
    EXPECT_EQ(price->GetAmount(), 5);
}

TEST_F(Kinds, ACompositePriceIsPaidWholeOrNotAtAll) {
    const auto price = Make<Price>(R"({"type": "composite", "prices": [
        {"type": "barrel", "path": "barrels.rum", "amount": 1}, {"amount": 9},
        {"type": "composite", "prices": [{"type": "barrel", "path": "barrels.ale", "amount": 2}]}]})");
    Barrels()["rum"].SetAmount(1);
    // Every part is checked before one is paid: ale is empty, so rum keeps its 1. Once ale holds
    // 3, rum drops to 0 and leaves the saved state, and ale keeps 1. The part without a type costs
    // nothing despite its amount of 9.
    price->Pay();
    EXPECT_EQ(Barrels()["rum"].GetAmount(), 1);

    Barrels()["ale"].SetAmount(3);
    price->Pay();
    EXPECT_EQ(Barrels().Serialize().ToText(), R"({"ale":{"amount":1}})");
    EXPECT_EQ(PriceUtil::Decompose(*price).size(), 2u);
    EXPECT_THROW(price->Check(2), NotImplementedError);
    EXPECT_THROW(price->Pay(2), NotImplementedError);
}

// A range includes its maximum: for 2 to 4, 0.73 * 3 rounds down to 2 and gives 4. A range of one
// value still draws. With weights 1, 0, 1, 2 the limits are 0.25, 0.25, 0.5 and 1, so 0.49 gives
// 10 and 0.73 gives 20, while 5 can't come up.
TEST_F(Kinds, RandomAmountsDrawOnceForEachNumber) {
    // The draws are 0.13, 0.73, 0.10 and 0.49.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {R"("type": "range", "min": 2, "max": 4)", {2, 4, 2, 3}},
        {R"("type": "range", "min": 5, "max": 5)", {5, 5, 5, 5}},
        {R"("type": "range", "min": 2147483646, "max": 2147483647)",
         {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1}},
        {R"("type": "critical", "probability": 0.2, "critical": 10, "regular": 1)", {10, 1, 10, 1}},
        {R"("type": "set", "elements": [7, 8, 9])", {7, 9, 7, 8}},
        {R"("type": "rle", "elements": [[1, 1], [5, 0], [10, 1], [20, 2]])", {1, 20, 1, 10}},
    };
    for (const auto& [members, expected] : cases) {
        // Gives each row the same four draws.
        Dice().SetSeed(0);
        const auto amount = Make<Amount>(R"({"random": "random.dice", )" + members + "}");
        for (const int number : expected) EXPECT_EQ(amount->Number(), number) << members;
        EXPECT_EQ(Dice().GetSeed(), 4) << members;
    }
    EXPECT_EQ(Make<Amount>(R"({"type": "simple", "amount": 7})")->Number(), 7);
    EXPECT_EQ(Make<Amount>(R"({"amount": 7})")->Number(), 0);
}

TEST_F(Kinds, AmountsWithNothingToDrawFail) {
    // A range without a stream fails while it is being built, on the empty stream path; the
    // elements below are missed when a number is asked for.
    EXPECT_FAILS_WITH(Make<Amount>(R"({"type": "range"})"), "GetParts(string path) ");
    EXPECT_FAILS_WITH(Make<Amount>(R"({"type": "rle", "random": "random.dice"})")->Number(),
                      "RleSetAmount::Number() error");
    EXPECT_THROW(Make<Amount>(R"({"type": "set", "random": "random.dice"})")->Number(), OutOfRangeError);
}

using Streams = HarbourTest;

TEST_F(Streams, GiveTheNumbersThatTheServerGets) {
    struct Row {
        int Seed;
        double Hash;
        int Below10;
        int Die;
        int Negative;
    };
    // Results are cut towards zero after the lower bound is added. For seed 0, 1 + 0.127 * 6 is
    // 1.76 and gives 1, while -3 + 0.127 * 3 is -2.62 and gives -2. For seed 1, -3 + 0.734 * 3 is
    // -0.80 and gives 0, the upper bound itself.
    const Row rows[] = {
        {0, 0.1272778082638979, 1, 1, -2},  {1, 0.7344837309792638, 7, 5, 0},
        {2, 0.0964590129442513, 0, 1, -2},  {3, 0.48738013533875346, 4, 3, -1},
        {4, 0.31586997117847204, 3, 2, -2}, {5, 0.48735814541578293, 4, 3, -1},
        {-1, 0.7344837156124413, 7, 5, 0},  {100, 0.5931809288449585, 5, 4, -1},
    };
    for (const Row& row : rows) {
        Dice().SetSeed(row.Seed);
        // Passing false leaves the seed alone, so the four calls of a row share one draw and the
        // last advances it.
        EXPECT_EQ(Dice().NextDouble(false), row.Hash);
        EXPECT_EQ(Dice().NextInt(10, false), row.Below10);
        EXPECT_EQ(Dice().Range(1, 7, false), row.Die);
        EXPECT_EQ(Dice().Range(-3, 0), row.Negative);
        EXPECT_EQ(Dice().GetSeed(), row.Seed + 1);
    }
}

TEST_F(Streams, AdvanceByOneForEveryDraw) {
    EXPECT_EQ(Dice().NextInt(10), 1);
    EXPECT_EQ(Dice().NextInt(10), 7);
    EXPECT_EQ(Dice().NextInt(10), 0);
    EXPECT_EQ(Dice().Range(5, 5), 5);
    EXPECT_EQ(Dice().GetSeed(), 4);
    Dice().SetSeed(0);
    Dice().NextDouble();
    EXPECT_EQ(SavedText(), R"({"random":{"dice":{"seed":1}}})");
}

TEST_F(Streams, TheSeedWrapsAndIsSaved) {
    Load(GameData, R"({"random": {"dice": {"seed": 2147483647}}})");
    // A bound of 0 still uses a draw, which takes the seed from the largest int to the smallest.
    EXPECT_EQ(Dice().NextInt(0), 0);
    EXPECT_EQ(SavedText(), R"({"random":{"dice":{"seed":-2147483648}}})");
    EXPECT_THROW(ModelAt<IRandom>("random.untyped"), KeyNotFoundError);
}

} // namespace
} // namespace Saltwake::BL
