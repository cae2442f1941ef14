/*
 * Checks the sky over a level: the packed map of rainy cells, the weather that follows the ship's
 * cell on the chart, and the cycle of day and night. The ship's position picks a tile id, here 0
 * for clear and 100 for rain, and the controller fades particles and sound towards it unless told
 * to change at once. The time of day is kept in the preferences between levels, and the override
 * of the tile is static, so the fixtures that use them reset them.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"
#include "World/Game.World/Level/Weather/DayNightCycleComponent.h"
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "tests/Support/Expect.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

class Weather : public LevelYardTest {
protected:
    void TearDown() override { WeatherControllerComponent::OverrideWeatherTile = -1; }

    Traveling& Voyage() const { return GetPlayer().GetChild<Traveling>(BlEntityId::Traveling); }
    WeatherControllerComponent& Controller() const {
        return Get<WeatherControllerComponent>("Backdrop/Weather");
    }
    const WeatherTileSettings& Rain() const { return Controller().TileSettings()[1]; }

    /// A plain sea cell of the chart on which it rains, or does not.
    Vector2Int SeaCell(bool rainy) const {
        // The map must be registered already; the first fitting cell, row by row, is returned.
        const Ref<CurrentRainMap> map = Locator::Resolve<CurrentRainMap>();
        for (int y = 0; y < CurrentRainMap::Size; ++y)
            for (int x = 0; x < CurrentRainMap::Size; ++x)
                if (Voyage().Description().GetValue(x, y) == 0 && map->IsRainyCell(x, y) == rainy)
                    return {x, y};
        throw InvalidOperationError("no such cell");
    }
    /// As the voyage does when the ship enters a cell.
    void SailTo(Vector2Int cell) {
        // Half a cell is added to aim at the middle: cell (3, 7) gives (3.5, 7.5).
        Voyage().SetPosition(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f);
        Voyage().Call(Voyage().Categories().CellChanged, {});
    }
};

TEST_F(Weather, ARainMapIsUnpackedFromRunsOfCountAndValue) {
    std::array<uint8_t, CurrentRainMap::CellCount> cells{};
    const auto unpack = [&](std::string_view runs) {
        CurrentRainMap::Unpack(RawNode(Json::Parse(runs)), cells);
    };

    unpack("[2500, 1]");
    EXPECT_EQ(std::ranges::count(cells, 1), 2500);
    unpack("[10, 0, 5, 1, -3, 1, 0, 1]");
    // Ten zeros and five ones fill cells 0 to 14; the runs of -3 and 0 write nothing, and the ones
    // left by the unpacking above are gone.
    EXPECT_EQ(std::ranges::count(cells, 1), 5);
    EXPECT_EQ(cells[10], 1);
    EXPECT_EQ(cells[14], 1);
    EXPECT_EQ(cells[15], 0);

    EXPECT_FAILS_WITH(unpack("[3]"), "map0.Length % 2 == 1");
    // The first run fits, and the second goes 100 over: 2000 + 600 = 2600.
    EXPECT_FAILS_WITH(unpack("[2000, 0, 600, 1]"), "CurrentRainMap::Build/Runs fill more than 2500 cells");
    EXPECT_EQ(std::ranges::count(cells, 1), 0) << "nothing is kept of a map that failed";
}

TEST_F(Weather, TheSkyFollowsTheShipsCellAndFadesOverThreeSeconds) {
    StartPlayer();
    // Registered before the level starts, because the ship must already be in a rainy cell when
    // the controller picks its first tile.
    Locator::Get(WorldSetup::Container)->Register(New<CurrentRainMap>(GetPlayer()));
    const Vector2Int rainy = SeaCell(true);
    Voyage().SetPosition(static_cast<float>(rainy.x) + 0.5f, static_cast<float>(rainy.y) + 0.5f);
    StartLevel("LevelYard");
    EXPECT_EQ(Controller().CurrentTile(), 100);
    EXPECT_EQ(Rain().ParticlesValue(), 1) << "the first tile shows at once";
    EXPECT_TRUE(Find("Backdrop/Weather/Rain").IsActive());

    SailTo(SeaCell(false));
    EXPECT_EQ(Controller().CurrentTile(), 0);
    EXPECT_FALSE(Locator::Resolve<CurrentRainMap>()->MapWasChanged) << "the same weather map";
    // A fade is counted in steps of maxDeltaStep times the frame time: 1 / 0.33 seconds.
    StepSeconds(1.5f);
    // 1.5 * 0.33 is about half of the fade; after 3.1 s the product is over 1 and the rain is
    // gone.
    EXPECT_NEAR(Rain().ParticlesValue(), 0.5f, 0.03f);
    StepSeconds(1.6f);
    EXPECT_EQ(Rain().ParticlesValue(), 0);
    EXPECT_FALSE(Find("Backdrop/Weather/Rain").IsActive());

    WeatherControllerComponent::OverrideWeatherTile = 100;
    EXPECT_EQ(Controller().GetTileId(), 100) << "the tutorial's tile wins over the chart";
    WeatherControllerComponent::OverrideWeatherTile = -1;
    GEvent::Call(WeatherControllerComponent::BlockingTileChangeWeather, New<Box<std::string>>("100"));
    EXPECT_EQ(Controller().CurrentTile(), 100);
    GEvent::Call(WeatherControllerComponent::BlockingTileChangeWeather, New<Box<std::string>>("squall"));
    EXPECT_EQ(Controller().CurrentTile(), 100) << "a text that is no number is ignored";
    GEvent::Call(WeatherControllerComponent::BlockingTileResetWeather);
    // The reset goes back to the chart, where the ship still lies in a dry cell.
    EXPECT_EQ(Controller().CurrentTile(), 0);

    // A tutorial's storm comes at once.
    GEvent::Call(WeatherControllerComponent::SetWeather,
                 New<WeatherControllerComponent::SetWeatherArgs>(std::pair{100, true}));
    EXPECT_EQ(Rain().ParticlesValue(), 1);
}

TEST_F(Weather, TheRainsSoundFadesOutBeforeTheNextBeginsAndThatFadesIn) {
    StartYard();
    AudioSource& ambience = Deref(Find("Backdrop/Weather/WEATHER-AMBIENT").GetComponent<AudioSource>());
    EXPECT_FALSE(ambience.Clip()) << "a clear sky is silent";
    EXPECT_EQ(ambience.Group(),
              AssetManager::GetAsset<AudioMixer>(AudioMixerGroups::MixerAddress)->Group("Ambience"))
        << "a window hushes the rain with the rest of the place";
    Controller().ActivateTile(100, /*instantly=*/true);
    EXPECT_EQ(ambience.Clip(), Rain().AmbientClip);
    EXPECT_EQ(ambience.Volume(), 1);

    Controller().ActivateTile(0, /*instantly=*/false);
    StepSeconds(1.5f);
    EXPECT_EQ(ambience.Clip(), Rain().AmbientClip);
    EXPECT_NEAR(ambience.Volume(), 0.5f, 0.03f);
    StepSeconds(1.5f);
    // The clip is taken away near the end of the fade, while a little of the volume may be left;
    // the next sound rises from that.
    EXPECT_FALSE(ambience.Clip());
    EXPECT_LT(ambience.Volume(), 0.1f);

    Controller().ActivateTile(100, /*instantly=*/false);
    Step();
    EXPECT_EQ(ambience.Clip(), Rain().AmbientClip);
    EXPECT_TRUE(ambience.IsPlaying());
    StepSeconds(1);
    // A second adds 0.33, so a start from zero would miss 0.42 by more than is allowed.
    EXPECT_NEAR(ambience.Volume(), 0.42f, 0.05f) << "rising from where the last one stopped";
}

