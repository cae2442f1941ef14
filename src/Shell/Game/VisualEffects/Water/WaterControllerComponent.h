#pragma once

#include "Base/Color.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerBase.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"

#include <vector>

namespace Saltwake::Engine {
class Camera;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

class WaterReflection;

/// The parent of a group of reflections. It keeps them under the main camera, scrolls their pattern, and
/// switches its own object off while the water is below the view or behind a window.
class WaterControllerComponent final : public WaitForInitializationComponent {
public:
    /// The drift of the pattern.
    float WaterSpeed = 0;
    /// These three are for the weather and the ship, which derive the reflections' wind from them.
    float WindStrengthMax = 0.24f;
    float TurbulencesStrengthMax = 0.4f;
    float WeatherMult = 1;
    /// Off, the water is never hidden.
    bool CutWater = true;

    /// Empty until the controller is initialised.
    const std::vector<Weak<WaterReflection>>& WaterReflections() const { return _reflections; }
    void SetColor(Color color);
    /// The highest top edge of the water sprites; -10000 without any.
    float GetHighestPoint() const;

    void Describe(Fields& fields) override;

private:
    void OnComponentStart() override;
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    void OnWindowShowEnd();
    void OnWindowClose();
    void Cover();
    void DropTimer();
    void FollowCamera();
    bool IsOutOfSight() const;

    /// How far the camera moves for one turn of the pattern.
    float _speedDivider = 50;
    float _waterSpeedMult = 5;
    std::vector<Weak<WaterReflection>> _reflections;
    bool _isCovered = false;
    Weak<Camera> _mainCamera;
    /// Not tied to the object being active: it is what brings hidden water back.
    Ref<LoopTransit> _loopTransit;
    Ref<ITimer> _coverTimer;
    float _lastCameraX = 0;
    float _scroll = 0;
    float _waterLevelY = 0;
};

} // namespace Saltwake::Game
