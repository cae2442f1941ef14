#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "bench/Support/BenchGame.h"

namespace Saltwake::Benchmarks {
namespace {

// Both count from the start of the process, so each wants a process of its own: `tools/bench` runs them so.
// Launching a second time in one process measures only the launch.

/// From the start of the process until the first frame is on the screen: the window, the context, the
/// modules and the game's first step.
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.WriteSave(BenchGame::SavedPlayer().ToText());
        const double launch = SecondsSinceProcessStart();
        game.LaunchGame();
        const double firstFrame = SecondsSinceProcessStart();
        if (StopOnProblem(state, game)) return;
        state.SetIterationTime(firstFrame);
        state.counters["fromLaunch_s"] = firstFrame - launch;
        state.counters["fromProcessStart_s"] = firstFrame;
        game.Quit();
    }
}
BENCHMARK(StartToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the start of the process until a saved game in town can be played: the start-up, the start screen,
/// a tap as soon as it would land, the world and the town, up to the moment the curtain opens. The boot
/// picture's fades and the curtain's slides are scripted: they take no time here.
void StartToSavedGame(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.WriteSave(BenchGame::SavedPlayer().ToText());
        game.SetFadesAside();
        game.LaunchGame();
        const double firstFrame = SecondsSinceProcessStart();
        if (!game.FramesUntil([] { return Scenes::IsLoaded("Splash"); }))
            return (void)StopOnProblem(state, game);
        CurtainWatch curtain;
        if (!game.TapBegin()) return (void)StopOnProblem(state, game);
        const double tapped = SecondsSinceProcessStart();
        if (!game.FramesUntil([&] { return curtain.LastOpening().has_value(); }))
            return (void)StopOnProblem(state, game);
        const double opening = *curtain.LastOpening();
        const double mainThread = ThreadSeconds();
        if (!game.FramesUntilSection(SectionName::Town)) return (void)StopOnProblem(state, game);
        state.SetIterationTime(opening);
        state.counters["firstFrame_s"] = firstFrame;
        state.counters["tap_s"] = tapped;
        state.counters["playable_s"] = opening;
        state.counters["mainThreadCpu_s"] = mainThread;
        state.counters["frames"] = static_cast<double>(Engine::Time::FrameCount());
        game.Quit();
    }
}
BENCHMARK(StartToSavedGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Saltwake::Benchmarks
