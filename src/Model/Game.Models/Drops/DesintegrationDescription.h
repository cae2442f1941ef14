/*
 * Reads the reward for breaking an item down from the description's `reward` node, and lets it be
 * looked up through a data source.
 */
#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// What breaking one unit of an item down gives.
struct DesintegrationDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override { Reward = RewardFactory::Create(Node().GetNode("reward"), GetContext()); }

    // Filled by `Initialize`, not by the constructor.
    Ref<IReward> Reward;
};

struct DesintegrationDataSource final : DataSourceOf<DesintegrationDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
