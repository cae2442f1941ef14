#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"
#include <optional>

namespace Saltwake::FSM {
class Fsm;
}

namespace Saltwake::Zelmo {
class ControlLoopTransit;
}

namespace Saltwake::Game {

/// Hosts the state machine of a graph, and ticks it on a loop while the component is enabled. The machine
/// knows the host's object as "go!self", and whatever the binding components beside the host give it.
class FsmComponent final : public Component {
public:
    /// Has the machine report its steps. Cleared when the component is created.
    bool RuntimeDebug = false;

    /// Null until it is built, and after DropFsm.
    Fsm* GetFsm() const { return _fsm; }

    /// Whether it starts by itself when it is enabled.
    bool AutoStart() const { return _autoStart; }
    void SetAutoStart(bool autoStart) { _autoStart = autoStart; }
    /// The graph's text, or null.
    const TextAsset* FsmAsset() const { return _fsmAsset.Get(); }

    /// The input event by which it starts, unless a start names another.
    void SetStartState(std::string state) { _startState = std::move(state); }

    /// Builds the machine, unless there is one or the host has no graph.
    void CreateFsm();
    // Both build the machine if need be, and do nothing while it runs. `state` names the input event, for
    // this start and later ones.
    /// Starts at once, on Loops::Update.
    void StartFsm(const std::optional<std::string>& state = std::nullopt);
    /// Starts at once from inside a pass of that loop, and otherwise in its next pass.
    void StartFsm(int loop, const std::optional<std::string>& state = std::nullopt);
    /// Exits the current state. Enabling the component anew starts the machine again.
    void StopFsm();
    /// The next start builds a new machine.
    void DropFsm();

    void Describe(Fields& fields) override;
    void OnCreate() override { RuntimeDebug = false; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { DropFsm(); }

private:
    void JoinLoop(int loop, const std::optional<std::string>& state);
    void Launch();
    void Tick();

    Ref<TextAsset> _fsmAsset;
    Ref<TextAsset> _fsmMD5;
    bool _autoStart = false;
    std::string _startState = "Start";

    Ref<Fsm> _fsm;
    bool _run = false;
    int _lastLoop = 0;
    Ref<ControlLoopTransit> _controlLoopTransit;
};

} // namespace Saltwake::Game
