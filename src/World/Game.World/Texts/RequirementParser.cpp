/*
 * Chooses the localized text for a requirement by testing its concrete type, one kind after
 * another, and returns at the first match. Kinds that carry data pass a level, a grade or a name
 * through `FillText`, with the names taken from view descriptions in `ViewBag`. Whatever matches
 * no kind falls through to the default text.
 */
#include "World/Game.World/Texts/RequirementParser.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/Ship/ShipUpgradeRequirement.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingGradeRequirement.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipUpgradeViewDescription.h"

namespace Saltwake::World::RequirementParser {

namespace {

// The order of the parameters belongs to each key: the ship upgrade passes its name first, while
// buildings and factions pass the number first.
template <class... Args>
std::string FillText(std::string_view key, const Args&... parameters) {
    return StringUtil::FormatString(Locale::GetString(key), parameters...);
}

} // namespace

std::string ParseRequirement(IRequirement* requirement) {
    if (const auto* upgrade = As<ShipUpgradeRequirement>(requirement)) {
        const auto& view = ViewBag::Get<ShipUpgradeViewDescription>(upgrade->GetShipUpgrade().Description());
        // An upgrade's level is shown as stored, so 3 reads as 3, whereas a hero's level 3 reads
        // as 4 below.
        return FillText("Requirement_ShipUpgrade_Fail", view.Name(), upgrade->Level());
    }
    if (Is<GradeRequirement>(requirement)) return Locale::GetString("Requirement_Grade_Fail");
    // On screen, the levels of heroes and the grades of buildings count from 1.
    if (const auto* level = As<LevelRequirement>(requirement))
        return FillText("Requirement_Level_Fail", level->Level() + 1);
    if (const auto* building = As<ShipBuildingGradeRequirement>(requirement)) {
        // A lock may wait for another building than the one it stands on: name the one it waits for.
        const IDescription& waitedFor =
            Deref(PathUtil::FindDescription(building->GetContext(), building->Path()));
        return FillText("Requirement_ShipBuildingGrade_Fail", building->Grade() + 1,
                        ViewBag::Get<ShipBuildingViewDescription>(waitedFor).Name());
    }
    if (const auto* reputation = As<FactionReputationLevelRequirement>(requirement)) {
        const auto& view = ViewBag::Get<FactionViewDescription>(reputation->GetFaction().Description());
        // The reputation level is also shown as stored, with nothing added.
        return FillText("Requirement_LevelReputation_Fail", reputation->ReputationLevel(), view.Name());
    }
    return Locale::GetString("Requirement_Default_Fail");
}

} // namespace Saltwake::World::RequirementParser
