#pragma once

#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Library.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Game {

/// An application as game code finds it after the start-up, but with no player and no section: the
/// components are registered, every Step runs the loops, the asset manager, the mixer and the English texts
/// are loaded, the scene "Constants" is there, and both flags of GlobalState are set.
class ShellTest : public EngineTest {
protected:
    explicit ShellTest(DisplayMode display = DisplayMode::None, SoundMode sound = SoundMode::None);

    /// Replaces the application with a new one, readied in the same way. The user's files stay.
    void Relaunch();
    /// Runs the future if need be, and steps until it has ended. Throws when that takes too long.
    void Await(const Ref<IFuture>& future, float timeoutSeconds = 30);
    /// Steps until the condition holds. Throws when that takes too long.
    void StepUntil(FunctionRef<bool()> condition, float timeoutSeconds = 30);
    /// Loads an address through the asset manager.
    void Preload(std::string_view address);
    /// What a restart does to the loops and to the local subscriptions.
    void RestartLoops();

private:
    void Prepare();
};

} // namespace Saltwake::Game
