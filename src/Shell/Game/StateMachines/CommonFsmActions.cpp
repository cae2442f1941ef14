/*
 * Defines the general actions of state machine graphs and registers them with the factory under
 * fixed names. Each reads its parameters from its graph node and does its work from OnEnter, a
 * timer or a tick. Some end through Finish, while the choice and the timeout leave with a named
 * event that the graph can branch on. They share a base whose OnFinish is empty, so what they
 * change stays changed.
 */
#include "Shell/Game/StateMachines/CommonFsmActions.h"

#include "Base/UnsavedRandom.h"
#include "Runtime/FSM.Runtime/FsmActionBase.h"
#include "Runtime/FSM.Runtime/FsmFactory.h"
#include "Shell/Game/StateMachines/FsmBindings.h"
#include "Shell/Game/Utils/SceneSearchUtil.h"

namespace Saltwake::Game {
namespace {

/// An action that leaves nothing to undo.
class CommonAction : public FsmActionBase {
public:
    explicit CommonAction(const RawNode& node) : FsmActionBase(node) {}

private:
    void OnFinish() final {}
};

/// Starts this machine, or the others under its root, with an input event. It never finishes by itself.
class FsmCallAction final : public CommonAction {
public:
    using CommonAction::CommonAction;

private:
    void OnEnter() override {
        // The flag for copying values matters only to the external call; starting this machine
        // passes none.
        if (_isExternal) GetFsm().CallRootComponent(_inputEventName, _copiesValues);
        else GetFsm().StartWithEvent(_inputEventName);
    }

    // Member initializers run after the base constructor has taken the node, so Node() can be read
    // here.
    std::string _inputEventName = Node().GetString("k");
    bool _copiesValues = Node().GetBool("c");
    bool _isExternal = Node().GetBool("e");
};

/// Switches a bound list, a bound object and an object of the active scene on or off.
class FsmSetSceneObjectActive final : public CommonAction {
public:
    using CommonAction::CommonAction;

private:
    // The three targets are independent, and a node may name any of them. All get the same state
    // from "a", and the action finishes within its own entry.
    void OnEnter() override {
        const Fsm& fsm = GetFsm();
        // The key is the full bound name with its prefix, such as "go!list". A key that is not
        // bound is skipped.
        if (const std::string key = Node().GetString("l"); fsm.ContainsKey(key)) {
            for (SceneObject* object : fsm.GetObject<FsmSceneObjectList>(key)->value) Switch(object);
        }
        if (const std::string key = Node().GetString("k"); fsm.ContainsKey(key))
            Switch(fsm.GetObject<SceneObject>(key));
        if (const std::string path = Node().GetString("p"); !path.empty())
            Switch(SceneSearchUtil::FindSceneObject(path));
        Finish();
    }

    // Tolerates null, which a weak list entry can become, and leaves objects that are being
    // destroyed alone.
    void Switch(SceneObject* object) const {
        if (object && !object->IsDoomed()) object->SetActive(Node().GetBool("a"));
    }
};

// Finishes once its duration has passed, by a timer that fires a single time.
class FsmWaitAction final : public CommonAction {
public:
    using CommonAction::CommonAction;

private:
    void OnEnter() override { SetTimer("wait", {this, &FsmWaitAction::Finish}, _duration, /*once=*/true); }

    float _duration = Node().GetFloat("d");
};

// Does nothing on entry and finishes at its first tick.
class FsmWaitFrameAction final : public CommonAction {
public:
    using CommonAction::CommonAction;

private:
    void OnEnter() override {}
    void OnTick() override { Finish(); }
};

class FsmChoiceAction final : public CommonAction {
public:
    using CommonAction::CommonAction;

private:
    // With a probability of 0.25, a drawn 0.2 or 0.25 gives "Yes" and 0.3 gives "No".
    void OnEnter() override { ExitWithEvent(UnsavedRandom::Value() <= _probability ? "Yes" : "No"); }

    float _probability = Node().GetFloat("p");
};

/// Runs beside other actions, and cuts their state short.
class FsmTimeoutAction final : public CommonAction {
public:
    using CommonAction::CommonAction;

private:
    void OnEnter() override {
        // A time of 3 with a spread of 0.5 draws a duration between 2.5 and 3.5, anew at each
        // entry.
        const float duration = UnsavedRandom::Range(_time - _spread, _time + _spread);
        SetTimer("timeout", {this, &FsmTimeoutAction::OnTimeout}, duration, /*once=*/true);
    }

    void OnTimeout() { ExitWithEvent("Timeout"); }

    float _time = Node().GetFloat("t");
    float _spread = Node().GetFloat("o");
};

} // namespace

void RegisterCommonFsmActions() {
    // This one name stands for the whole set, so new actions belong below the check with the
    // others.
    if (FsmFactory::Contains("_call_")) return;
    FsmFactory::Add<FsmCallAction>("_call_");
    FsmFactory::Add<FsmSetSceneObjectActive>("_setgoactive_");
    FsmFactory::Add<FsmWaitAction>("_wait_");
    FsmFactory::Add<FsmWaitFrameAction>("_frame_");
    FsmFactory::Add<FsmChoiceAction>("_choice_");
    FsmFactory::Add<FsmTimeoutAction>("_timeout_");
}

} // namespace Saltwake::Game
