#pragma once

#include "Base/Math.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Shell/Game/Components/PtrBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Collider;
class ParticleEmitter;
class SceneObject;
class SpriteRenderer;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class DestructibleObject;
}
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::World {

class SpriteHealthBar;

/// Leads from a breakable's collider to its model, for whoever hits it.
struct DestructibleObjectPtr final : PtrBase<DestructibleObject> {};

/// Marks where a breakable stands; the object's name is the spawn point's key.
class DestructibleSpawnPointComponent final : public Component {};

/// A breakable in the level: hittable, and answering each surviving hit with a sound, sparks, a shake, a
/// red flash and its health bar, and its breaking with a crash, debris, its remains and a camera shake.
class DestructibleObjectView final : public LoopBehaviour {
public:
    /// The steps of a shake, of which the last puts the picture back.
    static constexpr int ShakeSteps = 5;

    DestructibleObjectView(DestructibleObject& destructibleObject, SceneObject& go);

    Vector3 Position() const;
    DestructibleObject& Model() const { return *_destructibleObject; }
    SceneObject& GetSceneObject() const { return *_go; }
    bool IsDamagedLook() const { return _changed; }
    SpriteHealthBar& HealthBar() const { return *_spriteHealthBar; }

private:
    void OnDamageDestructibleObject();
    void OnDestroyDestructibleObject();
    void Shake();
    void PlaySfx(const std::string& address) const;
    void DropShake();
    void OnDrop() override;

    Ref<DestructibleObject> _destructibleObject;
    Ref<SceneObject> _go;
    Weak<SceneObject> _collider;
    Weak<SceneObject> _renderer;
    Weak<SceneObject> _damaged;
    Weak<SceneObject> _remain;
    Weak<ParticleEmitter> _hit;
    Weak<ParticleEmitter> _death;
    bool _changed = false;
    Ref<ITimer> _timer;
    int _shakes = 0;
    Ref<IFuture> _future;
    Ref<SpriteHealthBar> _spriteHealthBar;
};

} // namespace Saltwake::World
