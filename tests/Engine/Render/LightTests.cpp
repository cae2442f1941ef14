#include "Engine/Render/Light.h"
#include "tests/Engine/Render/RenderTest.h"

#include <algorithm>

namespace Saltwake::Engine {
namespace {

class Lights : public RenderTest {
protected:
    Lights() {
        _wall = Spawn(
            R"({"scale": 8, "SpriteRenderer": {"Sprite": "White", "Color": "#808080", "Layer": "Scenery"}})");
        Spawn(R"({"Light": {"Kind": "Global", "Color": "#004080"}})");
    }

    static constexpr const char* Dusk = "#002040";
    Weak<SceneObject> _wall;
};

TEST_F(Lights, ALampAddsToTheGlobalLightWithinItsRadius) {
    EXPECT_THAT(Seen(0, 0), Shows(Dusk));
    EXPECT_EQ(DrawCalls(), 1);

    const auto lamp = Spawn(
        R"({"position": [1, 1], "Light": {"Color": "#f00", "Intensity": 1.5, "Radius": 2, "InnerRadius": 0.5}})");
    EXPECT_THAT(Seen(1, 1), Shows("#c02040"));
    EXPECT_GT(Seen(2, 1).r, Seen(2.5f, 1).r);
    EXPECT_THAT(Seen(1, -1.3f), Shows(Dusk));

    lamp->SetPosition({20, 0, 0});
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Lights, ReachOnlyLitMaterialsOnTheLayersThatTakeThem) {
    Spawn(R"({"Light": {"Color": "#f00", "Radius": 30, "InnerRadius": 20},
        "+Far": {"position": [-2, 0], "SpriteRenderer": {"Sprite": "White", "Layer": "Background"}},
        "+Flame": {"SpriteRenderer": {"Sprite": "White", "Material": "Materials/Unlit"}},
        "+Label": {"position": [2, 0], "SpriteRenderer": {"Sprite": "White", "Layer": "UI"}}})");
    _wall->Destroy();
    EXPECT_THAT(Seen(-2, 0), Shows("#004080"));
    EXPECT_THAT(Seen(0, 0), Shows("#fff"));
    EXPECT_THAT(Seen(2, 0), Shows("#fff"));
}

TEST_F(Lights, AShapeIsFilledAndFadesAroundItWhicheverWayItIsWound) {
    const auto lamp =
        Spawn(R"({"Light": {"Kind": "Shape", "Color": "#f00", "FalloffSize": 1, "FalloffIntensity": 0,
                                          "Points": [[-2, -1], [2, -1], [2, 1], [-2, 1]]}})");
    for (const float mirror : {1.0f, -1.0f}) {
        lamp->SetLocalScale({mirror, 1, 1});
        EXPECT_THAT(Seen(1.7f, 0.7f), Shows("#802040"));
        EXPECT_NEAR(Seen(0, 1.5f).r, 64, 10);
        EXPECT_NEAR(Seen(2.35f, 1.35f).r, 64, 10);
        EXPECT_THAT(Seen(0, 2.3f), Shows(Dusk));
    }
}

TEST_F(Lights, ACasterShadesWhatIsBehindItFromOneLampOnly) {
    Spawn(
        R"({"position": [-3, 0], "Light": {"Color": "#f00", "Radius": 20, "InnerRadius": 10, "Shadows": 1}})");
    Spawn(
        R"({"position": [3, 0], "Light": {"Color": "#0f0", "Intensity": 0.5, "Radius": 20, "InnerRadius": 10, "Shadows": 1}})");
    const auto caster = Spawn(R"({"ShadowCaster": {}})");
    EXPECT_THAT(Seen(2, 0), Shows("#006040"));
    EXPECT_THAT(Seen(-2, 0), Shows("#802040"));
    EXPECT_THAT(Seen(0, 0), Shows("#806040"));
    EXPECT_THAT(Seen(2, 3), Shows("#806040"));

    caster->SetActive(false);
    EXPECT_THAT(Seen(2, 0), Shows("#806040"));
}

TEST_F(Lights, ASteadyLampGivesItsOwnLightAndAFlickeringOneWaversAboutItInItsOwnHue) {
    const Light& steady =
        *Spawn(R"({"Light": {"Color": "#ff8040", "Intensity": 1.5}})")->GetComponent<Light>();
    const Light& flame =
        *Spawn(R"({"Light": {"Color": "#ff8040", "Intensity": 1.5, "Flicker": 0.4}})")->GetComponent<Light>();
    const Color own = (Color::Parse("#ff8040") * 1.5f).WithAlpha(1);
    float least = 2;
    float most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_EQ(steady.Emission(), own) << frame;
        const Color wavering = flame.Emission();
        const float share = wavering.r / own.r;
        EXPECT_NEAR(wavering.b / own.b, share, 1e-5f) << frame;
        EXPECT_EQ(wavering.a, 1);
        least = std::min(least, share);
        most = std::max(most, share);
    }
    // The waver reaches at most the flicker's share either way, and a second shows a good part of it.
    EXPECT_GE(least, 0.6f - 1e-5f);
    EXPECT_LE(most, 1.4f + 1e-5f);
    EXPECT_GT(most - least, 0.3f);
}

/// Run under the thread sanitizer too: a worker lays the lamps while the main thread draws the rest.
using LightThreads = Lights;

TEST_F(LightThreads, FollowWhatTheyHangFromAsTheRestIsDrawn) {
    // Lamps below moving objects that are drawn themselves, whose placements are worked out as they are, and
    // beside masks, which the main thread places as it draws them while the worker lays the lamps: both tell
    // the object that they hang from.
    std::vector<Ref<SceneObject>> carriers;
    for (int index = 0; index < 6; ++index) {
        carriers.push_back(Spawn(fmt::format(
            R"({{"position": [{}, -3], "SpriteRenderer": {{"Sprite": "White", "Layer": "Scenery"}},
                "+Lamp": {{"position": [0, 1], "Light": {{"Color": "#f00", "Radius": 0.6, "InnerRadius": 0.5}}}},
                "+Mask": {{"position": [0, -0.3], "scale": 0.2, "SpriteMask": "White"}}}})",
            index * 0.5f - 1.5f)));
    }
    for (int frame = 0; frame < 4; ++frame) {
        for (std::size_t index = 0; index < carriers.size(); ++index)
            carriers[index]->SetPosition({static_cast<float>(index) * 0.5f - 1.5f, frame * 0.5f - 1, 0});
        // Each lamp stands a unit above its carrier, and the wall above the lamps lies in the dusk.
        EXPECT_GT(Seen(-1.5f, frame * 0.5f).r, 0x40) << frame;
        EXPECT_THAT(Seen(-1.5f, frame * 0.5f + 0.9f), Shows(Dusk)) << frame;
    }
}

} // namespace
} // namespace Saltwake::Engine
