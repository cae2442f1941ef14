#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "bench/Support/BenchGame.h"

namespace Saltwake::Benchmarks {
namespace {

/// The loading work of each switch on a voyage from town to the ship, on to the lighthouse's encounter and
/// back to the ship: what the main thread spends on a processor from the moment the curtain has closed to the
/// moment it begins to open, and that time on the wall clock, which also holds the software driver's drawing
/// of the frames in between. The budget is 0.2 s for each.
void SectionSwitches(benchmark::State& state) {
    BenchGame game;
    game.WriteSave(BenchGame::SavedPlayer(R"({"traveling": {"x": 26.5, "y": 34.5}})").ToText());
    game.LaunchGame();
    if (!game.TapBegin() || !game.FramesUntilSection(SectionName::Town))
        return (void)StopOnProblem(state, game);
    CurtainWatch curtain;
    MapPointCollection& points = game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints);
    struct Leg {
        const char* Name;
        const char* Point;
        SectionName Section;
    };
    const Leg legs[] = {{"townToShip", "ship", SectionName::Ship},
                        {"shipToEncounter", "lighthouse", SectionName::Encounter},
                        {"encounterToShip", "ship", SectionName::Ship}};
    std::vector<double> works;
    for (auto _ : state) {
        for (const Leg& leg : legs) {
            // As the chart's and the ship's buttons do.
            EnterMapPointCommand::Create(points[leg.Point]);
            TransitionManager::Switch(leg.Section);
            const size_t before = curtain.Hidden().size();
            if (!game.FramesUntil([&] { return curtain.Hidden().size() > before; }) ||
                !game.FramesUntilSection(leg.Section))
                return (void)StopOnProblem(state, game);
            works.push_back(curtain.HiddenWork().back());
            state.counters[std::string(leg.Name) + "_s"] = curtain.HiddenWork().back();
            state.counters[std::string(leg.Name) + "Wall_s"] = curtain.Hidden().back();
        }
    }
    double longest = 0;
    for (const double work : works) longest = std::max(longest, work);
    state.counters["longest_s"] = longest;
    game.Quit();
}
BENCHMARK(SectionSwitches)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Saltwake::Benchmarks
