/*
 * Builds a state machine from a graph, feeds it bound values and drives it from an engine loop. A
 * start goes through JoinLoop, which builds the machine if needed and subscribes Tick, and then
 * through Launch, either at once or from the next Tick. The flag _run tells a running machine from
 * one that merely exists, and the loop subscription is paused and resumed with the component.
 */
#include "Shell/Game/StateMachines/FsmComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/StateMachines/FsmBindings.h"
#include "Shell/Game/StateMachines/FsmRootComponent.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<std::unordered_map<std::string, RawNode>> parsedGraphs;

/// A graph is parsed once for all its hosts. Without a checksum, its address identifies it.
RawNode ParseGraph(const TextAsset& graph, const TextAsset* checksum) {
    // Two assets with equal checksum text share one parsed graph, even at different addresses.
    const std::string& key = checksum ? checksum->Text() : graph.Address();
    // With nothing to identify the graph, it is parsed at each call and not kept.
    if (key.empty()) return RawNode(Json::Parse(graph.Text()));
    RawNode& node = (*parsedGraphs)[key];
    // If parsing throws, the new entry stays uninitialized, and the next call tries again.
    if (!node.Initialized()) node = RawNode(Json::Parse(graph.Text()));
    return node;
}

} // namespace

void FsmComponent::Describe(Fields& fields) {
    fields.Optional("fsmAsset", _fsmAsset);
    fields.Optional("fsmMD5", _fsmMD5);
    fields.Optional("autoStart", _autoStart);
    fields.Optional("startState", _startState);
}

void FsmComponent::CreateFsm() {
    if (_fsm || !_fsmAsset) return;
    _fsm = New<Fsm>(ParseGraph(*_fsmAsset, _fsmMD5));
    // Values are bound and the root is joined before any start, because the machine's first
    // actions may already use them.
    _fsm->BindObject("go!self", &GetSceneObject());
    for (const FsmBindingComponent* binding : GetSceneObject().GetComponents<FsmBindingComponent>())
        binding->Bind(*_fsm);
    FsmExtensions::AddToFsmRootComponent(*_fsm, GetSceneObject());
    // With auto start, building is also starting. StartFsm comes back to CreateFsm, which then
    // returns at once because the machine exists.
    if (_autoStart) StartFsm();
}

void FsmComponent::StartFsm(const std::optional<std::string>& state) {
    if (_run) return;
    JoinLoop(Loops::Update, state);
    Launch();
}

void FsmComponent::StartFsm(int loop, const std::optional<std::string>& state) {
    if (_run) return;
    JoinLoop(loop, state);
    // Outside a pass of that loop nothing starts yet; the next Tick finds _run unset and launches.
    if (EngineLoopManager::CurrentLoop() == loop) Launch();
    // JoinLoop has set the subscription playing, so a disabled host must pause it again.
    if (!IsActiveAndEnabled()) OnDisable();
}

void FsmComponent::JoinLoop(int loop, const std::optional<std::string>& state) {
    if (!_fsmAsset) throw InvalidOperationError(GetSceneObject().Path() + " has no graph to start");
    CreateFsm();
    if (state) _startState = *state;
    if (!_controlLoopTransit) _controlLoopTransit = New<ControlLoopTransit>();
    // Leaves any earlier loop first, so that the machine is ticked by one loop only.
    _controlLoopTransit->LoopOffAll();
    _controlLoopTransit->LoopOn(loop, Action::Weakly(this, &FsmComponent::Tick));
    _controlLoopTransit->Play();
    // Tick takes its delta time from this loop.
    _lastLoop = loop;
}

void FsmComponent::Launch() {
    if (_run || !_fsm) return;
    // Set first: the machine's first actions may already stop or drop it.
    _run = true;
    _fsm->StartWithEvent(_startState);
}

void FsmComponent::Tick() {
    // The pass that launches the machine does not tick it as well.
    if (!_run) return Launch();
    // Held, since the machine is one that New made: a running one is there, and only a drop takes it away.
    _fsm.Held()->Tick(EngineLoopManager::GetLoopTime(_lastLoop)->DeltaTime());
    // Looked up again, since the tick may have dropped the machine.
    if (Fsm* fsm = _fsm.Held()) fsm->SetDebugMode(RuntimeDebug);
}

void FsmComponent::StopFsm() {
    if (!_run) return;
    _controlLoopTransit->Pause();
    // The machine itself is kept, so a later start reuses it with its bindings. As _run is still
    // set here, a StartFsm from an exiting action does nothing.
    _fsm->Cancel();
    _run = false;
}

void FsmComponent::DropFsm() {
    _run = false;
    // Taken out of the member before it is dropped, so a nested call finds no subscription to drop
    // twice.
    if (const auto transit = std::exchange(_controlLoopTransit, nullptr)) transit->Drop();
    if (_fsm) _fsm->Drop();
    _fsm = nullptr;
}

void FsmComponent::OnEnable() {
    if (_controlLoopTransit) _controlLoopTransit->Play();
}

void FsmComponent::OnStart() {
    // Does nothing if CreateFsm has already started the machine.
    if (_autoStart) StartFsm();
}

void FsmComponent::OnDisable() {
    if (_controlLoopTransit) _controlLoopTransit->Pause();
}

} // namespace Saltwake::Game
