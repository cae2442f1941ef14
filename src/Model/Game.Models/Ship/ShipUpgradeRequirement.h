#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/Game.Models/Common/CompareRequirement.h"

namespace Saltwake::Models {

class ShipUpgrade;

/// Compares the level of the ship part at "path" with "level".
class ShipUpgradeRequirement final : public CompareRequirement {
public:
    static constexpr std::string_view StaticType = "shipUpgradeLevel";

    ShipUpgradeRequirement(const RawNode& node, IContext& context);

    int Level() const { return _level; }
    ShipUpgrade& GetShipUpgrade() const { return *_shipUpgrade; }

    using CompareRequirement::Check;
    bool Check() override;

private:
    Link<ShipUpgrade> _shipUpgrade;
    int _level = Node().GetInt("level");
};

} // namespace Saltwake::Models
