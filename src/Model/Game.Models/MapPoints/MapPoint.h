#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

enum class MapPointType { Undefined, Town, Encounter, Ship, Location, Warp, WorldDungeon };
SALTWAKE_ENUM_NAMES(MapPointType, Undefined, Town, Encounter, Ship, Location, Warp, WorldDungeon)

/// The game data that every kind of map point has.
struct MapPointDescription : DescriptionBase {
    void Initialize() override;

    /// Whether the point has a fixed place on the chart.
    bool IsStatic() const { return X >= 0 && Y >= 0; }
    bool IsVisible() const { return IsStatic() && Requirement->Check(); }

    Ref<IRequirement> Requirement;
    const MapPointType Type = ParseEnum<MapPointType>(Node().GetString("type"));
    /// In cells of the chart; -1 for a point without a fixed place.
    const float X = Node().GetFloat("x", -1);
    const float Y = Node().GetFloat("y", -1);
    /// -1 leaves it to the chart's difficulty map.
    const int Difficulty = Node().GetInt("difficulty", -1);
    bool IsSafe = Node().GetBool("safe");
    /// The tile and the difficulty of the waters in which a roaming location may appear.
    const int Region = Node().GetInt("region");
    const int RegionDifficulty = Node().GetInt("regionD");
    /// To enter, the ship must lie still on the point's cell.
    bool CheckMapPosition = false;
    /// To enter, the party must be aboard.
    bool CheckOnShip = false;

protected:
    MapPointDescription(const RawNode& node, IContext& context);
};

struct MapPointCategories {
    EventCategory ShowedOnMap;
    EventCategory HidOnMap;
    EventCategory Activated;
};

/// Something with a place on the chart, in cells.
class IMapPoint {
public:
    virtual ~IMapPoint() = default;

    virtual float X() const = 0;
    virtual float Y() const = 0;
};

/// A place that the party can be at. Each kind says what entering and leaving it does; CurrentMapPoint
/// decides when that happens. Built on first access, and lives as long as the player.
class MapPoint : public ReferentialModelBase<MapPointCategories, MapPointDescription>, public IMapPoint {
public:
    MapPoint(const RawNode& initNode, MapPointCategories& categories, MapPointDescription& description,
             IContext& context);

    float X() const override { return _x; }
    float Y() const override { return _y; }
    void SetPlace(float x, float y);
    bool IsInCell(int cellX, int cellY) const;

    /// Whether the chart shows the point.
    virtual bool IsVisible() const = 0;
    /// A fixed object of the chart, around which no roaming location appears.
    virtual bool IsMapObject() const = 0;

    // The conditions of entry, in the order in which they are asked.
    bool CheckOnShip() const;
    bool CheckMapPosition() const;
    virtual bool PointAdditionalCheck() const { return true; }

    // For CurrentMapPoint alone to call.
    virtual void Enter() = 0;
    virtual void Exit() = 0;

    virtual void Activate() {}

protected:
    /// Lets the description's place overrule the saved one. A point without one starts at (0, 0).
    void TakeFixedOrSavedPlace();
    void TakeDescribedPlace();
    /// Brings the party's dead heroes back with one point of health.
    void ReviveFallenHeroes() const;

private:
    float _x;
    float _y;
};

} // namespace Saltwake::Models
