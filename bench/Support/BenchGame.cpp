/*
 * Drives the real game for the benchmarks and takes their measurements. BenchGame steps the
 * application until a condition holds, the game's time runs out or an error is logged; it keeps
 * the first problem, and StopOnProblem hands that to the benchmark. While those frames run,
 * CurtainWatch listens to four events of the splash component and turns them into hidden times.
 * The free functions read the clocks and memory counts of Linux.
 */
#include "bench/Support/BenchGame.h"

#include "Base/Strings.h"
#include "Engine/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Repository.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionBase.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Saltwake::Benchmarks {
namespace {

bool IsReady(SectionName name) {
    const SectionBase* section = ActiveSections::FindSection(name);
    // The splash component is asked last, and only once the section exists, is initialised and is
    // not on its way out.
    return section && section->Initialized() && !section->DeInitializing() &&
           SplashComponent::Instance().CanvasDisabled();
}

} // namespace

double SecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command's name may hold spaces, but it ends with the last parenthesis.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // After the name come the state (field 3) and eighteen more before the start time (field 22).
    for (int index = 3; index < 22; ++index) fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // The start time is in clock ticks since boot, so it is subtracted from a clock that also
    // counts from boot, suspended time included. With 100 ticks a second, 12345 ticks are 123.45
    // s; read at 125 s since boot, the process is 1.55 s old.
    const double started = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double ResidentMiB(std::string_view line) {
    std::ifstream file("/proc/self/status");
    for (std::string text; std::getline(file, text);) {
        // The colon must follow the name at once, so "Rss" does not match "RssAnon:". The size
        // check keeps the index inside the text.
        if (!text.starts_with(line) || text.size() <= line.size() || text[line.size()] != ':') continue;
        return std::stod(text.substr(line.size() + 1)) / 1024.0;
    }
    return 0;
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // For 10, 20, 30, 40 and a share of 0.5 the rank is 1.5, halfway between 20 and 30, so the
    // result is 25. With a share of 1 the next index would pass the end, hence the clamp on
    // `above`.
    const double rank = share * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<size_t>(std::floor(rank));
    const size_t above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (samples[above] - samples[below]) * (rank - static_cast<double>(below));
}

CurtainWatch::CurtainWatch() {
    SplashComponent& curtain = SplashComponent::Instance();
    curtain.CurtainStarted.Add({this, &CurtainWatch::SlideStarted});
    curtain.Curtained.Add({this, &CurtainWatch::HiddenNow});
    curtain.RevealStarted.Add({this, &CurtainWatch::OpeningNow});
    curtain.Revealed.Add({this, &CurtainWatch::SlideEnded});
}

CurtainWatch::~CurtainWatch() {
    // The instance is asked for only while its scene is loaded, as the game may have quit before
    // the watch goes.
    if (!Scenes::IsLoaded("Splash")) return;
    SplashComponent& curtain = SplashComponent::Instance();
    curtain.CurtainStarted.Remove({this, &CurtainWatch::SlideStarted});
    curtain.Curtained.Remove({this, &CurtainWatch::HiddenNow});
    curtain.RevealStarted.Remove({this, &CurtainWatch::OpeningNow});
    curtain.Revealed.Remove({this, &CurtainWatch::SlideEnded});
}

void CurtainWatch::SlideStarted() {
    _slideStart = _clock.Seconds();
}

void CurtainWatch::SlideEnded() {
    _slideStart.reset();
}

void CurtainWatch::HiddenNow() {
    SlideEnded();
    _hiddenSince = _clock.Seconds();
    // ThreadSeconds counts for the calling thread alone, so this reading and the one in OpeningNow
    // must be taken on the same thread.
    _workSince = ThreadSeconds();
}

void CurtainWatch::OpeningNow() {
    // A watch made while the curtain was already closed has no start to count from. That opening
    // then adds to neither list, which keeps the two the same length.
    if (_hiddenSince) {
        _hidden.push_back(_clock.Seconds() - *_hiddenSince);
        _hiddenWork.push_back(ThreadSeconds() - _workSince);
    }
    _hiddenSince.reset();
    _lastOpening = SecondsSinceProcessStart();
    // The opening is a slide too, so IsSliding holds again until Revealed.
    SlideStarted();
}

Json BenchGame::SavedPlayer(std::string_view patch) {
    // Past the tutorial, or the story would hold the player on the shore where it begins.
    Json state = Aboard(R"({
        "heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}},
        "current-map-point": {"current": "map-points.1", "prev": "map-points.ship"}})");
    Json over = Json::Parse(patch);
    // The merge works into its first argument, so the result is in `over`, not in `state`.
    Repository::DictMerge(over, state, "the benchmark's player");
    return over;
}

BenchGame::BenchGame()
    : _errors([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error && _problem.empty())
              _problem = "An error was logged: " + std::string(message);
      }) {
    // The shipped game mixes on the sound device's thread; a silent device (ALSOFT_DRIVERS=null) does the
    // same.
    Sound = SoundMode::Device;
}

void BenchGame::SetFadesAside() {
    const auto file = Application::BakedContentRoot() / "Scenes/Splash.scene.json";
    Json scene = Json::Parse(Files::Read(file));
    JsonObject& root = scene.EditObject();
    JsonObject& emblem = root.At("+Boot").EditObject().At("+Emblem").EditObject();
    emblem.Set("SplashScreenComponent", JsonObject{{"showTime", 0}, {"hideTime", 0}});
    JsonObject& curtain = root.At("+CurtainCanvas").EditObject().At("+Curtain").EditObject();
    // Changes `time` alone and keeps the component's other fields, whereas the emblem's component
    // above is set as a whole.
    curtain.At("SplashComponent").EditObject().Set("time", 0);
    WriteContent("Scenes/Splash.scene.json", scene.ToText());
}

void BenchGame::Frame(bool drawing) {
    Application& application = Application::Current();
    application.SetDrawing(drawing);
    application.Step();
}

bool BenchGame::FramesUntil(FunctionRef<bool()> condition, float seconds) {
    // 30 s at a sixtieth each are about 1,800 frames, however long they take on the wall clock.
    // The condition is asked before each frame, so one that holds already costs none.
    for (int frame = 0; frame < static_cast<int>(seconds / FrameTime); ++frame) {
        if (condition()) return true;
        if (Failed()) return false;
        Frame();
    }
    // The last frame may have met the condition, and the loop has not asked since.
    if (!condition() && _problem.empty()) _problem = "The game did not get there in time";
    return condition();
}

bool BenchGame::FramesUntilSection(SectionName name, float seconds) {
    return FramesUntil([name] { return IsReady(name); }, seconds);
}

bool BenchGame::TapBegin(float seconds) {
    if (!FramesUntil([this] { return IsShown("BeginButton"); }, seconds)) return false;
    TapAt(PointOf("BeginButton"));
    return !Failed();
}

bool StopOnProblem(benchmark::State& state, const BenchGame& game) {
    if (!game.Failed()) return false;
    state.SkipWithError(game.Problem().c_str());
    return true;
}

} // namespace Saltwake::Benchmarks
