#include "World/Game.World/Effects/SkillParts.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::World::SkillParts {
namespace {

struct Registration {
    BodyFactory Bodies;
    BeamFactory Beams;
};

ApplicationStatic<Registration> registration;

} // namespace

void Register(BodyFactory bodies, BeamFactory beams) {
    registration->Bodies = std::move(bodies);
    registration->Beams = std::move(beams);
}

void Unregister() {
    *registration = {};
}

Ref<ISkillBody> CreateBody(SceneObject& object, Vector3 position) {
    if (registration->Bodies) return registration->Bodies(object, position);
    object.SetPosition(position);
    return nullptr;
}

Ref<ISkillBeam> CreateBeam(SceneObject& target, SceneObject& self, const std::string& asset) {
    return registration->Beams ? registration->Beams(target, self, asset) : nullptr;
}

} // namespace Saltwake::World::SkillParts
