/*
 * Runs the rules one after another on a single `ContentCheck`, which gathers what they find. An
 * exception ends only the rule that threw it. The problems are asked for after the last rule, when
 * all mentions have been queued.
 */
#include "Checker/Rules.h"

namespace Saltwake::Checker {
namespace {

// A rule runs only if it is listed here. The name is used when it throws, as in "The rule on rooms
// broke off: ...".
constexpr std::pair<std::string_view, void (*)(ContentCheck&)> Rules[] = {
    {"assets", CheckEveryAssetLoads},
    {"JSON", CheckJsonFiles},
    {"locales", CheckLocales},
    {"clips", CheckClipsFit},
    {"sounds", CheckSoundsHaveGroups},
    {"graphs", CheckGraphs},
    {"UI classes", CheckUIClasses},
    {"characters", CheckCharacters},
    {"effects", CheckEffects},
    {"items", CheckItems},
    {"data paths", CheckDataPaths},
    {"the chart", CheckChart},
    {"rooms", CheckRooms},
    {"the economy", CheckEconomy},
    {"levels", CheckLevels},
    {"quests", CheckQuests},
    {"views", CheckViews},
};

} // namespace

std::vector<std::string> CheckContent() {
    ContentCheck check;
    for (const auto& [name, rule] : Rules) {
        check.Attempt(fmt::format("The rule on {} broke off", name), [&] { rule(check); });
    }
    return check.Problems();
}

} // namespace Saltwake::Checker
