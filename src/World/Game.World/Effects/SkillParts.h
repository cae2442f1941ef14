#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <functional>

namespace Saltwake::Engine {
class SceneObject;
}

namespace Saltwake::World {

/// A loose body that falls and bounces, as a thrown skill companion uses it.
class ISkillBody : public Object {
public:
    virtual void SetPosition(Vector3 position) = 0;
    virtual void SetVelocity(Vector2 velocity) = 0;
    virtual void SetGravityScale(float scale) = 0;
    virtual void SetElasticityY(float elasticity) = 0;
    virtual void SetTimeInAir(float seconds) = 0;
    virtual void Drop() = 0;
};

/// Where the skill views get their bodies. Without a registration a body stays where it was put; the skills
/// act all the same.
namespace SkillParts {

/// Sets the body up on `object`, at `position`, in the physics loop.
using BodyFactory = std::function<Ref<ISkillBody>(SceneObject& object, Vector3 position)>;
void Register(BodyFactory bodies);
void Unregister();

Ref<ISkillBody> CreateBody(SceneObject& object, Vector3 position);

} // namespace SkillParts

} // namespace Saltwake::World
