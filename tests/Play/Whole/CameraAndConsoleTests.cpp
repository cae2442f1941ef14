/*
 * Plays two checks on a saved game that starts aboard: a blow shakes the camera in view at each
 * listed place, and the log console opens and closes by a key and by four fingers. The first
 * repeats one short sequence per place and looks up the camera anew after each move. The second is
 * a single long script over one console, where the entry counts and the open or closed state carry
 * over from step to step, so its steps cannot be reordered freely.
 */
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ImmediateGui.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/LogConsole/RealtimeConsole.h"
#include "tests/Play/Whole/WholeGame.h"
#include "tests/Shell/Support/FingerSizes.h"

namespace Saltwake::Play {
namespace {

using CameraAndConsole = GameTest;

/// The virtual camera that the game's view follows in the section that is playing.
SceneObject& LiveCamera() {
    // Rigs that follow nothing are passed over, and the first one with a live camera wins. Finding
    // none throws, since a reference has no way to say "nothing".
    for (const CameraRig* rig : Scenes::FindComponents<CameraRig>()) {
        if (rig->LiveCamera()) return rig->LiveCamera()->GetSceneObject();
    }
    throw KeyNotFoundError("No camera rig follows a virtual camera");
}

TEST_F(CameraAndConsole, TheCameraOfEveryPlaceShakesWithABlowAndSettles) {
    game.WriteSave(GameDriver::Aboard().ToText());
    game.Start();
    game.Begin();
    for (const auto& [mapPoint, section] : EveryPlace) {
        GoTo(game, mapPoint);
        game.Wait(0.5f);
        SceneObject& camera = LiveCamera();
        // An assertion, not an expectation: a camera without the component ends the test here, and
        // the places after it are not visited.
        ASSERT_TRUE(camera.GetComponent<CameraShakeComponent>()) << camera.Path() << " in " << mapPoint;
        const CameraNoise& noise = Deref(camera.GetComponent<CameraNoise>());
        // The call names no camera, so the check is that the shake reaches the one in view. One
        // frame must be enough to raise the gain to 4.
        CameraShake::Start();
        game.Step();
        EXPECT_EQ(noise.AmplitudeGain, 4) << mapPoint;
        EXPECT_TRUE(noise.Profile) << mapPoint;
        // With the frame stepped above, the shake has about 0.32 seconds to die down to exactly 0.
        game.Wait(0.3f);
        EXPECT_EQ(noise.AmplitudeGain, 0) << mapPoint << " stops shaking";
    }
}

TEST_F(CameraAndConsole, TheLogConsoleOpensOverTheGameByItsKeyAndByFourFingers) {
    game.WriteSave(GameDriver::Aboard().ToText());
    game.Start();
    game.Begin();
    RealtimeConsole& console = Deref(Scenes::FindComponent<RealtimeConsole>());
    EXPECT_FALSE(console.IsShown());
    Log::Info("The deck is swabbed");
    Log::Warning("A gull sits on the boiler");
    game.Step();
    // At least two, not exactly two, as the game may have logged lines of its own while starting.
    // The newest entry is the last.
    ASSERT_GE(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries().back().Message, "A gull sits on the boiler");

    game.PressKey("ScrollLock");
    game.Step();
    EXPECT_TRUE(console.IsShown());
    game.Screenshot("Console/Open");
    // The button's place is asked for while the console is open and drawing it; without such a
    // button, taking the value fails the test at this line.
    game.TapAt(ImmediateGui::Instance().FindButton("Clear").value());
    game.Step();
    EXPECT_TRUE(console.Entries().empty());
    // Must exist before the error below is logged, as the driver ends the test on an error that no
    // capture collects. It lives on to the end of the test.
    LogCapture log;
    Log::Warning("A gull sits on the boiler");
    Log::Error("The boiler is cold");
    game.Step(2);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    // Exactly two this time, because "Clear" emptied the list. The capture above counts one, as
    // the warning is no error.
    EXPECT_EQ(console.Entries().size(), 2u);
    EXPECT_TRUE(ImmediateGui::Instance().FindButton("Skip")) << "an error can be skipped";
    game.Screenshot("Console/Entries");
    // A tester's finger that lands near the lower edge of "Skip" still presses it (y is up here).
    game.TapAt(ImmediateGui::Instance().FindButton("Skip").value() - Vector2(0, Game::FingerSize / 2 - 2));
    game.Step();
    game.PressKey("ScrollLock");
    game.Step();
    EXPECT_FALSE(console.IsShown());
    // Handed straight to the console with the same text as the skipped error. The console was
    // closed just before, so if it were open now, this entry would have opened it.
    console.HandleLog("The boiler is cold", "", LogType::Assert);
    EXPECT_FALSE(console.IsShown()) << "the skipped entry opens the console no more";
    EXPECT_EQ(console.Entries().back().Message, "The boiler is cold") << "but it is still listed";

    // All four touches, at x 300, 360, 420 and 480, go down before the next frame, so the game
    // meets them together.
    for (int finger = 0; finger < 4; ++finger) InputSimulator::TouchDown(finger, {300.f + 60 * finger, 300});
    game.Step(3);
    EXPECT_TRUE(console.IsShown()) << "four fingers open it, once";
    // Lifting the fingers leaves the console open; it takes a new set of four to close it.
    for (int finger = 0; finger < 4; ++finger) InputSimulator::TouchUp(finger, {300.f + 60 * finger, 300});
    game.Step(3);
    EXPECT_TRUE(console.IsShown());
    for (int finger = 0; finger < 4; ++finger) InputSimulator::TouchDown(finger, {300.f + 60 * finger, 300});
    game.Step(3);
    for (int finger = 0; finger < 4; ++finger) InputSimulator::TouchUp(finger, {300.f + 60 * finger, 300});
    game.Step(3);
    EXPECT_FALSE(console.IsShown()) << "and four again close it";
}

} // namespace
} // namespace Saltwake::Play
