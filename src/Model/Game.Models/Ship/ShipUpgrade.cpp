/*
 * Raises a ship part level by level, taking the requirement and price from the entry of the level
 * being entered, and picks the model class for each part.
 */
#include "Model/Game.Models/Ship/ShipUpgrade.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Ship/Boiler.h"

namespace Saltwake::Models {

void ShipUpgrade::LevelUp() {
    // With five levels the indices run from 0 to 4, so a part at 4 stops here, before _level + 1
    // would index past the list.
    if (IsLevelMax()) throw InvalidOperationError("Max level reached");
    const ShipUpgradeLevelDescription& next = Description().UpgradeLevels[_level + 1];
    if (!next.Requirement->Check()) throw InvalidOperationError("Requirement check error");
    if (!next.Price->Check()) throw InvalidOperationError("Price check error");

    next.Price->Pay();
    ++_level;
    Call(Categories().LevelUp);
}

Json ShipUpgrade::Serialize() {
    return SerializeUtil::SetArgs({{"level", _level}});
}

Ref<ShipUpgrade> ShipUpgradeCollection::Factory(const RawNode& modelInitNode,
                                                ShipUpgradeDescription& description) {
    // The description's type decides the model's.
    if (auto* boiler = As<BoilerDescription>(&description)) {
        return New<Boiler>(modelInitNode, Categories(), *boiler, GetContext());
    }
    return New<ShipUpgrade>(modelInitNode, Categories(), description, GetContext());
}

} // namespace Saltwake::Models
