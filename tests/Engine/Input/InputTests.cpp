/*
 * Feeds simulated keys, mouse, touches and gamepads into the input layer and checks what actions,
 * touches and text come out. The fixture's handlers write a line for each action event into one
 * list; `Frame` runs an input frame and hands that list over, so each expectation covers what
 * happened since the last one. The plain fixture injects events through the simulator, while the
 * device fixture owns a window and sends them through SDL's queue. Input state is static and
 * shared between tests, so the fixture resets it at the end.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Input/VirtualControl.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Window.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

#include <SDL.h>

namespace Saltwake::Engine {
namespace {

using namespace InputSimulator;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

class InputTest : public testing::Test {
protected:
    InputTest() {
        const auto bind = InputActionMap::Bind;
        InputAction& move =
            map->AddVector("Move", {{bind({"Keyboard/W"}), bind({"Keyboard/S"}), bind({"Keyboard/A"}),
                                     bind({"Keyboard/D", "Keyboard/Right"})},
                                    {bind({"Gamepad/LeftStick/Up"}), bind({"Gamepad/LeftStick/Down"}),
                                     bind({"Gamepad/LeftStick/Left"}), bind({"Gamepad/LeftStick/Right"})}});
        // One decimal hides rounding: a diagonal of 0.707 is heard as 0.7.
        move.Performed.Add([this](const InputContext& context) {
            _heard.push_back(fmt::format("move {:.1f} {:.1f}", context.Value.x, context.Value.y));
        });
        move.Canceled.Add([this] { _heard.push_back("rest"); });
        for (InputAction* button : {&jump, &map->AddButton("Slide", bind({"Keyboard/Ctrl"}))}) {
            button->Started.Add(
                [this](const InputContext& context) { _heard.push_back("+" + context.Action->Name()); });
            button->Canceled.Add(
                [this](const InputContext& context) { _heard.push_back("-" + context.Action->Name()); });
        }
        map->Enable();
    }

    ~InputTest() override { Input::Reset(); }

    // Takes the lines out, so that none is compared twice.
    Lines Heard() { return std::exchange(_heard, {}); }

    // The window has to be pumped first, so that events waiting in SDL's queue count for the frame
    // that begins here.
    Lines Frame() {
        if (Window* window = Window::Current()) window->PumpEvents();
        Input::BeginFrame();
        return Heard();
    }

    static Lines Touches() {
        // Indexed by the phase's numeric value, so the order must follow the enumeration's.
        constexpr const char* Phases[] = {"began", "moved", "still", "ended", "cancelled"};
        Lines lines;
        for (const Touch& touch : Input::Touches())
            lines.push_back(fmt::format("{} {} {:.0f} {:.0f}", touch.Id,
                                        Phases[static_cast<int>(touch.Phase)], touch.Position.x,
                                        touch.Position.y));
        return lines;
    }

    // Must be declared before `jump`, whose initialiser adds the action to this map.
    Ref<InputActionMap> map = New<InputActionMap>("Player");
    InputAction& jump = map->AddButton("Jump", InputActionMap::Bind({"Keyboard/Space", "Gamepad/South"}));

private:
    Lines _heard;
};

TEST_F(InputTest, ActionsWaitForTheUpdateAndMissNoTap) {
    Input::SetManualUpdate(true);
    TapKey("Space");
    TapKey("RightCtrl");
    EXPECT_EQ(Frame(), Lines{});
    // The key state already knows of the tap, pressed and released within the frame, while the
    // actions wait for `Update`.
    EXPECT_TRUE(Input::WasKeyPressed(InputControl("Keyboard/Space")));
    EXPECT_FALSE(Input::IsKeyHeld(InputControl("Keyboard/Space")));

    Input::Update();
    EXPECT_EQ(Heard(), (Lines{"+Jump", "-Jump", "+Slide", "-Slide"}));
}

TEST_F(InputTest, KeysMakeAVectorOfAtMostUnitLength) {
    KeyDown("D");
    KeyDown("Right");
    KeyDown("W");
    KeyUp("D");
    KeyDown("A");
    KeyUp("W");
    // Six key events make four lines. Right adds nothing to D, and releasing D changes nothing
    // while Right is held. A then cancels Right, which leaves W alone.
    EXPECT_EQ(Frame(), (Lines{"move 1.0 0.0", "move 0.7 0.7", "move 0.0 1.0", "rest"}));
}

TEST_F(InputTest, AHandlerMaySwitchTheMapOff) {
    // Runs after the fixture's own handler, so "+Jump" is heard before the map goes off. Switching
    // off cancels the jump and the vector, and the later Ctrl finds no listener.
    jump.Started.Add([this] { map->Disable(); });
    jump.Performed.Add([] { ADD_FAILURE() << "performed after it was cancelled"; });
    KeyDown("D");
    KeyDown("Space");
    KeyDown("LeftCtrl");
    EXPECT_EQ(Frame(), (Lines{"move 1.0 0.0", "+Jump", "-Jump", "rest"}));

    map->Enable();
    EXPECT_EQ(Frame(), Lines{"move 1.0 0.0"}) << "a held vector comes back, a held button does not";
    // Ctrl was held while the map came back, so Slide needs a release and a fresh press.
    KeyUp("LeftCtrl");
    KeyDown("LeftCtrl");
    EXPECT_EQ(Frame(), Lines{"+Slide"});
}

TEST_F(InputTest, AFailingHandlerLosesNoLaterEvent) {
    LogCapture log;
    jump.Started.Add([] { throw Error("handler"); });
    TapKey("Space");
    // The exception is logged once and does not keep the release from being heard.
    EXPECT_EQ(Frame(), (Lines{"+Jump", "-Jump"}));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(InputTest, OnScreenControlsMergeWithRealOnesAndLetGoWhenDestroyed) {
    {
        // Destroyed in reverse order at the end of the block: the button lets go first, hence
        // "-Jump" before "rest".
        VirtualControl stick("Gamepad/LeftStick");
        VirtualControl button("Keyboard/Space");
        // Too small a push to be heard; the next one is reported as 0.5, less than the 0.6 given.
        stick.SetVector({0.1f, 0.1f});
        stick.SetVector({-0.6f, 0.6f});
        button.Press();
        // The real key goes up again, but the on-screen button still holds the control, so no
        // "-Jump" follows.
        TapKey("Space");
        EXPECT_EQ(Frame(), (Lines{"move -0.5 0.5", "+Jump"}));
        EXPECT_TRUE(InputControl("Keyboard/Space").IsPressed());
    }
    EXPECT_EQ(Frame(), (Lines{"-Jump", "rest"}));
    // Misspelt on purpose: an unknown name has to fail at construction, and the message has to
    // quote it.
    EXPECT_FAILS_WITH(VirtualControl("Keyboard/Spcae"), "Unknown input control \"Keyboard/Spcae\"");
}

TEST_F(InputTest, AQuickDoubleClickSpreadsOverFrames) {
    MouseMove({5, 5});
    MouseDown({10, 20});
    MouseUp({12, 20});
    MouseDown({30, 40});
    MouseUp({30, 40});
    // All four button events are queued before the first frame, yet each frame shows one phase, so
    // neither click is lost. The mouse appears as touch -1.
    for (const char* expected : {"-1 began 10 20", "-1 ended 12 20", "-1 began 30 40", "-1 ended 30 40"}) {
        Frame();
        EXPECT_THAT(Touches(), ElementsAre(expected));
        EXPECT_EQ(Input::WasPointerPressed(), !Input::Touches()[0].IsOver());
        EXPECT_EQ(Input::WasPointerReleased(), Input::Touches()[0].IsOver());
    }

    MouseMove({70, 80});
    TurnWheel(2);
    Frame();
    // Moving without a button held makes no touch, though the pointer follows.
    EXPECT_EQ(Touches(), Lines{});
    EXPECT_EQ(Input::PointerPosition(), Vector2(70, 80));
    EXPECT_EQ(Input::Wheel(), Vector2(0, 2));
    Frame();
    EXPECT_EQ(Input::Wheel(), Vector2());
}

TEST_F(InputTest, TypingEditsTextAndPressesNothing) {
    KeyDown("D");
    Frame();
    Input::SetTextInput(true);
    // The release of a key held from before still gets through, or the hero would keep walking;
    // the Space after it must not jump.
    KeyUp("D");
    TapKey("Space");
    const std::string name = "Капитан Солёного Следа";
    Type(name);
    Clipboard::SetText("!");
    // Ctrl+V has to arrive as text from the clipboard, after the typed name.
    Input::HandleEvent(
        {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_V, .mod = KMOD_LCTRL}}});
    TapKey("Backspace");
    EXPECT_EQ(Frame(), Lines{"rest"});

    std::string typed;
    for (const TextEvent& event : Input::TextEvents()) typed += event.Text;
    EXPECT_EQ(typed, name + "!");
    EXPECT_EQ(Input::TextEvents().back().Kind, TextEventKind::Backspace);
}

/// The whole way: SDL's queue, the window's pump, the input layer.
class DeviceInputTest : public InputTest {
protected:
    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void PushFinger(Uint32 type, int finger, float x, float y) {
        Push({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
    }

private:
    // Built after the base fixture and destroyed before the base resets the input.
    Window _window{{.Width = 200, .Height = 100, .Offscreen = true}};
};

TEST_F(DeviceInputTest, AKeyIsPressedOnceHoweverLongItRepeats) {
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_SPACE}}});
    EXPECT_EQ(Frame(), Lines{"+Jump"});
    Push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.scancode = SDL_SCANCODE_SPACE}}});
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_TRUE(Input::IsKeyHeld(InputControl("Keyboard/Space")));
    EXPECT_FALSE(Input::WasKeyPressed(InputControl("Keyboard/Space")));
}

TEST_F(DeviceInputTest, AGamepadComesAndGoesMidGame) {
    Frame();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Frame();
    // SDL finds a joystick by instance id only while it is open, so a result shows that the input
    // layer opened the new pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr) << "the input layer did not open it";

    // About 0.15 of the full range, which has to be ignored. SDL's vertical axis is negative
    // upwards, so its minimum means 1 up.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 5000);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_EQ(Frame(), (Lines{"move 0.0 1.0", "+Jump"}));

    SDL_JoystickDetachVirtual(device);
    EXPECT_THAT(Frame(), testing::UnorderedElementsAre("rest", "-Jump"));
}

TEST_F(DeviceInputTest, TwoFingersAreTrackedApart) {
    PushFinger(SDL_FINGERDOWN, 7, 0.1f, 0.9f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.5f);
    Frame();
    // SDL gives fingers as fractions of the window from its top left, while touches are in pixels
    // from the bottom: 0.1 of 200 is 20, and 0.9 down from 100 leaves 10.
    EXPECT_EQ(Touches(), (Lines{"7 began 20 10", "8 began 180 50"}));

    PushFinger(SDL_FINGERMOTION, 7, 0.2f, 0.9f);
    PushFinger(SDL_FINGERMOTION, 7, 0.3f, 0.9f);
    Frame();
    EXPECT_EQ(Touches(), (Lines{"7 moved 60 10", "8 still 180 50"}));
    // Both motions fall into one frame and add up: from 20 to 60.
    EXPECT_NEAR(Input::Touches()[0].Delta.x, 40, 0.01);

    PushFinger(SDL_FINGERUP, 7, 0.3f, 0.9f);
    Frame();
    EXPECT_TRUE(Input::WasPointerReleased());
    Frame();
    EXPECT_EQ(Touches(), Lines{"8 still 180 50"});
    EXPECT_FALSE(Input::IsPointerHeld()) << "the second finger must not take the pointer over";

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Frame();
    EXPECT_EQ(Touches(), Lines{"8 cancelled 180 50"});
}

} // namespace
} // namespace Saltwake::Engine
