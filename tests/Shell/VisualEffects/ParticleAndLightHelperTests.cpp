/*
 * Drives small helper components for particles, lights and shadows through spawned scenes and
 * simulated time. The particle control is exercised as a sequence of start, stop, pin and follow
 * calls, each checked by whether its object is active, where it is and which parent it has.
 * Several checks sit just before and just after a deadline, so the length of each time step
 * matters. The remaining tests cover a component that tints particles from the global light and
 * one that derives a box from a shadow shape.
 */
#include "Engine/Render/Light.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Shell/Game/VisualEffects/ControlParticleSystemComponent.h"
#include "Shell/Game/VisualEffects/LightHelpers.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

// The effect is a child at (0, 1) of an owner at (2, 1), so it begins at (2, 2) in the world. Its
// time-out of 0.5 s is what the steps in the first test are measured against.
constexpr std::string_view Sparks = R"({"position": [2, 1],
  "+Sparks": {"position": [0, 1], "ParticleEmitter": {"Sprites": ["VFX/Shapes#Glow"], "Rate": 20},
              "ControlParticleSystemComponent": {"timeOut": 0.5}}})";

using ParticleHelpers = ShellTest;

TEST_F(ParticleHelpers, AnEffectStartsHiddenAndHidesItsTimeOutAfterAStopUnlessStartedAgain) {
    const Ref<SceneObject> owner = Spawn(Sparks);
    SceneObject& sparks = Deref(owner->Find("Sparks"));
    auto& control = *sparks.GetComponent<ControlParticleSystemComponent>();
    EXPECT_FALSE(sparks.IsActive());
    control.StopParticleSystem();
    StepSeconds(1);
    EXPECT_FALSE(sparks.IsActive()) << "a stop of a hidden effect schedules nothing";

    control.StartParticleSystem();
    EXPECT_TRUE(sparks.IsActive());
    EXPECT_TRUE(control.ParticleSystem()->IsPlaying());
    control.StopParticleSystem();
    StepSeconds(0.3f);
    control.StartParticleSystem();
    // By now 0.8 s have passed since the first stop, beyond the time-out of 0.5 s, so a hiding
    // that was still pending would have happened.
    StepSeconds(0.5f);
    EXPECT_TRUE(sparks.IsActive()) << "starting again called the hiding off";
    control.StopParticleSystem();
    StepSeconds(0.45f);
    EXPECT_TRUE(sparks.IsActive()) << "its sparks live on a while";
    // 0.45 s after the stop the effect is still there; this step makes it 0.55 s, past the
    // time-out.
    StepSeconds(0.1f);
    EXPECT_FALSE(sparks.IsActive());
}

TEST_F(ParticleHelpers, APinnedEffectStaysWhereItWasPutAndThenGoesBackUnderItsParent) {
    const Ref<SceneObject> owner = Spawn(Sparks);
    SceneObject& sparks = Deref(owner->Find("Sparks"));
    auto& control = *sparks.GetComponent<ControlParticleSystemComponent>();
    control.StartParticleSystem();
    control.SetGlobalPosition({5, 5, 0}, owner.Get(), /*yOnly=*/false);
    // An unpinned child would move along with its owner and leave (5, 5).
    owner->SetPosition({-3, 0, 0});
    Step();
    EXPECT_EQ(sparks.Position(), Vector3(5, 5, 0));

    control.DisableAfter(0.2f);
    StepSeconds(0.25f);
    EXPECT_FALSE(sparks.IsActive());
    EXPECT_EQ(sparks.Parent(), owner.Get());
    // It returns to its parent's origin, not to the (0, 1) that the scene gave it.
    EXPECT_EQ(sparks.LocalPosition(), Vector3(0));

    // Pinned in height only, it goes along with its parent.
    control.StartParticleSystem();
    // The x of the call still applies as a starting place. The owner stands at -3, so x = 0 is an
    // offset of 3, and when the owner moves to 4 the effect comes to 7. Its height stays 7
    // although the owner drops to -2.
    control.SetGlobalPosition({0, 7, 0}, owner.Get(), /*yOnly=*/true);
    owner->SetPosition({4, -2, 0});
    Step();
    EXPECT_EQ(sparks.Position().x, 7) << "moved on with its parent by 7";
    EXPECT_EQ(sparks.Position().y, 7);
}

TEST_F(ParticleHelpers, AnEffectFollowsItsTargetAndIsDestroyedOnTimeEvenWhilePlaying) {
    const Ref<SceneObject> owner = Spawn(Sparks);
    const Ref<SceneObject> target = Spawn(R"({"position": [-6, 3]})");
    // Held weakly, so that the destruction shows as an empty reference. The control belongs to the
    // same object and must not be used after that.
    Weak<SceneObject> sparks = owner->Find("Sparks");
    auto& control = *sparks->GetComponent<ControlParticleSystemComponent>();
    control.SetAutoDestroy(0.5f);
    control.SetFollowTo(target.Get());
    control.StartParticleSystem();
    Step();
    EXPECT_EQ(sparks->Position(), Vector3(-6, 3, 0));
    StepSeconds(0.5f);
    EXPECT_FALSE(sparks);
}

TEST_F(ParticleHelpers, ParticlesTakeTheColourOfTheGlobalLightOnEnablingAndEveryFourSeconds) {
    // The light has to exist before the dust, which takes the colour as soon as it is enabled.
    const Ref<SceneObject> sky =
        Spawn(R"({"Light": {"Kind": "Global", "Color": "#ff8040"}, "GlobalLightMarkerComponent": {}})");
    const Ref<SceneObject> dust = Spawn(R"({"SetGlobalLightParticleSystemComponent": {},
        "+Motes": {"active": false, "ParticleEmitter": {"Sprites": ["VFX/Shapes#Glow"], "Color": "#ffffff80"}}})");
    ParticleEmitter& motes = *Deref(dust->Find("Motes")).GetComponent<ParticleEmitter>();
    EXPECT_EQ(motes.Settings().StartColor, Color::Parse("#ff804080")) << "its own alpha is kept";

    Light& light = *sky->GetComponent<Light>();
    light.SetColor(Color::Parse("#4060a0"));
    StepSeconds(3.9f);
    EXPECT_EQ(motes.Settings().StartColor, Color::Parse("#ff804080"));
    // 3.9 s and 0.2 s make 4.1 s, which crosses the four-second mark once.
    StepSeconds(0.2f);
    EXPECT_EQ(motes.Settings().StartColor, Color::Parse("#4060a080"));
}

TEST_F(ParticleHelpers, AShadowCastersBoxSpansItsShapeAroundItsObject) {
    const Ref<SceneObject> rock = Spawn(R"({"position": [10, 2], "rotation": 45, "scale": 3,
        "ShadowCaster": {"Points": [[-1, 0], [2, 0], [2, 3], [-1, 1]]}, "ShadowCasterBox2D": {}})");
    // The points reach from -1 to 2 across and from 0 to 3 upwards. Added to the position (10, 2)
    // that gives 9 to 12 and 2 to 5.
    const Bounds& box = rock->GetComponent<ShadowCasterBox2D>()->Rect();
    EXPECT_EQ(box.min, Vector2(9, 2));
    EXPECT_EQ(box.max, Vector2(12, 5)) << "neither turned nor scaled";
}

} // namespace
} // namespace Saltwake::Game
