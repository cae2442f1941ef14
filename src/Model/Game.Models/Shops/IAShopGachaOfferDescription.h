#pragma once

#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"

namespace Saltwake::Models {

/// One entry of a pool. Its key stands for it on the board and in the received lists.
struct WeightedRewardDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    const int Weight = Node().GetInt("weight");
    Ref<IReward> Reward;
};

/// A pool that a row of the board, or a cell of the bonus row, is drawn from.
struct WeightedRewardsDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const LazyDictionary<WeightedRewardDescription> WeightedRewards{Node().GetNode("rewards"), GetContext()};
};

using GachaPools = LazyDictionary<WeightedRewardsDescription>;

struct IAShopGachaOfferDescription final : IAShopOfferDescription {
    static constexpr std::string_view StaticKey = "gacha";

    IAShopGachaOfferDescription(const RawNode& node, IContext& context);

    /// How many keys fill the bonus row.
    int BonusThreshold() const { return MaxKeys >= 1 ? MaxKeys : MaxAd; }

    /// The pool of each cell, row by row. The last row is the chance row; those above it are common.
    std::vector<std::vector<std::string>> Map;
    /// For a common cell its weight, for a chance cell its probability in each run.
    std::vector<std::vector<double>> Probabilities;
    const GachaPools Pools{Node().GetNode("pools"), GetContext()};
    /// Keyed by the number of their cell.
    const GachaPools BonusPools{Node().GetNode("bonusPools"), GetContext()};
    const int MaxKeys = Node().GetInt("maxKeys");
    const int MaxAd = Node().GetInt("maxAd");
};

} // namespace Saltwake::Models
