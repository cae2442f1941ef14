/*
 * Spawns objects whose components copy their own fields into a sprite's material, then reads the
 * result back from the material the sprite is drawn with. A changed field reaches the material
 * when a frame runs, so the tests set fields, step and then compare; the colour access in the
 * first test takes effect at once and needs no frame. The runtime switch decides whether a driver
 * goes on writing after its start. The last test adds a component that animates a driver's value
 * and turns that switch on and off around the animation.
 */
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/FieldBinding.h"
#include "Shell/Game/VisualEffects/Materials/BlinkValueComponent.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "tests/Shell/Support/ShellTest.h"

#include <array>

#include <fmt/format.h>

namespace Saltwake::Game {
namespace {

class MaterialDrivers : public ShellTest {
protected:
    // Hands the component back without a check, so the scene that a test spawns has to contain a
    // T.
    template <class T>
    static T& Driver(const Ref<SceneObject>& object) {
        return *object->GetComponent<T>();
    }

    // Asks the renderer again on each call. A driver gives its object a material of its own when
    // it starts, so a reference kept from before the first frame could still mean the shared
    // asset.
    static Material& SharedOf(const Ref<SceneObject>& object) {
        return *object->GetComponent<SpriteRenderer>()->SharedMaterial();
    }
};

TEST_F(MaterialDrivers, FadeThroughTheColourOfTheirMaterialOrReadBlackWhereItHasNone) {
    const Ref<SceneObject> tinted = Spawn(R"({"SpriteRenderer": {"Sprite": "VFX/Shapes#Square",
        "Material": {"Shader": "Sprite/Hsv", "_Color": "#ff804080"}}, "LaserTagMaterialComponent": {}})");
    auto& driver = Driver<LaserTagMaterialComponent>(tinted);
    EXPECT_TRUE(driver.HasColor());
    // The alpha goes from hex 80 to 0.25 while red, green and blue stay at ff, 80 and 40.
    driver.SetColor(driver.GetColor().WithAlpha(0.25f));
    EXPECT_EQ(driver.GetColor(), Color::Parse("#ff8040").WithAlpha(0.25f)) << "only the alpha changes";

    const Ref<SceneObject> sky = Spawn(R"({"SpriteRenderer": {"Sprite": "VFX/Shapes#Square",
        "Material": {"Shader": "Sprite/Sky"}}, "LaserTagMaterialComponent": {}})");
    auto& colourless = Driver<LaserTagMaterialComponent>(sky);
    EXPECT_FALSE(colourless.HasColor());
    EXPECT_EQ(colourless.GetColor(), Color::Black());
    // Without a colour in the material the write is dropped: the next read gives black again, not
    // the white just set.
    colourless.SetColor(Color::White());
    EXPECT_EQ(colourless.GetColor(), Color::Black());
}

TEST_F(MaterialDrivers, WriteTheirOwnCopyOnceAtTheStartAndThenOnlyWhileRuntimeIsOn) {
    const std::string_view ghost =
        R"({"SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Material": "Materials/Character"},
        "CharacterLitMaterialComponent": {"fade": 0.5}})";
    // Both objects name the same material asset, so a write to the asset instead of a copy would
    // show on the other one too.
    const Ref<SceneObject> one = Spawn(ghost);
    const Ref<SceneObject> other = Spawn(ghost);
    Step();
    auto& driver = Driver<CharacterLitMaterialComponent>(one);
    EXPECT_NE(&SharedOf(one), &SharedOf(other));
    EXPECT_EQ(SharedOf(one).GetFloat("_Fade"), 0.5f);

    driver.Fade = 0.2f;
    Step();
    EXPECT_EQ(SharedOf(one).GetFloat("_Fade"), 0.5f) << "not every frame";
    driver.SetRuntime(true);
    Step();
    EXPECT_EQ(SharedOf(one).GetFloat("_Fade"), 0.2f);
    EXPECT_EQ(SharedOf(other).GetFloat("_Fade"), 0.5f) << "the other object keeps its own";
    EXPECT_EQ(Assets::Load<Material>("Materials/Character")->GetFloat("_Fade"), 1)
        << "and the asset is untouched";

    // However it is switched, the driver writes exactly while it is on.
    const auto writes = [&](float fade) {
        // Each call passes a value the material does not hold yet, so equality proves a write in
        // this very frame. After 0.4 was written, for instance, a driver that is off leaves 0.4 in
        // place, and the call with 0.5 gives false.
        driver.Fade = fade;
        Step();
        return SharedOf(one).GetFloat("_Fade") == fade;
    };
    driver.SetRuntime(false);
    EXPECT_FALSE(writes(0.3f));
    driver.SetEnabled(false);
    driver.SetRuntime(true);
    driver.SetEnabled(true);
    EXPECT_TRUE(writes(0.4f)) << "switched on while the driver was off";
    driver.SetEnabled(false);
    driver.SetRuntime(false);
    driver.SetEnabled(true);
    EXPECT_FALSE(writes(0.5f)) << "switched off while the driver was off";
    FieldBinding::Find(driver, "runtime").Set(true);
    EXPECT_TRUE(writes(0.6f)) << "by a clip";
    // The switch can also be set through its number form, where 0 turns it off.
    FieldBinding::Find(driver, "runtime").SetNumbers(std::array{0.0f});
    EXPECT_FALSE(writes(0.7f)) << "by a clip";

    const Ref<SceneObject> late = Spawn(ghost);
    Driver<CharacterLitMaterialComponent>(late).SetRuntime(true);
    Driver<CharacterLitMaterialComponent>(late).Fade = 0.1f;
    Step();
    // The start has already applied 0.1, so 0.9 can arrive only by a second write. That fails if
    // starting the driver resets the switch.
    Driver<CharacterLitMaterialComponent>(late).Fade = 0.9f;
    Step();
    EXPECT_EQ(SharedOf(late).GetFloat("_Fade"), 0.9f) << "switched on before it started";
}

