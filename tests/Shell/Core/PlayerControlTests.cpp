/*
 * Sends simulated keys and pad controls through the player's input map and compares the names of
 * the events that come out. The fixture subscribes to a wrapper's own events and to the shared
 * ones, and all of them append to one list, which Tap clears, fills over two frames and returns.
 * Further cases switch control off by shared flags or by counted causes, and others use the
 * underlying map directly with receivers that write to the same list. Handlers on the shared
 * events must be taken off again when a case ends.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Input/VirtualControl.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/Settings/Control/PlayerControl.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

using Lines = std::vector<std::string>;

/// A wrapper that notes everything it raises, its own events and the shared ones.
struct PlayerControls : ShellTest {
    // Pairs each event with its name so that one loop can subscribe them all. Members are
    // initialised before this body runs, so the wrapper is there to take addresses from.
    PlayerControls() {
        const std::pair<PlayerControlWrapper::InputEvent*, const char*> events[] = {
            {&control->MovePerformed, "MovePerformed"},
            {&control->MoveCanceled, "MoveCanceled"},
            {&control->SlideStarted, "SlideStarted"},
            {&control->SlideCanceled, "SlideCanceled"},
            {&control->JumpStarted, "JumpStarted"},
            {&control->JumpCanceled, "JumpCanceled"},
            {&control->AttackStarted, "AttackStarted"},
            {&control->AttackCanceled, "AttackCanceled"},
            {&control->PowerAttackStarted, "PowerAttackStarted"},
            {&control->PowerAttackCanceled, "PowerAttackCanceled"},
            {&control->Select1, "Select1"},
            {&control->Select2, "Select2"},
            {&control->Select3, "Select3"},
            {&control->Select4, "Select4"},
            {&control->Select1Cancelled, "Select1Cancelled"},
            {&control->Select2Cancelled, "Select2Cancelled"},
            {&control->Select3Cancelled, "Select3Cancelled"},
            {&control->Select4Cancelled, "Select4Cancelled"}};
        // The name is captured by value because the loop variable is gone by the time the event
        // fires.
        for (const auto& [event, name] : events) event->Add([this, name] { heard.emplace_back(name); });
        PlayerControlWrapper::Common& common = PlayerControlWrapper::Shared();
        // These are bound as object and method, not as lambdas, so that the destructor can name
        // the same pair to remove it.
        common.SlidePressed.Add({this, &PlayerControls::OnSlidePressed});
        common.PowerAttackPressed.Add({this, &PlayerControls::OnPowerAttackPressed});
        common.SelectPressed.Add({this, &PlayerControls::OnSelectPressed});
        common.SelectPressStarted.Add({this, &PlayerControls::OnSelectPressStarted});
        control->Enable();
    }

    // The shared events and flags are reached through Shared and not through this wrapper, so they
    // are put back by hand. A handler left there would point to a destroyed fixture, and a flag
    // left on would silence controls in the next case.
    ~PlayerControls() override {
        PlayerControlWrapper::Common& common = PlayerControlWrapper::Shared();
        common.SlidePressed.Remove({this, &PlayerControls::OnSlidePressed});
        common.PowerAttackPressed.Remove({this, &PlayerControls::OnPowerAttackPressed});
        common.SelectPressed.Remove({this, &PlayerControls::OnSelectPressed});
        common.SelectPressStarted.Remove({this, &PlayerControls::OnSelectPressStarted});
        common.DisableSlide = common.DisablePowerAttack = common.DisableSelect = false;
        // One case has dropped the wrapper already, so Drop must bear a second call.
        control->Drop();
    }

    void OnSlidePressed() { heard.emplace_back("SlidePressed"); }
    void OnPowerAttackPressed() { heard.emplace_back("PowerAttackPressed"); }
    void OnSelectPressed() { heard.emplace_back("SelectPressed"); }
    void OnSelectPressStarted(int slot) { heard.push_back("SelectPressStarted " + std::to_string(slot)); }

    /// Presses and releases a key ("Keyboard/Space") or a pad's control ("Gamepad/South"), a frame each.
    Lines Tap(std::string_view path) {
        // Clears what earlier steps left, so that the result holds this tap's events alone.
        heard.clear();
        if (path.starts_with("Keyboard/")) {
            const std::string_view key = path.substr(path.find('/') + 1);
            InputSimulator::KeyDown(key);
            // Press and release each get a frame of their own, so the input is seen as held before
            // it is let go.
            Step();
            InputSimulator::KeyUp(key);
            Step();
        } else {
            // The whole path is handed on here, while a key is passed by the bare name after the
            // slash.
            VirtualControl pad(path);
            pad.Press();
            Step();
            pad.Release();
            Step();
        }
        // Returns the notes and leaves the list empty in one go.
        return std::exchange(heard, {});
    }

    // A new wrapper for each case, so causes counted in one do not reach another.
    Ref<PlayerControlWrapper> control = New<PlayerControlWrapper>();
    Lines heard;
};

TEST_F(PlayerControls, EveryKeyAndPadControlReachesItsAction) {
    const Lines move{"MovePerformed", "MoveCanceled"};
    // The shared event comes last, after the wrapper's own cancel; jump and attack have no such
    // third event.
    const Lines slide{"SlideStarted", "SlideCanceled", "SlidePressed"};
    const Lines jump{"JumpStarted", "JumpCanceled"};
    const Lines attack{"AttackStarted", "AttackCanceled"};
    const Lines power{"PowerAttackStarted", "PowerAttackCanceled", "PowerAttackPressed"};
    // For slot 2 this gives Select2, SelectPressStarted 2, Select2Cancelled, SelectPressed. The
    // start carries the slot number, the closing shared event does not.
    const auto select = [](int slot) {
        const std::string n = std::to_string(slot);
        return Lines{"Select" + n, "SelectPressStarted " + n, "Select" + n + "Cancelled", "SelectPressed"};
    };
    const std::pair<const char*, Lines> bindings[] = {
        {"Keyboard/W", move},
        {"Keyboard/Up", move},
        {"Keyboard/S", move},
        {"Keyboard/Down", move},
        {"Keyboard/A", move},
        {"Keyboard/Left", move},
        {"Keyboard/D", move},
        {"Keyboard/Right", move},
        {"Gamepad/LeftStick/Up", move},
        {"Gamepad/LeftStick/Down", move},
        {"Gamepad/LeftStick/Left", move},
        {"Gamepad/LeftStick/Right", move},
        {"Keyboard/LeftCtrl", slide},
        {"Keyboard/RightCtrl", slide},
        {"Keyboard/LeftShift", slide},
        {"Keyboard/RightShift", slide},
        {"Gamepad/East", slide},
        {"Keyboard/Space", jump},
        {"Gamepad/South", jump},
        {"Keyboard/LeftAlt", attack},
        {"Keyboard/RightAlt", attack},
        {"Keyboard/Backspace", attack},
        {"Gamepad/West", attack},
        {"Keyboard/Q", power},
        {"Gamepad/North", power},
        {"Keyboard/1", select(1)},
        {"Gamepad/DPad/Left", select(1)},
        {"Keyboard/2", select(2)},
        {"Gamepad/DPad/Up", select(2)},
        {"Keyboard/3", select(3)},
        {"Gamepad/DPad/Right", select(3)},
        {"Keyboard/4", select(4)},
        {"Gamepad/DPad/Down", select(4)},
        {"Keyboard/E", {}},
        {"Gamepad/Start", {}},
    };
    // The path is printed on a mismatch, since every row fails at this same line.
    for (const auto& [path, expected] : bindings) EXPECT_EQ(Tap(path), expected) << path;
}

TEST_F(PlayerControls, TheSharedFlagsSwallowTheirControlsWhole) {
    PlayerControlWrapper::Common& common = PlayerControlWrapper::Shared();
    // The flag covers all four slots and silences the wrapper's own Select events as well as the
    // shared ones, while jump still works.
    common.DisableSelect = true;
    EXPECT_EQ(Tap("Keyboard/2"), Lines{});
    EXPECT_EQ(Tap("Keyboard/Space"), (Lines{"JumpStarted", "JumpCanceled"}));
    common.DisableSlide = true;
    common.DisablePowerAttack = true;
    EXPECT_EQ(Tap("Gamepad/East"), Lines{});
    EXPECT_EQ(Tap("Keyboard/Q"), Lines{});
    common.DisableSelect = false;
    // Clearing one flag is enough for its own controls; slide and power attack are still off here.
    EXPECT_EQ(Tap("Gamepad/DPad/Right").front(), "Select3");
}

TEST_F(PlayerControls, ControlComesBackWithTheLastCauseOfItsLoss) {
    using enum DisableControlCauseEnum;
    int disabled = 0;
    int enabled = 0;
    const Action onDisable = [&] { ++disabled; };
    const Action onEnable = [&] { ++enabled; };

    control->IncDisableControlCause(Stunned, onDisable);
    // A second cause while control is already off is counted but does not call back, so the count
    // stays at 1.
    control->IncDisableControlCause(UI, onDisable);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(Tap("Keyboard/Space"), Lines{});
    control->DecDisableControlCause(UI, onEnable);
    // Sliding was never counted, so taking it away must neither call back nor give control back
    // while Stunned remains.
    control->DecDisableControlCause(Sliding, onEnable);
    EXPECT_EQ(Tap("Keyboard/Space"), Lines{}) << "still stunned";
    EXPECT_EQ(enabled, 0);
    control->DecDisableControlCause(Stunned, onEnable);
    EXPECT_EQ(enabled, 1);
    EXPECT_FALSE(control->HasDisableCauses());
    // The two events are the start and the cancel of the jump.
    EXPECT_EQ(Tap("Keyboard/Space").size(), 2u);

    // The callback may be left out. The same cause is counted three times, so a single decrement
    // would not lift it.
    for (int count = 0; count < 3; ++count) control->IncDisableControlCause(Sliding);
    EXPECT_TRUE(control->CheckDisabledControlCause(Sliding));
    // Clearing drops all three counts at once, and as no other cause is left, the callback brings
    // enabled from 1 to 2.
    control->ClearDisableControlCause(Sliding, onEnable);
    EXPECT_FALSE(control->CheckDisabledControlCause(Sliding));
    EXPECT_EQ(enabled, 2);

    control->IncDisableControlCause(Boating);
    // Enable switches the controls on but leaves Boating counted. Pushed is then not the first
    // cause, so it neither calls back nor switches them off again.
    control->Enable();
    control->IncDisableControlCause(Pushed, onDisable);
    EXPECT_EQ(disabled, 1) << "a cause was counted already";
    EXPECT_EQ(Tap("Keyboard/Space").size(), 2u) << "switched on whatever the causes";
}

TEST_F(PlayerControls, TheMapHasItsNineActionsByName) {
    const Ref<PlayerControl> map = New<PlayerControl>();
    EXPECT_EQ(map->Actions().size(), 9u);
    EXPECT_EQ(map->FindAction("PowerAttack"), &map->PowerAttack);
    EXPECT_TRUE(map->Contains(map->Select4));
    // Actions are matched by identity, so one of the same name from another map does not belong.
    EXPECT_FALSE(map->Contains(New<PlayerControl>()->Select4)) << "another map's";
    EXPECT_EQ(map->FindAction("Fly"), nullptr);
    // The second argument turns a missing name from a null result into an error.
    EXPECT_THROW(map->FindAction("Fly", true), KeyNotFoundError);
    EXPECT_FALSE(map->Player().IsEnabled()) << "off until switched on";
}

/// Notes the action and phase of each call, under its own name.
struct Receiver final : IPlayerActions {
    Receiver(std::string name, Lines& heard) : name(std::move(name)), heard(heard) {}
    void Note(const InputContext& context) {
        // Indexed by the phase's numeric value, so the order here must match that enum, counting
        // from zero.
        static constexpr const char* phases[] = {"started", "performed", "canceled"};
        heard.push_back(name + " " + context.Action->Name() + " " + phases[static_cast<int>(context.Phase)]);
    }
    void OnMove(const InputContext& context) override { Note(context); }
    void OnSlide(const InputContext& context) override { Note(context); }
    void OnJump(const InputContext& context) override { Note(context); }
    void OnAttack(const InputContext& context) override { Note(context); }
    void OnPowerAttack(const InputContext& context) override { Note(context); }
    void OnSelect1(const InputContext& context) override { Note(context); }
    void OnSelect2(const InputContext& context) override { Note(context); }
    void OnSelect3(const InputContext& context) override { Note(context); }
    void OnSelect4(const InputContext& context) override { Note(context); }
    std::string name;
    // Refers to the fixture's list, so Tap collects a receiver's notes just as it does the
    // wrapper's.
    Lines& heard;
};

TEST_F(PlayerControls, AReceiverHearsEveryPhaseOnceUntilItIsRemovedOrReplaced) {
    // The wrapper would hear the same keys and mix its own event names into the list.
    control->Disable();
    const Ref<PlayerControl> map = New<PlayerControl>();
    map->Enable();
    Receiver first("first", heard);
    Receiver second("second", heard);
    map->AddCallbacks(&first);
    map->AddCallbacks(&first);
    // A null receiver is ignored and leaves the one already added in place.
    map->AddCallbacks(nullptr);
    const Lines jump{"first Jump started", "first Jump performed", "first Jump canceled"};
    EXPECT_EQ(Tap("Keyboard/Space"), jump) << "added twice, heard once";
    EXPECT_EQ(Tap("Gamepad/DPad/Down"),
              (Lines{"first Select4 started", "first Select4 performed", "first Select4 canceled"}));

    map->AddCallbacks(&second);
    // Set replaces all receivers where add would keep them, so second falls silent although it was
    // never removed.
    map->SetCallbacks(&first);
    EXPECT_EQ(Tap("Keyboard/Space"), jump) << "the only receiver left";
    // Second is no longer registered, and removing it again must do no harm.
    map->RemoveCallbacks(&second);
    map->RemoveCallbacks(&first);
    EXPECT_EQ(Tap("Keyboard/Space"), Lines{});
    map->AddCallbacks(&second);
    // A receiver is still registered here, so the silence that follows comes from Dispose alone.
    map->Dispose();
    EXPECT_EQ(Tap("Keyboard/Space"), Lines{});
}

TEST_F(PlayerControls, ADroppedWrapperHearsNothingAndLetsGoOfItsListeners) {
    control->Drop();
    EXPECT_EQ(Tap("Keyboard/Space"), Lines{});
    EXPECT_FALSE(control->IsAttached());
    EXPECT_TRUE(control->JumpStarted.IsEmpty());
    // Dropping is final: enabling afterwards does not bring the events back.
    control->Enable();
    EXPECT_EQ(Tap("Keyboard/Space"), Lines{});
}

} // namespace
} // namespace Saltwake::Game
