/*
 * When an entry is initialized, builds its flag's condition from the "requirement" node.
 */
#include "Model/Game.Models/Story/TutorialUIDescription.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"

namespace Saltwake::Models {

void TutorialUIDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

} // namespace Saltwake::Models
