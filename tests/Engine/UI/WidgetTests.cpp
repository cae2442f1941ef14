/*
 * Drives the UI's widgets with simulated fingers, mouse, wheel and keys and checks what they
 * report, where they end up and who gets the pointer. Each test spawns a template, records signals
 * by name through `Record`, acts, and compares the names that `TakeEvents` hands over. `Press`,
 * `MoveTo`, `Release` and `Tap` run a frame after each input, whereas direct calls to
 * `InputSimulator` or to a widget need a `Step` before their effect on hovering or on held
 * controls can be checked. Points are in screen pixels from the bottom left, with the middle at
 * 640,360, so the expected numbers follow from the sizes in the templates.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/DropDown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/TouchControls.h"
#include "tests/Engine/UI/UITest.h"

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Widgets : public UITest {
protected:
    // Works for a signal of any signature, because the handler takes no arguments and notes the
    // name alone. The handler holds a pointer to the fixture and writes to its list.
    template <class... Args>
    void Record(Signal<Args...>& signal, std::string name) {
        signal.Add([this, name] { _events.push_back(name); });
    }
    // Empties the list as it returns it, so each check sees just the events since the check
    // before.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    // Twenty rows of 100 make 2000 of content in a view of 400, which leaves 1600 to scroll. The
    // view is centred and so covers 440 to 840 across and 160 to 560 up; the touch points of the
    // tests that use it rely on this.
    void ShowList() {
        Show(R"({"name": "List", "Rect": "400", "ScrollView": {},
            "+Rows": {"Column": 0, "+Row${index}": {"copies": 20, "Rect": "*x100", "Button": {}}}})");
    }
    // Grows as the content moves up: 0 shows Row0 at the top, 1600 shows Row19 at the bottom.
    static float Scrolled() { return Get<UIRect>("Rows").AnchoredPosition().y; }

private:
    // In the order in which the signals fired, across all the signals recorded by the test.
    std::vector<std::string> _events;
};

TEST_F(Widgets, AButtonClicksOnlyOnAReleaseOverItWhileInteractable) {
    Show(R"({"+Behind": {"Button": {}}, "+Front": {"use": "UI/Kit#Button", "Rect": "200x56"}})");
    Record(Get<Button>("Behind").Clicked, "behind");
    Record(Get<Button>("Front").Clicked, "front");
    // The label is a child of the front button, so the press has to find its way up to that
    // button, and must not reach the one behind as well.
    Tap("Label");
    EXPECT_THAT(TakeEvents(), ElementsAre("front"));

    Press(Middle("Front"));
    // This point lies on the button behind, which fills the canvas. It gets no click either, since
    // the press did not begin on it.
    Release({10, 10});
    Get<Button>("Front").SetInteractable(false);
    // A front button that refuses the click still covers the one behind. Were the tap to fall
    // through, "behind" would show up in the list.
    Tap("Front");
    Get<Button>("Front").SetInteractable(true);
    Get<Button>("Front").SetEnabled(false);
    Tap("Front");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Widgets, AHandlerMayDestroyItsWindowOrFailWithoutHarm) {
    Show(R"({"name": "Window", "Button": {}, "PointerTrigger": {}})");
    // The error listener in the tests' main function fails a test on any logged error unless a
    // capture is active, so this must exist before the tap.
    LogCapture log;
    Get<Button>("Window").Clicked.Add([] { throw InvalidOperationError("Refused"); });
    // Both handlers answer the same release. The exception of the first is logged and must not
    // keep this one from running, and the window goes away while its own click is being handled.
    Get<PointerTrigger>("Window").Clicked.Add([] { Node("Window").Destroy(); });
    Tap("Window");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Refused")));
    EXPECT_FALSE(UISystem::Instance().IsPointerOverUI({640, 360}));
}

TEST_F(Widgets, ATriggerFiresBesideADeadButtonAndAlwaysHearsOfTheRelease) {
    Show(R"({"name": "Hold", "Rect": 100, "Button": {"Interactable": false}, "PointerTrigger": {}})");
    PointerTrigger& trigger = Get<PointerTrigger>("Hold");
    Record(trigger.Down, "down");
    Record(trigger.Up, "up");
    Record(trigger.Clicked, "click");
    Tap("Hold");
    EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "click"));

    Press(Middle("Hold"));
    // Hidden with the finger still down. The release then lands where the object was, yet gives
    // "up" without "click": whoever started something on "down" can rely on hearing its end.
    Node("Hold").SetActive(false);
    Release({640, 360});
    EXPECT_THAT(TakeEvents(), ElementsAre("down", "up"));
}

TEST_F(Widgets, CanvasesSortByOrderAndADisabledOneHidesOnlyThePlainOnesInside) {
    Show(
        R"({"+High": {"Canvas": 5, "+Plain": {"Canvas": {}, "Image": {}}, "+Own": {"Canvas": -1, "Image": {}}},
        "+Low": {"Image": {}}})");
    // Names the object that a pointer in the middle of the screen would meet first.
    const auto front = [] { return UISystem::Instance().HitTest({640, 360}).Target->Name(); };
    EXPECT_EQ(front(), "Plain");
    // "Plain" sets no order, belongs to "High" and vanishes with it. "Own" has its own order and
    // stays, but at -1 it lies behind "Low".
    Get<Canvas>("High").SetEnabled(false);
    EXPECT_EQ(front(), "Low");
    // "Low" is still drawn but lets the pointer through, which shows that "Own" was there all
    // along.
    Get<Image>("Low").SetBlocksPointer(false);
    EXPECT_EQ(front(), "Own");
}

TEST_F(Widgets, EqualOrdersKeepTheirOrderWhereverTheyLieInTheList) {
    Show(
        R"({"+A": {"Canvas": 2, "Image": {}, "+A1": {"Image": {}}}, "+B": {"Image": {}}, "+C": {"Canvas": -1, "Image": {}},
        "+D": {"Canvas": 2, "Image": {}}, "+E": {"Image": {}, "+E1": {"Canvas": -1, "Image": {}}},
        "+F": {"Canvas": 2, "Image": {}}})");
    DrawList list;
    list.Begin();
    list.Add(Get<Canvas>("Canvas"));
    list.Sort();
    std::vector<std::string> painted;
    for (const DrawList::Entry& entry : list.Entries()) {
        // An entry may have no element, and elements other than images are of no interest here.
        if (entry.Element && Is<Image>(entry.Element))
            painted.push_back(entry.Element->GetSceneObject().Name());
    }
    // By order this gives -1 for C and E1, then the root canvas with B and E, then 2 for A, D and
    // F. Within each group the order of the template holds, and A1 goes along with A, the canvas
    // it is in.
    EXPECT_THAT(painted, ElementsAre("C", "E1", "B", "E", "A", "A1", "D", "F"));
}

TEST_F(Widgets, TheTapPointQuerySaysWhyAnObjectCannotBeTapped) {
    Show(
        R"({"+Backdrop": {"Button": {}}, "+Under": {"Rect": 50, "Button": {}}, "+Lid": {"Rect": 800, "Image": {}},
        "+Off": {"active": false}, "+Faded": {"OpacityGroup": 0}, "+Away": {"Rect": "50 at 2000,0"},
        "+Unseen": {"Canvas": {"enabled": false}}, "+Hole": {"Rect": 50, "Mask": {}, "+Clipped": {"Rect": "20 at 100,0"}}})");
    // Each object fails for a different reason. "Lid" is 800 square over the 50 of "Under"; "Away"
    // is centred 2000 to the right of the middle; "Clipped" begins 90 from the centre of a mask
    // that reaches only 25.
    const std::pair<const char*, const char*> cases[] = {{"Under", "covered by \"Canvas/Test/Lid\""},
                                                         {"Off", "inactive"},
                                                         {"Faded", "faded"},
                                                         {"Away", "off the screen"},
                                                         {"Unseen", "no enabled"},
                                                         {"Clipped", "clipped"}};
    for (const auto& [name, problem] : cases) {
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(Node(name));
        EXPECT_FALSE(tap.Point) << name;
        EXPECT_THAT(tap.Problem, HasSubstr(problem));
    }

    Record(Get<Button>("Backdrop").Clicked, "backdrop");
    // The middle of the backdrop is under "Lid", which spans 240 to 1040 across and the full
    // height, so the query has to come up with a point at one of the sides.
    Tap(UISystem::Instance().FindTapPoint(Node("Backdrop")).Point.value());
    EXPECT_THAT(TakeEvents(), ElementsAre("backdrop"));
}

TEST_F(Widgets, AWorldCanvasTakesInputThroughItsCamera) {
    // The sign is 100 units at a scale of 0.01, so one world unit wide, centred at 2,1. One world
    // unit takes 64 pixels on the screen, which puts its centre 128 to the right of the middle and
    // 64 above it.
    Spawn(R"({"+Eye": {"Camera": {}}, "+Sign": {"position": [2, 1], "scale": 0.01, "Rect": 100,
        "Canvas": {"Space": "World", "Camera": "Eye"}, "Button": {}}})");
    Record(Get<Button>("Sign").Clicked, "sign");
    // Misses the sign, which starts 1.5 units to the right of the middle. The single event
    // expected below must come from the second tap.
    Tap(Vector2(640, 360));
    Tap(Vector2(640 + 128, 360 + 64));
    EXPECT_THAT(TakeEvents(), ElementsAre("sign"));
}

TEST_F(Widgets, ASliderReportsRealChangesOnlyAndFollowsTheFinger) {
    Show(R"({"use": "UI/Kit#Slider", "name": "Slider", "Rect": "232x56"})");
    Slider& slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider.Changed.Add([&](float value) {
        values.push_back(value);
        // Changes the value from inside its own report. A value up to 0.75 is set to itself, which
        // reports nothing and so ends the recursion; 1 is pulled back to 0.75, which reports once
        // more.
        slider.SetValue(std::min(value, 0.75f));
    });
    // Limited to 0, which the slider already holds, so nothing is reported.
    slider.SetValue(-3);
    Press({590, 360});
    MoveTo({1200, 100});
    // The knob's centre travels from 540 to 740, so the press at 590 gives 50 / 200 = 0.25. The
    // finger at 1200 is far past the end and gives 1, which the handler turns into 0.75, or 540 +
    // 150 = 690 for the knob.
    EXPECT_THAT(values, ElementsAre(0.25f, 1, 0.75f));
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.75f);
    EXPECT_EQ(Middle("Knob").x, 690);
}

TEST_F(Widgets, DraggingAListScrollsItInsteadOfClickingAndItCoastsToItsEnd) {
    ShowList();
    Record(Get<Button>("Row3").Clicked, "row");
    // 360 below the top edge of the view, which is within Row3 (300 to 400).
    Press({640, 200});
    // Five pixels are too few to count as a drag, so the release still clicks the row.
    MoveTo({640, 205});
    Release({640, 205});
    EXPECT_THAT(TakeEvents(), ElementsAre("row"));

    Press({640, 200});
    MoveTo({640, 400});
    // The content follows the finger one to one, including the first pixels that turned the press
    // into a drag.
    EXPECT_NEAR(Scrolled(), 200, 0.01f);
    MoveTo({640, 600});
    Release({640, 600});
    // The finger has scrolled 400 by now. The remaining 1200 come from the speed it had on
    // release, and the list must stop exactly at its end.
    StepSeconds(3);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Get<ScrollView>("List").NormalizedPosition().y, 0);
    EXPECT_NEAR(Scrolled(), 1600, 0.01f);
}

TEST_F(Widgets, AListObeysTheWheelTheThumbAndCodeButStandsStillWhenDisabled) {
    ShowList();
    ScrollView& list = Get<ScrollView>("List");
    InputSimulator::MouseMove({640, 360});
    InputSimulator::TurnWheel(-2);
    Step();
    // Two notches at 96 each; turning the wheel down scrolls towards the end.
    EXPECT_NEAR(Scrolled(), 192, 0.01f);
    // Scrolls no further than needed, and at once, without a frame in between. Row10 ends at 1100,
    // so its lower edge meets that of the view at 1100 - 400 = 700.
    list.Reveal(Get<UIRect>("Row10"));
    EXPECT_NEAR(Scrolled(), 700, 0.01f);
    // 1 is the beginning of the list and 0 its end, the other way round from the offset that
    // `Scrolled` gives.
    list.SetNormalizedPosition({0, 1});

    // Seven pixels inside the right edge, on the thumb. Dragging the thumb down moves towards the
    // end, whereas dragging the rows down would move towards the beginning, so reaching 1600
    // proves which of them was held.
    Press({833, 540});
    MoveTo({833, 100});
    Release({833, 100});
    EXPECT_NEAR(Scrolled(), 1600, 0.01f);

    list.SetEnabled(false);
    Press({640, 400});
    // On an enabled list this would scroll back by 200 to 1400.
    MoveTo({640, 200});
    EXPECT_NEAR(Scrolled(), 1600, 0.01f);
    // The point is 40 above the view. Scrolled to the end, rows extend up there, but they are cut
    // off and must not catch the pointer.
    EXPECT_FALSE(UISystem::Instance().IsPointerOverUI({640, 600}));
}

TEST_F(Widgets, AStillMouseLetsGoOfWhatItCanNoLongerReachAndFindsWhatLayBelow) {
    Show(R"({"+Below": {"Button": {}, "Rect": "400x200"},
             "+Panel": {"Canvas": {"Order": 1}, "OpacityGroup": {}, "+Go": {"Button": {}, "Rect": "200x56"}}})");
    const Button& go = Get<Button>("Go");
    // Goes away first so that each call ends in a real move onto the button. A failed
    // `ASSERT_TRUE` leaves only this lambda, and the test itself carries on.
    const auto hoverGo = [&] {
        InputSimulator::MouseMove({10, 10});
        Step();
        InputSimulator::MouseMove(Middle("Go"));
        Step();
        ASSERT_TRUE(go.IsHovered());
    };
    hoverGo();
    // From here on the mouse does not move; a frame alone has to end the hovering.
    Get<OpacityGroup>("Panel").SetAnswers(false);
    Step();
    EXPECT_FALSE(go.IsHovered()) << "the button of a window that is closing";
    Get<OpacityGroup>("Panel").SetAnswers(true);

    hoverGo();
    Get<Canvas>("Panel").SetEnabled(false);
    Step();
    EXPECT_FALSE(go.IsHovered()) << "the button of a window that is hidden";
    EXPECT_TRUE(Get<Button>("Below").IsHovered());
    Get<Canvas>("Panel").SetEnabled(true);

    hoverGo();
    // `go` belongs to the panel, so after this only "Below" may be asked.
    Node("Panel").Destroy();
    Step(2);
    EXPECT_TRUE(Get<Button>("Below").IsHovered()) << "what a window that is gone covered";
}

TEST_F(Widgets, AStillMouseLightsWhatSlidesGrowsOrSwellsUnderItAndLetsGoOfWhatLeaves) {
    // A drawer that slides in, a row that grows, and a button that swells as it shows.
    Show(R"({"+Drawer": {"Rect": "200x56", "+Go": {"Button": {}}}})");
    const Button& go = Get<Button>("Go");
    UIRect& drawer = Get<UIRect>("Drawer");
    // At 940, while the button spans 540 to 740. Taken before anything moves and kept for the
    // whole test.
    const Vector2 pointer = Middle("Go") + Vector2(300, 0);
    InputSimulator::MouseMove(pointer);
    Step();
    ASSERT_FALSE(go.IsHovered());

    // Puts the button at 840 to 1040, over the pointer.
    drawer.SetAnchoredPosition({300, 0});
    Step();
    EXPECT_TRUE(go.IsHovered()) << "slid under it";
    drawer.SetAnchoredPosition({0, 0});
    Step();
    EXPECT_FALSE(go.IsHovered()) << "slid away";

    // Reaches from 280 to 1000. The button fills the drawer and grows with it.
    drawer.SetSize({720, 56});
    Step();
    EXPECT_TRUE(go.IsHovered()) << "grew under it";
    drawer.SetSize({200, 56});
    Step();
    EXPECT_FALSE(go.IsHovered()) << "shrank away";

    // Four times 200 reaches from 240 to 1040, with position and size left as they were.
    Node("Drawer").SetLocalScale({4, 1, 1});
    Step();
    EXPECT_TRUE(go.IsHovered()) << "swelled under it";
    Node("Drawer").SetLocalScale({1, 1, 1});
    Step();
    EXPECT_FALSE(go.IsHovered());
}

TEST_F(Widgets, AStillMouseMovesToWhatComesOverItAndBackWhenThatGoes) {
    // A notice or a window that opens over the pointer by itself, and a canvas that is raised over it.
    Show(R"({"+Below": {"Button": {}, "Rect": "400x200"},
             "+Panel": {"active": false, "Canvas": {"Order": 1}, "OpacityGroup": {},
                        "+Go": {"Button": {}, "Rect": "200x56"}},
             "+Notice": {"active": false, "Image": "Panel", "Rect": "300x100"},
             "+Front": {"Canvas": {"Order": 2}, "+Other": {"Button": {}, "Rect": "400x200"}},
             "+Back": {"Canvas": {"Order": -1}, "+Raised": {"Button": {}, "Rect": "400x200"}}})");
    const Button& below = Get<Button>("Below");
    const Button& go = Get<Button>("Go");
    // "Front" has the highest order and would otherwise take the pointer from "Below" at once.
    Node("Front").SetActive(false);
    InputSimulator::MouseMove(Middle("Below"));
    Step();
    ASSERT_TRUE(below.IsHovered());

    Node("Panel").SetActive(true);
    Step();
    EXPECT_FALSE(below.IsHovered()) << "a panel that opened over it";
    EXPECT_TRUE(go.IsHovered());
    Get<OpacityGroup>("Panel").SetAnswers(false);
    Step();
    EXPECT_FALSE(go.IsHovered());
    Get<OpacityGroup>("Panel").SetAnswers(true);
    Step();
    EXPECT_TRUE(go.IsHovered()) << "a window that has finished showing";
    EXPECT_FALSE(below.IsHovered());
    Node("Panel").SetActive(false);
    Step();
    EXPECT_TRUE(below.IsHovered()) << "what the panel covered";

    Node("Notice").SetActive(true);
    Step();
    EXPECT_FALSE(below.IsHovered()) << "a notice that only stops the pointer";
    Node("Notice").Destroy();
    Step(2);
    EXPECT_TRUE(below.IsHovered());

    // Above the canvas that holds "Below"; the panel of the same order is inactive by now and does
    // not compete.
    Get<Canvas>("Back").SetSortingOrder(1);
    Step();
    EXPECT_TRUE(Get<Button>("Raised").IsHovered()) << "a canvas raised over it";
    EXPECT_FALSE(below.IsHovered());
    Node("Front").SetActive(true);
    Step();
    EXPECT_TRUE(Get<Button>("Other").IsHovered()) << "a canvas that came in front";
    Get<Canvas>("Front").SetEnabled(false);
    Get<Canvas>("Back").SetSortingOrder(-1);
    Step();
    EXPECT_TRUE(below.IsHovered());
}

TEST_F(Widgets, AViewWithoutLimitsLeavesItsContentWhereverItIsPut) {
    Show(R"({"ScrollView": {"Direction": "Both", "Limits": "None"}, "+Map": {"Rect": "100 at 50,50"}})");
    Press({100, 100});
    MoveTo({300, 200});
    // Holding still before letting go takes the speed out of the drag, so what follows tests the
    // limits and not the coasting.
    StepSeconds(1);
    Release({300, 200});
    StepSeconds(1);
    // The map began with its corner at 640,360 and was dragged by 200,100. The second wait shows
    // that it does not spring back.
    EXPECT_THAT(Place("Map"), IsAt(840, 460, 100, 100));
}

TEST_F(Widgets, ADropDownOffersItsOptionsAndClosesOnAnyClick) {
    Show(R"({"+Behind": {"Button": {}}, "+Choice": {"use": "UI/Kit#DropDown", "Rect": "bottom 200x56"}})");
    DropDown& choice = Get<DropDown>("Choice");
    Record(choice.Changed, "changed");
    Record(Get<Button>("Behind").Clicked, "behind");
    choice.SetOptions({"North", "South", "West"});
    // Index 1 is "South". Choosing it this way fires no `Changed`, which the empty list below
    // confirms.
    choice.SelectSilently(1);

    Tap("Choice");
    // The tap lies on the button behind, but is used up by closing the list: no click and no
    // change.
    Tap(Vector2(10, 700));
    EXPECT_FALSE(choice.IsOpen());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Tap("Choice");
    EXPECT_GT(Middle("Option2").y, 56) << "at the bottom of the screen the list opens upwards";
    Tap("Option2");
    EXPECT_THAT(TakeEvents(), ElementsAre("changed"));
    EXPECT_EQ(Get<Text>("Label").GetText(), "West");
    EXPECT_FALSE(choice.IsOpen());
}

TEST_F(Widgets, AFieldEditsWithinItsLimitAndValidatorAndReportsLosingTheFocus) {
    Show(
        R"({"use": "UI/Kit#TextField", "name": "Field", "Rect": "300x56", "TextField": {"CharacterLimit": 6}})");
    TextField& field = Get<TextField>("Field");
    // Returning zero drops the character; anything else is what gets inserted.
    field.Validator = [](const std::string&, int, char32_t added) { return added == U'!' ? U'\0' : added; };
    Record(field.FocusLost, "lost");
    Tap("Field");
    // The "!" is refused and takes no room, so the sixth character is "т" and "а" no longer fits,
    // leaving "<u>Яхт". The limit counts characters, not bytes, and what looks like markup is kept
    // as text.
    InputSimulator::Type("<u>Я!хта");
    // Left puts the caret before "т", Backspace removes "х", Home goes to the start and Delete
    // removes "<", leaving "u>Ят" with the caret in front, where "ё" goes in.
    for (const char* key : {"Left", "Backspace", "Home", "Delete"}) InputSimulator::TapKey(key);
    InputSimulator::Type("ё");
    Step();
    EXPECT_EQ(field.GetText(), "ёu>Ят");

    Tap(Vector2(10, 10));
    InputSimulator::Type("x");
    Step();
    EXPECT_EQ(field.GetText(), "ёu>Ят");
    Tap("Field");
    // Hiding a focused field counts as losing the focus too, and is reported at once, without a
    // frame.
    Node("Field").SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("lost", "lost"));
}

TEST_F(Widgets, ATouchButtonHoldsItsControlUntilReleasedOrHidden) {
    Show(R"({"name": "Key", "Rect": 100, "TouchButton": "Keyboard/1"})");
    Get<TouchButton>("Key").SetControlPath("Keyboard/2");
    Press(Middle("Key"));
    // Sliding off the button does not let go of the control; only lifting the finger or hiding the
    // button does.
    MoveTo({10, 10});
    EXPECT_TRUE(InputControl("Keyboard/2").IsPressed());
    EXPECT_FALSE(InputControl("Keyboard/1").IsPressed());
    Node("Key").SetActive(false);
    Step();
    EXPECT_FALSE(InputControl("Keyboard/2").IsPressed());
}

/// Puts a stick under a finger in the very frame in which that comes down.
struct StickSummoner : Component {
    // Runs within the frame of the press, so the knob was still inactive when the finger came down
    // and has to pick up a touch that has already begun.
    void OnUpdate() override {
        if (!Input::WasPointerPressed()) return;
        GetSceneObject().SetPosition({Input::PointerPosition(), 0});
        GetSceneObject().Child(0).SetActive(true);
    }
};

TEST_F(Widgets, AStickTakesTheFingerUnderWhichItAppearsAndResetsWhenHidden) {
    Show(R"({"use": "UI/Kit#Stick", "name": "Base", "/Knob": {"active": false}})");
    Node("Base").AddComponent<StickSummoner>();
    Press({200, 200});
    MoveTo({500, 200});
    Step();
    // The finger is 300 to the right of the base, but the knob goes no further than 56: its centre
    // is at 256 and, being 80 wide, its left edge at 216.
    EXPECT_THAT(Place("Knob"), IsAt(256 - 40, 160, 80, 80));
    EXPECT_TRUE(InputControl("Gamepad/LeftStick/Right").IsPressed());

    Node("Knob").SetActive(false);
    Step();
    // Back at the centre of the base although the finger is still down at 500.
    EXPECT_THAT(Place("Knob"), IsAt(200 - 40, 160, 80, 80));
    EXPECT_FALSE(InputControl("Gamepad/LeftStick/Right").IsPressed());
}

TEST_F(Widgets, AStickIgnoresAFingerOnAWindowInFrontOfIt) {
    Show(R"({"+Base": {"use": "UI/Kit#Stick"}, "+Window": {"Image": "Panel"}})");
    Press({640, 360});
    MoveTo({700, 360});
    // The window comes later in the template and so lies in front. The drag that began on it must
    // not move the stick.
    EXPECT_EQ(Get<TouchStick>("Knob").Deflection(), Vector2());
}

struct Console : Component {
    void OnGui() override {
        ImmediateGui& gui = ImmediateGui::Instance();
        // Flips the flag before it is read, so the window opens or closes in the same call.
        if (gui.Button({1000, 10, 150, 50}, "SHOW")) IsShown = !IsShown;
        if (!IsShown) return;
        gui.Window({20, 20, 600, 400}, "Console", [&] {
            gui.ScrollView(Scroll, 50, [&] {
                for (int line = 0; line < 100; ++line) {
                    gui.Row([&] {
                        gui.Label(fmt::format("Line {}", line));
                        if (gui.Button("Skip", {.Height = 46, .Stretches = false})) Skipped.push_back(line);
                    });
                }
            });
        });
    }

    bool IsShown = false;
    // Kept here and passed in on each call, so a test can scroll by setting it.
    Vector2 Scroll;
    std::vector<int> Skipped;
};

TEST_F(Widgets, TheImmediateGuiClicksOnceScrollsAndShieldsTheCanvas) {
    Show(R"({"name": "Behind", "Button": {}})");
    Record(Get<Button>("Behind").Clicked, "behind");
    Console& console = Node("Behind").AddComponent<Console>();
    Step(2);
    // The gui measures from the top: the button's centre is at 1000 + 75 and 10 + 25, and 35 from
    // the top is 720 - 35 = 685 from the bottom.
    Tap(Vector2(1075, 685));
    Step(2);
    console.Scroll.y = 510;
    Step();
    Tap(ImmediateGui::Instance().FindButton("Skip").value());
    Step(2);
    // One entry means one click per tap. Had the first tap counted twice, the window would have
    // closed again and there would be no "Skip" to find.
    EXPECT_THAT(console.Skipped, ElementsAre(10));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

} // namespace
} // namespace Saltwake::Engine
