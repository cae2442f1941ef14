#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

class Location;

struct LocationMapPointDescription final : MapPointDescription {
    LocationMapPointDescription(const RawNode& node, IContext& context);

    void Initialize() override;

    /// The location behind a point with a fixed place.
    const std::string LocationPath = Node().GetString("path");
    /// Picks the location of a roaming point each time that it appears.
    Ref<IPathChoice> Choice;
};

/// An island with a Location on it. It either has a fixed place, or roams: a voyage then shows it ahead of
/// the ship, and hides it again, with all that was left on it, once it lies far astern.
class LocationMapPoint final
    : public ReferentialModelBase<MapPointCategories, LocationMapPointDescription, MapPoint> {
public:
    LocationMapPoint(const RawNode& initNode, MapPointCategories& categories,
                     LocationMapPointDescription& description, IContext& context);

    LocationMapPointDescription& GetDescription() const { return Description(); }
    /// Absent after the point was hidden or cleaned. `GetLocation` is good whenever the point is visible.
    const std::optional<std::string>& LocationPath() const { return _locationPath; }
    Location* GetLocation() const { return _location; }
    bool Visited() const { return _visited; }

    bool IsVisibleOnMap() const;
    bool IsVisible() const override { return IsVisibleOnMap(); }
    bool IsMapObject() const override { return true; }
    void Enter() override;
    void Exit() override;

    // For a roaming point.
    void ShowOnMap(float x, float y);
    void HideOnMap();

    void CleanStaticLocation();
    Json Serialize() override;

private:
    void OnInitialize() override;

    std::optional<std::string> _locationPath;
    Link<Location> _location;
    bool _isVisible = InitNode().GetBool("vis");
    bool _visited = InitNode().GetBool("visited");
};

} // namespace Saltwake::Models
