#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

struct ShipMapPointDescription final : MapPointDescription {
    ShipMapPointDescription(const RawNode& node, IContext& context) : MapPointDescription(node, context) {
        IsSafe = true;
    }
};

/// The party's own deck, wherever the ship is. Fallen heroes get up when the party comes aboard.
class ShipMapPoint final : public MapPoint {
public:
    /// The entry that every game data must have.
    static constexpr std::string_view ShipKey = "ship";

    using MapPoint::MapPoint;

    bool IsVisible() const override { return false; }
    bool IsMapObject() const override { return false; }
    void Enter() override { ReviveFallenHeroes(); }
    void Exit() override {}
};

} // namespace Saltwake::Models
