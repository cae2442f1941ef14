/*
 * Checks the calculations and choices behind the sea chart's widgets by calling their static
 * functions directly, without opening a window. Most tests are tables of cases around a limit: the
 * edge of the screen, a distance, a full minute or hour, the end of a voyage. The last one checks
 * which notice belongs to which kind of water.
 */
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "World/Game.WorldShip/Chart/ChartMarkers.h"
#include "World/Game.WorldShip/Chart/MapPointInfoPanelUI.h"
#include "World/Game.WorldShip/Chart/ShipMapWindowUI.h"
#include "World/Game.WorldShip/Chart/VoyageNotices.h"
#include "tests/Support/Expect.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::WorldShip {
namespace {

using ChartWidgets = WorldTest;

TEST_F(ChartWidgets, ThePinStaysOnItsTargetOnScreenAndOtherwiseRidesTheEdgeTowardsIt) {
    const Vector2 screen(1280, 720);
    // Keeps the pin within 71 to 1209 across and 71 to 649 up. The margin is applied after the
    // line to the target has been cut at the true edge of the screen. For (700, -1000) the cut at
    // height 0 takes 360/1360 of the way, so x is 640 + 60 * 0.265 = 655.9, and only then is the
    // height raised to 71.
    const Vector2 margin(71, 71);
    struct Case {
        const char* what;
        Vector2 target;
        Vector2 pin;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"in the middle", {400, 300}, {400, 300}},
             {"on the very edge, which counts as on screen", {1280, 360}, {1209, 360}},
             {"straight above the centre", {640, 2000}, {640, 649}},
             {"far to the left", {-5000, 360}, {71, 360}},
             {"beyond a corner, on the nearer side", {1280 + 640, 360 + 720}, {1209, 649}},
             {"below and a little right", {700, -1000}, {655.9f, 71}},
         }) {
        const Vector2 pin = QuestTrackingNavigationUI::PinPlace(c.target, screen, margin);
        EXPECT_NEAR(pin.x, c.pin.x, 0.5f) << c.what;
        EXPECT_NEAR(pin.y, c.pin.y, 0.5f) << c.what;
    }
}

TEST_F(ChartWidgets, ThePinFadesAndShrinksWithDistance) {
    struct Case {
        float distance, alpha, scale;
    };
    // Between 1 and 50 both values fall in a straight line, opacity from 1 to 0.3 and scale from 1
    // to 0.5, so halfway, at 25.5, they are 0.65 and 0.75. Nearer than 1 the pin is invisible but
    // keeps its size.
    for (const Case& c : std::initializer_list<Case>{
             {0.5f, 0, 1}, {1, 1, 1}, {25.5f, 0.65f, 0.75f}, {50, 0.3f, 0.5f}, {99, 0, 0}}) {
        const auto [alpha, scale] = QuestTrackingNavigationUI::Fade(c.distance);
        EXPECT_NEAR(alpha, c.alpha, 0.001f) << c.distance;
        EXPECT_NEAR(scale, c.scale, 0.001f) << c.distance;
    }
}

TEST_F(ChartWidgets, TheHospitalsCountdownShowsTheRunningMinuteOrHour) {
    struct Case {
        int64_t ms;
        int64_t shownSeconds;
    };
    // Milliseconds are cut to whole seconds, then a minute is added below an hour: 59'999 gives 59
    // + 60 = 119. From a full hour on, an hour is added: 3600 + 3600 = 7200.
    for (const Case& c : std::initializer_list<Case>{
             {59'999, 119}, {3'539'999, 3599}, {3'540'000, 3600}, {3'600'000, 7200}}) {
        EXPECT_EQ(MapPointInfoPanelUI::GetZakZakTimerText(c.ms), TimeFormatsUtil::HOrM(c.shownSeconds, false))
            << c.ms;
    }
    // One millisecond apart, but the added minute brings the second to 3600 seconds, where the
    // text changes.
    EXPECT_NE(MapPointInfoPanelUI::GetZakZakTimerText(3'539'999),
              MapPointInfoPanelUI::GetZakZakTimerText(3'540'000));
}

TEST_F(ChartWidgets, CoordinatesAreTenthsOfACellCutTowardsZeroAndProgressStaysWithinTheWay) {
    // 12.34 times ten is 123.4 and 5.67 times ten is 56.7; both lose their fraction and are not
    // rounded.
    EXPECT_EQ(ShipMapWindowUI::CoordsText(12.34f, 5.67f), "X: 123 Y: 56");
    EXPECT_EQ(ShipMapWindowUI::CoordsText(12.34f, 5.6f), "X: 123 Y: 56");
    EXPECT_EQ(ShipMapWindowUI::CoordsText(0.09f, 49.99f), "X: 0 Y: 499");

    EXPECT_FLOAT_EQ(ShipTravelingProgressUI::Progress({2, 2}, {12, 2}, {7, 2}), 0.5f);
    // Past the destination, 12 cells along a way of 10, the progress stays at 1. A way of no
    // length counts as completed too, so no division by zero may show.
    EXPECT_FLOAT_EQ(ShipTravelingProgressUI::Progress({2, 2}, {12, 2}, {14, 2}), 1);
    EXPECT_FLOAT_EQ(ShipTravelingProgressUI::Progress({2, 2}, {2, 2}, {2, 2}), 1);
}

TEST_F(ChartWidgets, ClosedWaterOfEveryKindHasItsNoticeAndOpenWaterNone) {
    EXPECT_EQ(LandPopupUIBase::Create(MapTileType::Normal), nullptr);
    EXPECT_TRUE(Is<IcyLandPopupUI>(LandPopupUIBase::Create(MapTileType::Ice).Get()));
    EXPECT_TRUE(Is<FoggyLandPopupUI>(LandPopupUIBase::Create(MapTileType::Fog).Get()));
    EXPECT_TRUE(Is<ReefLandPopupUI>(LandPopupUIBase::Create(MapTileType::Reef).Get()));
    EXPECT_TRUE(Is<StormyLandPopupUI>(LandPopupUIBase::Create(MapTileType::Storm).Get()));
    // A value outside the kinds tested above has to fail loudly and not pass for open water, which
    // gives null.
    EXPECT_FAILS_WITH(LandPopupUIBase::Create(static_cast<MapTileType>(7)), "wrong type of MapTile");
}

} // namespace
} // namespace Saltwake::WorldShip
