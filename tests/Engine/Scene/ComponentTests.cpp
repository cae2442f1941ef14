/*
 * Checks which hooks a component type is found to have, how types are named, and when the hooks of
 * live components are called. The life cycle tests spawn objects carrying a Probe, run frames with
 * Step and compare the journal, whose order of entries is the order of calls. Reading the journal
 * empties it, so a bare Journal() call drops the entries of the setup. Reactions let a test act
 * from inside a hook, while the scheduler is in the middle of a pass.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scheduler.h"
#include "tests/Engine/Scene/Probe.h"

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LifeCycle = ProbeTest;

// The override is private and is inherited once more below, yet it still has to be found. A check
// that needed access to OnUpdate, or looked only at the most derived class, would miss it.
class PrivateTicker : public Component {
    void OnUpdate() override {}
};
struct InheritingTicker : PrivateTicker {};
struct Idle : Component {};

static_assert(HooksOf<Idle>() == 0);
// The mask holds one bit per hook, at the position of its Hook value.
static_assert(HooksOf<InheritingTicker>() == 1 << static_cast<int>(Hook::Update));

struct Aliased : Component {};

TEST(ComponentNames, AClassGoesByTheFirstOfItsNamesOrElseByItsOwn) {
    RegisterComponent<Aliased>("Skiff");
    RegisterComponent<Aliased>("Dinghy");
    RegisterComponent<Aliased>("Skiff");
    RegisterComponent<Aliased>("Punt");
    // First means first in alphabetical order, not first registered: Skiff came earlier.
    // Registering the same pair twice does no harm, and each name still finds the type.
    EXPECT_EQ(NameOf(ComponentTypeOf<Aliased>()), "Dinghy");
    EXPECT_EQ(FindComponentType("Punt"), &ComponentTypeOf<Aliased>());
    // A name that belongs to another type is refused, and Idle keeps going by its own class name.
    EXPECT_THROW(RegisterComponent<Idle>("Punt"), InvalidOperationError);
    EXPECT_THAT(NameOf(ComponentTypeOf<Idle>()), HasSubstr("Idle"));
}

TEST_F(LifeCycle, HooksComeInOrder) {
    const auto object = Spawn(R"({"name": "A", "Probe": {}, "+B": {"Probe": {}}})");
    // Create and Enable come in pairs, parent before child, while Spawn is still running. Start
    // waits for the next frame.
    EXPECT_EQ(Journal(), "A.Create A.Enable B.Create B.Enable");
    Step();
    // Each kind of hook is a pass over all objects, so B has started before A is updated.
    EXPECT_EQ(Journal(), "A.Start B.Start A.Update B.Update A.Late B.Late");
    object->Destroy();
    // Disable comes from Destroy itself, but Destroy's own hook waits for the end of the frame.
    EXPECT_EQ(Journal(), "A.Disable B.Disable");
    Step();
    EXPECT_EQ(Journal(), "A.Destroy B.Destroy");
}

TEST_F(LifeCycle, NothingHappensWhileInactiveAndADisabledComponentIsOnlyCreated) {
    const auto object = Spawn(R"({"name": "A", "active": false, "Probe": {"enabled": false}})");
    Step();
    EXPECT_EQ(Journal(), "");
    object->SetActive(true);
    Step();
    // The component became active with its object but is itself disabled, so it gets no Enable and
    // no Start.
    EXPECT_EQ(Journal(), "A.Create");

    object->GetComponent<Probe>()->SetEnabled(true);
    object->SetActive(false);
    object->SetActive(true);
    Step();
    // Switching off and on before the first frame repeats Enable but not Start, which comes once,
    // in the frame.
    EXPECT_EQ(Journal(), "A.Enable A.Disable A.Enable A.Start A.Update A.Late");
}

TEST_F(LifeCycle, AComponentMayDeactivateItsObjectWhileBeingCreated) {
    Probe::Reactions["A.Create"] = [](Probe& probe) { probe.GetSceneObject().SetActive(false); };
    const auto object = Spawn(R"({"name": "A", "Probe": {}, "+B": {"Probe": {}}})");
    Step();
    // Deactivating from Create holds back A's own Enable and everything for B. On activation A
    // goes on from Enable, without a second Create.
    EXPECT_EQ(Journal(), "A.Create");
    object->SetActive(true);
    EXPECT_EQ(Journal(), "A.Enable B.Create B.Enable");
}

TEST_F(LifeCycle, APassBearsChangesToThoseInIt) {
    const auto root = Spawn(R"({"+A": {"Probe": {}}, "+B": {"Probe": {}}, "+C": {"Probe": {}}})");
    Step();
    Journal();
    Probe::Reactions["A.Update"] = [&](Probe& probe) {
        root->Find("B")->Destroy();
        probe.SetEnabled(false);
        probe.SetEnabled(true);
    };
    Step();
    // B loses its turn because it was destroyed before the pass reached it. A rejoins at the end
    // of the lists: it is not updated twice in this pass, but its Late now follows C's.
    EXPECT_EQ(Journal(), "A.Update B.Disable A.Disable A.Enable C.Update C.Late A.Late B.Destroy");
}

TEST_F(LifeCycle, ASleepingHookKeepsItsPlaceAndAComponentThatComesBackIsAwake) {
    const auto root = Spawn(R"({"+A": {"Probe": {}}, "+B": {"Probe": {}}, "+C": {"Probe": {}}})");
    Probe& a = *root->Find("A")->GetComponent<Probe>();
    Probe& b = *root->Find("B")->GetComponent<Probe>();
    Step();
    Journal();
    Scheduler::SetAwake(a, Hook::Update, false);
    Scheduler::SetAwake(b, Hook::LateUpdate, false);
    Step();
    EXPECT_EQ(Journal(), "B.Update C.Update A.Late C.Late");

    // Woken in the pass, it is called in it if its turn is still to come.
    Probe::Reactions["C.Update"] = [&](Probe&) { Scheduler::SetAwake(a, Hook::Update, true); };
    Probe::Reactions["A.Late"] = [&](Probe&) { Scheduler::SetAwake(b, Hook::LateUpdate, true); };
    Step();
    // A's turn in the update pass was over when C woke it, so A.Update is missing until the next
    // frame. B comes after A in the late pass and is called at once.
    EXPECT_EQ(Journal(), "B.Update C.Update A.Late B.Late C.Late");
    Probe::Reactions.clear();
    Step();
    EXPECT_EQ(Journal(), "A.Update B.Update C.Update A.Late B.Late C.Late");

    Scheduler::SetAwake(b, Hook::Update, false);
    b.SetEnabled(false);
    b.SetEnabled(true);
    Step();
    // Coming back clears the sleep set just before, and moves B behind C in both passes.
    EXPECT_EQ(Journal(), "B.Disable B.Enable A.Update C.Update B.Update A.Late C.Late B.Late");
}

TEST_F(LifeCycle, AMemberIsFoundInItsListAfterThoseBeforeItHaveLeft) {
    const auto root = Spawn(R"({"+A": {"Probe": {}}, "+B": {"Probe": {}}, "+C": {"Probe": {}}})");
    Probe& b = *root->Find("B")->GetComponent<Probe>();
    Probe& c = *root->Find("C")->GetComponent<Probe>();
    Step();
    root->Find("A")->Destroy();
    Step();
    Journal();
    // With A gone, C has moved up one place. A position remembered from before would put the wrong
    // member to sleep, or none.
    Scheduler::SetAwake(c, Hook::Update, false);
    Step();
    EXPECT_EQ(Journal(), "B.Update B.Late C.Late");

    // One that comes back joins at the end, awake, and leaves from there.
    c.SetEnabled(false);
    c.SetEnabled(true);
    b.SetEnabled(false);
    Step();
    EXPECT_EQ(Journal(), "C.Disable C.Enable B.Disable C.Update C.Late");
    b.SetEnabled(true);
    Scheduler::SetAwake(b, Hook::LateUpdate, false);
    c.SetEnabled(false);
    Step();
    // The list was C, B. C leaves from the front, and B must keep its sleeping Late hook as it
    // moves up.
    EXPECT_EQ(Journal(), "B.Enable C.Disable B.Update");
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsOwnCall) {
    Spawn(R"({"+A": {"Probe": {}}, "+B": {"Probe": {}}})");
    Probe::Reactions["A.Update"] = [](Probe&) { throw Error("broken"); };
    LogCapture log;
    Step();
    // A's Late hook still comes in the same frame. HasSubstr is used because the entries from
    // Spawn and Start stand before these.
    EXPECT_THAT(Journal(), HasSubstr("A.Update B.Update A.Late B.Late"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe on \"Test/A\": broken"));
}

TEST_F(LifeCycle, ARemovedComponentIsHiddenAtOnceAndEndsWithTheFrame) {
    const auto object = SceneObject::Create("A");
    const Weak<Probe> probe = &object->AddComponent<Probe>();
    probe->Destroy();
    EXPECT_TRUE(probe);
    EXPECT_FALSE(object->GetComponent<Probe>());
    Step();
    EXPECT_FALSE(probe);
    // There is no Start, as the component was removed before its first frame.
    EXPECT_EQ(Journal(), "A.Create A.Enable A.Disable A.Destroy");
}

TEST_F(LifeCycle, QuitComesBeforeTheEndAndWhatIsMadeOnTheWayOutIsEndedToo) {
    Spawn(R"({"name": "A", "Probe": {}})");
    Probe::Reactions["A.Destroy"] = [](Probe&) { SceneObject::Create("Late")->AddComponent<Probe>(); };
    Journal();
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(true);
    Stop();
    // The second SetPaused changes nothing and is not reported. Late is created while the scene is
    // being ended, after the quit hooks, so it gets no Quit but is still disabled and destroyed.
    EXPECT_EQ(Journal(),
              "A.Pause A.Quit A.Disable A.Destroy Late.Create Late.Enable Late.Disable Late.Destroy");
}

// Reads DeltaTime from both kinds of step, since it gives the fixed length inside OnFixedStep and
// the frame's length inside OnUpdate.
struct StepCounter : Component {
    int Steps = 0;
    float StepLength = 0;
    float FrameLength = 0;

    void OnFixedStep() override {
        ++Steps;
        StepLength = Time::DeltaTime();
    }
    void OnUpdate() override { FrameLength = Time::DeltaTime(); }
};

TEST_F(LifeCycle, FixedStepsKeepTheirOwnPaceAndALongFrameIsCapped) {
    auto* counter = &SceneObject::Create("A")->AddComponent<StepCounter>();
    const Stopwatch stopwatch;
    Step(61);
    EXPECT_EQ(counter->Steps, 50);
    EXPECT_EQ(counter->StepLength, Time::FixedDeltaTime());
    EXPECT_EQ(counter->FrameLength, FrameTime);
    EXPECT_NEAR(stopwatch.ElapsedSeconds(), Time::Now(), 1e-4);

    ApplicationSettings slow = Settings();
    slow.VirtualFrameTime = 5.0f;
    Start(slow);
    Step();
    // The frame claims to last 5 seconds, but game time advances by no more than the cap.
    EXPECT_EQ(Time::Now(), Time::MaxDeltaTime);
}

TEST_F(LifeCycle, TheRealClockIsHeldToTheTargetRate) {
    ApplicationSettings real = Settings();
    real.VirtualFrameTime.reset();
    // The fixture's own application has to end first, because Main runs one of its own.
    Stop();
    Probe::Reactions["A.Update"] = [](Probe&) {
        if (Time::FrameCount() == 4) Application::Current().Quit();
    };
    const Stopwatch stopwatch;
    const int exitCode = Application::Main(real, [] {
        Application::Current().SetTargetFrameRate(30);
        SceneObject::Create("A")->AddComponent<Probe>();
    });
    EXPECT_EQ(exitCode, 0);
    // Frames 1 to 4 are three gaps of 1/30 second apart, so at least 0.1 second must pass.
    EXPECT_GE(stopwatch.ElapsedSeconds(), 0.1);

    LogCapture log;
    // An exception from the setup function does not leave Main: it is logged and turned into a
    // non-zero exit code.
    EXPECT_NE(Application::Main(real, [] { throw Error("no game"); }), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no game")));
}

} // namespace
} // namespace Saltwake::Engine
