/*
 * Declares two travel tasks, each with a description that holds the path of its target. One waits
 * for an event, the entering of a point, and the other is also about a state: only the warp task
 * overrides `Check`, which lets a point that is already activated satisfy it.
 */
#pragma once

#include "Model/Game.Models/Associations/Association.h"

namespace Saltwake::Models {

class CurrentMapPoint;
class MapPoint;
class WarpMapPoint;

struct MapPointAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    const std::string Path = Node().GetString("path");
};

/// Enter a map point. Being there already does not count.
class MapPointAssociation final : public AssociationOf<MapPointAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "mapPoint";

    // Written out and not inherited, because both links are set in its initializer list.
    MapPointAssociation(const RawNode& initNode, MapPointAssociationDescription& description,
                        AssociationCategories& categories, IContext& context);

    void Connect() override;

private:
    void OnEnter();

    Link<MapPoint> _point;
    Link<CurrentMapPoint> _currentMapPoint;
};

struct ActivateWarpPointAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    const std::string Path = Node().GetString("path");
};

/// Have a warp gate activated.
class ActivateWarpPointAssociation final : public AssociationOf<ActivateWarpPointAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "warp";

    using AssociationOf::AssociationOf;

    void Connect() override;
    bool Check() override;

private:
    void OnInitialize() override;

    // Set in `OnInitialize`, so nothing may read it before that has run.
    Link<WarpMapPoint> _point;
};

} // namespace Saltwake::Models
