#include "Engine/Platform/Services.h"
#include "Engine/Scene/Time.h"
#include "tests/Play/Whole/RandomPlay.h"

#include <fmt/ranges.h>
#include <thread>

namespace Saltwake::Play {
namespace {

using namespace std::chrono_literals;

/// A captain some weeks at sea: the rooms built whose windows the deck opens, but the cabin, which waits in
/// the hold for its place on a deck grown to twice its first length; the lantern that cuts the fog off
/// Beacon Head, whose lighthouse is still more than she can take on her own; at the top of her second grade
/// with what the next one and her passive skill's next grade cost, twice over, so that a breakdown in the
/// bag or a purchase does not spend it first; with potions, books and enchanting stuff in the bag, a potion
/// at hand in the HUD's first slot, the keys of two rounds of summoning, gold for a good while of buying, the
/// wheel's second grade and the boiler's, full, which speed the ship, and the hull plated, which takes the
/// ship through the reefs to the vault, as her quest asked. She is ashore in Quamir's town, whose workshops
/// she has not looked into yet: the deck's rooms have their turn while the ship is under way.
constexpr std::string_view Captain = R"({
  "current-map-point": {"current": "map-points.1"},
  "traveling": {"x": 13.5, "y": 12.5},
  "ship-upgrades": {"deck": {"level": 2}, "flashlight": {"level": 1}, "hull": {"level": 1}, "wheel": {"level": 1},
                    "boiler": {"level": 1, "time": 360000}},
  "ship-buildings": {
    "Smelter": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"},
    "Kitchen": {"built": true, "installed": true, "x": 3, "y": 0, "grade": "0"},
    "Garden": {"built": true, "installed": true, "x": 15, "y": 0, "grade": "0"},
    "Cabin": {"built": true, "installed": false, "grade": "0"}},
  "heroes": {"captain": {"status": 1, "exp": 5500, "g": 1}},
  "hero-parties": {"0": {"set": ["heroes.captain", "", ""], "slots": {"0": {"p": "items.healthPotion", "k": "1"}}}},
  "simple-resources": {"gold": {"amount": 20000}, "arkanite": {"amount": 40}, "keys": {"amount": 12}},
  "items": {"healthPotion": {"c": {"1": {"amount": 5}}, "lid": 1}, "staminaTonic": {"c": {"1": {"amount": 5}}, "lid": 1},
            "soulStoneCaptain": {"c": {"1": {"amount": 6}}, "lid": 1}, "bronzeMask": {"c": {"1": {"amount": 3}}, "lid": 1},
            "smallBook": {"c": {"1": {"amount": 2}}, "lid": 1}, "ironOre": {"c": {"1": {"amount": 8}}, "lid": 1},
            "sailcloth": {"c": {"1": {"amount": 4}}, "lid": 1}, "coral": {"c": {"1": {"amount": 4}}, "lid": 1}},
  "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "soulStoneCaptain", "1", "bronzeMask", "1",
                          "smallBook", "1", "ironOre", "1", "sailcloth", "1", "coral", "1"]},
  "triggers": {"Quamir_7": {"state": 3, "assoc": {"c": false}}},
  "active-triggers": {"triggers": ["triggers.Quamir_7"]}})";

/// The windows of the stack and the UI objects that are windows or overlays, of those that came up.
bool IsAWindow(std::string_view name) {
    return std::ranges::find(EveryWindow, name) != std::end(EveryWindow) ||
           name.find("Window") != name.npos || name.find("Overlay") != name.npos;
}

/// Opens no page outside the game: the settings' links would start the desktop's browser.
struct NoBrowser : Browser {
    bool Launch(const std::string&) override { return true; }
};

/// A frame that takes this long in real time, under the sanitizers, counts as a hang.
constexpr std::chrono::seconds LongestFrame{20};

/// Ends the process when no frame has ended for long: a frame that never ends fails no assertion.
class Watchdog {
public:
    explicit Watchdog(const PlayDriver& game)
        : _thread([&game](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(1s);
                  if (std::chrono::steady_clock::now() - game.LastFrameEnd() > 4 * LongestFrame) {
                      std::fprintf(stderr, "No frame has ended for %lld s: the game hangs\n",
                                   static_cast<long long>((4 * LongestFrame).count()));
                      std::abort();
                  }
              }
          }) {}

private:
    std::jthread _thread;
};

