#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <functional>
#include <string>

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

/// A beam from one object to another that fades in and out.
class ISkillBeam : public Object {
public:
    virtual bool Alive() const = 0;
    virtual float CurrentAlpha() const = 0;
    virtual void SetAutoDestroyAtMax(bool destroy) = 0;
    /// With `destroyAtEnd` it ends itself when the fade is over.
    virtual void ChangeAlpha(float from, float to, float time, bool destroyAtEnd) = 0;
    virtual void Drop() = 0;
};

/// Where the skill views get their bodies and beams. Without a registration a body stays where it was put
/// and no beam is drawn; the skills act all the same.
namespace SkillParts {

/// Sets the body up on `object`, at `position`, in the physics loop.
using BodyFactory = std::function<Ref<ISkillBody>(SceneObject& object, Vector3 position)>;
/// A beam of the template `asset` between the two ends.
using BeamFactory =
    std::function<Ref<ISkillBeam>(SceneObject& target, SceneObject& self, const std::string& asset)>;

void Register(BodyFactory bodies, BeamFactory beams);
void Unregister();

Ref<ISkillBody> CreateBody(SceneObject& object, Vector3 position);
Ref<ISkillBeam> CreateBeam(SceneObject& target, SceneObject& self, const std::string& asset);

} // namespace SkillParts

} // namespace Saltwake::World
