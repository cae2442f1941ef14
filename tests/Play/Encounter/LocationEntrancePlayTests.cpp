#include "Base/Clock.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Localization/Locale.h"
#include "tests/Play/Support/GameTest.h"

namespace Saltwake::Play {
namespace {

/// Beacon Head's cave mouth, come back to while the lighthouse won a moment ago still rests.
class LocationEntrancePlay : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(LocationEntrancePlay, TheMouthOfACaveThatStillRestsSaysSoAndLeadsNowhere) {
    LogCapture log;
    const std::string language = GetParam();
    const int64_t rested = VirtualClock::DefaultStartMs + 3600 * 1000;
    game.WriteSave(GameDriver::Aboard(fmt::format(R"({{"traveling": {{"x": 26.5, "y": 34.5}},
        "heroes": {{"captain": {{"status": 1, "exp": 146500}}, "tinker": {{"status": 1, "exp": 146500}},
                   "samurai": {{"status": 1, "exp": 146500}}}},
        "hero-parties": {{"0": {{"set": ["heroes.captain", "heroes.tinker", "heroes.samurai"]}}}},
        "map-points": {{"lighthouse": {{"x": 26.5, "y": 34.5, "cd": {}}}}}}})",
                                                  rested))
                       .ToText());
    game.Start();
    if (language != "en") {
        Locale::SaveLocale(language);
        game.Restart();
    }
    game.Begin();
    game.TakeTheBoat(SectionName::Location);
    WalkUntil("D", [&] { return game.IsShown("EnterInteractiveObjectButton/Button"); }, 120, true);
    ASSERT_TRUE(game.IsShown("EnterInteractiveObjectButton/Button"));

    game.Tap("EnterInteractiveObjectButton/Button");
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("ScreenNotification"));
    EXPECT_EQ(Deref(game.Find("ScreenNotificationText").GetComponent<Engine::Text>()).GetText(),
              Locale::GetString("Location_Resting"));
    game.Screenshot("Location/CaveResting_" + language);
    game.Wait(2);
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "beacon");
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{}) << "the refusal is said, not failed";
    EXPECT_TRUE(game.IsShown("EnterInteractiveObjectButton/Button")) << "the way in is there for later";
}

INSTANTIATE_TEST_SUITE_P(, LocationEntrancePlay, testing::Values("en", "ru"));

} // namespace
} // namespace Saltwake::Play
