#include "Engine/Platform/Files.h"
#include "Engine/Scene/Time.h"
#include "Shell/Game/Common/GlobalState.h"
#include "tests/Play/Whole/RandomPlay.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Saltwake::Play {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The child plays in the user folder that the parent names, and notes there when it has loaded the player.
constexpr const char* UserVariable = "SALTWAKE_KILL_USER";
constexpr const char* SeedVariable = "SALTWAKE_KILL_SEED";
/// "play" plays until it is killed; "check" loads, plays a while and ends.
constexpr const char* ModeVariable = "SALTWAKE_KILL_MODE";
constexpr std::string_view LoadedMark = "loaded";
/// The child notes there what it did last, which a kill keeps when it cuts the child's log short.
constexpr std::string_view ActionsMark = "actions";
/// The child notes there the game's time, at the end of a frame, once a second of real time at most: a
/// child whose frames have stopped ending notes nothing more.
constexpr std::string_view ClockMark = "clock";

/// The game, started in a process of its own, that plays at random in one user folder.
class Child {
public:
    Child(const fs::path& user, uint32_t seed, std::string_view mode) {
        // The clock of the child before.
        Files::Delete(user / ClockMark);
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        std::vector<std::string> arguments{self, "--gtest_also_run_disabled_tests",
                                           "--gtest_filter=KilledGame.DISABLED_PlaysInTheFolderItIsGiven"};
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        variables.push_back(fmt::format("{}={}", UserVariable, user.string()));
        variables.push_back(fmt::format("{}={}", SeedVariable, seed));
        variables.push_back(fmt::format("{}={}", ModeVariable, mode));
        const std::string log = (user.parent_path() / "child.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> list;
            for (std::string& text : texts) list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(variables);
        const int error = posix_spawn(&_pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error(fmt::format("posix_spawn: {}", std::strerror(error)));
    }

    ~Child() {
        if (!_status) Kill();
    }

    /// The status once it has ended, if it has.
    std::optional<int> Ended() {
        if (_status) return _status;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) _status = status;
        return _status;
    }

    int Kill() {
        if (!Ended()) {
            ::kill(_pid, SIGKILL);
            int status = 0;
            waitpid(_pid, &status, 0);
            _status = status;
        }
        return *_status;
    }

private:
    pid_t _pid = 0;
    std::optional<int> _status;
};

/// A child in whose folder nothing new has come for this long (its log, its saves, its marks) hangs. A slow
/// machine makes its frames slower, but they still end.
constexpr auto HangPatience = 90s;
/// A child whose game has run this long without the voyages asked of it is stuck, though it does not hang.
constexpr float PlayPatience = 600;

/// The game's time that the child last noted, 0 before its first frame.
float Clock(const fs::path& user) {
    const std::optional<std::string> mark = Files::TryRead(user / ClockMark);
    return mark && !mark->empty() ? std::stof(*mark) : 0.f;
}

/// Watches what a child writes into its folder, to tell a hang from a machine that is slow.
class Progress {
public:
    explicit Progress(fs::path home) : _home(std::move(home)) {}

    /// Nothing new has come into the folder for `HangPatience`.
    bool Stopped() {
        const auto now = std::chrono::steady_clock::now();
        if (now - _lookedAt < 1s) return now - _changedAt > HangPatience;
        _lookedAt = now;
        const fs::path user = _home / "user";
        const fs::path files[] = {_home / "child.log", user / ClockMark, user / LoadedMark,
                                  user / ActionsMark, user / "data/data.json"};
        std::optional<fs::file_time_type> newest;
        for (const fs::path& file : files) {
            std::error_code error;
            const auto written = fs::last_write_time(file, error);
            if (!error && (!newest || written > *newest)) newest = written;
        }
        if (newest != _newest) {
            _newest = newest;
            _changedAt = now;
        }
        return now - _changedAt > HangPatience;
    }

