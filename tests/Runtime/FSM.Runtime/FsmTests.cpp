/*
 * Runs small state machines written as JSON and compares what they did with an expected string. A
 * probe action, created by the factory for the nodes of these graphs, writes its entries, timers
 * and finishes to one shared trace and can finish, cancel, drop or leave at each of those moments.
 * Build replaces the machine and clears the trace; Play then starts it, ticks it and takes the
 * trace away. Further tests cover inputs, bound objects, dropping and the debug events.
 */
#include "Base/Strings.h"
#include "Runtime/FSM.Runtime/FsmActionBase.h"
#include "Runtime/FSM.Runtime/FsmDebugEvent.h"
#include "Runtime/FSM.Runtime/FsmFactory.h"
#include "tests/Support/Expect.h"

namespace Saltwake::FSM {
namespace {

// Global because the factory creates the actions from their nodes alone, so they have no way to
// reach the fixture.
std::string trace;

/// Traces "+name" on entry, "!name" for its timer and "-name" at its finish. "enter", "tick", "timer" and
/// "finished" say what it does at those moments: "finish", "cancel", "drop", or the name of an exit.
class ProbeAction final : public FsmActionBase {
public:
    explicit ProbeAction(const RawNode& node) : FsmActionBase(node), _name(node.GetString("name")) {}

private:
    void OnEnter() override {
        trace += "+" + _name;
        // The key's presence decides, so a delay of 0 still sets a timer. It is set before the
        // "enter" deed, so that a deed which ends the action finds the timer already in place. The
        // last argument makes it fire once unless the node is cyclical.
        if (Node().HasKey("after"))
            SetTimer("", {this, &ProbeAction::OnTimer}, Node().GetFloat("after"), !Cyclical());
        Do("enter");
    }
    void OnTimer() {
        trace += "!" + _name;
        Do("timer");
    }
    void OnTick() override { Do("tick"); }
    // Runs for an action that finishes by itself and also for one still working when its state is
    // left.
    void OnFinish() override {
        trace += "-" + _name;
        Do("finished");
    }

    void Do(const std::string& moment) {
        const std::string deed = Node().GetString(moment);
        if (deed == "finish") Finish();
        else if (deed == "cancel") GetFsm().Cancel();
        else if (deed == "drop") GetFsm().Drop();
        else ExitWithEvent(deed);
    }

    std::string _name;
};

class FsmTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The factory is shared by the whole process and refuses a second entry of the same name,
        // so a repeated run must not add it again.
        if (!FsmFactory::Contains("")) FsmFactory::Add<ProbeAction>("");
    }
    ~FsmTest() override {
        // A test may end without a machine, for instance when the building itself was meant to
        // fail.
        if (fsm) fsm->Drop();
    }

    /// The input "Start" enters the state "a".
    void Build(const std::string& states,
               const std::string& inputs = R"({"i": {"title": "Start", "to": "a"}})") {
        if (fsm) fsm->Drop();
        fsm = New<Fsm>(RawNode(Json::Parse(R"({"type": "fsm-runtime", "inputs": )" + inputs +
                                           R"(, "states": )" + states + "}")));
        // Cleared after the old machine is dropped, because its working actions write their
        // finishes to the trace.
        trace.clear();
    }

    /// Starts the machine and ticks it by 0.375 s at a time; a dot closes the trace of the start and of each
    /// tick.
    std::string Play(int ticks) {
        fsm->StartWithEvent("Start");
        for (int i = 0; i < ticks; ++i) {
            // Collecting before each tick destroys whatever is no longer referenced, so a machine
            // that relied on such an object would fail here.
            Object::Collect();
            trace += ".";
            // 0.375 is exact in binary, so the sums of the ticks carry no rounding error into the
            // timers.
            fsm->Tick(0.375f);
        }
        // The last dot closes the final tick, or the start if there are no ticks: Play(4) gives
        // five dots and Play(0) one.
        return std::exchange(trace, {}) + ".";
    }

    // Declared before the machine and therefore destroyed after it, when the fixture's reference
    // is already gone.
    LeakCheck leakCheck;
    Ref<Fsm> fsm;
};