TEST_F(MaterialDrivers, ACharacterWithoutEmissionShowsNoEmissionMapAndOneWithItKeepsTheMaterialsOwn) {
    Write("Glow.png", Bitmap(4, 4, Pixel::From(Color::White())).EncodePng());
    // Doubled braces come out of fmt as single ones, and the bool is printed as true or false,
    // which is valid JSON. Both objects name the same map, so the flag alone makes the difference.
    const auto glowing = [&](bool emission) {
        return Spawn(fmt::format(R"({{"SpriteRenderer": {{"Sprite": "VFX/Shapes#Square",
            "Material": {{"Shader": "Sprite/Character", "_EmissionMap": "Glow"}}}},
            "CharacterLitMaterialComponent": {{"emission": {}}}}})",
                                 emission));
    };
    const Ref<SceneObject> plain = glowing(false);
    const Ref<SceneObject> lit = glowing(true);
    Step();
    EXPECT_EQ(SharedOf(plain).GetTexture("_EmissionMap"), nullptr) << "the shader's own black";
    EXPECT_EQ(SharedOf(lit).GetTexture("_EmissionMap"), Assets::Load<Texture>("Glow"));
}

TEST_F(MaterialDrivers, ABlinkFlashesTheValueAndBringsItBackOverItsTimeEachTimeItIsEnabled) {
    // With 1 the blink falls from 100 to 1 and passes 50.5 halfway. With 100 it starts and ends on
    // the same number, so just the runtime flag shows that it ran and finished.
    for (const float value : {1.0f, 100.0f}) {
        SCOPED_TRACE(value);
        const Ref<SceneObject> lamp = Spawn(fmt::format(
            R"({{"SpriteRenderer": {{"Sprite": "VFX/Shapes#Square", "Material": {{"Shader": "Sprite/Hsv"}}}},
                "HSVMaterialComponent": {{"value": {}}}, "BlinkValueComponent": {{"startValue": 100, "time": 0.5}}}})",
            value));
        auto& driver = Driver<HSVMaterialComponent>(lamp);
        auto& blink = *lamp->GetComponent<BlinkValueComponent>();
        for (int round = 0; round < 2; ++round) {
            Step();
            EXPECT_TRUE(driver.Runtime());
            // The frame stepped above counts too: it and this remainder make 0.25 s, half of the
            // blink's 0.5 s.
            StepSeconds(0.25f - FrameTime);
            EXPECT_NEAR(driver.Value(), (100 + value) / 2, 2);
            // The driver writes before the blink moves on, so the material is a frame behind.
            EXPECT_NEAR(SharedOf(lamp).GetFloat("_Value"), (100 + value) / 2, 4);
            StepSeconds(0.25f);
            // Compared exactly, since a blink that ended merely near the value would leave the
            // driver a little off after each round.
            EXPECT_EQ(driver.Value(), value);
            EXPECT_TRUE(driver.Runtime()) << "for one frame more, to apply the last value";
            Step();
            EXPECT_FALSE(driver.Runtime());
            EXPECT_EQ(SharedOf(lamp).GetFloat("_Value"), value);
            // It plays again when it is enabled again.
            blink.SetEnabled(false);
            blink.SetEnabled(true);
        }
    }
}

} // namespace
} // namespace Saltwake::Game
