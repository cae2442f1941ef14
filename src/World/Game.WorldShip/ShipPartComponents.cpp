/*
 * Reads the settings of the hull's moving parts from the scene and switches upgradable parts
 * between their grades. A grade is a child object named by its number, so the names in the art
 * must match the levels in the model.
 */
#include "World/Game.WorldShip/ShipPartComponents.h"

#include "Base/Errors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::WorldShip {

// Each takes the animator of its own object unless the art names another.

void ShipPartComponent::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Optional("executeInternal", executeInternal);
}

void ShipPartComponent::OnLoaded() {
    // Runs after the fields are read, so an animator named in the art is kept.
    if (!animator) animator = GetSceneObject().GetComponent<Animator>();
}

void BoatMechanismComponent::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Optional("splashClip", splashClip);
}

void BoatMechanismComponent::OnLoaded() {
    if (!animator) animator = GetSceneObject().GetComponent<Animator>();
}

void ShipWheelRotatorComponent::Describe(Fields& fields) {
    fields.Optional("rotationK", rotationK);
}

// Stops at the first missing number: with children "0", "1" and "3", the last is never hidden.
void ShipGradeRootComponent::HideAllGrades() {
    for (int grade = 0; grade < 20; ++grade) {
        SceneObject* child = GetSceneObject().Find(std::to_string(grade));
        if (!child) break;
        child->SetActive(false);
    }
}

// Everything is hidden before the lookup, so an unknown level throws with no grade showing.
SceneObject& ShipGradeRootComponent::ShowGrade(int level) {
    HideAllGrades();
    SceneObject* shown = GetSceneObject().Find(std::to_string(level));
    if (!shown)
        throw ContentError(fmt::format("ShipGradeRootComponent::ShowGrade/{} has no grade {}",
                                       GetSceneObject().Path(), level));
    shown->SetActive(true);
    return *shown;
}

} // namespace Saltwake::WorldShip
