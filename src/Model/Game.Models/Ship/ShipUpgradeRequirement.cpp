/*
 * Compares a ship part's level with a configured one; the path is resolved once, at construction,
 * while the level is read afresh at each check.
 */
#include "Model/Game.Models/Ship/ShipUpgradeRequirement.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"

namespace Saltwake::Models {

ShipUpgradeRequirement::ShipUpgradeRequirement(const RawNode& node, IContext& context)
    : CompareRequirement(node, context),
      _shipUpgrade(&PathUtil::GetModel<ShipUpgrade>(context, node.GetString("path"))) {}

bool ShipUpgradeRequirement::Check() {
    return CompareEquality(_shipUpgrade->Level(), _level);
}

} // namespace Saltwake::Models
