#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// What a ship part is like at one level, and what it takes to get there.
struct ShipUpgradeLevelDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<IRequirement> Requirement;
    /// A level-up does not award it.
    Ref<IReward> Reward;
    Ref<IPrice> Price;
    /// Items for the hold, milliseconds of fuel for the boiler.
    const int Capacity = Node().GetInt("capacity");
    /// A fraction of the base speed, for the sail and the wheel.
    const float AddSpeed = Node().GetFloat("addSpeed");
};

struct ShipUpgradeDescription : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const LazyArray<ShipUpgradeLevelDescription> UpgradeLevels{Node().GetNode("levels"), GetContext()};
};

struct ShipUpgradeDataSource final : DataSourceBase<ShipUpgradeDescription> {
    using DataSourceBase::DataSourceBase;

private:
    Ref<ShipUpgradeDescription> Factory(const RawNode& partialNode) override;
};

} // namespace Saltwake::Models
