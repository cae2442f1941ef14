/*
 * Sets the clock of the level yard to morning, noon and night, and then brings rain by day. A
 * picture is taken of each after half a second. Along the way it checks that the global light
 * handed out to effects is the light of the scene's backdrop.
 */
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Light.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Shell/Game/VisualEffects/LightHelpers.h"
#include "World/Game.World/Level/Weather/DayNightCycleComponent.h"
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

using OpenSky = LevelYardTest;

TEST_F(OpenSky, DayNightAndRainAreDrawn) {
    StartYard();
    auto& cycle = Get<DayNightCycleComponent>("Backdrop/Cycle");
    cycle.SetTime(100);
    StepSeconds(0.5f);
    Screenshot("Level/Morning");
    cycle.SetTime(135);
    StepSeconds(0.5f);
    Look("Level/Noon", {4, 3}, 6);

    cycle.SetTime(310);
    StepSeconds(0.5f);
    Look("Level/Night", {4, 3}, 6);
    // Splashes and dust take the colour of the sky's light, so that they do not glare at night.
    const Light* sky = Find("Backdrop/GlobalLight").GetComponent<Light>();
    // Without this stop, two null pointers would pass the next check.
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(Game::GlobalLightMarkerComponent::GlobalLight(), sky);

    // Back to day, or the rain would be drawn at night.
    cycle.SetTime(120);
    auto& weather = Get<WeatherControllerComponent>("Backdrop/Weather");
    weather.ActivateTile(100, /*instantly=*/true);
    StepSeconds(0.5f);
    Look("Level/Rain", {4, 3}, 6);
}

} // namespace
} // namespace Saltwake::World