    std::string Why() const {
        return fmt::format("nothing new in the child's folder for {} s", HangPatience.count());
    }

private:
    fs::path _home;
    std::optional<fs::file_time_type> _newest;
    std::chrono::steady_clock::time_point _changedAt = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _lookedAt{};
};

/// How often the child has sailed since it loaded the player; -1 before that.
int Voyages(const fs::path& user) {
    const std::optional<std::string> mark = Files::TryRead(user / LoadedMark);
    return mark && !mark->empty() ? std::stoi(*mark) : -1;
}

std::string Tail(const fs::path& file) {
    const std::string text = Files::TryRead(file).value_or("");
    const std::string tail = text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    const fs::path last = file.parent_path() / "user" / ActionsMark;
    const std::string actions = Files::TryRead(last).value_or("");
    // A game that hangs ends no action; a player that is stuck goes on ending them.
    std::error_code error;
    const auto written = fs::last_write_time(last, error);
    const std::string since =
        error
            ? std::string()
            : fmt::format(" (the last ended {:.0f} s ago)",
                          std::chrono::duration<double>(fs::file_time_type::clock::now() - written).count());
    return tail + "\nThe child's last actions" + since + ":\n" + actions;
}

/// Waits until the game begins to write its next save into that folder, while the child plays; false if
/// none began in that time.
bool AwaitASave(const fs::path& folder, Child& child, std::chrono::milliseconds patience) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0)
        throw std::runtime_error(fmt::format("inotify: {}", std::strerror(errno)));
    const auto end = std::chrono::steady_clock::now() + patience;
    bool began = false;
    while (!began && !child.Ended() && std::chrono::steady_clock::now() < end) {
        pollfd ready{.fd = watch, .events = POLLIN};
        if (poll(&ready, 1, 20) <= 0) continue;
        alignas(inotify_event) char events[4096];
        const ssize_t length = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            began |= event->len && std::string_view(event->name) == "data.json.tmp";
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return began;
}

/// Starts the game on what the user folder holds, lets it play a while, and gives its exit status: 0 when it
/// loaded that save and played on.
int PlayOn(const fs::path& user, uint32_t seed) {
    Child child(user, seed, "check");
    Progress progress(user.parent_path());
    while (!child.Ended() && !progress.Stopped() && Clock(user) < PlayPatience)
        std::this_thread::sleep_for(50ms);
    return child.Kill();
}

bool Succeeded(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// With `SALTWAKE_KILL_KEEP` set to a folder, each child's user folder is copied there as it stood before
/// that child started, with its seed, so that the one that failed can be played again by itself:
/// `SALTWAKE_KILL_USER=<copy>/user SALTWAKE_KILL_SEED=<seed> SALTWAKE_KILL_MODE=play` and the child's filter.
void Keep(const fs::path& user, int kill, uint32_t seed) {
    const char* keep = std::getenv("SALTWAKE_KILL_KEEP");
    if (!keep) return;
    const fs::path copy = fs::path(keep) / "user";
    Files::Delete(copy);
    fs::create_directories(copy);
    fs::copy(user, copy, fs::copy_options::recursive);
    Files::Write(fs::path(keep) / "child.txt", fmt::format("kill {}\nseed {}\n", kill, seed));
}

/// SIGKILL at random moments of the start-up and of play; each next start loads what the last one left,
/// through the game's own load path, and plays on. The count is `SALTWAKE_KILLS`, 8 unless set; the moments,
/// seeds and voyages come from the series `SALTWAKE_KILL_SERIES`, 22 unless set, so that several processes,
/// each with a series of its own, kill at moments that none of the others does.
TEST(KilledGame, AtRandomMomentsAlwaysLeavesASaveThatLoads) {
    const char* chosen = std::getenv("SALTWAKE_KILLS");
    const int kills = chosen ? std::stoi(chosen) : 8;
    const char* series = std::getenv("SALTWAKE_KILL_SERIES");
    const TemporaryFolder home;
    const fs::path user = home.Path() / "user";
    Files::Write(user / "data/data.json", GameDriver::Aboard().ToText());
    std::mt19937 random(series ? uint32_t(std::stoul(series)) : 22);
    int afterTheLoad = 0;
    int duringASave = 0;
    int playing = 0;
    std::set<std::string> saves;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        Files::Delete(user / LoadedMark);
        const uint32_t seed = random();
        Keep(user, kill, seed);
        const auto started = fs::file_time_type::clock::now();
        Child child(user, seed, "play");
        // A quarter of the kills come during the start-up, the others after the player was loaded and the
        // child has sailed (and so saved) a few times; a machine under load only stretches the wait.
        const bool duringStartUp = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        const auto moment =
            std::chrono::milliseconds(duringStartUp ? std::uniform_int_distribution<int>(50, 3000)(random)
                                                    : std::uniform_int_distribution<int>(0, 2000)(random));
        if (!duringStartUp) {
            const int voyages = std::uniform_int_distribution<int>(0, 3)(random);
            Progress progress(home.Path());
            bool hung = false;
            while (Voyages(user) < voyages && !child.Ended() && !(hung = progress.Stopped()) &&
                   Clock(user) < PlayPatience)
                std::this_thread::sleep_for(20ms);
            ASSERT_TRUE(Voyages(user) >= voyages || child.Ended())
                << (hung ? progress.Why()
                         : fmt::format("the child played {:.0f} s and sailed {} times of {}", Clock(user),
                                       Voyages(user), voyages))
                << ":\n"
                << Tail(home.Path() / "child.log");
            ++playing;
        }
        // Every third kill in play comes as the game begins to write a save, rather than at a moment that
        // seldom falls within one.
        if (!duringStartUp && kill % 3 == 2) AwaitASave(user / "data", child, 10s);
        else {
            const auto end = std::chrono::steady_clock::now() + moment;
            while (std::chrono::steady_clock::now() < end && !child.Ended())
                std::this_thread::sleep_for(20ms);
        }
        if (const std::optional<int> status = child.Ended()) {
            FAIL() << "It ended by itself with status " << *status << ":\n"
                   << Tail(home.Path() / "child.log");
        }
        child.Kill();
        afterTheLoad += Files::Exists(user / LoadedMark);
        // The game writes the next save beside the last one and then puts it in its place; one that an
        // earlier kill left there is cleared at the next save.
        std::error_code error;
        const auto written = fs::last_write_time(user / "data/data.json.tmp", error);
        duringASave += !error && written >= started;
        // Whatever the moment, the save is whole.
        const std::optional<std::string> save = Files::TryRead(user / "data/data.json");
        ASSERT_TRUE(save);
        EXPECT_NO_THROW(Json::Parse(*save)) << *save;
        saves.insert(*save);
    }
    std::printf("%d kills, %d of them after the player had loaded, %d in the middle of a save, %zu different "
                "saves\n",
                kills, afterTheLoad, duringASave, saves.size());
    EXPECT_GE(afterTheLoad, playing) << "the kills came in the middle of play";
    // A kill during the start-up leaves the save as it found it, so only the kills in play count here.
    EXPECT_GT(saves.size(), size_t(playing / 3)) << "the game saved as it was played";

    // The last save loads and plays on, and the game ends as it should.
    EXPECT_TRUE(Succeeded(PlayOn(user, random()))) << Tail(home.Path() / "child.log");
    EXPECT_TRUE(Files::Exists(user / LoadedMark));
}

