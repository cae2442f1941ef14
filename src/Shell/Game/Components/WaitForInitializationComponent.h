#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// A component that must not begin before the game is ready for it. From its start it is pending, and is
/// initialised once: in the first frame in which the game is initialised and its own check passes.
class WaitForInitializationComponent : public Component {
public:
    /// One pass over the pending components, in the order they started. The frame driver calls it.
    static void Process();
    /// Whether none is pending.
    static bool Finished();

    /// Already true inside Initialize.
    bool IsReady() const { return _isReady; }

    void OnStart() final;
    void OnDestroy() final;

protected:
    virtual void OnComponentStart() {}
    /// Asked once a frame while the component is pending, active and enabled.
    virtual bool InitializationCheck() = 0;
    virtual void Initialize() = 0;
    /// Also called on a component that was never initialised.
    virtual void OnComponentDestroy() {}

private:
    bool _isReady = false;
};

} // namespace Saltwake::Game