TEST_F(Weather, LightningFlashesWhileItRains) {
    StartYard();
    Controller().ActivateTile(100, /*instantly=*/true);
    bool flashed = false;
    // The next flash comes 6 to 12 steps of 0.33 per second later.
    for (float now = 0; now < 40 && !flashed; now += FrameTime) {
        // Twelve steps take about 36 seconds, so a flash falls within the 40.
        Step();
        flashed = Controller().AdditionGlobalIntensity > 0;
    }
    EXPECT_TRUE(flashed);
}

class DayAndNight : public LevelYardTest {
protected:
    // The time of day is saved there, and a value left by another test would set the clock. The
    // yard is not started here, so that a test can store its own time first.
    void SetUp() override { Preferences::DeleteAll(); }
    DayNightCycleComponent& Cycle() const { return Get<DayNightCycleComponent>("Backdrop/Cycle"); }
    SceneObject& Sun() const { return Find("Backdrop/Cycle/Sun"); }
    bool Shows(std::string_view sprite) const {
        return Sun().GetComponent<SpriteRenderer>()->GetSprite() ==
               Assets::Load<SpriteAtlas>("Level/Level")->Find(sprite);
    }
};

TEST_F(DayAndNight, ThreeQuartersOfTheCycleAreDayAndTheSunCrossesTheSky) {
    StartYard();
    const Vector3 center = Find("Backdrop/Cycle").Position();
    // Day fills 0 to 270 of the 360, so 135 is its middle, with the sun at its highest; 315 is the
    // middle of the night, with the moon in the same place.
    const std::tuple<float, bool, Vector2> table[] = {
        {2, true, {-9, 0}}, {135, true, {0, 5.5f}}, {268, true, {9, 0}}, {315, false, {0, 5.5f}}};
    for (const auto& [time, day, sun] : table) {
        // Set one frame early, as the step moves the clock on by a frame.
        Cycle().SetTime(time - FrameTime);
        Step();
        EXPECT_EQ(Cycle().IsDay(), day) << time;
        EXPECT_NEAR(Sun().Position().x - center.x, sun.x, 0.25f) << time;
        EXPECT_NEAR(Sun().Position().y - center.y, sun.y, 0.25f) << time;
        EXPECT_TRUE(Shows(day ? "SunDisc" : "MoonDisc")) << time;
    }
    // Half a frame short of 360, so that the step crosses it.
    Cycle().SetTime(360 - FrameTime / 2);
    Step();
    EXPECT_LT(Cycle().Time(), 1) << "the day begins again";
}

