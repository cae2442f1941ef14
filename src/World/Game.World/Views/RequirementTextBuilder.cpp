/*
 * Describes a ship building grade requirement by the building's name and level, and gives fixed
 * placeholder texts for other kinds. The requirements inside a composite or wrapped one are not
 * visited.
 */
#include "World/Game.World/Views/RequirementTextBuilder.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingGradeRequirement.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"

namespace Saltwake::World::RequirementTextBuilder {

std::string BuildText(IRequirement* requirement) {
    if (Is<CompositeRequirement>(requirement) || Is<WrappedRequirement>(requirement))
        return "Composite or wrapped requirement";
    const auto* grade = As<ShipBuildingGradeRequirement>(requirement);
    if (!grade) return "Not implemented requirement";
    const IDescription& building = Deref(PathUtil::FindDescription(grade->GetContext(), grade->Path()));
    // The level shown is one above the stored grade: grade 0 reads as 1. The localized level word
    // follows the number without a space of its own.
    return fmt::format("{} {}{}", ViewBag::Get<ShipBuildingViewDescription>(building).Name(),
                       grade->Grade() + 1, Locale::GetString("Production_BuildingLevel"));
}

} // namespace Saltwake::World::RequirementTextBuilder
