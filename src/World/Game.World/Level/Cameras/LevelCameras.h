#pragma once

#include "Shell/Game/Components/LoopingComponent.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Engine {
class Animator;
class AudioSource;
class BoxCollider;
class PolygonCollider;
class VirtualCamera;
} // namespace Saltwake::Engine
namespace Saltwake::Zelmo {
class ITimer;
}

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

/// A sound of the level, such as surf or a forge, that plays only while the hero is within `distance`.
class AmbientSoundComponent final : public WaitForInitializationComponent {
public:
    static constexpr float CheckPeriod = 0.2f;

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;
    void Check();

    float _distance = 30;
    Weak<AudioSource> _audioSource;
    Ref<ITimer> _timer;
    Ref<WorldLevelData> _worldLevelData;
};

/// The boat of an island landing, whose animator the landing's button drives.
struct BoatComponent final : Component {
    Weak<Animator> Animator;

    void OnCreate() override;
};

/// Marks a place where a room or a location puts someone. The place goes by its object's name.
struct SpawnPointComponent final : Component {
    /// For the author; the game goes by the object's name.
    std::string SpawnPoint;

    void Describe(Fields& fields) override;
};

} // namespace Saltwake::World
