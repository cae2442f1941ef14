#pragma once

#include "Shell/Game/Components/WaitForInitializationComponent.h"

#include <vector>

namespace Saltwake::Engine {
class Camera;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

class WaterReflection;

/// A horizontal span, centred on its object and as wide as that object's scale.
class WaterMarkerFlagComponent final : public Component {
public:
    bool Spans(float x) const;
};

/// Keeps a reflection on only while the left or the right edge of the view lies over one of the flags below
/// it.
class WaterMarkerComponent final : public WaitForInitializationComponent {
public:
    void Describe(Fields& fields) override;
    void OnFixedStep() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;

    Weak<WaterReflection> _waterReflection;
    Weak<Camera> _camera;
    std::vector<Weak<WaterMarkerFlagComponent>> _flags;
};

} // namespace Saltwake::Game
