#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

class MaterialInstanceComponent;

/// Each time that it is enabled, flashes the value of the driver on its object and brings it back to what
/// it was when this component was created.
class BlinkValueComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Rest(); }

private:
    /// Settling lasts one frame, in which the driver applies the final value.
    enum class Phase { Resting, Blinking, Settling };

    void Rest();

    float _startValue = 100;
    float _time = 0.5f;
    Weak<MaterialInstanceComponent> _driver;
    float _targetValue = 0;
    float _elapsed = 0;
    Phase _phase = Phase::Resting;
};

} // namespace Saltwake::Game
