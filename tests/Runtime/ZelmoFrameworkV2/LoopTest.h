#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "tests/Support/Expect.h"

#include <string>
#include <utility>

namespace Saltwake::Zelmo {

/// The five base loops, each with a loop time. Fails a test that leaves objects behind.
class LoopTest : public testing::Test {
protected:
    LoopTest() {
        Loops::Initialize();
        for (int loop = 0; loop < EngineLoopManager::LoopsCount(); ++loop) {
            EngineLoopManager::GetEngineLoop(loop).SetLoopTime(New<LoopTime>());
        }
    }
    ~LoopTest() override { EngineLoopManager::Shutdown(); }

    /// Runs one pass of a quarter of a second, and returns the trace since the last pass.
    std::string Pass(int loop = Loops::Update) {
        EngineLoopManager::SetEngineTime(0.25f, 0.02f);
        EngineLoopManager::Execute(loop);
        Object::Collect();
        return std::exchange(trace, {});
    }

    /// Runs several passes; a dot closes the trace of each.
    std::string Passes(int count, int loop = Loops::Update) {
        std::string all;
        for (int i = 0; i < count; ++i) all += Pass(loop) + ".";
        return all;
    }

    /// A handler of any signature that adds to the trace.
    auto Note(std::string text) {
        return [this, text] { trace += text; };
    }

    static void Restart() {
        EngineLoopManager::MarkLocalSessionAsDestroyed();
        EngineLoopManager::CreateNewLocalSessionIfDestroyed();
    }

    std::string trace;

private:
    LeakCheck _leakCheck;
};

} // namespace Saltwake::Zelmo
