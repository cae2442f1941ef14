/*
 * Runs state machines described in JSON on scene objects, and a small coded machine without a
 * scene. An FsmComponent creates, starts, stops or drops its machine; frames advance the actions
 * of the current state, and timeouts, choices and calls by input title move it on. Machines under
 * one root share their bindings and hear each other's calls. The coded machine writes each entry,
 * update and exit into a string, which shows the order of its steps.
 */
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/FSM.Runtime/FsmState.h"
#include "Shell/Game/Common/SimpleFSM/SimpleFsm.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

class Graphs : public ShellTest {
protected:
    Graphs() {
        // Wait runs both its actions at once, so the timeout of 1 beats the wait of 9 and leads to
        // Douse. Douse switches off the bound list and lamp, passes a frame and goes to Ring,
        // which calls Alarm, the input that leads to Awake.
        Write("Watch.json", R"({"type": "fsm-runtime",
            "inputs": {"a": {"title": "Start", "to": "Wait"}, "b": {"title": "Alarm", "to": "Awake"}},
            "states": {
              "Wait": {"parallel": true, "actions": [{"type": "_wait_", "d": 9}, {"type": "_timeout_", "t": 1, "to": {"Timeout": "Douse"}}]},
              "Douse": {"actions": [{"type": "_setgoactive_", "l": "go!list", "k": "go!lamp"}, {"type": "_frame_"},
                                    {"type": "_choice_", "p": 1, "to": {"Yes": "Ring"}}]},
              "Ring": {"actions": [{"type": "_call_", "k": "Alarm", "e": true, "c": true}]},
              "Awake": {}}})");
    }

    static std::string StateOf(const FsmComponent& host) {
        const FsmState* state = host.GetFsm()->Current();
        // A machine without a current state reads as an empty string.
        return state ? state->Id() : "";
    }
};

TEST_F(Graphs, MachinesUnderOneRootActOnTheirBindingsAndCallEachOther) {
    // Only Lookout has bindings and starts by itself. Sleeper uses the same graph but has neither.
    const auto root = Spawn(R"({"FsmRootComponent": {}, "+Lamp": {}, "+Torch": {},
        "+Lookout": {"FsmComponent": {"fsmAsset": "Watch", "autoStart": true},
                     "FsmSceneObjectBinding": {"keyValues": [{"key": "lamp", "value": "Lamp"}], "list": ["Torch"]},
                     "FsmIntBinding": {"keyValues": [{"key": "sails", "value": 3}]},
                     "FsmStringsBinding": {"keyValues": [{"key": "flag", "value": "red"}]}},
        "+Sleeper": {"FsmComponent": "Watch"}})");
    auto& sleeper = *root->Find("Sleeper")->GetComponent<FsmComponent>();
    // Created but never started, so only the call from Lookout can bring it to Awake.
    sleeper.CreateFsm();
    StepSeconds(0.9f);
    EXPECT_TRUE(root->Find("Lamp")->IsActive());
    // At 0.9 s the timeout of 1 is still pending; at 1.2 s it has passed, with room for the extra
    // frame.
    StepSeconds(0.3f);
    EXPECT_FALSE(root->Find("Lamp")->IsActive() || root->Find("Torch")->IsActive());
    EXPECT_EQ(StateOf(*root->Find("Lookout")->GetComponent<FsmComponent>()), "Ring");
    EXPECT_EQ(StateOf(sleeper), "Awake");
    // The values were bound on Lookout and are read through Sleeper, under a key with a prefix for
    // their type.
    EXPECT_EQ(sleeper.GetFsm()->GetObject<Box<int>>("i!sails")->value, 3);
    EXPECT_EQ(sleeper.GetFsm()->GetObject<Box<std::string>>("s!flag")->value, "red");
}

