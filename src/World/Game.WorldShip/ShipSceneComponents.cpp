#include "World/Game.WorldShip/ShipSceneComponents.h"

#include "Base/Errors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::WorldShip {

void ShipPartComponent::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Optional("executeInternal", executeInternal);
}

void BoatMechanismComponent::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Optional("splashClip", splashClip);
}

void ShipWheelRotatorComponent::Describe(Fields& fields) {
    fields.Optional("rotationK", rotationK);
}

void ShipGradeRootComponent::Describe(Fields& fields) {
    fields.Required("part", part);
}

SceneObject& ShipGradeRootComponent::ShowGrade(int level) {
    for (int grade = 0; grade < 20; ++grade) {
        SceneObject* child = GetSceneObject().Find(std::to_string(grade));
        if (!child) break;
        child->SetActive(false);
    }
    SceneObject* shown = GetSceneObject().Find(std::to_string(level));
    if (!shown)
        throw ContentError(fmt::format("ShipGradeRootComponent::ShowGrade/{} has no grade {}",
                                       GetSceneObject().Path(), level));
    shown->SetActive(true);
    return *shown;
}

} // namespace Saltwake::WorldShip
