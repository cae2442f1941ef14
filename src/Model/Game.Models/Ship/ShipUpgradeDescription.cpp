/*
 * Builds the requirement, reward and price of each upgrade level from its node, and picks the
 * description type for each part.
 */
#include "Model/Game.Models/Ship/ShipUpgradeDescription.h"

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Ship/Boiler.h"

namespace Saltwake::Models {

void ShipUpgradeLevelDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Reward = RewardFactory::Create(Node().GetNode("reward"), GetContext());
    Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

Ref<ShipUpgradeDescription> ShipUpgradeDataSource::Factory(const RawNode& partialNode) {
    // This choice carries over to the model: ShipUpgradeCollection::Factory makes a Boiler just
    // for a BoilerDescription.
    if (partialNode.Key() == Boiler::KeyName) return New<BoilerDescription>(partialNode, GetContext());
    return New<ShipUpgradeDescription>(partialNode, GetContext());
}

} // namespace Saltwake::Models
