/*
 * Turns the game data of the gacha into what its board is drawn from: the constructor fills the
 * plain tables, and Initialize creates the reward of each pool entry.
 */
#include "Model/Game.Models/Shops/IAShopGachaOfferDescription.h"

#include "Model/BLFrameworkV3/Essentials/Reward.h"

namespace Saltwake::Models {

void WeightedRewardDescription::Initialize() {
    Reward = RewardFactory::Create(Node().GetNode("reward"), GetContext());
}

IAShopGachaOfferDescription::IAShopGachaOfferDescription(const RawNode& node, IContext& context)
    : IAShopOfferDescription(node, context) {
    // Both tables need the same shape, because the offer reads them with one row and column.
    for (const RawNode& row : node.GetRawNodeArray("map")) Map.push_back(row.ToStringArray());
    for (const RawNode& row : node.GetRawNodeArray("probability"))
        Probabilities.push_back(row.ToDoubleArray());
}

} // namespace Saltwake::Models
