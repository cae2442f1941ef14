/*
 * Spawns objects from JSON or in code, steps frames and looks at the state that their components
 * leave. Tide and Follower, defined here, serve to test how components wait for the game before
 * they begin; the other tests use the shell's own components for animators, cameras, layers, texts
 * and the log console. Two of the animator tests spawn the Animator disabled and move it by
 * Advance() alone, so frames cannot disturb the timing.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Device.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Components/LoopingComponent.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "Shell/Game/Components/TagComponent.h"
#include "Shell/Game/LogConsole/RealtimeConsole.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

using SceneComponents = ShellTest;

// Counts its passes in the Environment loop, so that Passes shows both when it began and whether
// it stops while disabled.
struct Tide final : LoopingComponent {
    bool InitializationCheck() override { return MayBegin; }
    void Initialize() override {
        LoopOn(CustomLoops::Environment, [this] { ++Passes; });
    }

    bool MayBegin = true;
    int Passes = 0;
};

TEST_F(SceneComponents, OneWaitsForTheGameAndForItsOwnCheck) {
    GlobalState::SetInitialized(false);
    auto& tide = SceneObject::Create("Tide")->AddComponent<Tide>();
    // Each of the next three pairs of steps meets one obstacle: the game is not initialized, then
    // the component's own check refuses, then the component is disabled. Any one of them must be
    // enough to hold it back.
    Step(2);
    GlobalState::SetInitialized(true);
    tide.MayBegin = false;
    Step(2);
    tide.MayBegin = true;
    tide.SetEnabled(false);
    Step(2);
    EXPECT_FALSE(tide.IsReady() || Tide::Finished());
    tide.SetEnabled(true);
    Step(2);
    tide.SetEnabled(false);
    Step(2);
    // Only the two enabled steps count: it begins early enough in the first to be called in that
    // step's Environment pass, and disabling it stops the calls.
    EXPECT_EQ(tide.Passes, 2);
    EXPECT_TRUE(Tide::Finished());
}

/// Waits for another to be ready, and notes what happened to it.
struct Follower final : WaitForInitializationComponent {
    void OnComponentStart() override { Notes += "start "; }
    bool InitializationCheck() override { return !Leader || Leader->IsReady(); }
    // IsReady() has to be true already inside Initialize(), or "early " shows up in the notes.
    void Initialize() override { Notes += IsReady() ? "ready " : "early "; }
    void OnComponentDestroy() override { Notes += "end"; }

    WaitForInitializationComponent* Leader = nullptr;
    std::string Notes;
};

TEST_F(SceneComponents, OnesThatWaitForEachOtherBeginInTheSameFrameInTheOrderTheyStarted) {
    GlobalState::SetInitialized(false);
    auto& leader = SceneObject::Create("Leader")->AddComponent<Follower>();
    auto& follower = SceneObject::Create("Follower")->AddComponent<Follower>();
    follower.Leader = &leader;
    Step();
    auto& gone = SceneObject::Create("Gone")->AddComponent<Follower>();
    Step();
    // Destroyed while still waiting, it gets its end without a beginning. It must also stop
    // counting as waiting, or Finished() would stay false below.
    gone.GetSceneObject().DestroyNow();
    EXPECT_EQ(gone.Notes, "start end") << "never begun";
    GlobalState::SetInitialized(true);
    Step();
    EXPECT_EQ(leader.Notes, "start ready ");
    EXPECT_EQ(follower.Notes, "start ready ") << "in the same pass as the one it waits for";
    EXPECT_TRUE(WaitForInitializationComponent::Finished());
}

TEST_F(SceneComponents, StateEventsFireAlikeOnEveryVisit) {
    Write("Crab.animator.json", R"({"states": {"Idle": {"length": 1, "loop": true,
        "AnimationEvent": {"eventName": "p", "normalizedTime": 0.5, "loop": true},
        "AnimationEvents": {"eventName": "i", "normalizedFinishTime": 0.5, "normalizedIntervalTime": 0.25}}}})");
    const auto crab =
        Spawn(R"({"Animator": {"Controller": "Crab", "enabled": false}, "AnimationEventsReceiver": {}})");
    std::string events;
    crab->GetComponent<AnimationEventsReceiver>()->AnimationEvent.Add(
        [&](Animator&, const AnimationParams& event) { events += event.EventName; });
    Animator& animator = *crab->GetComponent<Animator>();
    // Sixteen advances of 0.125 make two rounds of the one-second state. The second visit must
    // give the same events as the first, so no progress may be left over between them.
    for (int visit = 0; visit < 2; ++visit) {
        animator.Play("Idle");
        for (int step = 0; step < 16; ++step) animator.Advance(0.125f);
        EXPECT_EQ(std::exchange(events, ""), "ipip");
    }
}

TEST_F(SceneComponents, StatesSetTheirFlagsOnEnteringOnLeavingAndOnCompletingEvenWhenLeftEarly) {
    Write("Gull.animator.json", R"({"bools": ["Entered", "Left", "Done"],
        "states": {"Glide": {"length": 1, "SetBoolOnEnter": {"varName": "Entered", "state": true},
                             "SetBoolOnExit": {"varName": "Left", "state": true}, "SetBoolOnComplete": "Done"},
                   "Perch": {"length": 1}}})");
    Animator& animator =
        *Spawn(R"({"Animator": {"Controller": "Gull", "enabled": false}})")->GetComponent<Animator>();
    // Set beforehand so that the change to false on completion can be seen. The state is left at
    // 0.3 of its length of 1, well before its end.
    animator.SetBool("Done", true);
    animator.Play("Glide");
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.GetBool("Entered"));
    EXPECT_FALSE(animator.GetBool("Left"));
    EXPECT_TRUE(animator.GetBool("Done")) << "nothing is set before the end";
    animator.Advance(0.2f);
    animator.Play("Perch");
    EXPECT_TRUE(animator.GetBool("Left"));
    EXPECT_FALSE(animator.GetBool("Done")) << "left early, the state still sets its value";
}

TEST_F(SceneComponents, AStateLeavesByOneOfItsFlagsAfterItsTime) {
    Write("Crow.animator.json", R"({"bools": ["Flap", "Dive"], "default": "Perch",
        "states": {"Perch": {"length": 1, "loop": true, "to": {"Flying": "Flap", "Diving": "Dive"},
                             "StateToRandomBoolState": {"states": ["Flap", "Dive"], "minSwitchTime": 0.5, "maxSwitchTime": 0.5}},
                   "Flying": {"length": 1, "loop": true}, "Diving": {"length": 1, "loop": true}}})");
    const Animator& animator = *Spawn(R"({"Animator": "Crow"})")->GetComponent<Animator>();
    // Minimum and maximum are both 0.5, so the draw comes at a known time: not yet at 0.4 seconds,
    // done at 0.7. Which flag is drawn stays random, so the checks accept either.
    StepSeconds(0.4f);
    EXPECT_FALSE(animator.GetBool("Flap") || animator.GetBool("Dive"));
    StepSeconds(0.3f);
    EXPECT_NE(animator.GetBool("Flap"), animator.GetBool("Dive")) << "one of the two, drawn after its time";
    EXPECT_NE(animator.CurrentState().NameHash, Animator::Hash("Perch"));
}

TEST_F(SceneComponents, RootMotionIsMirroredWithTheFigure) {
    Write("Climb.animator.json",
          R"({"states": {"Climb": {"length": 0.5, "loop": false, "events": {"0": "StartRootMotion"},
        "tracks": {"RootMotionComponent.position.x": [0, 2]}}}})");
    const auto hero = Spawn(R"({"position": [5, 1], "scale": [-1, 1],
        "+Body": {"Animator": {"Controller": "Climb"}, "RootMotionComponent": {"root": ".."}}})");
    // The track moves x by 2, and the scale of -1 turns that into 5 - 2 = 3. The motion goes to
    // the parent that root points to, not to Body itself.
    StepSeconds(1);
    EXPECT_EQ(hero->Position(), Vector3(3, 1, 0));
}

TEST_F(SceneComponents, ASecondShakeReplacesTheFirst) {
    const auto camera =
        Spawn(R"({"VirtualCamera": {}, "CameraShakeComponent": {"settings": ["Cameras/6D Shake"]}})");
    const CameraNoise& noise = *camera->GetComponent<CameraNoise>();
    CameraShake::Start();
    StepSeconds(0.1f);
    // Replaces the running shake with amplitude 2 for 0.2 seconds, so it still shakes after 0.15
    // and has stopped after 0.25. A name missing from the settings still yields a profile.
    CameraShake::Start(2, 1, 0.2f, "Unknown");
    StepSeconds(0.15f);
    EXPECT_TRUE(noise.Profile);
    EXPECT_EQ(noise.AmplitudeGain, 2);
    StepSeconds(0.1f);
    EXPECT_EQ(noise.AmplitudeGain, 0);
}

TEST_F(SceneComponents, LayersSpreadAndTagsGoWithTheirObjects) {
    const auto root =
        Spawn(R"({"SetLayerComponent": {"layer": "Ground", "recursively": true}, "TagComponent": "Gate",
        "+A": {"SetLayerComponent": "Water", "TagComponent": "Gate", "DelayedDestroyComponent": 0.5, "+B": {}}})");
    // A's own layer wins over the one spread from the root, and since A's does not spread, B below
    // it gets the root's.
    EXPECT_EQ(root->Find("A")->Layer(), 24);
    EXPECT_EQ(root->Find("A/B")->Layer(), 27);
    EXPECT_EQ(TagComponent::FindTags("Gate").size(), 2u);
    StepSeconds(0.6f);
    EXPECT_EQ(TagComponent::FindTags("Gate").size(), 1u);
    root->DestroyNow();
    EXPECT_FALSE(TagComponent::FindTag("Gate"));

    // A paused delay stands still, however long, until it goes on.
    const auto waiting = Spawn(R"({"DelayedDestroyComponent": {"delay": 0.2, "pause": true}})");
    StepSeconds(0.5f);
    EXPECT_FALSE(waiting->IsDoomed());
    // The 0.5 seconds spent paused count for nothing: from here 0.15 is short of the 0.2 delay and
    // 0.25 is past it.
    waiting->GetComponent<DelayedDestroyComponent>()->SetPaused(false);
    StepSeconds(0.15f);
    EXPECT_FALSE(waiting->IsDoomed());
    StepSeconds(0.1f);
    EXPECT_TRUE(waiting->IsDoomed());
}

TEST_F(SceneComponents, ObjectsFitThemselvesToThePlatformTheTextsTheDepthAndTheCamera) {
    const auto platform = [&](const std::string& platforms) {
        const auto object =
            Spawn(fmt::format(R"({{"EnableByPlatformComponent": {{"platforms": {}}}}})", platforms));
        Step();
        return object->IsActive();
    };
    EXPECT_FALSE(platform("[]"));
    // Holds as long as the tests do not themselves run on Android. An unknown name matches
    // nothing.
    EXPECT_FALSE(platform(R"(["Android", "Nowhere"])"));
    EXPECT_TRUE(platform(fmt::format(R"(["Nowhere", "{}"])", Device::PlatformName())));

    constexpr auto Label =
        R"({"Rect": "100x20", "Text": {"Value": "Template"}, "TextLocalizationComponent": "MainMenu_Settings"})";
    const auto canvas = Spawn(R"({"use": "UI/Kit#Canvas"})");
    GlobalState::SetCrucialInitialized(false);
    // Gets its first step while the flag is still off and keeps its template even after the flag
    // is set, as the text is not looked up again.
    const auto early = Spawn(Label, canvas);
    Step();
    GlobalState::SetCrucialInitialized(true);
    const auto late = Spawn(Label, canvas);
    Step();
    EXPECT_EQ(early->GetComponent<Text>()->GetText(), "Template");
    EXPECT_EQ(late->GetComponent<Text>()->GetText(), "Settings");

    const auto deep = Spawn(
        R"({"position": [1, 2, 3], "SetZToZero": {}, "+A": {"position": [0, 1, -5], "+B": {"position": [2, 0, 1]}}})");
    Step();
    // The positions add up to (1+0+2, 2+1+0, 3-5+1) = (3, 3, -1); x and y stay and z becomes 0,
    // below the root as well.
    EXPECT_EQ(deep->Find("A/B")->Position(), Vector3(3, 3, 0));
    EXPECT_EQ(deep->Position(), Vector3(1, 2, 0));
    EXPECT_FALSE(deep->GetComponent<SetZToZero>()) << "it goes once it has done its work";

    const auto camera = Spawn(
        R"({"Camera": {"HiddenLayers": ["Water"]}, "CullingMaskComponent": {"includeLayers": ["Water"], "excludeLayers": ["Enemy", "Player"]}})");
    const uint32_t mask = camera->GetComponent<Camera>()->CullingMask();
    EXPECT_EQ(mask & LayerUtil::GetLayerMask({GameLayers::Enemy, GameLayers::Player}), 0u);
    EXPECT_NE(mask & LayerUtil::GetLayerMask(GameLayers::Ground), 0u) << "only the named layers are hidden";
    EXPECT_EQ(mask & LayerUtil::GetLayerMask(GameLayers::Water), 0u) << "and none is shown beside them";
}

TEST_F(SceneComponents, TheLogConsoleOpensOnChosenErrorsUntilTheyAreSkipped) {
    auto& console =
        *Spawn(R"({"RealtimeConsole": {"skipFilter": ["Leak"]}})")->GetComponent<RealtimeConsole>();
    const std::string leak = "Leak" + std::string(1500, '!');
    Log::Warning("Leak");
    // Neither message opens the console: the warning matches the filter but is no error, and this
    // error does not match. Both are still recorded.
    console.HandleLog("Fire", "", LogType::Error);
    Step();
    EXPECT_FALSE(console.IsShown());
    EXPECT_EQ(console.Entries().size(), 2u);

    const auto click = [&](std::string_view button) {
        // The button has to be drawn before it can be found, and press and release go into
        // separate frames.
        Step(2);
        const Vector2 point = ImmediateGui::Instance().FindButton(button).value();
        InputSimulator::MouseDown(point);
        Step();
        InputSimulator::MouseUp(point);
        Step(3);
    };
    console.HandleLog(leak, "hold", LogType::Error);
    click("Clear");
    // Lands at index 0, as Clear emptied the list, and its 1504 characters are cut to 1000.
    console.HandleLog(leak, "hold", LogType::Error);
    EXPECT_EQ(console.Entries().at(0).Message.size(), 1000u);
    click("Skip");
    InputSimulator::TapKey("ScrollLock");
    Step(2);
    // The same error that opened the console before no longer does so after Skip, while four
    // fingers held down still open it.
    console.HandleLog(leak, "hold", LogType::Error);
    EXPECT_FALSE(console.IsShown());

    for (int finger = 0; finger < 4; ++finger) InputSimulator::TouchDown(finger, {5, 5});
    Step(4);
    EXPECT_TRUE(console.IsShown());
}

} // namespace

} // namespace Saltwake::Game
