/*
 * Adds faulty buildings, jobs and shop offers to the game's data and expects CheckEconomy to
 * report exactly those.
 */
#include "Checker/Rules.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

using EconomyRules = Engine::EngineTest;

TEST_F(EconomyRules, FindWhatWouldFailInPlay) {
    // An entry with "::" inherits from the one named, so it states just what differs. Trial
    // changes its width without a matching map, and the pool gets one more reward, which leaves a
    // number that three does not divide.
    Write("_Data/comp/trial.json", R"({
      "ship-buildings": {"Trial": {"::": "Smelter", "w": 4, "recipes": {"coal": {"price": [["items.ring1", 1]]}}}},
      "jobs": {"trial": {"::": "fishing", "successLevel": 0}},
      "game-shops": {"trial": {"::": "main", "offers": {
        "sale": {"type": "temporary"}, "gacha": {"pools": {"souls": {"rewards": {"fourth": {"weight": 1}}}}}}}}})");

    ContentCheck check;
    CheckEconomy(check);
    // The match is exact in any order, so a problem in other economy data would fail the test too.
    EXPECT_THAT(check.Problems(),
                UnorderedElementsAre(HasSubstr("ship-buildings.Trial: \"map\" must hold"),
                                     HasSubstr("Trial.recipes.coal: inputs must be stacked"),
                                     HasSubstr("jobs.trial: \"successLevel\""),
                                     HasSubstr("offers.sale: only simple"),
                                     HasSubstr("offers.gacha: a pool holds a multiple of three")));
}

} // namespace
} // namespace Saltwake::Checker
