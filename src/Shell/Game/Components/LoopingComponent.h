#pragma once

#include "Base/Delegate.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"

namespace Saltwake::Zelmo {
class ControlLoopTransit;
}

namespace Saltwake::Game {

/// A waiting component that works in the game's loops, for as long as it is enabled:
///
///     void Initialize() override { LoopOn(CustomLoops::Environment, {this, &Tide::Rise}); }
///
/// An override of one of its three hooks also calls the one here.
class LoopingComponent : public WaitForInitializationComponent {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    void LoopOn(int loop, Action action);
    /// Stops the calls, each keeping its place, until the component is next enabled: for a component that
    /// has nothing left to do while nothing that it reads can change.
    void Sleep();
    void OnComponentDestroy() override;

private:
    Ref<ControlLoopTransit> _loopTransit;
};

} // namespace Saltwake::Game
