#pragma once

#include "Model/BLFrameworkV3/Core/CategoryVariants.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Ship/ShipUpgradeDescription.h"

namespace Saltwake::Models {

struct ShipUpgradeCategories {
    BL::CategoryVariants CategoryVariants;
    EventCategory LevelUp;
};

/// One part of the ship, which the shipyard raises level by level. ShipGradeInfo says what a level is worth.
class ShipUpgrade : public ReferentialModelBase<ShipUpgradeCategories, ShipUpgradeDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    ShipUpgradeLevelDescription& CurrentLevelDescription() const {
        return Description().UpgradeLevels[_level];
    }
    bool IsLevelMax() const { return Description().UpgradeLevels.Count() - 1 == _level; }

    /// Pays for the next level.
    void LevelUp();

    Json Serialize() override;

private:
    int _level = InitNode().GetInt("level");
};

class ShipUpgradeCollection final
    : public ReferentialCollectionBase<ShipUpgrade, ShipUpgradeCategories, ShipUpgradeDescription> {
public:
    using ReferentialCollectionBase::ReferentialCollectionBase;

private:
    Ref<ShipUpgrade> Factory(const RawNode& modelInitNode, ShipUpgradeDescription& description) override;
};

} // namespace Saltwake::Models
