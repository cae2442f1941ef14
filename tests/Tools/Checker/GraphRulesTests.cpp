/*
 * Writes a state graph with broken links and action names and expects CheckGraphs to name each of
 * them.
 */
#include "Checker/Rules.h"
#include "Shell/Game/Registration.h"
#include "World/Game.World/FsmActions/Registration.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using testing::HasSubstr;
using GraphRules = Engine::EngineTest;

TEST_F(GraphRules, FindUnknownActionsAndStates) {
    // The known actions come from these registrations. They have to run before the check, or valid
    // names such as "_takeControl_" would be reported as unknown.
    Game::RegisterGameComponents();
    World::RegisterWorldFsmActions();
    WorldEncounter::WorldEncounterSection::RegisterBossActions();
    // Action names are case-sensitive: "_takeControl_" passes and "_takecontrol_" does not. Links
    // are followed from inputs, from a state's own events and from an action's "to", where "Sail"
    // exists and "Sink" does not.
    Write("Trial.json", R"({"type": "fsm-runtime", "inputs": {"start": {"title": "Start", "to": "Port"}},
        "states": {"Sail": {"finish": "Reef", "actions": [{"type": "_wiat_"}, {"type": "_takeControl_"}, {"type": "_takecontrol_"},
                                                          {"type": "_choice_", "to": {"Yes": "Sail", "No": "Sink"}}]}}})");
    ContentCheck check;
    CheckGraphs(check);
    EXPECT_THAT(check.Problems(),
                testing::ElementsAre(HasSubstr("Trial.json: inputs.start: there is no state \"Port\""),
                                     HasSubstr("no state \"Reef\""), HasSubstr("no state \"Sink\""),
                                     HasSubstr("states.Sail: unknown action \"_takecontrol_\""),
                                     HasSubstr("states.Sail: unknown action \"_wiat_\"")));
}

} // namespace

} // namespace Saltwake::Checker
