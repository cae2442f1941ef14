/*
 * Runs the developer's enchanting simulation over patched odds and checks its report, its log and
 * the player it leaves behind. Each test has to load its player before Run, because the odds are
 * part of the game data.
 */
#include "Shell/Game/Screens/Test/TestScreens.h"
#include "tests/Shell/Net/NetTest.h"

namespace Saltwake::Game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The enchanting simulation of the developer's screen, over odds that make its outcome certain.
class EnchantmentSimulation : public NetTest {
protected:
    Player& WithOdds(std::string_view levels) {
        // The doubled braces are literal ones for fmt. The levels are inserted as raw JSON, so
        // they have to be a complete array.
        return LoadPlayer(fmt::format(R"({{"enchant-probabilities": {}}})", levels));
    }

    bool Logged(std::string_view text) {
        const std::vector<std::string> lines = log.TakeInfos();
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    Ref<EnchantmentTest> screen = New<EnchantmentTest>();
};

TEST_F(EnchantmentSimulation, EveryItemIsEnchantedToTheTopAndTakenAwayAgain) {
    std::string levels = "[";
    // Makes one entry more than MaxEnchantment. The last is added separately, as JSON allows no
    // comma before the closing bracket.
    for (int level = 0; level < EnchantmentTest::MaxEnchantment; ++level) levels += R"({"probability": 1},)";
    levels += R"({"probability": 1}])";
    Player& player = WithOdds(levels);

    const EnchantmentTest::Report report = screen->Run();
    EXPECT_EQ(report.Iterations, EnchantmentTest::Items);
    // At probability 1 each item needs exactly one attempt per level, so each level counts as many
    // attempts as there are items. At the top level nothing is tried any more.
    for (int level = 0; level < EnchantmentTest::MaxEnchantment; ++level)
        EXPECT_EQ(report.Attempts[level], EnchantmentTest::Items) << level;
    EXPECT_EQ(report.Attempts[EnchantmentTest::MaxEnchantment], 0);
    EXPECT_EQ(report.Capped, 0);
    // One item takes 20 attempts to reach the top, and none of them fails.
    EXPECT_TRUE(Logged("Всего попыток заэнчантить: 20. Количество неудачных попыток: 0"));
    // Each item goes again once it is done.
    EXPECT_THAT(player.Serialize()["items"].ToText(), Not(HasSubstr("\"e\":20")));
}

TEST_F(EnchantmentSimulation, AnErrorOnTheFirstItemEndsItWithoutAverages) {
    // Odds for the first level only: the second attempt finds none.
    WithOdds(R"([{"probability": 1}])");
    const EnchantmentTest::Report report = screen->Run();
    EXPECT_EQ(report.Iterations, 0);
    // The first attempt succeeds and is counted, but the item never finishes, so no iteration is.
    EXPECT_EQ(report.Attempts[0], 1);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    const std::vector<std::string> lines = log.TakeInfos();
    EXPECT_THAT(lines, Contains("Количество итераций: 0"));
    // With no finished item there is nothing to average over, so those lines have to be absent.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("в среднем"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Всего попыток"))));
}

} // namespace
} // namespace Saltwake::Game