/// What the test above counts as a save that loads: a save cut short, as a write in place would leave it,
/// stops the game before it plays.
TEST(KilledGame, ASaveCutShortDoesNotLoad) {
    const std::string whole = GameDriver::Aboard().ToText();
    for (const size_t length : {whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(fmt::format("{} of {} bytes", length, whole.size()));
        const TemporaryFolder home;
        const fs::path user = home.Path() / "user";
        Files::Write(user / "data/data.json", whole.substr(0, length));
        EXPECT_FALSE(Succeeded(PlayOn(user, 1)));
        EXPECT_FALSE(Files::Exists(user / LoadedMark));
        EXPECT_EQ(Files::TryRead(user / "data/data.json"), whole.substr(0, length))
            << "and is left as it was";
    }
}

/// The child's part: it runs only when the test above starts it.
TEST(KilledGame, DISABLED_PlaysInTheFolderItIsGiven) {
    const char* user = std::getenv(UserVariable);
    if (!user) GTEST_SKIP() << "Started by the tests above";
    const bool check = std::string_view(std::getenv(ModeVariable)) == "check";
    GameDriver game;
    fs::create_directory_symlink(user, game.Folder().Path() / "user");
    // What the parent takes for a sign of life.
    game.AfterEachFrame = [user, noted = std::chrono::steady_clock::now()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now - noted < 1s) return;
        noted = now;
        Files::Write(fs::path(user) / ClockMark, fmt::format("{:.1f}", Time::Now()));
    };
    LogCapture log;
    game.Start();
    const fs::path mark = fs::path(user) / LoadedMark;
    Files::Write(mark, "0");
    game.Begin();
    // Whatever moment the last child was killed at, its save loads without a word of complaint; a child that
    // meets one ends, and the parent shows its log.
    const std::vector<std::string> loading = log.TakeErrors();
    ASSERT_TRUE(loading.empty()) << "the save loaded with errors:\n"
                                 << fmt::format("{}", fmt::join(loading, "\n"));
    // The errors that random play may meet after that are the soak's business; this one looks only at the
    // save. It sails often, so that the save changes often, and tells how often.
    RandomPlay play(game, uint32_t(std::stoul(std::getenv(SeedVariable))), /*sectionStay=*/4);
    const float end = Time::Now() + (check ? 10 : 3600);
    while (Time::Now() < end) {
        const int voyages = play.Counts().Voyages;
        play.Act();
        Files::Write(fs::path(user) / ActionsMark, play.LastActions());
        if (play.Counts().Voyages != voyages) Files::Write(mark, std::to_string(play.Counts().Voyages));
    }
    EXPECT_TRUE(GlobalState::Initialized());
    log.TakeErrors();
}

} // namespace
} // namespace Saltwake::Play
