/*
 * Runs a table of visual effects through the same checks: each must change the picture where it
 * acts, leave a distant area alone where one is given, and cost no drawing while off or idle. An
 * entry holds a scene and functions that switch the effect on, quiet it or remove it, and the
 * fixture spawns a fresh scene for every picture or count. Shared render features and static
 * colours outlive such a scene, so they are reset before each one and when the fixture ends.
 * Separate tests look closer at the outline's texture and at how long a ripple lasts.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "Shell/Game/VisualEffects/Materials/BlinkValueComponent.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RenderFeatures.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"
#include "Shell/Game/VisualEffects/RenderFeatures/SequencesRendererFeature.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeMaskComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"
#include "tests/Shell/VisualEffects/ScreenEffectTest.h"

#include <fmt/format.h>

namespace Saltwake::Game {
namespace {

/// A rectangle of the world, which the main camera shows from -7.1 to 7.1 across and -4 to 4 upwards.
struct Area {
    Vector2 min, max;
};

using State = std::function<void(SceneObject& root)>;

/// An effect in a small scene: the scene, how the effect is switched on, the ways in which it is off or
/// idle (the first is shown beside it), and what is left of the scene without the effect at all.
struct EffectCase {
    // The cases name these fields in designated initializers, which must follow the order of
    // declaration, so a new field has to go where the cases can still list it in order.
    std::string_view Name;
    std::string Scene;
    State On;
    // Must not be empty, since the picture test takes the first entry. The draw-call test goes
    // through every entry.
    std::vector<State> Quiet;
    // Removes what belongs to the scene itself. The installed render passes are taken out
    // separately when the draw calls are counted, so an effect that lives only in such a pass has
    // nothing to do here.
    State Strip;
    /// Where it shows, and where it must leave the picture alone.
    Area Acts;
    std::optional<Area> Untouched;
    /// It draws in passes or cameras of its own while it is on.
    bool HasPasses = false;
    /// How long after the state it is shot.
    float Settle = 0.25f;
};

// Finds a component by the path of its object below the root. The plus sign that marks a child in
// the scene text is not part of its name, as in "Canvas/Card/Figure".
template <class T>
T& The(SceneObject& root, std::string_view path) {
    return *Deref(root.Find(path)).GetComponent<T>();
}

class ScreenEffects : public ScreenEffectTest {
protected:
    ScreenEffects() {
        // The outline tests count on these 192 texels to a side and on every one of them being
        // opaque.
        Bitmap block(192, 192, Pixel::From(Color::White()));
        Write("Effects/Block.png", block.EncodePng());
        // Recolouring acts on a sprite's texture rather than on its tint.
        Bitmap cloth(128, 96);
        // Stripes of 16 texels: columns 0 to 15 are red, 16 to 31 cream, and so on for eight
        // stripes. Their edges also make a bend or shift of the cloth visible.
        for (int y = 0; y < cloth.Height(); ++y) {
            for (int x = 0; x < cloth.Width(); ++x)
                cloth.At(x, y) = Pixel::From(Color::Parse(x / 16 % 2 ? "#e8dcc0" : "#c8482c"));
        }
        Write("Effects/Cloth.png", cloth.EncodePng());
        Write("Effects/Figure.template.json", R"({
            "+Legs": {"position": [0, 0.6], "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [0.8, 1.2], "Color": "#2f3b5c"}},
            "+Coat": {"position": [0, 1.7], "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [1.2, 1.2], "Color": "#c8452f"}},
            "+Head": {"position": [0, 2.6], "SpriteRenderer": {"Sprite": "VFX/Shapes#Glow", "Size": [0.8, 0.8], "Color": "#f0c8a0"}}})");
        // The Preview case refers to this template by name in its characterPrefab field.
        Preload("Effects/Figure");
    }

    // Runs before the base class takes its camera away, and keeps a ripple, a shaft colour or a
    // disabled feature from reaching the next test.
    ~ScreenEffects() override { QuietFeatures(); }

    /// As the game leaves them between comics and ripples.
    static void QuietFeatures() {
        const RenderFeatureSet& features = InstalledRenderFeatures();
        features.Sequences->Enabled = true;
        features.Ripple->Enabled = true;
        // A ripple of zero strength ends one that is still running.
        features.Ripple->Ripple(0, 0, 0, 0);
        SequenceMainComponent::SetShaftsColor({});
    }

    void StartRipple() {
        // The effect takes its centre in pixels of the screen. With 22.5 pixels to a unit, x =
        // -3.5 lies 78.75 pixels left of the middle, at 81.25, and y = 0 at 90.
        const Vector3 center = _camera->WorldToScreen({-3.5f, 0, 0});
        RippleEffect::Start(center.x, center.y, 30, 0.8f);
    }

    // Turns world corners into fractions of the screen for the base class's version, which this
    // one hides and which therefore has to be called by its full name. A height of 2, for example,
    // becomes (2 + 4) / 8 = 0.75.
    float ShareThatDiffers(const Bitmap& one, const Bitmap& other, Area area) const {
        const Vector3 min = _camera->WorldToViewport({area.min, 0});
        const Vector3 max = _camera->WorldToViewport({area.max, 0});
        return ScreenEffectTest::ShareThatDiffers(one, other, {min.x, min.y, max.x, max.y});
    }

    /// Makes the scene, puts it into the state, and gives the picture a moment later.
    Bitmap Shoot(const EffectCase& effect, const State& state, std::string_view suffix) {
        QuietFeatures();
        const Ref<SceneObject> root = Spawn(effect.Scene);
        // The state is applied before the first frame runs. A material driver with runtime off
        // writes its fields once, when it starts, so a fade set to 1 after that would never reach
        // the material.
        state(*root);
        StepSeconds(effect.Settle);
        Bitmap picture = Screenshot(fmt::format("{}_{}", effect.Name, suffix));
        root->Destroy();
        // Gives the destroyed scene time to go, so that nothing of it appears in the next picture.
        Step(2);
        return picture;
    }

    /// The draw calls of a frame in the state, and then those of the frame with the effect taken out.
    std::pair<int, int> Costs(const EffectCase& effect, const State& state, float settle) {
        QuietFeatures();
        const Ref<SceneObject> root = Spawn(effect.Scene);
        state(*root);
        StepSeconds(settle);
        // Counted first, with the passes still installed, because the next line changes the scene
        // for good. An effect that is idle must add nothing even though its pass is present.
        const int withIt = DrawCalls();
        effect.Strip(*root);
        Step(2);
        // The same scene is drawn a second time with both the effect's own objects and the render
        // passes gone, so the difference between the two counts is what the effect costs.
        const int without = DrawCallsWithoutRenderFeatures();
        root->Destroy();
        Step(2);
        return {withIt, without};
    }

    // Some of the functions capture the fixture, so the cases must not be kept longer than the
    // test that asked for them.
    std::vector<EffectCase> Cases() {
        const auto nothing = [](SceneObject&) {};
        std::string stripes;
        // Seven bars stand 0.8 apart from -6.5 to -1.7, on both sides of the ripple's centre at
        // -3.5. The sand behind them is a single colour, on which a shifted pixel would look like
        // its neighbour. Each piece ends in a comma because the sand follows as the last entry.
        for (int bar = 0; bar < 7; ++bar) {
            stripes += fmt::format(
                R"("+Bar#{0}": {{"position": [{1}, 0], "SpriteRenderer": {{"Sprite": "VFX/Shapes#Square",
                "Size": [0.35, 7], "Color": "#e8d8b0", "Order": 1}}}},)",
                bar, -6.5f + 0.8f * static_cast<float>(bar));
        }
        return {
            {.Name = "VolumeLight",
             .Scene =
                 R"({"+Sky": {"SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [16, 9], "Color": "#2a3a66", "Layer": "Sky"}},
                "+Sun": {"position": [0, 1.5],
                  "SpriteRenderer": {"Sprite": "VFX/Shapes#Glow", "Size": [2, 2], "Color": "#fff0c0", "Layer": "Sky", "Order": 1},
                  "VolumeMaskComponent": {"sunShaftsShader": "Shaders/Custom/VolumeLight", "lightMaskCamera": "MaskCamera",
                                          "radialBlurRadius": 0.6, "radialBlurStrength": 2},
                  "+Mask": {"layer": "RenderSunMask", "SpriteRenderer": {"Sprite": "VFX/Shapes#Glow", "Size": [2.4, 2.4]}},
                  "+MaskCamera": {"position": [0, 0, -10], "Camera": {"Size": 4, "Layers": ["RenderSunMask"], "Background": "#000000", "UsesLights": false, "Depth": -10}}},
                "+Mast": {"position": [0.6, 0.5], "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [0.3, 6], "Color": "#141c30", "Order": 5}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) { The<VolumeMaskComponent>(root, "Sun").SetEnabled(false); }},
             .Strip =
                 [](SceneObject& root) {
                     // The mask camera draws by itself and has to go along with the component. The
                     // quiet state disables the component alone and leaves the camera's object in
                     // place, so equal counts mean that disabling also stops that camera.
                     The<VolumeMaskComponent>(root, "Sun").Destroy();
                     root.Find("Sun/MaskCamera")->Destroy();
                 },
             .Acts = {{-2, 0}, {2, 3}},
             .Untouched = Area{{-7, -4}, {-5, -2.5f}},
             .HasPasses = true},
            {.Name = "LightShafts",
             .Scene =
                 R"({"+Night": {"SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [16, 9], "Color": "#1a2036"}},
                "+Lamp": {"position": [0, 1.2], "SpriteRenderer": {"Sprite": "VFX/Shapes#Glow", "Size": [2.2, 2.2], "Color": "#ffffff", "Order": 1}},
                "+Cliff": {"position": [-3, -3], "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [6, 3], "Color": "#304a40", "Order": 2}}})",
             .On = [](SceneObject&) { SequenceMainComponent::SetShaftsColor({1, 0.85f, 0.55f}); },
             .Quiet = {nothing,
                       [](SceneObject&) {
                           // The colour is set but the pass is off, the opposite of the first
                           // quiet state, where the pass is on and the colour is empty. Either one
                           // has to be enough to draw nothing.
                           SequenceMainComponent::SetShaftsColor({1, 0.85f, 0.55f});
                           InstalledRenderFeatures().Sequences->Enabled = false;
                       }},
             .Strip = nothing,
             .Acts = {{-3, -1}, {3, 3.5f}},
             .HasPasses = true},
            {.Name = "Ripple",
             .Scene =
                 "{" + stripes +
                 R"("+Sand": {"SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [16, 9], "Color": "#3c5a78"}}})",
             .On = [this](SceneObject&) { StartRipple(); },
             .Quiet = {nothing,
                       [this](SceneObject&) {
                           StartRipple();
                           // A ripple with these settings is drawn for 57 frames, so 60 let it run
                           // out by itself.
                           Step(60);
                       },
                       [this](SceneObject&) {
                           StartRipple();
                           // Here the ripple has been started and would still be running, and only
                           // the switch on its feature holds it back.
                           InstalledRenderFeatures().Ripple->Enabled = false;
                       }},
             .Strip = nothing,
             .Acts = {{-5.5f, -2}, {-1.5f, 2}},
             .Untouched = Area{{5.5f, -4}, {7, 4}},
             .HasPasses = true,
             .Settle = 0},
            {.Name = "Reflection",
             .Scene = R"({"+Water": {"position": [0, -2.5], "layer": "Water",
                  "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [16, 3], "Layer": "Water", "Order": 10, "Material": {"Shader": "Sprite/Water"}},
                  "WaterReflection": {"spriteRenderer": ".", "waterCamera": "Eye", "pixelsPerUnit": 16},
                  "+Eye": {"Camera": {"Size": 1.5, "Depth": -5, "HiddenLayers": ["Water", "UI"], "Background": "#00000000"}}},
                "+Buoy": {"position": [-2, 0], "SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [1.2, 2.4], "Color": "#e04a24"}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) { root.Find("Water/Eye")->SetActive(false); }},
             .Strip =
                 [](SceneObject& root) {
                     // The water reaches from -4 up to -1 and the buoy stands above it between x =
                     // -2.6 and -1.4. The area that must change lies just under the waterline
                     // there, while the untouched one is water with nothing above it to reflect.
                     // The camera hides the Water layer, so the surface does not appear in its own
                     // reflection.
                     The<WaterReflection>(root, "Water").Destroy();
                     root.Find("Water/Eye")->Destroy();
                 },
             .Acts = {{-2.8f, -1.9f}, {-1.2f, -1.1f}},
             .Untouched = Area{{3, -3.5f}, {6, -1.2f}},
             .HasPasses = true},
            {.Name = "Hue",
             .Scene =
                 R"({"+Awning": {"scale": 2, "SpriteRenderer": {"Sprite": "Effects/Cloth", "Material": {"Shader": "Sprite/Hsv"}},
                "HSVMaterialComponent": {"HUE": 150}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) { The<HSVMaterialComponent>(root, "Awning").Hue = 0; }},
             .Strip = [](SceneObject& root) { The<HSVMaterialComponent>(root, "Awning").Destroy(); },
             .Acts = {{-1.5f, -1}, {1.5f, 1}},
             .Untouched = Area{{3, -3}, {6, 3}}},
            {.Name = "Wind",
             .Scene =
                 R"({"+Sail": {"position": [0, -1.5], "scale": [1.75, 2.667], "SpriteRenderer": {"Sprite": "Effects/Cloth", "Material": {"Shader": "Sprite/Wind"}},
                "VertexWindMaterialComponent": {"windDirection": [1, 0.3], "windStrength": 1.2, "windScale": 10, "verticalMask": 1}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) {
                 // The wind shader remains in use, and without strength it has to leave the sail
                 // undrawn by any bend, at the same cost as with no driver.
                 The<VertexWindMaterialComponent>(root, "Sail").WindStrength = 0;
             }},
             .Strip = [](SceneObject& root) { The<VertexWindMaterialComponent>(root, "Sail").Destroy(); },
             .Acts = {{-2.5f, -1}, {2.5f, 1.2f}},
             .Untouched = Area{{4, -4}, {7, 4}}},
            {.Name = "Dissolve",
             .Scene =
                 R"({"+Ghost": {"scale": [1.5, 2.667], "SpriteRenderer": {"Sprite": "Effects/Cloth", "Material": "Materials/Character"},
                "CharacterLitMaterialComponent": {"fade": 0.45}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) { The<CharacterLitMaterialComponent>(root, "Ghost").Fade = 1; }},
             .Strip = [](SceneObject& root) { The<CharacterLitMaterialComponent>(root, "Ghost").Destroy(); },
             .Acts = {{-1.5f, -2}, {1.5f, 2}},
             .Untouched = Area{{3, -3}, {6, 3}}},
            {.Name = "Blink",
             .Scene =
                 R"({"+Lantern": {"scale": [1.5, 2], "SpriteRenderer": {"Sprite": "Effects/Cloth", "Color": "#a0a0a0", "Material": {"Shader": "Sprite/Hsv"}},
                "HSVMaterialComponent": {}, "BlinkValueComponent": {"startValue": 3, "time": 0.5}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) { The<BlinkValueComponent>(root, "Lantern").SetEnabled(false); },
                       [this](SceneObject&) { StepSeconds(0.6f); }},
             .Strip =
                 [](SceneObject& root) {
                     // Both components go, as the blink works by changing the driver's value.
                     The<BlinkValueComponent>(root, "Lantern").Destroy();
                     The<HSVMaterialComponent>(root, "Lantern").Destroy();
                 },
             .Acts = {{-1.5f, -1.5f}, {1.5f, 1.5f}},
             .Untouched = Area{{3, -3}, {6, 3}}},
            {.Name = "Outline",
             .Scene = R"({"+Crate": {"SpriteRenderer": {"Sprite": "Effects/Block", "Color": "#8a5a30"},
                "GaussianStrokeComponent": {"blurColor": "#ffd040", "blurPower": 8, "pivot": [0.5, 0.5]}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) {
                 // The crate itself stays visible, so the area to compare lies in a narrow strip
                 // to its right where the outline shows.
                 The<GaussianStrokeComponent>(root, "Crate").SetEnabled(false);
             }},
             .Strip = [](SceneObject& root) { The<GaussianStrokeComponent>(root, "Crate").Destroy(); },
             .Acts = {{1.55f, -1}, {2, 1}},
             .Untouched = Area{{3.5f, -3}, {6.5f, 3}},
             .HasPasses = true},
            {.Name = "Preview",
             .Scene = R"({"+Canvas": {"use": "UI/Kit#Canvas", "Canvas": 10,
                "+Card": {"Rect": "center 400x560",
                  "+Figure": {"Rect": "fill", "RawImage": {"Color": "white"}, "CharacterUiAnimation": {"characterPrefab": "Effects/Figure", "texturePixelsMarginY": 4}}}}})",
             .On = nothing,
             .Quiet = {[](SceneObject& root) {
                 // The image and its card remain in both pictures, so the difference in the middle
                 // of the card comes from the figure.
                 The<CharacterUiAnimation>(root, "Canvas/Card/Figure").SetEnabled(false);
             }},
             .Strip =
                 [](SceneObject& root) { The<CharacterUiAnimation>(root, "Canvas/Card/Figure").Destroy(); },
             .Acts = {{-0.4f, -1}, {0.4f, 1}},
             .Untouched = Area{{3.5f, -3}, {6.5f, 3}},
             .HasPasses = true},
        };
    }
};

TEST_F(ScreenEffects, EachShowsWhereItActsAndOnlyThereAndIsGoneWhenSwitchedOff) {
    for (const EffectCase& effect : Cases()) {
        SCOPED_TRACE(effect.Name);
        const Bitmap on = Shoot(effect, effect.On, "On");
        // The first quiet state is enough for the picture; the others are covered by their draw
        // calls.
        const Bitmap off = Shoot(effect, effect.Quiet.front(), "Off");
        // More than a tenth of the area has to change clearly. Outside, not a single pixel may,
        // which is why the untouched areas keep their distance from the effect.
        EXPECT_GT(ShareThatDiffers(on, off, effect.Acts), 0.1f);
        if (effect.Untouched) EXPECT_EQ(ShareThatDiffers(on, off, *effect.Untouched), 0);
    }
}

TEST_F(ScreenEffects, AnEffectThatIsOffOrIdleCostsNoDrawingOfItsOwn) {
    for (const EffectCase& effect : Cases()) {
        for (size_t index = 0; index < effect.Quiet.size(); ++index) {
            SCOPED_TRACE(fmt::format("{}, quiet state {}", effect.Name, index));
            // Every quiet state gets 0.25 s whatever the case's own settling time is, so that work
            // done just after a start or a switch is not counted.
            const auto [quiet, without] = Costs(effect, effect.Quiet[index], 0.25f);
            EXPECT_EQ(quiet, without);
        }
        // And the count sees it when it is on.
        const auto [on, without] = Costs(effect, effect.On, 0.1f);
        // Effects that merely change a material draw the same sprite with or without their driver,
        // so a higher count is expected just of those with passes or cameras of their own.
        if (effect.HasPasses) EXPECT_GT(on, without) << effect.Name;
    }
}

using Outlines = ScreenEffects;

TEST_F(Outlines, RefuseAFrameThatReachesTheFarEdgeOfTheirTextureWhichLeavesRoomForTheBlur) {
    // The block is 192 texels wide and the texture 256, so with the pivot at 0.625 its frame ends exactly at
    // the right edge.
    const struct {
        float pivotX;
        // The pivot falls on texel 0.625 * 256 = 160, and half a block further is 160 + 96 = 256,
        // which is refused. 0.62109375 gives 159 + 96 = 255 and leaves one texel free, which is
        // enough.
        bool isDrawn;
    } cases[] = {{0.625f, false}, {0.62109375f, true}};
    for (const auto& [pivotX, isDrawn] : cases) {
        SCOPED_TRACE(pivotX);
        // Begins before the crate exists and anew for each case, so it catches a warning from the
        // first frame on and none from the case before.
        LogCapture log;
        const Ref<SceneObject> crate = Spawn(fmt::format(
            R"({{"SpriteRenderer": "Effects/Block", "GaussianStrokeComponent": {{"sizeX": 128, "sizeY": 128, "pivot": [{}, 0.5]}}}})",
            pivotX));
        Step(3);
        // The child that carries the outline exists either way; a refused frame shows in its
        // missing sprite.
        EXPECT_EQ(crate->Find("_Gaussian")->GetComponent<SpriteRenderer>()->GetSprite() != nullptr, isDrawn);
        const std::vector<std::string> warnings = log.TakeWarnings();
        if (isDrawn) {
            EXPECT_THAT(warnings, testing::IsEmpty());
        } else {
            // Once: the frame counts as tried until it changes.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], testing::HasSubstr("out of bounds , width:256, height:"));
        }
        crate->Destroy();
        Step();
    }
}

TEST_F(Outlines, HoldOnlyTheFrameCopiedLast) {
    Write("Effects/Chip.png", Bitmap(16, 8, Pixel::From(Color::White())).EncodePng());
    const Ref<SceneObject> crate = Spawn(
        R"({"SpriteRenderer": "Effects/Block", "GaussianStrokeComponent": {"sizeX": 128, "sizeY": 128, "pivot": [0.5, 0.5]}})");
    // Counts the texels that are not fully transparent, after a few frames in which a new sprite
    // can be copied. The outline's sprite is fetched again on each call instead of being kept
    // across a change.
    const auto heldTexels = [&] {
        Step(3);
        const Ref<Sprite> outline = crate->Find("_Gaussian")->GetComponent<SpriteRenderer>()->GetSprite();
        const Bitmap texels = outline->GetTexture().Read();
        int held = 0;
        for (int y = 0; y < texels.Height(); ++y) {
            for (int x = 0; x < texels.Width(); ++x) held += texels.At(x, y).a > 0 ? 1 : 0;
        }
        return held;
    };
    EXPECT_EQ(heldTexels(), 192 * 192);
    crate->GetComponent<SpriteRenderer>()->SetSprite(Assets::Load<Sprite>("Effects/Chip"));
    // The chip covers 128 texels where the block covered 36864, so whatever was not cleared around
    // it would raise the count.
    EXPECT_EQ(heldTexels(), 16 * 8) << "nothing of the larger frame before it is left";
    crate->GetComponent<SpriteRenderer>()->SetSprite(Assets::Load<Sprite>("Effects/Block"));
    // Going back to the larger frame shows that the small one did not limit the area that is
    // copied.
    EXPECT_EQ(heldTexels(), 192 * 192);
}

using Ripples = ScreenEffectTest;

TEST_F(Ripples, FadeOverFiftySevenFramesFromTheGameplayCallAndStartAgainWhenCalledAgain) {
    Spawn(R"({"SpriteRenderer": {"Sprite": "VFX/Shapes#Square", "Size": [16, 9], "Color": "#3c5a78"}})");
    Step();
    // The cost of a frame without a ripple, against which each later frame is compared. It has to
    // be read before the first start.
    const int plain = Graphics::Instance().Statistics().DrawCalls;
    // Counts frames until one costs no more than the plain picture. That frame is not included, so
    // 57 means that the 58th is plain again, and a result equal to the limit means that the ripple
    // never stopped within it.
    const auto framesDrawn = [&](int most) {
        int frames = 0;
        for (; frames < most; ++frames) {
            Step();
            if (Graphics::Instance().Statistics().DrawCalls == plain) break;
        }
        return frames;
    };
    RippleEffect::Start(160, 90, 30, 0.8f);
    EXPECT_EQ(framesDrawn(100), 57);
    EXPECT_EQ(framesDrawn(10), 0) << "and it is idle";

    RippleEffect::Start(160, 90, 30, 0.8f);
    Step(30);
    RippleEffect::Start(60, 40, 30, 0.8f);
    // Thirty frames of the first ripple are gone, so 27 would be left if the second call did not
    // begin the count again.
    EXPECT_EQ(framesDrawn(100), 57);

    RippleEffect::Start(160, 90, 2, 1);
    EXPECT_EQ(framesDrawn(300), 300) << "without friction it goes on";
    // This ripple would run on into the next test, and the plain fixture used here does not reset
    // the features when it ends.
    InstalledRenderFeatures().Ripple->Ripple(0, 0, 0, 0);
}

} // namespace
} // namespace Saltwake::Game
