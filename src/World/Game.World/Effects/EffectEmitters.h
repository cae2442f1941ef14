#pragma once

#include "Base/Math.h"
#include "Base/Signal.h"
#include "World/Game.World/Library.h"

#include <functional>

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
class ICharacter;
struct EmitterDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;

/// An emitter as the effect views fire it: placed, aimed, fired once and dropped. The projectiles supply
/// the real thing through `EffectEmitters`.
class IEffectEmitter : public Object {
public:
    /// Each shot: where, at what angle in degrees, and the emit data.
    Signal<Vector3, float, Object*> Emitted;

    virtual Vector3 Position() const = 0;
    virtual void SetStaticPosition(Vector3 position) = 0;
    virtual void SetAngle(float degrees) = 0;
    /// The range in which the emitter looks for targets.
    virtual float Range() const = 0;
    /// Marks the shots as a skill's.
    virtual void SetSkillEmitter(bool skill) = 0;
    /// Fires with empty emit data; false when the emitter may not fire now.
    virtual bool Emit() = 0;
    virtual void Drop() = 0;
};

/// Where the effect views get their emitters. Without a registration they fire nothing.
namespace EffectEmitters {

/// An emitter of the description, for the owner.
using Factory = std::function<Ref<IEffectEmitter>(ICharacter& owner, const EmitterDescription& description)>;
/// Emitter 0 of the emitter component on `holder`, made for `owner`; null when `holder` has none.
using ComponentFactory = std::function<Ref<IEffectEmitter>(SceneObject& holder, CharacterView& owner)>;

void Register(Factory factory, ComponentFactory componentFactory);
void Unregister();

/// Null without a registration.
Ref<IEffectEmitter> Create(ICharacter& owner, const EmitterDescription& description);
Ref<IEffectEmitter> CreateOn(SceneObject& holder, CharacterView& owner);

} // namespace EffectEmitters

} // namespace Saltwake::World
