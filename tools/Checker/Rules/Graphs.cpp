/*
 * Checks the state graphs among the JSON files: the states that they lead to must exist, and their
 * actions must be known to FsmFactory. CheckGraphs picks out the graphs and hands each one's
 * states to a GraphCheck, which tests the targets of inputs, finished states and action events.
 */
#include "Checker/Rules.h"
#include "Runtime/FSM.Runtime/FsmFactory.h"

namespace Saltwake::Checker {
namespace {

/// The states of one graph, and the means to complain about it.
struct GraphCheck {
    ContentCheck& Check;
    std::string FileName;
    Json States;

    void Report(std::string_view place, std::string_view problem) const {
        Check.Report(fmt::format("{}: {}", FileName, place), problem);
    }

    /// An absent or empty target leads nowhere on purpose.
    void CheckTarget(std::string_view place, const Json& target) const {
        // Null is tested first because the later tests read the target as a string.
        if (target.IsNull() || target.AsString().empty() || States.Find(target.AsString())) return;
        Report(place, fmt::format("there is no state \"{}\"", target.AsString()));
    }

    void CheckState(std::string_view place, const Json& state) const {
        CheckTarget(place, state["finish"]);
        if (state["actions"].IsNull()) return;
        for (const Json& action : state["actions"].AsArray()) {
            const std::string& type = action["type"].AsString();
            if (!FSM::FsmFactory::Contains(type)) Report(place, fmt::format("unknown action \"{}\"", type));
            if (action["to"].IsNull()) continue;
            // Targets are reported under the state, so the message does not tell which action or
            // event holds the bad one.
            for (const auto& [event, target] : action["to"].AsObject()) CheckTarget(place, target);
        }
    }
};

} // namespace

void CheckGraphs(ContentCheck& check) {
    for (const Engine::AssetFile& file : check.Files("", ".json")) {
        // A plain text search spares most other files the parsing. The words may also occur
        // elsewhere in a file, so the parsed "type" is compared as well.
        if (file.ReadText().find("fsm-runtime") == std::string::npos) continue;
        check.Attempt(file.Name(), [&] {
            const Json graph = file.ReadJson();
            if (graph["type"] != Json("fsm-runtime")) return;
            const GraphCheck graphCheck{check, file.Name(), graph["states"]};
            for (const auto& [key, input] : graph["inputs"].AsObject())
                graphCheck.CheckTarget("inputs." + key, input["to"]);
            for (const auto& [key, state] : graph["states"].AsObject())
                graphCheck.CheckState("states." + key, state);
        });
    }
}

} // namespace Saltwake::Checker
