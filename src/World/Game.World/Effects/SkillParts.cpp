/*
 * Holds one replaceable factory for skill bodies and falls back to plain placement when none is
 * set.
 */
#include "World/Game.World/Effects/SkillParts.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::World::SkillParts {
namespace {

struct Registration {
    BodyFactory Bodies;
};

ApplicationStatic<Registration> registration;

} // namespace

void Register(BodyFactory bodies) {
    registration->Bodies = std::move(bodies);
}

void Unregister() {
    *registration = {};
}

Ref<ISkillBody> CreateBody(SceneObject& object, Vector3 position) {
    // A null result means no physics body, so callers must check it; the object is placed either
    // way.
    if (registration->Bodies) return registration->Bodies(object, position);
    object.SetPosition(position);
    return nullptr;
}

} // namespace Saltwake::World::SkillParts
