/*
 * Keeps a list of state machines and relays a start request from one to the others. A machine
 * joins through Add, which subscribes to its signals, and leaves the list when it is dropped.
 */
#include "Shell/Game/StateMachines/FsmRootComponent.h"

#include "Base/Lists.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/FSM.Runtime/Fsm.h"

namespace Saltwake::Game {

void FsmRootComponent::Add(Fsm& fsm) {
    // A second entry would subscribe twice and start the machine twice per call.
    if (Contains(_fsmList, &fsm)) return;
    fsm.Dropped.Add({this, &FsmRootComponent::OnFsmDropped});
    fsm.ExternalEventCalled.Add({this, &FsmRootComponent::OnExternalCall});
    _fsmList.emplace_back(&fsm);
}

void FsmRootComponent::OnExternalCall(const std::string& inputEventName, bool copyFsmValues, Fsm& caller) {
    // Iterates over a copy, since a started machine may add or drop others and so change the list.
    for (Fsm* fsm : Snapshot(_fsmList)) {
        // One that was started before it may have dropped it.
        if (!fsm || fsm == &caller || !Contains(_fsmList, fsm)) continue;
        fsm->StartWithEvent(inputEventName, copyFsmValues ? &caller : nullptr);
    }
}

void FsmRootComponent::OnFsmDropped(Fsm& fsm) {
    fsm.ExternalEventCalled.Remove({this, &FsmRootComponent::OnExternalCall});
    RemoveFirst(_fsmList, &fsm);
}

void FsmExtensions::AddToFsmRootComponent(Fsm& fsm, const SceneObject& object) {
    if (auto* root = object.GetComponentInParent<FsmRootComponent>()) root->Add(fsm);
}

} // namespace Saltwake::Game
