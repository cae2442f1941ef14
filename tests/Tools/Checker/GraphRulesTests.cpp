#include "Checker/Rules.h"
#include "Shell/Game/Registration.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using testing::HasSubstr;
using GraphRules = Engine::EngineTest;

TEST_F(GraphRules, FindUnknownActionsAndStates) {
    Game::RegisterGameComponents();
    Write("Trial.json", R"({"type": "fsm-runtime", "inputs": {"start": {"title": "Start", "to": "Port"}},
        "states": {"Sail": {"finish": "Reef", "actions": [{"type": "_wiat_"},
                                                          {"type": "_choice_", "to": {"Yes": "Sail", "No": "Sink"}}]}}})");
    ContentCheck check;
    CheckGraphs(check);
    EXPECT_THAT(check.Problems(),
                testing::ElementsAre(HasSubstr("Trial.json: inputs.start: there is no state \"Port\""),
                                     HasSubstr("no state \"Reef\""), HasSubstr("no state \"Sink\""),
                                     HasSubstr("states.Sail: unknown action \"_wiat_\"")));
}

} // namespace

} // namespace Saltwake::Checker
