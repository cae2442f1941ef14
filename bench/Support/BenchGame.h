#pragma once

#include "tests/Play/Support/GameDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace Saltwake::Benchmarks {

using namespace Play;

/// Seconds of the wall clock since this process was started, to within the kernel's tick.
double SecondsSinceProcessStart();
/// What the calling thread has spent on a processor, in seconds. Time spent waiting is not counted.
double ThreadSeconds();
/// The most memory that this process has held resident so far, in MiB.
double PeakResidentMiB();
/// A line of the process's memory status, such as "RssAnon" or "RssFile", in MiB.
double ResidentMiB(std::string_view line);

/// The value below which `share` (0 to 1) of the samples lie.
double Percentile(std::vector<double> samples, double share);

/// A stopwatch on the wall clock.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

/// How long the curtain took to slide in and out, and how long the screen stayed hidden behind it.
/// The time behind it is the loading work of a switch; the slides are scripted and go aside.
class CurtainWatch {
public:
    CurtainWatch();
    ~CurtainWatch();

    /// Each time the curtain has been closed and is now opening, in seconds.
    const std::vector<double>& Hidden() const { return _hidden; }
    /// What the main thread spent on a processor in each of those times.
    const std::vector<double>& HiddenWork() const { return _hiddenWork; }
    /// True from a slide's start until the screen is hidden or shown.
    bool IsSliding() const { return _slideStart.has_value(); }
    /// When the curtain last began to open, in seconds since the process started.
    std::optional<double> LastOpening() const { return _lastOpening; }

private:
    void SlideStarted();
    void SlideEnded();
    void HiddenNow();
    void OpeningNow();

    std::optional<double> _slideStart;
    std::optional<double> _hiddenSince;
    double _workSince = 0;
    std::vector<double> _hiddenWork;
    std::vector<double> _hidden;
    std::optional<double> _lastOpening;
    Stopwatch _clock;
};

/// The real game, started as `main` starts it, offscreen, on a clock that moves one sixtieth of a second each
/// frame however long the frame takes. Each frame is drawn. Fails the benchmark on a logged error.
class BenchGame : public GameDriver {
public:
    /// A player of some progress: three heroes in the party, in the town of the first island.
    static Json SavedPlayer(std::string_view patch = "{}");

    BenchGame();

    /// Makes the boot picture's fades and the curtain's slides take no time, for measuring the loading work
    /// without them.
    void SetFadesAside();

    /// One frame, drawn unless `drawing` is false.
    void Frame(bool drawing = true);
    /// Frames until `condition` holds; false when it did not within `seconds` of the game's time.
    bool FramesUntil(FunctionRef<bool()> condition, float seconds = 30);
    /// Frames until the section is initialised and the curtain is up, tapping nothing.
    bool FramesUntilSection(SectionName name, float seconds = 30);
    /// Frames until a tap on the start screen's begin button would land, then taps it.
    bool TapBegin(float seconds = 30);

    /// What went wrong, if anything did.
    const std::string& Problem() const { return _problem; }
    bool Failed() const { return !_problem.empty(); }

private:
    std::string _problem;
    LogListener _errors;
};

/// Stops the benchmark with the game's problem, if it has one. True when it did.
bool StopOnProblem(benchmark::State& state, const BenchGame& game);

} // namespace Saltwake::Benchmarks