TEST_F(DayAndNight, TheTimeOfDayLastsFromOneLevelToTheNext) {
    // Both keys are stored with different values, so the time read tells which was used; the
    // winner is deleted and so counts once.
    Preferences::SetFloat("OGlobalTime", 300);
    Preferences::SetFloat("GlobalTime", 50);
    StartYard();
    EXPECT_NEAR(Cycle().Time(), 300, 0.1f) << "the tutorial's time wins";
    EXPECT_FALSE(Preferences::HasKey("OGlobalTime"));
    EXPECT_TRUE(Shows("MoonDisc")) << "a night start shows the moon that the scene was made with";

    StepSeconds(1);
    LeaveLevel();
    // 300 plus the one second; had the 50 been used, it would be 51.
    EXPECT_NEAR(Preferences::GetFloat("GlobalTime"), 301, 0.1f);
    StartLevel("LevelYard");
    EXPECT_NEAR(Cycle().Time(), 301, 0.1f);
}

TEST_F(DayAndNight, ADoorDimsTheLightAndRestoresItExactly) {
    StartYard();
    Cycle().ChangeAdditionalIntensity(0.25f, 0.3f);
    StepSeconds(0.15f);
    EXPECT_GT(Cycle().GlobalIntensityFactor, 0.25f);
    EXPECT_LT(Cycle().GlobalIntensityFactor, 1);
    StepSeconds(0.2f);
    // Exact, not near: the change must end on its target, or the light would drift a little with
    // each door.
    EXPECT_EQ(Cycle().GlobalIntensityFactor, 0.25f);
    Cycle().ChangeAdditionalIntensity(1, 0.3f);
    StepSeconds(0.35f);
    EXPECT_EQ(Cycle().GlobalIntensityFactor, 1);
}

} // namespace
} // namespace Saltwake::World
