#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Runs the loops in their fixed order from the engine's callbacks. There is one, for as long as the
/// application runs. A pass that fails is logged, and the other loops still run.
class FrameDriver : public Component {
public:
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnGui() override;
};

} // namespace Saltwake::Game
