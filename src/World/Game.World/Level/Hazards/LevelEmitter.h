#pragma once

#include "Base/Delegate.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
class ICharacter;
struct EmitterDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// What a rock or a turret asks of the emitter that fires for it.
class ILevelEmitter : public virtual IDroppableObject {
public:
    /// Degrees counter-clockwise from +x.
    virtual void SetAngle(float degrees) = 0;
    /// Fires now, with no target or data of its own.
    virtual void Emit() = 0;
};

/// Where level objects get their emitters. The projectiles fill it in at start-up.
namespace LevelEmitters {

/// Makes an emitter that fires for `owner` from wherever `tracked` stands.
using Factory = Delegate<Ref<ILevelEmitter>(ICharacter& owner, const EmitterDescription& description,
                                            SceneObject& tracked)>;

void SetFactory(Factory factory);
/// Fails when nothing has set a factory.
Ref<ILevelEmitter> Create(ICharacter& owner, const EmitterDescription& description, SceneObject& tracked);
/// The emitter description under a key of "emitters".
const EmitterDescription& FindDescription(std::string_view key);

} // namespace LevelEmitters

} // namespace Saltwake::World
