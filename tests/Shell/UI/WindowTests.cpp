/*
 * Checks windows and free objects that fade in and out: their order on the stack, which one is
 * shown, which taps they answer, and what remains after overlapping calls or failures. Each test
 * opens objects through the manager, steps frames or whole fades, then compares the trace, the
 * state on screen and the audio mix. The trace holds both the objects' hooks and the manager's
 * window events, so the order between the two is checked as well. The view classes share one
 * template and differ by class, because the manager finds windows by class.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "tests/Shell/UI/UIFrameworkTest.h"

namespace Saltwake::Game {
namespace {

struct LogbookUIView : Component, IView {
    Weak<Button> CloseButton;

    void Describe(Fields& fields) override { fields.Required("CloseButton", CloseButton); }
};

/// The kit's window, with its clips.
class LogbookUI : public Traced<CanvasInteractableUIObject<LogbookUIView>> {
public:
    static constexpr UIPrefabAttribute Prefab{"Trial/Logbook"};

    explicit LogbookUI(std::string name = "Logbook") : Traced(std::move(name)) {}

    using Traced::CreateChild;
    using Traced::Listen;
    using Traced::View;

    // A hidden window has its canvas switched off while its object stays active, so the group's
    // alpha alone would not tell whether it is seen.
    float Visibility() const {
        return GetCanvas().IsEnabled() ? GetSceneObject().GetComponent<OpacityGroup>()->Alpha() : 0;
    }

    /// What its button does, after counting the tap.
    std::function<void(LogbookUI&)> Tapped = [](LogbookUI& window) { window.Close(); };
    int taps = 0;

private:
    void OnInitialize() override {
        Traced::OnInitialize();
        // The tap is counted before the action runs, since the action may close the window.
        OnClick(View().CloseButton, [this] {
            ++taps;
            Tapped(*this);
        });
    }
};

// Same template and behaviour under another class. Only one window of a class can be open, so a
// stack needs several classes.
struct ChartUI final : LogbookUI {
    ChartUI() : LogbookUI("Chart") {}
};

struct LetterUI final : LogbookUI {
    LetterUI() : LogbookUI("Letter") {}
};

/// A one-page lesson: a free object that its button closes.
class LessonUI final : public Traced<InteractableUIObject<LogbookUIView>> {
public:
    static constexpr UIPrefabAttribute Prefab{"Trial/Logbook"};

    LessonUI() : Traced("Lesson") {}

    using Traced::View;

    int taps = 0;

private:
    void OnInitialize() override {
        Traced::OnInitialize();
        // A free object is not on the window stack, so it is closed through the manager's call for
        // objects, not the one for windows.
        OnClick(View().CloseButton, [this] {
            ++taps;
            GetUIManager().CloseUiObject(this);
        });
    }
};

// Declared outside the class template, so that the window and the panel share one type and tests
// can pass the same value to either.
enum class FailsWhen { Initializing, Dropping, Both, Never };

/// Raised by the tests, and heard by FailingUI.
const std::string Errand = GEvent::GetUniqueCategory();

/// A window, or a free object, that fails on the way: in its initialisation, after it has made a child, or
/// in its drop, before its base's; or in both, as a drop may that meets what was never made; or never, for
/// what it does while it is open.
template <class TBase>
class FailingUI final : public Traced<TBase> {
public:
    static constexpr UIPrefabAttribute Prefab{"Trial/Logbook"};

    using When = FailsWhen;

    explicit FailingUI(When when = When::Initializing) : Traced<TBase>("Failing"), _when(when) {}

    /// What it does while it is open: each frame, and on each Errand.
    int ticks = 0;
    int errands = 0;

private:
    void OnInitialize() override {
        Traced<TBase>::OnInitialize();
        // The row comes before the failure, so a failed opening has a child to clean up. Loop and
        // listener come after it, so one that fails here never ticks.
        this->template CreateChild<WidgetUI>(this->RectTransform(), "Row");
        if (_when == When::Initializing || _when == When::Both) throw ContentError("The offer has no price");
        this->LoopOn(Loops::Update, [this] { ++ticks; });
        this->Play();
        // Attached with the object as its owner and never detached here: the end of the object has
        // to end it.
        GEvent::Attach(Errand, [this] { ++errands; }, this);
    }
    // Both failures come before the base's drop, so "Failing dropped" is never noted in these
    // cases. The second exception has its own type, so that a test can tell a failed drop from a
    // failed initialisation.
    void OnDrop() override {
        if (_when == When::Dropping) throw ContentError("The offer has no price");
        if (_when == When::Both) throw InvalidOperationError("The offer was never made");
        Traced<TBase>::OnDrop();
    }

    When _when;
};

using FailingWindowUI = FailingUI<CanvasInteractableUIObject<LogbookUIView>>;
using FailingPanelUI = FailingUI<InteractableUIObject<LogbookUIView>>;

class Windows : public UIFrameworkTest {
protected:
    Windows() {
        RegisterUI<LogbookUI, ChartUI, LetterUI, LessonUI, FailingWindowUI, FailingPanelUI>("Trial");
        // Tip carries a canvas of its own with order 5, which has to stay 5 above the order of its
        // window. The button can also be switched by its element name.
        Provide("Trial/Logbook", R"({"use": "UI/Kit/Window", "LogbookUIView": {}, "+Tip": {"Canvas": 5},
            "/CloseButton": {"UIInteractableComponent": {"uiElementName": "CloseButtonHighlightShow",
                "intertactionType": "InteractableButton", "onWhenSavedInData": true}}})");
        // The manager's events go into the same trace as the hooks. The closing event is noted
        // without a name, as its handler takes no window.
        GEvent::Attach(UIManager::UICreateWindow, [](Object* window) { Note(window, "UICreateWindow"); });
        GEvent::Attach(UIManager::UIShowWindowEnd, [](Object* window) { Note(window, "UIShowWindowEnd"); });
        GEvent::Attach(UIManager::UICloseWindow, [] { trace.emplace_back("UICloseWindow"); });
    }

    // Only LogbookUI and what derives from it is noted. The creation and show of a failing window
    // leave no line here, but its closing event does.
    static void Note(Object* window, std::string_view step) {
        if (const auto* logbook = As<LogbookUI>(window)) logbook->Note(step);
    }

    // Opens a window, waits until its show has ended and empties the trace, so a test sees only
    // what it does next. With false the windows below stay shown.
    template <class T>
    Ref<T> Open(bool hidePrevWindow = true) {
        const Ref<T> window = ui.CreateWindow(New<T>(), hidePrevWindow);
        Settle();
        trace.clear();
        return window;
    }

    // Longer than a hide followed by the show that waits for it, so one call is enough for a
    // change of windows.
    void Settle() { StepSeconds(0.6f); }

    // Press and release lie one frame apart at the same point, so a tap takes two frames. The
    // point is taken before the press.
    template <class T>
    void TapClose(const T& window) {
        const Vector2 point = window.View().CloseButton->GetRect().WorldBounds().Center();
        InputSimulator::TouchDown(0, point);
        Step();
        InputSimulator::TouchUp(0, point);
        Step();
    }

    // The order of the four values must match that of the two lists below.
    static std::vector<float> Mix() {
        const auto mixer = AssetManager::GetAsset<AudioMixer>(AudioMixerGroups::MixerAddress);
        return {mixer->Parameter("MusicVolume"), mixer->Parameter("MusicCutoff"),
                mixer->Parameter("AmbienceVolume"), mixer->Parameter("AmbienceCutoff")};
    }

    // The mix expected as long as at least one window is shown.
    const std::vector<float> muffled{-10, 1000, -10, 1000};
    const std::vector<float> clear{0, 10000, 0, 5000};
};

TEST_F(Windows, OpenStackHideReturnAndCloseInOrder) {
    const auto logbook = ui.CreateWindow(New<LogbookUI>());
    // Right after its creation the window still counts as hidden, because its show is only
    // beginning.
    EXPECT_TRUE(ui.Windows().back()->IsHidden);
    Settle();
    // The show starts before the creation is announced, and ends some frames later.
    EXPECT_THAT(TakeTrace(), ElementsAre("Logbook showing", "Logbook UICreateWindow", "Logbook shown",
                                         "Logbook UIShowWindowEnd"));
    EXPECT_EQ(Mix(), muffled);

    const auto chart = ui.CreateWindow(New<ChartUI>());
    EXPECT_EQ(chart->Visibility(), 0) << "it waits unseen for the window below";
    Settle();
    // Chart joins the stack at once but starts its show only when Logbook's hide has ended.
    EXPECT_THAT(TakeTrace(), ElementsAre("Logbook hiding", "Chart UICreateWindow", "Logbook hidden",
                                         "Chart showing", "Chart shown", "Chart UIShowWindowEnd"));
    // Hiding switches off the canvas, not the object, so the window can return without being built
    // again.
    EXPECT_FALSE(logbook->GetCanvas().IsEnabled());
    EXPECT_TRUE(logbook->GetSceneObject().IsActive());
    EXPECT_EQ(chart->Visibility(), 1);

    TapClose(*chart);
    // Stops in the very frame in which Chart goes. Logbook is not back yet, so for that moment no
    // window is shown and the mix is clear.
    StepUntil([&] { return !chart->Alive(); });
    EXPECT_EQ(Mix(), clear);
    Step(2);
    EXPECT_THAT(logbook->Visibility(), testing::AllOf(testing::Gt(0), testing::Lt(1)))
        << "it is seen fading in";
    Settle();
    // The closing is announced before the window below starts to return.
    EXPECT_THAT(TakeTrace(), ElementsAre("Chart hiding", "Chart hidden", "Chart dropped", "UICloseWindow",
                                         "Logbook showing", "Logbook shown", "Logbook UIShowWindowEnd"));
    EXPECT_EQ(Mix(), muffled);

    TapClose(*logbook);
    Settle();
    EXPECT_THAT(ui.Windows(), IsEmpty());
    EXPECT_EQ(canvas->ChildCount(), 0);
    EXPECT_EQ(Mix(), clear);
}

TEST_F(Windows, AnImmediateShowEndsBeforeTheWindowJoinsTheStack) {
    // This runs inside the creating call: an immediate show ends there, before the window is on
    // the stack.
    GEvent::Attach(UIManager::UIShowWindowEnd, [this] { EXPECT_THAT(ui.Windows(), IsEmpty()); });
    ui.CreateWindow(New<LogbookUI>(), true, true);
    // The creation is therefore announced last, the reverse of a show that fades.
    EXPECT_THAT(TakeTrace(), ElementsAre("Logbook showing", "Logbook shown", "Logbook UIShowWindowEnd",
                                         "Logbook UICreateWindow"));
    EXPECT_FALSE(ui.Windows().back()->IsHidden);
}

TEST_F(Windows, OneThatFadedOutIsVisibleAfterAnImmediateShow) {
    const auto logbook = Open<LogbookUI>();
    ui.HideWindow<LogbookUI>();
    Settle();
    EXPECT_EQ(Mix(), clear);
    // An immediate show plays no fade, so it has to undo by itself what the fade out left behind.
    ui.ShowWindow(logbook, true);
    EXPECT_EQ(logbook->Visibility(), 1);
}

TEST_F(Windows, EachSortsAboveTheHighestOpenOne) {
    EXPECT_EQ(Open<LogbookUI>()->GetCanvas().SortingOrder(), 15);
    // With false nothing below is hidden, so all three windows are shown together.
    Open<ChartUI>(false);
    Open<LetterUI>(false);
    ui.CloseWindow<ChartUI>(true, true);
    // Neither of the others was hidden, so none has to be shown again.
    EXPECT_THAT(TakeTrace(), ElementsAre("Chart hiding", "Chart hidden", "Chart dropped", "UICloseWindow"));
    EXPECT_EQ(Mix(), muffled);

    const auto chart = Open<ChartUI>();
    // Logbook, Chart and Letter took 15, 16 and 17. The new Chart goes above Letter and gets 18,
    // not the 16 that was freed.
    EXPECT_EQ(chart->GetCanvas().SortingOrder(), 18);
    // The nested canvas keeps its distance: 18 + 5 = 23.
    EXPECT_EQ(chart->GetSceneObject().Find("Tip")->GetComponent<Canvas>()->SortingOrder(), 23);

    ui.CloseAllWindows();
    Settle();
    // Windows hidden lower in the stack must not flash up while those above them go.
    EXPECT_THAT(TakeTrace(), testing::Not(testing::Contains(HasSubstr("showing"))));
    // With no window left the count starts at 15 again.
    EXPECT_EQ(Open<LetterUI>()->GetCanvas().SortingOrder(), 15);
}

TEST_F(Windows, ASecondTapWhileOneFadesOutDoesNothingAndTheTapReachesNothingBelow) {
    using testing::UnorderedElementsAreArray;
    struct Case {
        std::string_view name;
        /// Opens what is tapped, and gives its button's owner: a window or a free object.
        std::function<Ref<IUIObject>()> open;
        std::vector<std::string> steps;
    };
    const auto logbookWithARow = [&] {
        const auto logbook = Open<LogbookUI>();
        logbook->CreateChild<WidgetUI>(logbook->RectTransform(), "Row");
        trace.clear();
        return Ref<IUIObject>(logbook);
    };
    // As a door that leads into a section.
    const auto doorToTheHall = [&] {
        const auto logbook = Open<LogbookUI>();
        // One tap closes the window and opens something else, so a second action would open a
        // second Hall.
        logbook->Tapped = [this](LogbookUI& window) {
            window.Close();
            ui.CreateUiObject(New<WidgetUI>("Hall"), canvas);
        };
        return Ref<IUIObject>(logbook);
    };
    const auto lesson = [&] {
        const auto made = ui.CreateUiObject(New<LessonUI>(), canvas);
        Settle();
        trace.clear();
        return Ref<IUIObject>(made);
    };
    const auto chartOverTheLogbook = [&] {
        Open<LogbookUI>();
        return Ref<IUIObject>(Open<ChartUI>());
    };
    const std::vector<Case> cases{
        {"its close button, with a child",
         logbookWithARow,
         {"Logbook hiding", "Logbook hidden", "Row dropped", "Logbook dropped", "UICloseWindow"}},
        {"a button that leads on",
         doorToTheHall,
         {"Logbook hiding", "Hall showing", "Hall shown", "Logbook hidden", "Logbook dropped",
          "UICloseWindow"}},
        {"a lesson's approve button", lesson, {"Lesson hiding", "Lesson hidden", "Lesson dropped"}},
        {"Back, over the window below",
         chartOverTheLogbook,
         {"Chart hiding", "Chart hidden", "Chart dropped", "UICloseWindow", "Logbook showing",
          "Logbook shown", "Logbook UIShowWindowEnd"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        const Ref<IUIObject> tapped = test.open();
        // One of these two casts is null in each case, and the lambdas below choose by that.
        const auto* window = As<LogbookUI>(tapped.Get());
        const auto* lessonUI = As<LessonUI>(tapped.Get());
        const auto tap = [&] { window ? TapClose(*window) : TapClose(*lessonUI); };
        const auto taps = [&] { return window ? window->taps : lessonUI->taps; };
        const Button& button = window ? *window->View().CloseButton : *lessonUI->View().CloseButton;
        const Vector2 point = button.GetRect().WorldBounds().Center();

        tap();
        ASSERT_TRUE(tapped->Alive()) << "it fades out";
        // It no longer counts as shown as soon as its close begins, although it is still on the
        // screen.
        EXPECT_FALSE(tapped->IsShowed());
        // While it fades it must still be hit, or the tap would reach what lies below, but it must
        // not act on the hit.
        const UISystem::Hit hit = UISystem::Instance().HitTest(point);
        ASSERT_TRUE(hit) << "it still keeps the tap from what lies below";
        EXPECT_TRUE(hit.Target->IsWithin(tapped->GetSceneObject()));
        EXPECT_FALSE(hit.Answers);
        tap();
        EXPECT_EQ(taps(), 1);
        EXPECT_TRUE(tapped->Alive()) << "the second tap leaves its fade alone";
        Settle();

        // The order is not compared, but the number is: a close that ran twice would add lines.
        EXPECT_THAT(TakeTrace(), UnorderedElementsAreArray(test.steps));
        EXPECT_FALSE(tapped->Alive());
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
        EXPECT_THAT(log.TakeWarnings(), IsEmpty());
        // Clears what the case leaves open, such as the Hall or the returned Logbook, so that the
        // next case can open its window again.
        ui.CloseAllUIObjects();
        Step();
        trace.clear();
    }
}

TEST_F(Windows, OneClosedAgainWhileItFadesOutGoesOnceOrAtOnce) {
    LogCapture log;
    // Held weakly, so the test does not keep the window alive itself.
    const Weak<LogbookUI> logbook = Open<LogbookUI>();
    // The same window is closed in three ways: by its class, by its pointer and by itself. Only
    // the first may have an effect.
    ui.CloseWindow<LogbookUI>();
    ui.CloseWindow(logbook.Get());
    logbook->Close();
    Step(2);
    EXPECT_TRUE(logbook) << "the first close goes on";
    Settle();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Logbook hiding", "Logbook hidden", "Logbook dropped", "UICloseWindow"));

    const Weak<LessonUI> lesson = ui.CreateUiObject(New<LessonUI>(), canvas);
    Settle();
    trace.clear();
    ui.CloseUiObject(lesson.Get());
    ui.CloseUiObject(lesson.Get());
    Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("Lesson hiding", "Lesson hidden", "Lesson dropped"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());

    // One at once ends the fade now.
    const auto again = Open<LogbookUI>();
    ui.CloseWindow<LogbookUI>();
    ui.CloseWindow<LogbookUI>(true, true);
    EXPECT_FALSE(again->Alive());
    // The fade was cut, so there is no "Logbook hidden", but the drop and the closing event still
    // come once.
    EXPECT_THAT(TakeTrace(), ElementsAre("Logbook hiding", "Logbook dropped", "UICloseWindow"));
}

TEST_F(Windows, OneClosingIsNotShownAgainWhenTheOneBelowItHasGone) {
    Open<LogbookUI>();
    ui.CloseWindow<LogbookUI>();
    const auto chart = ui.CreateWindow(New<ChartUI>());
    ui.CloseWindow<ChartUI>();
    Settle();
    // When Logbook's fade ends, Chart is on its way out as well. That end must not bring Chart
    // back as the window on top, so its show starts only once.
    EXPECT_THAT(TakeTrace(), testing::Contains("Chart showing").Times(1));
    EXPECT_THAT(ui.Windows(), IsEmpty());
}

TEST_F(Windows, OneShownAgainAfterAHideAnswersTapsAgain) {
    const auto logbook = Open<LogbookUI>();
    // The tap is counted but does nothing, so the window stays open.
    logbook->Tapped = [](LogbookUI&) {};
    ui.HideWindow<LogbookUI>();
    Settle();
    // The hide made the window stop answering, and this show has to undo that.
    ui.ShowWindow<LogbookUI>();
    Settle();
    TapClose(*logbook);
    EXPECT_EQ(logbook->taps, 1);
}

TEST_F(Windows, OneWhoseShowOrHideWasCutAnswersTapsOnceShownAgain) {
    // A window hidden at once in the middle of its show.
    const auto logbook = ui.CreateWindow(New<LogbookUI>());
    logbook->Tapped = [](LogbookUI&) {};
    Step(2);
    // Cuts the show after two frames. The next show must start from a clean state, not from a
    // half-played one.
    ui.HideWindow<LogbookUI>(true);
    Settle();
    ui.ShowWindow<LogbookUI>();
    Settle();
    EXPECT_EQ(logbook->Visibility(), 1);
    TapClose(*logbook);
    EXPECT_EQ(logbook->taps, 1);
    ui.CloseAllUIObjects();
    Step();

    // A list's cell, shown again while it fades out.
    const auto lesson = ui.CreateUiObject(New<LessonUI>(), canvas);
    Settle();
    ui.HideUiObject(lesson.Get());
    Step(2);
    // Shown again in the middle of its fade out. The end of that cut hide must not come later and
    // switch the object off.
    ui.ShowUiObject(lesson.Get());
    Settle();
    EXPECT_TRUE(lesson->GetSceneObject().IsActive());
    TapClose(*lesson);
    EXPECT_EQ(lesson->taps, 1);
}

TEST_F(Windows, TheOneBelowReturnsWhenTheNewOneIsClosedBeforeItShows) {
    const auto logbook = Open<LogbookUI>();
    const auto chart = ui.CreateWindow(New<ChartUI>());
    Step(2);
    // Logbook is still fading out for a window that will now never show. It has to turn back and
    // be shown again.
    chart->Close();
    Settle();
    EXPECT_EQ(logbook->Visibility(), 1);
    EXPECT_TRUE(logbook->IsShowed());
    EXPECT_EQ(Mix(), muffled);
}

TEST_F(Windows, OneCanOpenItsSuccessorAndCloseItself) {
    const auto logbook = Open<LogbookUI>();
    const auto chart = ui.CreateWindow(New<ChartUI>());
    // With false the close brings no other window back. It also cuts the hide that Chart is
    // waiting for, so Chart must show although "Logbook hidden" never comes.
    ui.CloseWindow(logbook, false);
    Settle();
    EXPECT_THAT(TakeTrace(), testing::Not(testing::Contains("Logbook hidden")));
    EXPECT_EQ(chart->Visibility(), 1);
    EXPECT_EQ(Mix(), muffled);
}

TEST_F(Windows, OneClosedMidShowNeverSaysItHasShown) {
    const auto logbook = ui.CreateWindow(New<LogbookUI>());
    Step(2);
    trace.clear();
    logbook->Close();
    EXPECT_FALSE(logbook->IsShowed());
    Settle();
    // The cut show leaves neither "Logbook shown" nor the event for its end.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Logbook hiding", "Logbook hidden", "Logbook dropped", "UICloseWindow"));
    EXPECT_EQ(Mix(), clear);
}

TEST_F(Windows, ShowsAndHidesThatOverlapLeaveOnTheScreenWhatTheLastOneSaid) {
    struct Turn {
        bool show;
        bool immediately;
    };
    // A list of calls made on one object, and whether it is shown before the first of them.
    struct Order {
        std::string_view name;
        bool startsShown;
        std::vector<Turn> turns;
    };
    constexpr Turn show{true, false}, showAtOnce{true, true}, hide{false, false}, hideAtOnce{false, true};
    const std::vector<Order> orders{
        {"a show mid-hide", true, {hide, show}},
        {"a show at once mid-hide", true, {hide, showAtOnce}},
        {"a hide mid-show", false, {show, hide}},
        {"a hide at once mid-show", false, {show, hideAtOnce}},
        {"a hide mid-show mid-hide", true, {hide, show, hide}},
        {"a hide at once mid-show mid-hide", true, {hide, show, hideAtOnce}},
        {"a show mid-hide mid-show", false, {show, hide, show}},
        {"a show at once mid-hide mid-show", false, {show, hide, showAtOnce}},
    };
    // How much of it is seen, and whether its controls answer.
    const auto onScreen = [](const IUIObject& object) {
        const SceneObject& root = object.GetSceneObject();
        // Both are checked because a free object is hidden by switching it off, and a window by
        // switching off its canvas.
        const bool isOn = root.IsActive() && root.GetComponent<Canvas>()->IsEnabled();
        return isOn ? root.GetComponent<OpacityGroup>()->Alpha() : 0.f;
    };
    for (const Order& order : orders) {
        for (const bool isWindow : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", order.name, isWindow ? "a window" : "a free object"));
            const Ref<IUIObject> object =
                isWindow ? Ref<IUIObject>(New<LogbookUI>()) : Ref<IUIObject>(New<LessonUI>());
            // The window class is created here as a plain object too, so the stack plays no part
            // and only shows and hides are compared.
            ui.CreateUiObject(object, canvas, nullptr, true);
            if (!order.startsShown) ui.HideUiObject(object.Get(), true);
            Settle();
            trace.clear();
            for (const Turn& turn : order.turns) {
                if (turn.show) ui.ShowUiObject(object.Get(), turn.immediately);
                else ui.HideUiObject(object.Get(), turn.immediately);
                // Two frames are less than a fade, so each call meets the one before it still
                // running.
                Step(2);
            }
            Settle();

            // Whatever came before, the last call alone decides the state, the alpha and whether
            // the controls answer.
            const bool shown = order.turns.back().show;
            EXPECT_EQ(object->IsShowed(), shown);
            EXPECT_EQ(onScreen(*object), shown ? 1 : 0);
            EXPECT_EQ(object->GetSceneObject().GetComponent<OpacityGroup>()->Answers(), shown);
            const std::vector<std::string> steps = TakeTrace();
            ASSERT_FALSE(steps.empty());
            EXPECT_THAT(steps.back(), testing::EndsWith(shown ? " shown" : " hidden"));
            // A free object that starts hidden is off while its first show would play, so that show ends at
            // once and overlaps nothing.
            if (isWindow || order.startsShown) {
                // A show or hide that was overtaken must not report its end. With hide, show, hide
                // there is one " hidden" and no " shown".
                EXPECT_EQ(std::ranges::count_if(steps,
                                                [](const std::string& step) {
                                                    return step.ends_with(" shown") ||
                                                           step.ends_with(" hidden");
                                                }),
                          1)
                    << "only the last one finishes";
            }
            ui.CloseAllUIObjects();
            Step();
        }
    }
}

TEST_F(Windows, AStillMouseLeavesNoLightOnTheButtonOfOneThatClosesOrHides) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closed, as by a key" : "hidden at once");
        const auto logbook = Open<LogbookUI>();
        const Button& button = *logbook->View().CloseButton;
        // The mouse is not moved again before the check, so the hover has to end because the
        // button stops answering, not because the pointer left it.
        InputSimulator::MouseMove(button.GetRect().WorldBounds().Center());
        Step();
        ASSERT_TRUE(button.IsHovered());
        if (closes) ui.CloseWindow<LogbookUI>();
        else ui.HideWindow<LogbookUI>(true);
        Step();
        EXPECT_FALSE(button.IsHovered());
        ui.CloseAllUIObjects();
        // Takes the pointer away, so that the second round does not start on the button.
        InputSimulator::MouseMove({});
        Step();
    }
}

TEST_F(Windows, TheKitsButtonsClick) {
    const auto isSounding = [] {
        // Looks at every audio source in the scenes, as the test does not know which one the
        // button uses.
        return std::ranges::any_of(Scenes::FindComponents<AudioSource>(), &AudioSource::IsPlaying);
    };
    const auto logbook = Open<LogbookUI>();
    EXPECT_FALSE(isSounding());
    TapClose(*logbook);
    EXPECT_TRUE(isSounding());
}

TEST_F(Windows, MisuseIsLoggedAndIgnored) {
    LogCapture log;
    const std::string name = FullTypeName(typeid(LogbookUI));
    // No such window exists yet, so each of these four calls logs one error and does nothing else.
    ui.ShowWindow<LogbookUI>();
    ui.HideWindow<LogbookUI>();
    ui.CloseWindow<LogbookUI>();
    ui.CloseWindowImmediately<LogbookUI>();
    Open<LogbookUI>();
    // A window of this class is open already: the call returns nothing, and the canvas keeps its
    // single child.
    EXPECT_FALSE(ui.CreateWindow(New<LogbookUI>()));
    ui.ShowWindow<LogbookUI>();
    // The first hide works, and the one after it finds the window hidden and only warns.
    ui.HideWindow<LogbookUI>(true);
    ui.HideWindow<LogbookUI>();

    EXPECT_EQ(canvas->ChildCount(), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("you are trying to show not existing window: " + name,
                                              "you are trying to hide not existing window: " + name,
                                              "you are trying to close not existing window: " + name,
                                              "you are trying to close not existing window: " + name,
                                              "you are trying to create existing window: " + name));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("you are trying to show an already open window: " + name,
                                                name + " already hidden"));
}

TEST_F(Windows, OneThatFailsToOpenOrToCloseLeavesNothingOnTheScreenToCatchTaps) {
    // A step first, so that destroyed objects are really gone. The hit test at the middle of the
    // screen would find a leftover that cannot be seen but still catches taps.
    const auto nothingIsLeft = [&] {
        Step();
        EXPECT_THAT(ui.Windows(), IsEmpty());
        EXPECT_THAT(ui.UIObjects(), IsEmpty());
        EXPECT_EQ(canvas->ChildCount(), 0);
        EXPECT_EQ(UISystem::Instance().HitTest(Screen::Size() / 2.f).Target, nullptr);
    };
    using When = FailsWhen;
    // The row was complete, so it is shown and then dropped. The failing object itself never
    // begins a show but is still dropped.
    const auto made = ElementsAre("Row showing", "Row shown", "Row dropped", "Failing dropped");
    EXPECT_THROW(ui.CreateWindow(New<FailingWindowUI>(When::Initializing)), ContentError);
    EXPECT_THAT(TakeTrace(), made);
    nothingIsLeft();
    EXPECT_THROW(ui.CreateUiObject(New<FailingPanelUI>(When::Initializing), canvas), ContentError);
    EXPECT_THAT(TakeTrace(), made);
    nothingIsLeft();

    LogCapture log;
    ui.CreateWindow(New<FailingWindowUI>(When::Dropping));
    Settle();
    // This close fades and drops the window in a later frame, where no caller is left to receive
    // the exception, so it goes to the log.
    ui.CloseWindow<FailingWindowUI>();
    Settle();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The offer has no price")));
    nothingIsLeft();
    const auto panel = ui.CreateUiObject(New<FailingPanelUI>(When::Dropping), canvas);
    // A teardown drops at once, within the call, so here the caller receives the exception.
    EXPECT_THROW(ui.CloseAllUIObjects(), ContentError);
    nothingIsLeft();

    // The drop of one half made fails as well: the caller hears why it could not be made, and the log
    // why it could not be dropped.
    EXPECT_THROW(ui.CreateWindow(New<FailingWindowUI>(When::Both)), ContentError);
    nothingIsLeft();
    EXPECT_THROW(ui.CreateUiObject(New<FailingPanelUI>(When::Both), canvas), ContentError);
    nothingIsLeft();
    // One entry for the window and one for the panel. The exceptions above carry the reason of the
    // initialisation, so neither failure hides the other.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("The offer was never made"), HasSubstr("The offer was never made")));
}

TEST_F(Windows, OneThatFailsToCloseStillGivesBackTheOneBelowAndLetsTheRestClose) {
    using When = FailsWhen;
    LogCapture log;
    const auto logbook = Open<LogbookUI>();
    ui.CreateWindow(New<FailingWindowUI>(When::Dropping));
    Settle();
    trace.clear();
    EXPECT_EQ(logbook->Visibility(), 0);
    ui.CloseWindow<FailingWindowUI>();
    Settle();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The offer has no price")));
    // The closing must be announced although the drop failed before its end.
    EXPECT_THAT(TakeTrace(), testing::Contains("UICloseWindow"));
    // The window below returns only if the close runs on after the failure.
    EXPECT_EQ(logbook->Visibility(), 1);
    EXPECT_EQ(ui.Windows().size(), 1u);
    EXPECT_EQ(Mix(), muffled);

    // A teardown closes all the others, and then passes the failure on.
    ui.CreateUiObject(New<FailingPanelUI>(When::Dropping), canvas);
    // Three objects are open now: the failing panel, Logbook and Chart. The panel's failure must
    // not stop the other two from closing.
    Open<ChartUI>();
    EXPECT_THROW(ui.CloseAllUIObjects(), ContentError);
    EXPECT_THAT(ui.Windows(), IsEmpty());
    EXPECT_THAT(ui.UIObjects(), IsEmpty());
    EXPECT_EQ(canvas->ChildCount(), 0);
    EXPECT_EQ(Mix(), clear);

    // So does the game's end, which drops them all: each failing one is tried once.
    const auto lesson = ui.CreateUiObject(New<LessonUI>(), canvas);
    ui.CreateUiObject(New<FailingPanelUI>(When::Dropping), canvas);
    const auto chart = Open<ChartUI>();
    ui.CreateWindow(New<FailingWindowUI>(When::Dropping));
    Settle();
    trace.clear();
    EXPECT_THROW(ui.DropAllUI(), ContentError);
    // The two rows belong to the failing panel and the failing window. Those two leave no line of
    // their own, because they throw before they note their drop.
    EXPECT_THAT(TakeTrace(), testing::UnorderedElementsAre("Lesson dropped", "Row dropped", "Row dropped",
                                                           "Chart dropped"));
    EXPECT_FALSE(lesson->Alive());
    EXPECT_FALSE(chart->Alive());
    EXPECT_THAT(ui.Windows(), IsEmpty());
    EXPECT_THAT(ui.UIObjects(), IsEmpty());
    EXPECT_EQ(Mix(), clear);
}

TEST_F(Windows, OneWhosePanelFailsToDropStillGoesWithItsOtherPanels) {
    using When = FailsWhen;
    struct Case {
        std::string_view name;
        /// Opens what holds the failing panel and a plain row.
        std::function<Ref<IUIObject>()> open;
        std::function<void(IUIObject&)> close;
    };
    const auto logbook = [&] {
        const auto window = Open<LogbookUI>();
        // Panels are closed last made first: the failing one goes before the page.
        window->CreateChild<WidgetUI>(window->RectTransform(), "Page");
        window->CreateChild<FailingPanelUI>(window->RectTransform(), When::Dropping);
        Settle();
        trace.clear();
        return Ref<IUIObject>(window);
    };
    const auto lesson = [&] {
        const auto made = ui.CreateUiObject(New<LessonUI>(), canvas);
        // The last argument makes the lesson the owner of the panel, as CreateChild does for the
        // window above.
        ui.CreateUiObject(New<WidgetUI>("Page"), made->GetSceneObject(), made.Get());
        ui.CreateUiObject(New<FailingPanelUI>(When::Dropping), made->GetSceneObject(), made.Get());
        Settle();
        trace.clear();
        return Ref<IUIObject>(made);
    };
    // The two closes fade and drop later, so their failure is logged. The teardown drops at once
    // and throws.
    const std::vector<Case> cases{
        {"a window closed", logbook, [&](IUIObject&) { ui.CloseWindow<LogbookUI>(); }},
        {"a free object closed", lesson, [&](IUIObject& made) { ui.CloseUiObject(&made); }},
        {"a window in a teardown", logbook,
         [&](IUIObject&) { EXPECT_THROW(ui.CloseAllUIObjects(), ContentError); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        const Ref<IUIObject> holder = test.open();
        test.close(*holder);
        Settle();
        // The cases differ in their other steps, so only the drop of the page is required.
        EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"Page dropped"})) << "the other panel goes too";
        EXPECT_FALSE(holder->Alive()) << "what held it is dropped, and runs no loop on a gone template";
        EXPECT_THAT(ui.Windows(), IsEmpty());
        EXPECT_THAT(ui.UIObjects(), IsEmpty());
        EXPECT_EQ(canvas->ChildCount(), 0);
        std::vector<std::string> errors = log.TakeErrors();
        // In the teardown the exception has already been caught inside the case, so the log is not
        // compared there.
        if (test.name != "a window in a teardown")
            EXPECT_THAT(errors, ElementsAre(HasSubstr("The offer has no price")));
        ui.CloseAllUIObjects();
        trace.clear();
    }
}

TEST_F(Windows, OneWhoseDropFailsEndsAllTheSameAndNothingOfItRunsOn) {
    LogCapture log;
    // Takes an object whose drop fails and a way to close it, and checks that everything tied to
    // the object ends. The close may also be that of its parent.
    const auto endsWhole = [&](const auto& failing, const std::function<void()>& close) {
        int dropped = 0;
        failing->Dropped.Add([&](IDroppableObject&) { ++dropped; });
        // A wait of 10 seconds outlasts the test, so it can end in time only by being cancelled
        // with its owner.
        const auto waiting = FutureExtension::Bind(New<WaitFuture>(10.f)->Run(), failing.Get());
        Step();
        // Shows that the loop was running, without which the later check for a standing count
        // would prove nothing.
        ASSERT_GT(failing->ticks, 0);
        close();
        Settle();
        // Read after the close. Three more frames and one Errand must then leave both counts as
        // they are.
        const int ticks = failing->ticks;
        Step(3);
        GEvent::Call(Errand);
        EXPECT_FALSE(failing->Alive());
        EXPECT_EQ(dropped, 1);
        EXPECT_TRUE(waiting->IsCancelled());
        EXPECT_EQ(failing->ticks, ticks);
        EXPECT_EQ(failing->errands, 0);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The offer has no price")));
        EXPECT_EQ(canvas->ChildCount(), 0);
    };
    endsWhole(ui.CreateWindow(New<FailingWindowUI>(FailsWhen::Dropping)),
              [&] { ui.CloseWindow<FailingWindowUI>(); });
    const auto panel = ui.CreateUiObject(New<FailingPanelUI>(FailsWhen::Dropping), canvas);
    endsWhole(panel, [&] { ui.CloseUiObject(panel.Get()); });

    // Nor does a child that fails keep its siblings or its parent.
    const auto parent = ui.CreateUiObject(New<WidgetUI>("Parent"), canvas);
    const auto early = parent->CreateChild<WidgetUI>(canvas, "Early");
    const auto failing = parent->CreateChild<FailingPanelUI>(canvas, FailsWhen::Dropping);
    // Here the parent is closed and not the failing child, so the failure happens inside the
    // parent's own drop.
    endsWhole(failing, [&] { parent->Close(); });
    EXPECT_FALSE(early->Alive());
    EXPECT_FALSE(parent->Alive());
    EXPECT_THAT(ui.UIObjects(), IsEmpty());

    // Nor one that fails keep the others when everything goes.
    ui.CreateUiObject(New<FailingPanelUI>(FailsWhen::Dropping), canvas);
    const auto widget = ui.CreateUiObject(New<WidgetUI>("Widget"), canvas);
    const auto logbook = Open<LogbookUI>();
    EXPECT_THROW(ui.DropAllUI(), ContentError);
    EXPECT_FALSE(widget->Alive());
    EXPECT_FALSE(logbook->Alive());
    EXPECT_THAT(ui.Windows(), IsEmpty());
    EXPECT_THAT(ui.UIObjects(), IsEmpty());
}

TEST_F(Windows, OneWhoseTemplateWentBehindTheManagersBackRunsOnNoMore) {
    using When = FailsWhen;
    const auto other = Spawn(R"({"use": "UI/Kit#Canvas", "name": "Other"})");
    const auto runsOnNoMore = [&](const auto& gone, const std::function<void()> teardown) {
        // Owned by the object under test but placed on another canvas, so destroying that object's
        // template does not touch it.
        const auto aside = ui.CreateUiObject(New<WidgetUI>("Aside"), other, gone.Get());
        const auto waiting = FutureExtension::Bind(New<WaitFuture>(10.f)->Run(), gone.Get());
        Step();
        ASSERT_GT(gone->ticks, 0);
        // Goes around the manager, which still lists the object and finds out only at the
        // teardown.
        gone->GetSceneObject().Destroy();
        Step();
        // Read before the teardown: neither the teardown nor the frames after it may run the loop
        // again.
        const int ticks = gone->ticks;
        teardown();
        Step(3);
        GEvent::Call(Errand);
        EXPECT_EQ(gone->ticks, ticks);
        EXPECT_EQ(gone->errands, 0);
        EXPECT_TRUE(waiting->IsCancelled());
        EXPECT_FALSE(gone->Alive());
        EXPECT_FALSE(aside->Alive()) << "its panel elsewhere goes with it";
        EXPECT_THAT(ui.Windows(), IsEmpty());
        EXPECT_THAT(ui.UIObjects(), IsEmpty());
        EXPECT_THAT(ui.DependentUIObjects(), IsEmpty());
    };
    // Told once, with the row inside it; a drop that stumbles over the parts that are gone is no second
    // error.
    const auto toldOnce = [](LogCapture& log) {
        // The panel on the other canvas causes no error, because its own scene object was still
        // there when it was dropped.
        EXPECT_THAT(log.TakeErrors(),
                    testing::UnorderedElementsAre(
                        testing::AllOf(HasSubstr("FailingUI"), HasSubstr("is not consistent")),
                        "UIManager error: WidgetUI is not consistent"));
    };
    for (const When when : {When::Never, When::Dropping}) {
        SCOPED_TRACE(when == When::Never ? "a plain one" : "one whose drop fails");
        LogCapture log;
        // Only the first canvas is torn down, so the panel on the other one goes because of its
        // owner, not because of its place.
        runsOnNoMore(ui.CreateUiObject(New<FailingPanelUI>(when), canvas),
                     [&] { ui.CloseAllUIObjects(canvas); });
        toldOnce(log);
        const std::vector<std::string> warnings = log.TakeWarnings();
        // The loss was already logged as an error, so a failing drop on top of it is reported as a
        // warning.
        if (when == When::Never) EXPECT_THAT(warnings, IsEmpty());
        else EXPECT_THAT(warnings, ElementsAre(HasSubstr("The offer has no price")));
    }
    LogCapture log;
    runsOnNoMore(ui.CreateWindow(New<FailingWindowUI>(When::Never)), [&] { ui.CloseAllUIObjects(); });
    toldOnce(log);
}

TEST_F(Windows, ATeardownRestoresTheAudioOnceNoneIsShown) {
    Open<LogbookUI>();
    const auto other = Spawn(R"({"use": "UI/Kit#Canvas", "name": "Other"})");
    CanvasHelper::Add("Other");
    // Windows open on the current canvas, so Chart goes to the other one, while false keeps
    // Logbook shown.
    CanvasHelper::SetCurrentCanvas("Other");
    Open<ChartUI>(false);

    ui.CloseAllUIObjects(canvas);
    // A teardown drops without a hide, so there is no "hiding" and no "hidden".
    EXPECT_THAT(TakeTrace(), ElementsAre("Logbook dropped"));
    // Chart is still shown on the other canvas, so the mix must stay as it is until that canvas is
    // torn down too.
    EXPECT_EQ(Mix(), muffled);
    ui.CloseAllUIObjects(other);
    EXPECT_EQ(Mix(), clear);

    Open<LogbookUI>();
    ui.CreateWindow(New<ChartUI>(), false);
    trace.clear();
    ui.DropAllUI();
    // Chart was in the middle of its show when it was dropped. Time passes here so that a show
    // still running would appear in the trace or change the mix.
    Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("Chart dropped", "Logbook dropped"));
    EXPECT_EQ(Mix(), clear);
}

TEST_F(Windows, NamedElementsAreSwitchedInEveryOpenOneAndLeaveWithIt) {
    const auto logbook = Open<LogbookUI>();
    const auto chart = Open<ChartUI>();
    // No element in these windows has the first name, and that is no error. The second reaches
    // both buttons, although Logbook is hidden below Chart.
    ui.Interact({{"HeroSlot1Hide", true}, {"CloseButtonHighlightShow", false}});
    EXPECT_FALSE(logbook->View().CloseButton->IsInteractable());
    EXPECT_FALSE(chart->View().CloseButton->IsInteractable());

    ui.CloseWindow(chart, false, true);
    // Both windows had one element under this name; closing Chart must take its own out of the
    // list and leave Logbook's.
    EXPECT_EQ(ui.InteractableUIElements().At("CloseButtonHighlightShow").size(), 1u);

    LogCapture log;
    // The template goes without the manager's knowledge, and the teardown must still remove its
    // elements from the list.
    logbook->GetSceneObject().Destroy();
    Step();
    ui.CloseAllUIObjects();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("UIManager error: LogbookUI is not consistent"));
    EXPECT_FALSE(logbook->Alive());
    EXPECT_TRUE(ui.InteractableUIElements().empty());
    EXPECT_THAT(ui.Windows(), IsEmpty());
}

TEST_F(Windows, WhatOneListensToEndsWithIt) {
    const auto widget = ui.CreateUiObject(New<WidgetUI>("Widget"), canvas);
    const auto logbook = Open<LogbookUI>();
    // The hiding of the widget closes the window, so the listener is removed while the event it
    // listens to is being raised.
    logbook->Listen(widget, &WidgetUI::Hidden, {logbook, &LogbookUI::Close});
    ui.HideUiObject(widget);
    Settle();
    EXPECT_FALSE(ui.CheckWindowExists<LogbookUI>());
    // The widget lives on, so the window has to take its listener out of the event when it goes.
    EXPECT_TRUE(widget->Hidden.IsEmpty());
}

TEST_F(Windows, AModuleListsEachOfItsTemplatesOnce) {
    // Seven classes are registered under this name, but six of them share one template, which is
    // listed once, in the order of registration.
    EXPECT_THAT(UIRegistry::PrefabPaths("Trial"), ElementsAre("Trial/Widget", "Trial/Logbook"));
    // It inherits the template's path but is not registered itself, and the lookup goes by the
    // exact class.
    struct UnlistedUI final : LogbookUI {};
    EXPECT_FAILS_WITH(ui.CreateWindow(New<UnlistedUI>()), "UnlistedUI has no template");
}

} // namespace
} // namespace Saltwake::Game
