#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

/// Picks the classes of a map point by its "type".
namespace MapPointFactory {

Ref<MapPointDescription> CreateDescription(const RawNode& node, IContext& context);
Ref<MapPoint> CreateModel(const RawNode& initNode, MapPointCategories& categories,
                          MapPointDescription& description, IContext& context);

} // namespace MapPointFactory

struct MapPointDataSource final : DataSourceBase<MapPointDescription> {
    using DataSourceBase::DataSourceBase;

private:
    Ref<MapPointDescription> Factory(const RawNode& node) override;
};

/// The player's "map-points". A handler attached here hears every point.
class MapPointCollection final
    : public ReferentialCollectionBase<MapPoint, MapPointCategories, MapPointDescription> {
public:
    using ReferentialCollectionBase::ReferentialCollectionBase;

private:
    Ref<MapPoint> Factory(const RawNode& initNode, MapPointDescription& description) override;
};

} // namespace Saltwake::Models
