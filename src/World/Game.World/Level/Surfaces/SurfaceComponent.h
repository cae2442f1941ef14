#pragma once

#include "Engine/Physics/Physics.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

#include <utility>
#include <vector>

namespace Saltwake::Engine {
class Collider;
class Light;
class ParticleEmitter;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class ICharacter;
struct SurfaceDescription;
} // namespace Saltwake::Models
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::World {

class CharacterView;

/// A patch of ground that applies the effects of a surface to whoever stands in it: burning oil, brine,
/// spikes. It is placed in a level, left by a projectile or a skill, or poured by `SurfaceView`. It ticks ten
/// times a second, leaves the first half second alone, and fades away when its time is up.
class SurfaceComponent final : public WaitForInitializationComponent {
public:
    static constexpr float TickPeriod = 0.1f;
    static constexpr float FadeOutTime = 2;

    /// Poured by a `SurfaceView`; the pound of a landing hero washes such a patch away.
    bool Dynamic = false;

    /// Before the component initialises. Without it, the surface is the level's own, by `surfaceKey`.
    void Setup(ICharacter* owner, const SurfaceDescription& surfaceDescription);
    /// Whose surface it is, whom its effects therefore spare; none for the level's own.
    ICharacter* Owner() const { return _owner; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void OnComponentDestroy() override;

    uint32_t TargetLayers();
    void Tick();
    void FindCharacters();
    void ShowBurning(bool burning);
    void PendingDestroy();
    void FadeLight(float falloffIntensity, float falloffSize, const std::vector<Vector2>& points, float t);

    std::string _surfaceKey;
    Ref<ICharacter> _owner;
    const SurfaceDescription* _surfaceDescription = nullptr;
    Weak<Collider> _surfaceCollider;
    ColliderFilter _filter{0};
    std::vector<Weak<CharacterView>> _charactersInCollider;
    std::vector<std::pair<Weak<CharacterView>, float>> _charactersDic;
    Ref<ITimer> _tickTimer;
    Weak<ParticleEmitter> _particles;
    Weak<Light> _light;
    Ref<IFuture> _compositeFuture;
    float _lifeTime = 0;
    float _eta = 0;
    float _damageDelay = 0;
};

} // namespace Saltwake::World
