/*
 * Checks how the UI manager keeps free objects, their children and the parts of a main screen,
 * from creation to drop. The tests create objects through the manager, close, hide or tear them
 * down, and compare the trace of hooks with the expected order. They also look at the manager's
 * own lists, because an object that is gone must leave those too. The second half uses a screen
 * whose parts are addressed by flags.
 */
#include "Model/BLFrameworkV3/Core.h"
#include "Shell/Game/UI/UIInteractableComponent.h"
#include "tests/Shell/UI/UIFrameworkTest.h"

namespace Saltwake::Game {
namespace {

class FreeObjects : public UIFrameworkTest {};

TEST_F(FreeObjects, ChildrenCloseBeforeTheirParentLastFirst) {
    const auto parent = ui.CreateUiObject(New<WidgetUI>("Parent"), canvas);
    const auto first = parent->CreateChild<WidgetUI>(parent->RectTransform(), "First");
    const auto early = parent->CreateChild<WidgetUI>(parent->RectTransform(), "Early");
    // It lies on the canvas, outside the parent's rectangle, but is still owned by the parent and
    // closes with it.
    parent->CreateChild<WidgetUI>(canvas, "Last");
    first->CreateChild<WidgetUI>(first->RectTransform(), "Grandchild");
    early->Close();
    // Only direct children count: First and Last are left, and Grandchild belongs to First.
    EXPECT_EQ(ui.DependentUIObjects().at(parent).size(), 2u);

    trace.clear();
    parent->Close();
    // Only the object being closed plays its hide; what it holds is just dropped. Last was made
    // last and goes first, then First, after its own Grandchild.
    EXPECT_THAT(TakeTrace(), ElementsAre("Parent hiding", "Parent hidden", "Last dropped",
                                         "Grandchild dropped", "First dropped", "Parent dropped"));
    EXPECT_THAT(ui.UIObjects(), IsEmpty());
    EXPECT_THAT(ui.DependentUIObjects(), IsEmpty());
}

TEST_F(FreeObjects, OneThatGoesWithoutItsParentIsNoLongerHeldByIt) {
    // As the settings that the menu opens on the current canvas: a teardown of that canvas closes them
    // while the menu, on the world's canvas, stays.
    const auto world = Spawn(R"({"use": "UI/Kit#Canvas", "name": "World"})");
    const struct {
        std::string_view name;
        std::function<void(WidgetUI& panel)> end;
    } cases[] = {
        {"a teardown of its canvas", [&](WidgetUI&) { ui.CloseAllUIObjects(canvas); }},
        {"its template gone",
         [&](WidgetUI& panel) {
             // The scene object is destroyed without the manager being told. The next teardown
             // finds the object without it, logs one error and drops it.
             panel.GetSceneObject().Destroy();
             Step();
             LogCapture log;
             ui.CloseAllUIObjects(canvas);
             EXPECT_THAT(log.TakeErrors(), ElementsAre("UIManager error: WidgetUI is not consistent"));
         }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        const auto menu = ui.CreateUiObject(New<WidgetUI>("Menu"), world);
        const auto own = menu->CreateChild<WidgetUI>(menu->RectTransform(), "Own");
        // Held weakly, so that the check after the step can tell whether the manager or the menu
        // still holds it.
        Weak<WidgetUI> settings = menu->CreateChild<WidgetUI>(canvas, "Settings").Get();
        trace.clear();
        end(*settings);
        EXPECT_THAT(TakeTrace(), ElementsAre("Settings dropped"));
        // Settings must leave the menu's list at once, or closing the menu later would drop it a
        // second time.
        EXPECT_THAT(ui.DependentUIObjects().at(menu), ElementsAre(own));
        Step();
        EXPECT_FALSE(settings) << "nothing holds it any longer";

        menu->Close();
        EXPECT_THAT(TakeTrace(), ElementsAre("Menu hiding", "Menu hidden", "Own dropped", "Menu dropped"));
        EXPECT_THAT(ui.UIObjects(), IsEmpty());
        EXPECT_THAT(ui.DependentUIObjects(), IsEmpty());
    }
}

TEST_F(FreeObjects, ClosingOneThatIsGoneRunsNoHook) {
    const auto parent = ui.CreateUiObject(New<WidgetUI>("Parent"), canvas);
    const auto child = parent->CreateChild<WidgetUI>(canvas, "Child");
    // This drops the child while the test still holds a reference to it, so the close below gets
    // an object that is already gone.
    ui.CloseAllDependentUIObjects(parent);
    trace.clear();
    ui.CloseUiObject(child);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

// Its template fades, so a show takes several frames and can be interrupted. The plain widget is
// shown within the call that creates it.
struct FadingUI final : WidgetUI {
    static constexpr UIPrefabAttribute Prefab{"Stage/Fading"};
    FadingUI() : WidgetUI("Fading") {}
};

TEST_F(FreeObjects, OneDroppedDuringItsShowIsNeverSwitchedOnNorHeardOfAgain) {
    RegisterUI<FadingUI>("Stage");
    Provide("Stage/Fading", R"({"use": "UI/Kit/Behaviour#Fades"})");
    int heard = 0;
    const auto fading = New<FadingUI>();
    fading->Showed.Add([&](IUIObject&) { ++heard; });
    fading->Hidden.Add([&](IUIObject&) { ++heard; });
    ui.CreateUiObject(fading, canvas);
    // Two frames in, the show has started and is not finished.
    Step(2);
    const Weak<SceneObject> object = &fading->GetSceneObject();
    fading->Drop();
    // Time enough for the cut show to end, if anything of it were still running.
    StepSeconds(0.5f);
    EXPECT_THAT(TakeTrace(), ElementsAre("Fading showing", "Fading dropped"));
    EXPECT_FALSE(object);
    // Hiding a dropped object must raise no event either: the count covers both Showed and Hidden.
    ui.HideUiObject(fading.Get());
    EXPECT_EQ(heard, 0);
}

TEST_F(FreeObjects, ATeardownDropsTooWhatTheDroppedOnesMakeAsTheyGo) {
    // As a window does that rebuilds a part of its view when its panel goes first, and that part another.
    std::vector<Weak<WidgetUI>> made;
    const auto panel = ui.CreateUiObject(New<WidgetUI>("Panel"), canvas);
    // The handler creates an object while the teardown is running, and that one's drop creates
    // another. A teardown that only went through the objects it found at the start would leave
    // Part and Detail behind.
    panel->Dropped.Add([&](IDroppableObject&) {
        const auto part = ui.CreateUiObject(New<WidgetUI>("Part"), canvas);
        made.emplace_back(part.Get());
        part->Dropped.Add([&](IDroppableObject&) {
            made.emplace_back(ui.CreateUiObject(New<WidgetUI>("Detail"), canvas).Get());
        });
    });
    trace.clear();
    ui.DropAllUI();
    std::vector<std::string> drops = TakeTrace();
    // The new objects note their shows too, and only the drops matter here.
    std::erase_if(drops, [](const std::string& line) { return !line.ends_with(" dropped"); });
    EXPECT_THAT(drops, ElementsAre("Panel dropped", "Part dropped", "Detail dropped"));
    // Part and Detail, once each: a third entry would mean that a handler ran twice.
    ASSERT_EQ(made.size(), 2u);
    for (const Weak<WidgetUI>& one : made) EXPECT_FALSE(one && one->Alive());
    EXPECT_THAT(ui.UIObjects(), IsEmpty());
}

TEST_F(FreeObjects, OneIsFoundByItsClassOnlyWhileItIsAlone) {
    // With no such object, a hide by class does nothing and does not fail.
    ui.HideUiObject<WidgetUI>();
    const auto widget = ui.CreateUiObject(New<WidgetUI>("Widget"), canvas);
    ui.HideUiObject<WidgetUI>();
    EXPECT_FALSE(widget->GetSceneObject().IsActive());
    ui.CreateUiObject(New<WidgetUI>("Twin"), canvas);
    // With two of the class the call cannot choose, so it fails instead of taking either one.
    EXPECT_FAILS_WITH(ui.ShowUiObject<WidgetUI>(), "more than one WidgetUI");
}

TEST_F(FreeObjects, OneCollectsTheElementsThatAreMeantForIt) {
    // Anybodys names no object and answers to whichever one collects it, Mine names this class,
    // and Foreign names another and must stay off. Broken gives only an element name, without the
    // type of interaction.
    const auto root = Spawn(R"({
        "define": {"Element": {"active": false, "UIInteractableComponent": {"uiElementName": "HeroSlot1Hide", "intertactionType": "Activate"}}},
        "+Anybodys": {"use": "#Element"},
        "+Mine": {"use": "#Element", "UIInteractableComponent": {"uiObjectName": "WidgetUI"}},
        "+Foreign": {"use": "#Element", "UIInteractableComponent": {"uiObjectName": "OtherUI"}},
        "+Broken": {"UIInteractableComponent": "HeroSlot2Hide"}})",
                            canvas);
    ui.CreateUiObjectOn(New<WidgetUI>("Widget"), root);

    // For this name the value works the other way round: false switches the elements on.
    ui.Interact({{"HeroSlot1Hide", false}});
    EXPECT_TRUE(root->Find("Anybodys")->IsActive());
    EXPECT_TRUE(root->Find("Mine")->IsActive());
    EXPECT_FALSE(root->Find("Foreign")->IsActive());
    // A missing type is reported only when the element is used, whereas an unknown element name
    // already fails while the component is read.
    EXPECT_FAILS_WITH(ui.Interact({{"HeroSlot2Hide", true}}), "intertactionType");
    EXPECT_FAILS_WITH(Spawn(R"({"UIInteractableComponent": "HeroSlot9Hide"})"), "HeroSlot9Hide");
}

TEST_F(FreeObjects, OneHearsAModelUntilItIsClosed) {
    struct GaugeUI final : WidgetUI {
        using WidgetUI::Observe;
        using WidgetUI::WidgetUI;
        void OnChanged(int amount) { Note(std::to_string(amount)); }
    };
    const EventCategoryOf<int> changed;
    const auto context = New<ContextBase>(RawNode(), RawNode(), ContextSession());
    const auto model = New<ModelBase>("gold", RawNode(), *context);
    const auto gauge = ui.CreateUiObjectOn(New<GaugeUI>("Gauge"), Spawn("{}", canvas));
    // Nothing here ends the observation by hand: the close has to do it.
    gauge->Observe(*model, changed, &GaugeUI::OnChanged);

    model->Call(changed, 5);
    EXPECT_EQ(trace.back(), "Gauge 5");
    gauge->Close();
    model->Call(changed, 6);
    // Had the gauge still been listening, the last line would be "Gauge 6".
    EXPECT_EQ(trace.back(), "Gauge dropped");
}

// Each part is one bit, so a mask can name several: Fight is 1 | 2 = 3, which covers Stick and
// Health but not Notice.
enum class Parts { Stick = 1, Health = 2, Notice = 4, Fight = Stick | Health };

// The one part here that can be suspended; a plain widget lacks the interface.
struct HealthUI final : WidgetUI, IUISuspendable {
    HealthUI() : WidgetUI("Health") {}
    void Suspend() override { Note("suspended"); }
    void Resume() override { Note("resumed"); }
};

struct DeckScreenUI final : Traced<ScreenUIObject<EmptyView, Parts>> {
    static constexpr UIPrefabAttribute Prefab{"Trial/Deck"};

    DeckScreenUI() : Traced("Screen") {}

    void OnInitialize() override {
        Traced::OnInitialize();
        const SceneObject& root = GetSceneObject();
        // Stick is added as shown and Health as hidden. The first show of the screen therefore
        // brings up Health alone, and a close without a show has only Stick to hide.
        AddToScreen(
            Parts::Stick,
            GetUIManager().CreateUiObjectOn(New<WidgetUI>("Stick"), root.Find("Stick"), nullptr, true), true);
        AddToScreen(Parts::Health, GetUIManager().CreateUiObjectOn(New<HealthUI>(), root.Find("Health")),
                    false);
        // Notice gets a place but no object yet. A part can be created later only where a place
        // was registered in this way, so doing the same for Health throws.
        RegisterUIObject(Parts::Notice, RectTransform());
    }
};

class MainScreen : public UIFrameworkTest {
protected:
    // Class and template must be known before the screen is created. The screen is made but not
    // yet shown, and the trace starts empty for each test.
    MainScreen() {
        RegisterUI<DeckScreenUI>("Deck");
        Provide("Trial/Deck", R"({"+Stick": {"use": "UI/Kit/Behaviour#Fades"}, "+Health": {}})");
        ui.CreateMainScreen(New<DeckScreenUI>(), canvas);
        trace.clear();
    }
};

TEST_F(MainScreen, PartsAreSwitchedByMaskAndTheScreenWaitsForThem) {
    ui.CreateMainScreenUIObject(Parts::Notice, New<WidgetUI>("Notice"));
    ui.ShowMainScreen();
    // Notice shows as soon as it is created. The screen reports that it is shown only after Health
    // has.
    EXPECT_THAT(TakeTrace(), ElementsAre("Notice showing", "Notice shown", "Screen showing", "Health showing",
                                         "Health shown", "Screen shown"));

    ui.HideMainScreenUIObjects(Parts::Fight);
    // Health has no fade and is hidden at once; Stick fades, and the screen's own end waits for
    // it. Notice is outside the mask and is left alone.
    EXPECT_THAT(TakeTrace(), ElementsAre("Screen hiding", "Stick hiding", "Health hiding", "Health hidden"));
    StepSeconds(0.5f);
    EXPECT_THAT(TakeTrace(), ElementsAre("Stick hidden", "Screen hidden"));
}

TEST_F(MainScreen, APartIsFoundByItsExactFlagUntilItIsClosed) {
    EXPECT_TRUE(ui.GetScreenUIObject<HealthUI>(Parts::Health));
    // The flag is right but the class is not: a plain widget sits there.
    EXPECT_FALSE(ui.GetScreenUIObject<HealthUI>(Parts::Stick));
    // A combined mask is no part's own flag, so it finds nothing although it covers two parts.
    EXPECT_FALSE(ui.GetScreenUIObject<WidgetUI>(Parts::Fight));
    // Stick cannot be suspended, and the call passes over it without a trace.
    ui.SuspendMainScreenUIObject(Parts::Stick);
    ui.SuspendMainScreenUIObject(Parts::Health);
    ui.ResumeMainScreenUIObject(Parts::Health);
    ui.CloseMainScreenUIObject(Parts::Health);
    // Health was never shown, so it is dropped without a hide.
    EXPECT_THAT(TakeTrace(), ElementsAre("Health suspended", "Health resumed", "Health dropped"));

    EXPECT_FALSE(ui.GetScreenUIObject<HealthUI>(Parts::Health));
    EXPECT_FAILS_WITH(ui.CloseMainScreenUIObject(Parts::Health), "already closed");
    EXPECT_THROW(ui.CreateMainScreenUIObject(Parts::Health, New<HealthUI>()), KeyNotFoundError);
}

TEST_F(MainScreen, ClosingItTakesEveryPartAlong) {
    LogCapture log;
    // Only one main screen can exist: the second gets an error in the log and no object.
    EXPECT_FALSE(ui.CreateMainScreen(New<DeckScreenUI>(), canvas));
    EXPECT_FALSE(ui.CloseMainScreen<DeckScreenUI>(true));
    // An immediate close ends Stick's fade within the call. The parts are dropped after the
    // screen's own note, in the order they were added.
    EXPECT_THAT(TakeTrace(), ElementsAre("Screen hiding", "Stick hiding", "Stick hidden", "Screen hidden",
                                         "Screen dropped", "Stick dropped", "Health dropped"));
    EXPECT_THAT(ui.UIObjects(), IsEmpty());

    ui.CloseMainScreen<DeckScreenUI>();
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre("You are trying to create MainScreen, but one already exists: DeckScreenUI",
                    "You are trying to close empty MainScreen: " + FullTypeName(typeid(DeckScreenUI))));
}

struct BrokenScreenUI final : Traced<ScreenUIObject<EmptyView, Parts>> {
    static constexpr UIPrefabAttribute Prefab{"Trial/Deck"};
    BrokenScreenUI() : Traced("Broken") {}
    // Throws instead of calling the base, so neither the trace note nor the base's part of the
    // drop takes place.
    void OnDrop() override { throw ContentError("The deck is gone"); }
};

TEST_F(MainScreen, OneWhoseDropFailsIsGoneAllTheSameAndAnotherCanBeMade) {
    RegisterUI<BrokenScreenUI>("Deck");
    // The fixture's screen has to go first, since a second one would be refused.
    ui.CloseMainScreen<DeckScreenUI>(true);
    const auto broken = ui.CreateMainScreen(New<BrokenScreenUI>(), canvas);
    // The failure reaches the caller, but the manager must already have let go of the screen, or
    // no other could be made after it.
    EXPECT_FAILS_WITH(ui.CloseMainScreen<BrokenScreenUI>(true), "The deck is gone");
    EXPECT_FALSE(broken->Alive());
    EXPECT_FALSE(ui.HasMainScreen());
    EXPECT_TRUE(ui.CreateMainScreen(New<DeckScreenUI>(), canvas));
}

} // namespace
} // namespace Saltwake::Game