TEST_F(FsmTest, RunsGraphs) {
    // In the first case, action 0 runs alone and finishes in the first tick, which enters 1 and 2
    // together. Action 1 finishes in the second tick, but 3 has to wait for the whole group. The
    // timer of 2 fires in the third tick, at 0.75 s against a delay of 0.5 s, and only then does 3
    // enter.
    const struct {
        const char* what;
        const char* states;
        // For the repeating timer of 0.5 s, two ticks reach 0.75 and fire with 0.25 left over. The
        // third reaches 0.625 and fires with 0.125 left, and the fourth reaches exactly 0.5 and
        // fires again. A timer whose state is entered anew starts from zero instead, so it fires
        // in the second and fourth ticks only.
        const char* trace;
    } cases[] = {
        {"linked neighbours form a group",
         R"({"a": {"actions": [{"name": "0", "tick": "finish"}, {"name": "1", "linked": true, "tick": "finish"},
             {"name": "2", "linked": true, "after": 0.5, "timer": "finish"}, {"name": "3", "tick": "finish"},
             {"name": "4", "linked": true}]}})",
         "+0.-0+1+2.-1.!2-2+3.-3+4."},
        {"a parallel state ends with its last action",
         R"({"a": {"parallel": true, "finish": "b", "actions": [{"name": "0", "tick": "finish"}, {"name": "1", "enter": "finish"}]},
             "b": {"actions": [{"name": "b"}]}})",
         "+0+1-1.-0+b...."},
        {"instant and empty states are passed during the entry",
         R"({"a": {"finish": "b", "actions": [{"name": "a", "enter": "finish"}]}, "b": {"finish": "c"},
             "c": {"actions": [{"name": "c", "enter": "finish"}]}})",
         "+a-a+c-c....."},
        {"an exit finishes the working actions and skips the rest",
         R"({"a": {"parallel": true, "finish": "a", "actions": [{"name": "0"}, {"name": "1", "enter": "go", "to": {"go": "b"}},
             {"name": "2"}]}, "b": {}})",
         "+0+1-0-1....."},
        {"an unmapped exit does nothing", R"({"a": {"actions": [{"name": "a", "tick": "go"}]}})", "+a....."},
        {"a repeating timer carries its surplus",
         R"({"a": {"actions": [{"name": "a", "after": 0.5, "cc": true}]}})", "+a..!a.!a.!a."},
        {"a once-timer calls once", R"({"a": {"actions": [{"name": "a", "after": 0.25}]}})", "+a.!a...."},
        {"a repeating timer that leaves the state is not revived",
         R"({"a": {"actions": [{"name": "a", "after": 0.5, "cc": true, "timer": "go", "to": {"go": "a"}}]}})",
         "+a..!a-a+a..!a-a+a."},
        {"a transition that an action starts as its state is left overtakes the one that left it",
         R"({"a": {"parallel": true, "actions": [{"name": "0", "tick": "next", "to": {"next": "b"}},
             {"name": "1", "finished": "away", "to": {"away": "c"}}]}, "b": {"actions": [{"name": "b"}]},
             "c": {"actions": [{"name": "c", "after": 0.5}]}})",
         "+0+1.-0-1+c..!c.."},
        {"a cancel during the entry stops it",
         R"({"a": {"parallel": true, "actions": [{"name": "0", "enter": "cancel"}, {"name": "1"}]}})",
         "+0-0....."},
        {"an action may drop its machine",
         R"({"a": {"parallel": true, "actions": [{"name": "0", "after": 0, "timer": "drop"}, {"name": "1", "after": 0}]}})",
         "+0+1.!0-0-1...."},
    };
    for (const auto& [what, states, expected] : cases) {
        Build(states);
        EXPECT_EQ(Play(4), expected) << what;
    }
}

TEST_F(FsmTest, ATimerQueuedBeforeTheStateWasLeftNeverFires) {
    Build(R"({"a": {"actions": [{"name": "a", "after": 0.25}]}})");
    EXPECT_EQ(Play(0), "+a.");
    // Starting again leaves the state and enters it anew. A tick of 0.375 s is past the delay of
    // both timers, yet "!a" appears once, from the new entry.
    EXPECT_EQ(Play(1), "-a+a.!a.");
}

TEST_F(FsmTest, TheFirstInputOfANameDecides) {
    Build(
        R"({"a": {"actions": [{"name": "a"}]}})",
        R"({"b": {"title": "Start", "to": "a"}, "a": {"title": "Start"}, "c": {"title": "Other", "to": "a"}})");
    // Two inputs are called "Start". The one with the id "a" decides although "b" is written
    // before it, and as it has no target the start returns false.
    EXPECT_FALSE(fsm->StartWithEvent("Start"));
    EXPECT_FALSE(fsm->StartWithEvent("Unknown"));
    // An input that leads nowhere is still remembered as the current one, while an unknown name
    // leaves it as it was.
    EXPECT_EQ(fsm->CurrentInputEventName(), "Start");
    EXPECT_FALSE(fsm->IsActiveState(*fsm->States().At("a")));
    EXPECT_TRUE(fsm->StartWithEvent("Other"));
    EXPECT_EQ(fsm->Current()->Id(), "a");
}

