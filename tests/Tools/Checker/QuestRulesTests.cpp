/*
 * Writes one trigger for each way a quest task can be impossible to build or finish, and expects
 * CheckQuests to report them. The tasks differ in their type and in the few members that go with
 * it, and a helper supplies the rest. The expected list is exact but unordered, so a new trigger
 * needs its own line there.
 */
#include "Checker/Rules.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

using QuestRules = Engine::EngineTest;

TEST_F(QuestRules, FindTasksThatCouldNeverBeBuiltOrDone) {
    // Each task borrows the texts of a shipped one, so that only what is wrong with it is reported.
    const auto task = [](std::string_view members) {
        // The braces are doubled because this text is a format string. The result is passed as an
        // argument to the outer format call, so its braces are not read a second time.
        return fmt::format(
            R"({{"auto": false, "assoc": {{{}, "textId": "Task_boardDeckhands_Text", "sTextId": "Task_boardDeckhands_Short"}}}})",
            members);
    };
    // The placeholders are filled by position, so the eleven tasks below must stay in the order of
    // the names from forge to warp. The first trigger, bring, is written out because it must lack
    // "auto": false; that is what gets it reported as unable to complete by itself.
    Write("_Data/comp/trial.json",
          fmt::format(
              R"({{"triggers": {{
            "bring": {{"assoc": {{"type": "items", "textId": "Task_boardDeckhands_Text", "sTextId": "Task_boardDeckhands_Short"}}}},
            "forge": {},
            "grow": {},
            "polish": {},
            "raise": {},
            "refit": {},
            "rig": {},
            "promote": {},
            "hunt": {},
            "befriend": {},
            "honour": {},
            "warp": {}}}}})",
              task(R"("type": "craft", "st": "None", "rPath": "workbenches.forge.recipes.gold")"),
              task(R"("type": "production", "r": "rare", "rPath": "ship-buildings.Garden.recipes.herb")"),
              task(R"("type": "enchant", "st": "weapon")"), task(R"("type": "build")"),
              task(R"("type": "hBuilding", "path": "ship-buildings.Cabin", "grade": 3)"),
              task(R"("type": "sUpgrade", "path": "ship-upgrades.hull", "grade": 4)"),
              task(R"("type": "cLevelup")"), task(R"("type": "kill", "st": "champion", "amount": 3)"),
              task(R"("type": "addReputation", "faction": "factions.Pirates", "reputation": 10)"),
              task(R"("type": "repLevel", "faction": "factions.Quamir", "level": 9)"),
              task(R"("type": "warp", "path": "map-points.driftwood")")));

    ContentCheck check;
    CheckQuests(check);
    // Thirteen problems come from twelve triggers, since bring causes two. A missing "path", as in
    // raise, is reported as the empty name "". The grades asked for by refit and rig lie one above
    // the highest there is: 3 against 2, and 4 against 3.
    EXPECT_THAT(
        check.Problems(),
        UnorderedElementsAre(
            HasSubstr("triggers: bring: cannot complete by itself"),
            HasSubstr("triggers: bring: needs an item in its price"),
            HasSubstr(
                "triggers: forge: \"workbenches.forge.recipes.gold\" names no recipe of \"workbenches\""),
            HasSubstr("triggers: grow: the rarity \"rare\" in \"r\" is no number"),
            HasSubstr("triggers: polish: needs a slot type in \"st\""),
            HasSubstr("triggers: raise: \"\" names no entry of \"ship-buildings\""),
            HasSubstr("triggers: refit: asks for grade 3, but \"ship-buildings.Cabin\" goes up to 2"),
            HasSubstr("triggers: rig: asks for grade 4, but \"ship-upgrades.hull\" goes up to 3"),
            HasSubstr("triggers: promote: no task is of type \"cLevelup\""),
            HasSubstr("triggers: hunt: \"st\" is \"champion\", which is no kind of enemy"),
            HasSubstr("triggers: befriend: \"factions.Pirates\" names no entry of \"factions\""),
            HasSubstr("triggers: honour: asks for level 9, but \"factions.Quamir\" goes up to"),
            HasSubstr("triggers: warp: \"map-points.driftwood\" is no warp gate")));
}

} // namespace
} // namespace Saltwake::Checker
