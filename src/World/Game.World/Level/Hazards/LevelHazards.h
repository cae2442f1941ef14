#pragma once

#include "Base/Math.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

#include <optional>

namespace Saltwake::Engine {
class AudioClip;
class BoxCollider;
class ParticleEmitter;
} // namespace Saltwake::Engine

namespace Saltwake::World {

class EmitterBase;
class WorldLevelData;

/// A rock that hangs over a stretch of ground and falls, as a projectile, soon after the hero walks under it.
/// It falls once in an encounter: after that it is gone whenever the party comes back.
class FallingRockComponent final : public WaitForInitializationComponent {
public:
    static constexpr std::string_view KeyPrefix = "FR";
    static constexpr float CheckPeriod = 0.1f;
    static constexpr float GroundSearch = 50;

    /// The ground below was found, and the rock has not fallen yet.
    bool IsArmed() const { return _work; }
    /// The watched stretch: from the ground up to the rock.
    Bounds WatchedArea() const { return _rect; }
    /// Empty until the rock is armed.
    const Ref<EmitterBase>& Emitter() const { return _emitter; }

    void Describe(Fields& fields) override;
    void OnFixedStep() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;
    void Drop();

    std::string _emitterKey;
    float _offsetTime = 0.5f;
    float _width = 2;
    Ref<AudioClip> _audioClip;

    Ref<WorldLevelData> _worldLevelData;
    std::string _fallingRockKey;
    Bounds _rect;
    bool _work = false;
    bool _prepare = false;
    float _eta = 0;
    Ref<EmitterBase> _emitter;
};

/// A floor that gives way under a hero who slams down on it. It stays broken in that encounter.
class DestructibleFloorComponent final : public WaitForInitializationComponent {
public:
    static constexpr std::string_view KeyPrefix = "DF";

    bool IsBroken() const;
    void Break();

    void Describe(Fields& fields) override;

private:
    void OnComponentStart() override;
    bool InitializationCheck() override { return true; }
    void Initialize() override;

    Weak<SceneObject> _view;
    Weak<ParticleEmitter> _hit;
    float _shakeIntensity = 4;
    float _shakeFrequency = 1;
    float _shakeTime = 0.2f;
    Ref<AudioClip> _audioClip;

    Weak<BoxCollider> _collider;
    std::string _destructibleFloorKey;
};

/// A gun in the rock that fires every `disableTime` seconds while the hero is within 30 units.
class TurretComponent final : public WaitForInitializationComponent {
public:
    static constexpr float Range = 30;

    const Ref<EmitterBase>& Emitter() const { return _emitter; }

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    std::string _emitterKey;
    float _offsetTime = 0;
    float _disableTime = 2;
    Ref<AudioClip> _audioClip;

    float _disableTimeElapsed = -1;
    Ref<EmitterBase> _emitter;
    Ref<WorldLevelData> _worldLevelData;
};

} // namespace Saltwake::World
