#pragma once

#include "Shell/Game/Components/LoopingComponent.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Engine {
class BoxCollider;
class PolygonCollider;
class VirtualCamera;
} // namespace Saltwake::Engine

namespace Saltwake::World {

class WorldLevelData;

/// The level's outline, given to every virtual camera whose confiner has none, so that no camera looks past
/// the level.
class CameraBoundsComponent final : public WaitForInitializationComponent {
private:
    bool InitializationCheck() override;
    void Initialize() override;

    std::vector<Weak<VirtualCamera>> _cameras;
};

/// A place with a view: once the hero has spent `time` seconds in it, a second camera takes over, and it
/// gives the view back as soon as the hero leaves.
class CameraObservationZoneComponent final : public LoopingComponent {
public:
    static constexpr int HighPriority = 15;
    static constexpr int LowPriority = 5;

    bool IsSwitched() const { return _inside; }

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void Observe();
    void Switch(bool observe);

    float _time = 2;
    std::string _userTagMainCamera = "MainCamera";
    std::string _userTagObserveCamera = "ObservationCamera";

    Ref<WorldLevelData> _worldLevelData;
    Weak<SceneObject> _mainCameraTag;
    Weak<SceneObject> _observationCameraTag;
    Weak<VirtualCamera> _mainVirtualCamera;
    Weak<VirtualCamera> _observationVirtualCamera;
    std::vector<Weak<BoxCollider>> _colliders;
    bool _inside = false;
    float _eta = 0;
};

} // namespace Saltwake::World