class Soak : public GameTest {
protected:
    /// Plays at random for that many minutes of the game's time.
    /// Fails unless it opened at least `leastWindows` of EveryWindow.
    /// `sectionStay` is the random player's.
    void PlayFor(float minutes, uint32_t seed, size_t leastWindows = 0, float sectionStay = 25) {
        // Another seed, for a run by hand.
        if (const char* chosen = std::getenv("SALTWAKE_SOAK_SEED")) seed = uint32_t(std::stoul(chosen));
        game.WriteSave(GameDriver::Aboard(Captain).ToText());
        game.Start();
        game.Begin();
        const Watchdog watchdog(game);
        NoBrowser browser;
        const Browser::Override noBrowser(browser);
        RandomPlay play(game, seed, sectionStay);
        const float end = Time::Now() + minutes * 60;
        std::string mainThreadDecodes;
        while (Time::Now() < end) {
            try {
                play.Act();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "At " << Time::Now() << " s: " << error.what();
            }
            for (const std::string& error : log.TakeErrors()) {
                if (!IsAStatedRefusal(error)) ADD_FAILURE() << "At " << Time::Now() << " s: " << error;
            }
            // Each is a long frame that a player feels: a picture wanted again that nothing had ready.
            for (const std::string& info : log.TakeInfos()) {
                if (info.find("decoded on the main thread") == std::string::npos) continue;
                const std::size_t content = info.find("content/");
                mainThreadDecodes +=
                    fmt::format("\n  {:.1f} s: {}", Time::Now(),
                                content == std::string::npos ? info : info.substr(content + 8));
            }
            const auto longest = game.TakeLongestFrame();
            if (longest > LongestFrame) ADD_FAILURE() << "A frame took " << longest.count() << " s";
            if (HasFailure()) {
                std::printf("The last actions:\n%s", play.LastActions().c_str());
                game.Screenshot("failures/Soak");
                break;
            }
        }
        const RandomPlay::Tally& tally = play.Counts();
        std::string sections;
        for (const auto& [name, times] : tally.Sections)
            sections += fmt::format(" {} {} ({:.0f} s),", name, times, tally.SectionSeconds.at(name));
        std::string voyages;
        for (const auto& [place, times] : tally.VoyagesTo) voyages += fmt::format(" {} {},", place, times);
        std::string ways;
        for (const auto& [window, steps] : tally.WaySteps)
            ways += fmt::format(" {} {},", window, fmt::join(steps, "/"));
        std::string buttons;
        for (const auto& [name, times] : tally.Tapped) buttons += fmt::format(" {} {},", name, times);
        std::string walks;
        for (const auto& [kind, times] : tally.Walked) {
            const auto used = tally.Used.find(kind);
            walks += fmt::format(" {} {}/{},", kind, used == tally.Used.end() ? 0 : used->second, times);
        }
        std::string missed;
        for (const auto& [why, times] : tally.Missed) missed += fmt::format(" {} {},", why, times);
        std::string windows;
        for (const auto& [name, times] : tally.Windows)
            if (IsAWindow(name))
                windows +=
                    fmt::format(" {} {} (first at {:.0f} s),", name, times, tally.FirstOpened.at(name));
        std::printf(
            "Seed %u, %.0f s: %d buttons, %d other controls, %d taps, %d holds, %d drags, %d keys, %d walks, "
            "%d fights, %d doors, %d exits, %d voyages\nSections:%s\nVoyages to:%s\nButtons:%s\nThe steps "
            "of the ways taken while they were open:%s\nObjects used of those walked to:%s\nWalks that "
            "missed:%s\nWindows:%s\n",
            seed, Time::Now(), tally.Buttons, tally.Controls, tally.Taps, tally.Holds, tally.Drags,
            tally.Keys, tally.Walks, tally.Fights, tally.Doors, tally.Exits, tally.Voyages, sections.c_str(),
            voyages.c_str(), buttons.c_str(), ways.c_str(), walks.c_str(), missed.c_str(), windows.c_str());
        std::string unopened;
        for (const std::string_view window : EveryWindow)
            if (!tally.Windows.contains(std::string(window))) unopened += fmt::format(" {},", window);
        std::printf("Never opened:%s\n", unopened.c_str());
        std::printf("Decoded on the main thread:%s\n",
                    mainThreadDecodes.empty() ? " none" : mainThreadDecodes.c_str());
        // Every play section had its turn, and more than the HUD was tapped.
        EXPECT_GE(tally.Sections.size(), 5u);
        EXPECT_GE(std::size(EveryWindow) - std::ranges::count(unopened, ','), leastWindows)
            << "Never opened:" << unopened;
    }

    LogCapture log;
};

/// A seed of the six minutes, and how many kinds of EveryWindow it opens at the least: two fewer than its
/// course opens (28, 24 and 24), so that a change elsewhere that moves the course a little is no failure.
struct SixMinutes {
    uint32_t Seed;
    size_t LeastWindows;

    friend void PrintTo(const SixMinutes& six, std::ostream* out) {
        *out << "seed " << six.Seed << ", at least " << six.LeastWindows << " kinds of window";
    }
};

class SixMinutesSoak : public Soak, public testing::WithParamInterface<SixMinutes> {};

TEST_P(SixMinutesSoak, OfRandomInputBreakNothing) {
    // Shorter stays, so that every section has its turn in six minutes although an encounter is stayed in
    // until it is won.
    PlayFor(6, GetParam().Seed, GetParam().LeastWindows, /*sectionStay=*/12);
}

/// Run one by hand with --gtest_filter='Soak/*Seed22', with SALTWAKE_SOAK_SEED for another seed held to
/// that one's least.
INSTANTIATE_TEST_SUITE_P(Soak, SixMinutesSoak,
                         testing::Values(SixMinutes{22, 26}, SixMinutes{23, 22}, SixMinutes{24, 22}),
                         [](const testing::TestParamInfo<SixMinutes>& seed) {
                             return fmt::format("Seed{}", seed.param.Seed);
                         });

/// Run by hand: --gtest_also_run_disabled_tests --gtest_filter=Soak.DISABLED_*, with SALTWAKE_SOAK_SEED for
/// another seed.
TEST_F(Soak, DISABLED_ThirtyMinutesOfRandomInputBreakNothing) {
    PlayFor(30, 2022, /*windows=*/std::size(EveryWindow));
}

} // namespace
} // namespace Saltwake::Play
