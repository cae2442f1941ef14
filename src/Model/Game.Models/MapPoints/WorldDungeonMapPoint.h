#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

struct WorldDungeonMapPointDescription final : MapPointDescription {
    WorldDungeonMapPointDescription(const RawNode& node, IContext& context);

    const std::string WorldDungeonKey = Node().GetString("worldDungeon");
};

/// The hall from which a WorldDungeon's slots are entered. Fallen heroes get up when the party enters it.
class WorldDungeonMapPoint final
    : public ReferentialModelBase<MapPointCategories, WorldDungeonMapPointDescription, MapPoint> {
public:
    WorldDungeonMapPoint(const RawNode& initNode, MapPointCategories& categories,
                         WorldDungeonMapPointDescription& description, IContext& context);

    WorldDungeonMapPointDescription& GetDescription() const { return Description(); }

    bool IsVisible() const override { return Description().IsVisible(); }
    bool IsMapObject() const override { return true; }
    void Enter() override { ReviveFallenHeroes(); }
    void Exit() override {}
};

} // namespace Saltwake::Models
