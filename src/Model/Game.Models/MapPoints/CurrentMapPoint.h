#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

struct CurrentMapPointCategories {
    /// The old point has been left, and the new one is not current yet.
    EventCategory PreEntered;
    EventCategory Entered;
};

/// Where the party is. Every move from one map point to another goes through `Enter`.
class CurrentMapPoint final : public ModelBase {
public:
    CurrentMapPoint(const RawNode& initNode, CurrentMapPointCategories& categories, IContext& context);

    CurrentMapPointCategories& Categories() const { return _categories; }
    /// Null before the first entry.
    MapPoint* Current() const { return _current; }
    /// Where the party returns to from an encounter; may be null.
    MapPoint* Previous() const { return _previous; }

    /// Throws, and changes nothing, when the point refuses the party.
    void Enter(MapPoint& point);
    /// Whether the party is aboard or in a town.
    bool IsSafePlace() const;

    Json Serialize() override;

private:
    void OnInitialize() override;
    void LeaveFor(const MapPoint& next);

    CurrentMapPointCategories& _categories;
    Link<MapPoint> _previous;
    Link<MapPoint> _current;
    std::optional<std::string> _path = InitNode().GetOptionalString("current");
    std::optional<std::string> _prevPath = InitNode().GetOptionalString("prev");
};

} // namespace Saltwake::Models