TEST_F(Graphs, AHostRunsOnlyWhileActiveAndStartsAgainWhenEnabled) {
    const auto object = Spawn(R"({"active": false, "FsmComponent": "Watch"})");
    auto& host = *object->GetComponent<FsmComponent>();
    // Starting an inactive host does not run it, but the start is remembered and takes effect on
    // activation.
    host.StartFsm(CustomLoops::Npc);
    Step(3);
    EXPECT_EQ(StateOf(host), "");
    object->SetActive(true);
    StepSeconds(1.2f);
    EXPECT_EQ(StateOf(host), "Ring");
    host.StopFsm();
    host.SetEnabled(false);
    // Enabling the host starts the graph from its Start input, not from Ring where it was stopped.
    host.SetEnabled(true);
    Step();
    EXPECT_EQ(StateOf(host), "Wait");
    host.DropFsm();
    // After the drop a start by title builds the machine anew and enters Awake within the call.
    host.StartFsm("Alarm");
    EXPECT_EQ(StateOf(host), "Awake");
}

TEST_F(Graphs, AWaitOfNoTimeTakesOneTickAndACallRestartsTheMachineUnlessItHasNoSuchInput) {
    // The wait in Light has no duration. Lit names an object that is not in the scene and an input
    // that the graph lacks.
    Write("Beacon.json", R"({"type": "fsm-runtime",
        "inputs": {"a": {"title": "Start", "to": "Light"}, "b": {"title": "Again", "to": "Lit"}},
        "states": {
          "Light": {"actions": [{"type": "_setgoactive_", "p": "Harbour/Beacon", "a": true}, {"type": "_wait_"},
                                {"type": "_call_", "k": "Again"}]},
          "Lit": {"actions": [{"type": "_setgoactive_", "p": "Harbour/Nowhere", "a": true}, {"type": "_call_", "k": "Nothing"}]}}})");
    const auto harbour = Spawn(R"({"name": "Harbour", "+Beacon": {"active": false}})");
    auto& host = *Spawn(R"({"FsmComponent": "Beacon"})")->GetComponent<FsmComponent>();
    // The first action runs inside this call, so the beacon is lit before any frame has passed.
    host.StartFsm();
    EXPECT_TRUE(harbour->Find("Beacon")->IsActive()) << "found by its path in the scene";
    EXPECT_EQ(StateOf(host), "Light") << "a wait of no time still waits for a tick";
    Step();
    EXPECT_EQ(StateOf(host), "Lit");
    Step(3);
    EXPECT_EQ(StateOf(host), "Lit") << "a call by an input that the machine lacks changes nothing";
}

struct NotingState final : SimpleFsmStateBase {
    NotingState(int hash, std::string& notes) : SimpleFsmStateBase(hash), Notes(notes) {}

    void EnterState(Object*) override { Notes += fmt::format("+{}", StateNameHash()); }
    void UpdateState(Object*) override { Notes += "="; }
    void ExitState() override {
        // During the exit the old state is still current and the new one is next, so going from 1
        // to 2 notes 1>2.
        Notes += fmt::format("{}>{}", GetFsm().Current()->StateNameHash(), GetFsm().Next()->StateNameHash());
    }

    // The string belongs to the caller and must outlive the state.
    std::string& Notes;
};

TEST(SimpleMachine, SwitchesUpdatesAndRefuses) {
    std::string notes;
    const auto fsm = New<SimpleFsm>();
    for (const int hash : {1, 2, 3}) fsm->AddState(New<NotingState>(hash, notes));
    fsm->Find(3)->SetEnabled(false);
    fsm->PreSetState.Add([&] { notes += ' '; });
    // Setting 1 enters it, setting it again only updates it, 4 is unknown, 3 is disabled, and 2
    // leaves 1 and enters. The four spaces for five calls show that one of the two refusals comes
    // before PreSetState is raised.
    for (const int hash : {1, 1, 4, 3, 2}) EXPECT_EQ(fsm->SetState(hash), hash < 3);
    EXPECT_EQ(notes, " +1 =  1>2+2");
    // Bit numbers wrap at 32, so 33 sets bit 1 and the mask is 2.
    fsm->SetMaskBit(33, true);
    EXPECT_EQ(fsm->StateMask(), 2u);
}

} // namespace

} // namespace Saltwake::Game