TEST_F(FsmTest, RefusesBadDocumentsAndTargets) {
    EXPECT_FAILS_WITH(New<Fsm>(RawNode(Json::Parse("{}"))), "FSM structure's error");
    EXPECT_FAILS_WITH(Build(R"({"a": {"actions": [{}, {"type": "jig"}]}})"), R"("jig" in the state "a")");
    EXPECT_THROW(FsmFactory::Add<ProbeAction>(""), ArgumentError);

    Build(R"({"a": {"actions": [{"name": "a", "enter": "go", "to": {"go": null}}]}})");
    // A null target is accepted when the machine is built and throws only when the exit is taken.
    // The action is still working afterwards, so the target is looked up before the state is left.
    EXPECT_THROW(fsm->StartWithEvent("Start"), KeyNotFoundError);
    EXPECT_TRUE(fsm->Current()->Actions()[0]->IsWorking());
}

TEST_F(FsmTest, StartsAnotherMachineWithItsObjects) {
    Build(R"({"a": {}})");
    const Ref<Fsm> listener = fsm;
    listener->BindObject("i!count", New<Box<int>>(1));
    // This drops the first machine, but the listener's reference keeps it alive, and it can still
    // receive the objects.
    Build("{}");
    fsm->BindObject("i!count", New<Box<int>>(2));
    fsm->BindObject("go!none", nullptr);
    // The caller is passed on only when a copy of its objects is wanted; otherwise the listener
    // gets null.
    fsm->ExternalEventCalled.Add([&](const std::string& name, bool copy, Fsm& caller) {
        listener->StartWithEvent(name, copy ? &caller : nullptr);
    });

    fsm->CallRootComponent("Start", true);
    // The copied value 2 replaces the 1 that the listener had bound under the same key.
    EXPECT_EQ(listener->GetObject<Box<int>>("i!count")->value, 2);
    // A key bound to null yields null and counts as present, whereas a missing key throws.
    EXPECT_FALSE(listener->GetObject<Fsm>("go!none"));
    EXPECT_THROW(listener->GetObject<Fsm>("i!count"), InvalidCastError);
    listener->UnbindObject("i!count");
    EXPECT_THROW(listener->GetObject<Object>("i!count"), KeyNotFoundError);
    EXPECT_TRUE(listener->ContainsKey("go!none"));
    listener->UnbindAllObjects();
    EXPECT_FALSE(listener->ContainsKey("go!none"));
    EXPECT_TRUE(listener->GetAllObjects().empty());
}

TEST_F(FsmTest, DropExitsTheStateAndNotifiesOnce) {
    Build(R"({"a": {"finish": "a", "actions": [{"name": "a"}]}})");
    fsm->Dropped.Add([] { trace += " dropped"; });
    // Enters the state and discards the trace, so that only the drop is seen below.
    Play(0);
    fsm->Drop();
    fsm->Drop();
    // The state's "finish" leads back to itself, but a drop does not follow it: the action ends
    // and is not entered again.
    EXPECT_EQ(trace, "-a dropped");
}

TEST_F(FsmTest, ReportsItsStepsInDebugMode) {
    using namespace FsmDebugEvent;
    std::vector<std::string> events;
    Attach(EnterState, [&](Object* id) { events.push_back("enter " + Unbox<std::string>(id)); });
    Attach(ExitState, [&](Object* id) { events.push_back("exit " + Unbox<std::string>(id)); });
    Attach(EnterAction, [&](Object* index) { events.push_back(fmt::format("start {}", Unbox<int>(index))); });
    Attach(ExitAction, [&](Object* index) { events.push_back(fmt::format("end {}", Unbox<int>(index))); });
    Attach(ExitWithEvent, [&](Object* exit) { events.push_back(Cast<FsmTransition>(exit)->eventName); });
    Build(R"({"a": {"actions": [{"tick": "go", "to": {"go": "b"}}]}, "b": {"finish": "c"}, "c": {}})");

    fsm->SetDebugMode(true);
    Play(1);
    fsm->SetDebugMode(false);
    Play(0);
    // Turning the mode on reports the state that is active at that moment. This is the last "enter
    // a"; the start just before it went unreported because the mode was off.
    fsm->SetDebugMode(true);
    // The handlers hold a reference to the local list, and the fixture's destructor drops the
    // machine after that list is gone, so they are detached here.
    DetachFromLocalSubscriptions();
    EXPECT_THAT(events, testing::ElementsAre("enter a", "start 0", "go", "exit a", "end 0", "enter b",
                                             "Finish", "enter c", "enter a"));
}

} // namespace
} // namespace Saltwake::FSM
