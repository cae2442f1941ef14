#include "Model/Game.Models/Projectiles/SurfaceDescription.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"

namespace Saltwake::Models {

void SurfaceVariant::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

SurfaceImpactType SurfaceDescription::ReadImpactType(const RawNode& node) {
    const std::optional<SurfaceImpactType> type =
        TryParseEnum<SurfaceImpactType>(node.GetString("impactType"), NameMatch::Exact);
    // A number that names no value would leave the surface affecting nobody.
    const bool isKnown = type && *type >= SurfaceImpactType::Player && *type <= SurfaceImpactType::Both;
    return isKnown ? *type : SurfaceImpactType::Both;
}

} // namespace Saltwake::Models
