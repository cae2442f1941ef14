#include "Model/Game.Models/Projectiles/SurfaceDescription.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"

namespace Saltwake::Models {

void SurfaceVariant::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

} // namespace Saltwake::Models
