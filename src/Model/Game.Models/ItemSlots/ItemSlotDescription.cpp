/*
 * Builds what a slot and its grades ask for from their own nodes: a requirement for the slot, and
 * a requirement and a price for each grade.
 */
#include "Model/Game.Models/ItemSlots/ItemSlotDescription.h"

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"

namespace Saltwake::Models {

void ItemSlotGradeDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

void ItemSlotDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

} // namespace Saltwake::Models
