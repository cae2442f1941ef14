/*
 * Builds a small comic strip scene from JSON, moves its content the way a drag would, and checks
 * panels, particle groups, light shafts and background after simulated time. The fixture spawns a
 * fresh strip for each test and runs one step, so every test starts with the panels at x = 0
 * already in view. A drag only writes a UI position; a step has to follow before any effect can be
 * read. Expected values rest on the markup's positions 0, 10 and 20, so moving a panel there means
 * reworking the numbers here.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/UI/UIRect.h"
#include "Shell/Game/Sequences/SequenceCompanions.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

/// A strip whose panels stand at x = 0 (a picture sliding up, with a caption that follows it) and x = 20,
/// with a background that turns red and green around x = 10. The reader's drag is the content's position.
/// The near panels ask for the particle group 0 (and the first for a group 2 that the strip lacks), the far
/// one for group 1.
constexpr std::string_view Strip = R"({
  "+Comic": {"SequenceMainComponent": {"canvasScaler": "ComicCanvas", "content": "Content", "cam": "ComicCamera", "backScreen": "Back", "particleSystemRoot": "Particles"},
    "+First": {"scale": [3, 4], "SpriteRenderer": "VFX/Shapes#Square", "SequenceImageComponent": {"up": true, "shaftsColor": "#ffcc80", "ps2": true}},
    "+Caption": {"position": [0, -1.5], "scale": [3, 1], "SpriteRenderer": "VFX/Shapes#Square", "SequenceImageComponent": {"master": "First"}},
    "+Far": {"position": [20, 0], "scale": [3, 4], "SpriteRenderer": "VFX/Shapes#Square", "SequenceImageComponent": {"ps0": false, "ps1": true}},
    "+Dusk": {"position": [10, 0], "SequenceBackScreenColorComponent": {"color": "#ff0000", "color1": "#00ff00"}},
    "+Back": {"SpriteRenderer": "VFX/Shapes#Square", "SequenceBackScreenComponent": {"color": "#000000", "color1": "#000000"}}},
  "+Particles": {
    "+0": {"ParticleEmitter": {"Sprites": ["VFX/Shapes#Glow"], "Rate": 8, "Lifetime": [2, 3]}},
    "+1": {"ParticleEmitter": {"Sprites": ["VFX/Shapes#Glow"], "Rate": 8, "Lifetime": [2, 3]}}},
  "+ComicCamera": {"Camera": {"Size": 5.625, "Depth": 50}},
  "+ComicCanvas": {"use": "UI/Kit#Canvas", "Canvas": 2000,
    "+Content": {"Rect": "left 1280x200 pivot 0,0.5"},
    "+_CloseButton": {"Rect": "bottom-right 96 inset 24", "Image": {"Style": "Circle"},
      "+_Image": {"Rect": "fill", "Image": {"Style": "Ring", "Fill": 0}}}}
})";

class ComicPlayer : public ShellTest {
protected:
    ComicPlayer() {
        // The flag is static and goes on before the spawn, so the strip's components find it set
        // from the start.
        SequenceMainComponent::SetInGame(true);
        _root = Spawn(Strip);
        Step();
    }

    ~ComicPlayer() override { _root->Destroy(); }

    // Reaches only direct children of Comic that carry a SequenceImageComponent. Dusk and Back
    // have other components, so the background tests look up Comic/Back themselves.
    SequenceImageComponent& Panel(std::string_view name) const {
        return *Deref(_root->Find("Comic/" + std::string(name))).GetComponent<SequenceImageComponent>();
    }

    /// Drags the strip so that the player stands at x.
    void DragTo(float x) const {
        UIRect& content = UIRect::Of(Deref(_root->Find("ComicCanvas/Content")));
        // One world unit is 100 canvas units, and the content moves against the reading direction:
        // DragTo(-20) sets x to -2000, which brings the panel at x = 20 into view. The height is
        // kept.
        content.SetAnchoredPosition({x * 100, content.AnchoredPosition().y});
    }

    /// Half the width of the band in which panels show.
    static float Border() { return 7 * Screen::Size().x / Screen::Size().y / 1.77f; }

    // Parent of the comic, particles, camera and canvas; the paths passed to Find start below it.
    Ref<SceneObject> _root;
};

TEST_F(ComicPlayer, ShowsThePanelsInItsBandAndACaptionOnlyOnceItsPictureIsHalfIn) {
    EXPECT_TRUE(Panel("First").IsShowed());
    EXPECT_FALSE(Panel("Far").IsShowed());
    EXPECT_FALSE(Panel("Caption").IsShowed());
    // The caption stands at x = 0 too, so only its master can hold it back. The picture must pass
    // half between 0.15 and 0.25 seconds after the first step.
    StepSeconds(0.15f);
    EXPECT_FALSE(Panel("Caption").IsShowed());
    StepSeconds(0.1f);
    EXPECT_TRUE(Panel("Caption").IsShowed());

    DragTo(-20);
    Step();
    EXPECT_TRUE(Panel("Far").IsShowed());
    EXPECT_FALSE(Panel("First").IsShowed());
    EXPECT_TRUE(Panel("Caption").IsShowed()) << "it hides only once its picture has faded to half";
    StepSeconds(0.25f);
    EXPECT_FALSE(Panel("Caption").IsShowed());
    StepSeconds(0.5f);
    EXPECT_FALSE(Panel("First").GetSceneObject().IsActive()) << "faded out";
}

TEST_F(ComicPlayer, PlaysTheParticleGroupsThatItsShownPanelsAskForAndStopsTheRest) {
    const auto group = [this](std::string_view name) -> ParticleEmitter& {
        return *Deref(_root->Find("Particles/" + std::string(name))).GetComponent<ParticleEmitter>();
    };
    EXPECT_TRUE(group("0").IsPlaying());
    EXPECT_FALSE(group("1").IsPlaying());
    StepSeconds(0.5f);
    // The next check depends on this: one step after the drag, First no longer counts as shown,
    // and the caption alone keeps group 0 playing.
    ASSERT_TRUE(Panel("Caption").IsShowed());

    DragTo(-20);
    Step();
    EXPECT_TRUE(group("0").IsPlaying()) << "the caption still asks for it";
    EXPECT_TRUE(group("1").IsPlaying());
    StepSeconds(0.5f);
    EXPECT_FALSE(group("0").IsPlaying());
    EXPECT_TRUE(group("1").IsPlaying());

    DragTo(0);
    StepSeconds(0.5f);
    EXPECT_TRUE(group("0").IsPlaying());
    EXPECT_FALSE(group("1").IsPlaying());
}

TEST_F(ComicPlayer, SlidesAPanelInOnlyFromNothingAndNotWhenItComesBackHalfFaded) {
    SceneObject& first = Panel("First").GetSceneObject();
    EXPECT_GT(first.LocalPosition().y, 0.5f) << "it comes in from above";
    StepSeconds(0.5f);
    EXPECT_NEAR(first.LocalPosition().y, 0, 1e-4f);

    DragTo(-20);
    // Long enough to be well into the fade, short enough that the object is still active; once
    // inactive, its return would count as coming from nothing and slide again.
    StepSeconds(0.2f);
    ASSERT_TRUE(first.IsActive());
    DragTo(0);
    Step();
    EXPECT_TRUE(Panel("First").IsShowed());
    EXPECT_NEAR(first.LocalPosition().y, 0, 1e-4f) << "back from half way, without a slide";
    EXPECT_LT(Panel("First").Progress01(), 0.6f) << "and it fades from where it was";
}

TEST_F(ComicPlayer, TintsTheShaftsByTheNearestPanelAndLetsThemFadeAtFivePerSecond) {
    StepSeconds(0.5f);
    const Color parsed = Color::Parse("#ffcc80");
    const Vector3 tint(parsed.r, parsed.g, parsed.b);
    EXPECT_NEAR(glm::distance(SequenceMainComponent::ShaftsColor(), tint), 0, 1e-3f);

    DragTo(-20);
    // Six steps make a tenth of a second, so at five per second the colour vector loses 0.5 of its
    // length.
    Step(6);
    EXPECT_NEAR(glm::length(tint) - glm::length(SequenceMainComponent::ShaftsColor()), 0.5f, 0.02f);
    // Another half second would take off 2.5, more than the length of any colour with components
    // up to 1 (about 1.73), so the result is exactly zero.
    StepSeconds(0.5f);
    EXPECT_EQ(SequenceMainComponent::ShaftsColor(), Vector3(0));
}

TEST_F(ComicPlayer, BlendsTheBackgroundTowardsAMarkerOverTheBandAndTakesItOncePassed) {
    const auto& back = *Deref(_root->Find("Comic/Back")).GetComponent<SequenceBackScreenComponent>();
    // Dusk stands at x = 10 and Back starts black. With a 16:9 screen the band is about 7.03 wide,
    // so at -5 the marker is 5 away and redness is 1 - 5 / 7.03, about 0.29. At 0 it is 10 away
    // and has no effect; at -11 and -30 it has been passed and its colours stay in full.
    const struct {
        float playerX;
        float redness;
    } cases[] = {{0, 0}, {-5, 1 - 5 / Border()}, {-9.5f, 1 - 0.5f / Border()}, {-11, 1}, {-30, 1}};
    for (const auto& [playerX, redness] : cases) {
        DragTo(playerX);
        Step();
        EXPECT_NEAR(back.color.r, redness, 1e-3f) << playerX;
        EXPECT_NEAR(back.color1.g, redness, 1e-3f) << playerX;
    }
}

TEST_F(ComicPlayer, TheBackgroundCoversTheViewOfTheComicsCamera) {
    const auto& back = *Deref(_root->Find("Comic/Back")).GetComponent<SequenceBackScreenComponent>();
    const Camera& camera = *Deref(_root->Find("ComicCamera")).GetComponent<Camera>();
    ASSERT_EQ(back.Cam(), &camera);
    const Vector3 scale = back.GetSceneObject().LocalScale();
    // The camera's Size is half the height of its view, so the background must be 11.25 high.
    EXPECT_NEAR(scale.y, 2 * 5.625f, 1e-4f);
    EXPECT_NEAR(scale.x, scale.y * camera.Aspect(), 1e-4f);
    // Compared in x and y only, since the background may lie at another depth than the camera.
    EXPECT_EQ(Vector2(back.GetSceneObject().Position()), Vector2(camera.GetSceneObject().Position()));
}

} // namespace
} // namespace Saltwake::Game
