/*
 * Adds faulty items, drops and recipes to the game's data and expects CheckItems to report exactly
 * those, in any order.
 */
#include "Checker/Rules.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using testing::HasSubstr;

using ItemRules = Engine::EngineTest;

TEST_F(ItemRules, FindWhatWouldCheatOrStopAPlayer) {
    // The slot type is case-sensitive: "ring" is refused in typo, while "Ring" in gappy is
    // accepted. Grades count from 0, so gappy, which has just grade 1, is reported for the missing
    // 0.
    Write("_Data/comp/trial.json", R"({
      "items": {
        "typo": {"type": "Equip", "slotType": "ring"},
        "blunt": {"type": "Equip", "slotType": "Weapon"},
        "odd": {"::": "ring1", "tag": "Odd", "grade": 4},
        "gappy": {"type": "Equip", "slotType": "Ring", "grades": {"1": {"choicePath": "choices.armorAffixes"}}}},
      "drop": {"lottery": {"::": "coins", "reward": {"amount": {"type": "range", "random": "random.drop"}}}},
      "drop-groups": {"late": {"difficulty": {"1": {"type": "item", "path": "items.ring1", "amount": 2}}}},
      "workbenches": {"anvil": {"recipes": {"a": {"::": "b", "price": [["items.bow1", 1]]},
                                            "b": {"type": "Mats", "reward": {"type": "item", "path": "items.wood"}}}}}})");

    ContentCheck check;
    CheckItems(check);
    // One entry can break several rules. The group "late" accounts for three of the nine problems:
    // it has a reward for difficulty 1 but none for 0, the reward is an item and not a drop, and
    // items.ring1 is given in an amount of 2.
    EXPECT_THAT(check.Problems(), testing::UnorderedElementsAre(
                                      HasSubstr("items.typo"), HasSubstr("items.blunt: a weapon needs"),
                                      HasSubstr("items.odd: \"enchant-prices\" lacks"),
                                      HasSubstr("items.gappy: grade 0 is missing"),
                                      HasSubstr("drop.lottery: a drop must give one thing"),
                                      HasSubstr("drop-groups.late: it needs a reward for difficulty 0"),
                                      HasSubstr("drop-groups.late: it may give only drops"),
                                      HasSubstr("drop-groups: items.ring1 is paid, or given"),
                                      HasSubstr("workbenches: items.bow1 is paid, or given")));
}

} // namespace
} // namespace Saltwake::Checker
