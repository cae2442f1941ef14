#pragma once

#include "Base/Signal.h"
#include "Engine/Physics/Physics.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Engine {
class Animator;
class AudioClip;
class BoxCollider;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class ICharacter;
struct SurfaceDescription;
} // namespace Saltwake::Models
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::World {

class CharacterView;
class SurfaceComponent;
class WorldLevelData;

/// Runs one trap through its cycle: on for `timeOn` seconds, off for `timeOff`, by the engine's clock. The
/// trap's clips follow the animator's flag and switch its collider with it.
class AnimationComponent final : public Component {
public:
    /// Each time the cycle switches on.
    Signal<> Animated;

    float Offset = 0;
    float TimeOn = 0;
    float TimeOff = 0;
    bool StartOnAwake = false;
    std::string AnimationOnParam = "On";

    void SetActive(bool active) { _isActive = active; }
    bool IsActive() const { return _isActive; }

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { Animated.Clear(); }

private:
    Weak<Animator> _animator;
    int _animOn = 0;
    bool _isActive = false;
};

/// A row of spikes or flame jets that hurt whoever they catch while on. They run only while the hero is near,
/// and sound as each one springs.
class AnimatedSurfaceComponent final : public WaitForInitializationComponent {
public:
    static constexpr float TickPeriod = 0.1f;

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    void MergeColliders();
    bool CheckActivation();
    void Tick();
    void FindCharacters();
    void Hit(CharacterView& character, float& time);
    void PlaySound();

    std::vector<Weak<SceneObject>> _surfaceObjects;
    float _distanceToActivate = 10;
    std::string _surfaceKey;
    bool _useThisComponentAsMain = false;
    float _offset = 0;
    float _timeOn = 0;
    float _timeOff = 0;
    bool _startOnAwake = false;
    std::string _animationOnParam = "On";
    Ref<AudioClip> _audioClip;
    float _audioCooldown = 1;

    std::vector<Weak<AnimationComponent>> _animations;
    std::vector<Weak<BoxCollider>> _surfaceColliders;
    Ref<WorldLevelData> _worldLevelData;
    bool _surfacesActivated = false;
    Ref<ITimer> _tickTimer;
    const SurfaceDescription* _surfaceDescription = nullptr;
    Ref<ICharacter> _owner;
    ColliderFilter _filter{0};
    std::vector<Weak<CharacterView>> _charactersInCollider;
    std::vector<Weak<CharacterView>> _characters;
    std::vector<std::pair<Weak<CharacterView>, float>> _charactersDic;
    float _audioCooldownEta = 0;
};

/// Switches the surface on its object on and off: after `offsetTime`, on for `enableTime`, off for
/// `disableTime`, and so on.
class SurfaceSwitcherComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _offsetTime = 0;
    float _enableTime = 2;
    float _disableTime = 2;
    float _enableTimeElapsed = -1;
    float _disableTimeElapsed = -1;
    Weak<SurfaceComponent> _surfaceComponent;
};

} // namespace Saltwake::World
