#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/Game.Models/Items/PriceInfo.h"

namespace Saltwake::Models {

/// What one attempt at enchanting costs, before the curves scale it by the item's level.
struct EnchantTagPriceDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    std::vector<InventoryItemsPriceInfo> ItemsPrice;
    std::vector<SimpleResourcesPriceInfo> ResourcesPrice;
};

struct EnchantTagPriceDataSource final : DataSourceOf<EnchantTagPriceDescription> {
    using DataSourceOf::DataSourceOf;
};

/// The prices for equipment of one grade.
struct EnchantTagDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// By item tag.
    Ref<EnchantTagPriceDataSource> TagPrices;
};

/// By item grade, "-1" included.
struct EnchantTagDataSource final : DataSourceOf<EnchantTagDescription> {
    using DataSourceOf::DataSourceOf;
};

/// The odds of an attempt that is made at one level.
struct EnchantLevelDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const float Probability = Node().GetFloat("probability", 0.5f);
    /// The levels that a failure loses.
    const int Rollback = Node().GetInt("rollback");
};

struct EnchantProbabilityDescription final : Object {
    EnchantProbabilityDescription(const RawNode& node, IContext& context) : Levels(node, context) {}

    const LazyArray<EnchantLevelDescription> Levels;
};

} // namespace Saltwake::Models
