#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

struct TownMapPointDescription final : MapPointDescription {
    TownMapPointDescription(const RawNode& node, IContext& context);
};

/// A port. Fallen heroes get up when the party enters it.
class TownMapPoint final : public MapPoint {
public:
    TownMapPoint(const RawNode& initNode, MapPointCategories& categories,
                 TownMapPointDescription& description, IContext& context);

    bool IsVisible() const override { return Description().IsVisible(); }
    bool IsMapObject() const override { return true; }
    void Enter() override { ReviveFallenHeroes(); }
    void Exit() override {}
};

} // namespace Saltwake::Models
