#pragma once

#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {

/// Writes each of its hooks into a shared journal, as "<object>.<hook>", and can act in any of them.
struct Probe : Component {
    static inline std::vector<std::string> Journal;
    static inline std::map<std::string, std::function<void(Probe&)>> Reactions;

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Note(const std::string& hook) {
        const std::string entry = GetSceneObject().Name() + '.' + hook;
        Journal.push_back(entry);
        if (Reactions.contains(entry)) Reactions[entry](*this);
    }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        RegisterComponent<Probe>("Probe");
        Probe::Journal.clear();
    }
    ~ProbeTest() override { Probe::Reactions.clear(); }

    /// The entries since the last call.
    static std::string Journal() { return fmt::to_string(fmt::join(std::exchange(Probe::Journal, {}), " ")); }
};

} // namespace Saltwake::Engine
