/*
 * Plays clips of property tracks and events on spawned objects, and moves an object along a
 * spline. Clips come from inline JSON or from files, and time passes either through Advance, for
 * exact moments, or through the engine's steps of a sixtieth of a second. Track and event times
 * are fractions of the clip's length, not seconds.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/SplineFollower.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Joins the names of the events it hears into one string, so a single comparison covers both their
// order and their number.
struct ClipEventLog final : Component, IClipEventListener {
    std::string Heard;

    void OnClipEvent(std::string_view name) override { Heard += name; }
};

struct Clips : EngineTest {
    ClipPlayer& Player(std::string_view json) { return Deref(Spawn(json)->GetComponent<ClipPlayer>()); }
};

TEST_F(Clips, TracksDriveTransformsFlagsAndFields) {
    ClipPlayer& player = Player(R"({
        "position": [7, 0], "SpriteRenderer": {}, "+Glow": {}, "+Blade": {"BoxCollider": {}},
        "ClipPlayer": {"Clips": {"Show": {"length": 2, "tracks": {
            "position.y": {"0": 40, "1 OutQuad": 0}, "Glow:scale": [1, 3], "Glow:rotation": [0, 90, 0],
            "Glow:active": {"0": false, "0.5": true}, "SpriteRenderer.Color": ["#000", "#f000"],
            "Blade:BoxCollider.Offset.x": [0, 10], "Blade:BoxCollider.enabled": {"0": true, "0.9": false}}}}}})");
    const SceneObject& root = player.GetSceneObject();
    EXPECT_EQ(root.Position(), Vector3(7, 40, 0));
    // 0.875 of 2 seconds is 0.4375 of the clip, before the key at 0.5 that activates the glow.
    // Both this step and the next are exact in binary, so together they land on the middle.
    player.Advance(0.875f);
    EXPECT_FALSE(root.Find("Glow")->IsActive());

    player.Advance(0.125f);
    // OutQuad is at 0.75 halfway, which leaves a quarter of 40. The track drives y alone, so x
    // stays 7.
    EXPECT_EQ(root.Position(), Vector3(7, 10, 0));
    EXPECT_TRUE(root.Find("Glow")->IsActive());
    EXPECT_EQ(root.Find("Glow")->LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(root.Find("Glow")->LocalRotation(), 90);
    EXPECT_EQ(root.GetComponent<SpriteRenderer>()->GetColor(), (Color{0.5f, 0, 0, 0.5f}));
    // The offset is 5 at this point, which puts the collider at x 7 + 5 = 12. Physics sees the
    // move without a step in between.
    EXPECT_EQ(Physics::OverlapPoint({12, 10}).size(), 1u);

    // The tracks whose object is gone must not stop the others.
    root.Find("Glow")->Destroy();
    StepSeconds(2);
    EXPECT_EQ(root.Position().y, 0);
    EXPECT_TRUE(Physics::OverlapPoint({17, 0}).empty());
}

TEST_F(Clips, PlaysOnActivationAndIsNotRestartedWhilePlaying) {
    Write("Clips/Rise.clip.json", R"({"length": 0.5, "tracks": {"position.y": [0, 1]}})");
    Write("Clips/Slide.clip.json", R"({"tracks": {"position.x": [0, 8]}})");
    ClipPlayer& player = Player(R"({"ClipPlayer": ["Clips/Rise", "Clips/Slide"]})");
    SceneObject& object = player.GetSceneObject();
    for (int frame = 0; frame < 31; ++frame) {
        // The clip lasts 30 frames. If Play restarted it, it would still be running afterwards.
        // The last frame goes without the call, which could start a finished clip again.
        if (frame < 30) player.Play("Rise");
        Step();
    }
    EXPECT_FALSE(player.IsPlaying());

    // Sample poses the object without playing, so y keeps the 1 that Rise left.
    player.Sample("Slide", 1);
    EXPECT_EQ(object.Position(), Vector3(8, 1, 0));
    EXPECT_FALSE(player.IsPlaying());

    object.SetActive(false);
    object.SetActive(true);
    // The first clip in the list is the one that starts on activation.
    EXPECT_TRUE(player.IsPlaying("Rise"));
    EXPECT_EQ(object.Position().y, 0);

    object.SetActive(false);
    // On an inactive object the request is kept, and on activation it takes the place of the first
    // clip.
    player.Play("Slide");
    EXPECT_FALSE(player.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(player.IsPlaying("Slide"));
    EXPECT_THROW(player.Play("Fall"), KeyNotFoundError);
}

TEST_F(Clips, EventsFireOncePerPass) {
    ClipPlayer& player = Player(R"({"ClipPlayer": {"Clips": {
        "Beat": {"loop": true, "events": {"1": "c", "0": "a", "0.5": "b", "exit": ["x", "y"]}}}}})");
    const ClipEventLog& log = player.GetSceneObject().AddComponent<ClipEventLog>();
    // The steps add up to 2.25 passes: "abc" twice and the "a" of the third. The zero steps must
    // not repeat an event already fired, and Stop adds both exit events.
    for (const float seconds : {0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 1.25f}) player.Advance(seconds);
    player.Stop();
    EXPECT_EQ(log.Heard, "abcabcaxy");
}

TEST_F(Clips, FaultsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"lenght": 1})", R"("lenght": Unknown key)"},
        {R"({"length": 0})", "above 0"},
        {R"({"tracks": {"scale": {"1.5": 1}}})", R"("scale": The time 1.5)"},
        {R"({"tracks": {"scale": [1, [1, 2]]}})", "same one to four numbers"},
    };
    for (int number = 0; const auto& [json, message] : cases) {
        const std::string address = fmt::format("Bad{}", ++number);
        Write(address + ".clip.json", json);
        EXPECT_FAILS_WITH(Assets::Load(address), message);
        // Loading again must fail again; a failed load leaves nothing usable behind.
        EXPECT_FAILS_WITH(Assets::Load(address), address + ".clip.json");
    }

    // Set up before the spawn, because the missing "Arm" is reported while the clip starts. That
    // is only logged, and the clip's other track still plays.
    LogCapture log;
    ClipPlayer& player =
        Player(R"({"ClipPlayer": {"Clips": {"Wave": {"tracks": {"Arm:rotation": 5, "rotation": 9}}}}})");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(R"("Wave" on "Test", "Arm:rotation")")));
    EXPECT_EQ(player.GetSceneObject().Rotation(), 9);
}

TEST_F(Clips, ASplineFollowerKeepsAnEvenPaceAndStopsAtTheEnd) {
    const Ref<SceneObject> walker =
        Spawn(R"({"SplineFollower": {"Points": [[0, 0], [1, 0], [10, 0]], "Duration": 2}})");
    SplineFollower& follower = Deref(walker->GetComponent<SplineFollower>());
    // Comes before the first step, which would otherwise start the movement.
    follower.SetPlayOnCreate(false);
    Step(10);
    EXPECT_EQ(follower.NormalizedTime(), 0);

    follower.Play();
    Step(60);
    // The middle point is at x 1, yet half the time gives x 5: pace goes by length, not by the
    // number of points.
    EXPECT_NEAR(walker->Position().x, 5, 1e-3f);
    Step(90);
    EXPECT_EQ(follower.NormalizedTime(), 1);
    EXPECT_NEAR(walker->Position().x, 10, 1e-4f);

    follower.SetLoopMode(LoopMode::PingPong);
    follower.SetNormalizedTime(1.25f);
    // 1.25 is a quarter of the way back, at 0.75 of the path.
    EXPECT_NEAR(walker->Position().x, 7.5f, 1e-3f);
}

} // namespace
} // namespace Saltwake::Engine
