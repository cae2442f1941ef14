/*
 * Turns the "type" of a map point into its pair of classes, first for the description and later
 * for the model. MapPointDataSource and MapPointCollection both go through MapPointFactory, which
 * looks the type up in one table, so the two halves of a pair cannot drift apart.
 */
#include "Model/Game.Models/MapPoints/MapPointCollection.h"

#include "Model/BLFrameworkV3/Core/ModelKind.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/ShipMapPoint.h"
#include "Model/Game.Models/MapPoints/TownMapPoint.h"
#include "Model/Game.Models/MapPoints/UndefinedMapPoint.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"

namespace Saltwake::Models {
namespace {

using Kind = ModelKind<MapPointType, MapPoint, MapPointCategories, MapPointDescription>;

// A new MapPointType needs a row here. A model's constructor takes the description class of its
// own row, so the two must be listed together.
constexpr Kind Kinds[] = {
    Kind::Of<UndefinedMapPoint, UndefinedMapPointDescription>(MapPointType::Undefined),
    Kind::Of<TownMapPoint, TownMapPointDescription>(MapPointType::Town),
    Kind::Of<EncounterMapPoint, EncounterMapPointDescription>(MapPointType::Encounter),
    Kind::Of<ShipMapPoint, ShipMapPointDescription>(MapPointType::Ship),
    Kind::Of<LocationMapPoint, LocationMapPointDescription>(MapPointType::Location),
    Kind::Of<WarpMapPoint, WarpMapPointDescription>(MapPointType::Warp),
    Kind::Of<WorldDungeonMapPoint, WorldDungeonMapPointDescription>(MapPointType::WorldDungeon),
};

constexpr std::string_view UnknownType = "Unknown map point type";

} // namespace

Ref<MapPointDescription> MapPointFactory::CreateDescription(const RawNode& node, IContext& context) {
    // The type is read from the raw node, because the description that will hold it does not exist
    // yet.
    return Kind::Find(Kinds, TryParseEnum<MapPointType>(node.GetString("type")), UnknownType)
        .Describe(node, context);
}

Ref<MapPoint> MapPointFactory::CreateModel(const RawNode& initNode, MapPointCategories& categories,
                                           MapPointDescription& description, IContext& context) {
    // Here the description is already built, so its parsed Type picks the row, and initNode
    // supplies only the saved state.
    return Kind::Find(Kinds, description.Type, UnknownType)
        .Create(initNode, categories, description, context);
}

Ref<MapPointDescription> MapPointDataSource::Factory(const RawNode& node) {
    return MapPointFactory::CreateDescription(node, GetContext());
}

Ref<MapPoint> MapPointCollection::Factory(const RawNode& initNode, MapPointDescription& description) {
    return MapPointFactory::CreateModel(initNode, Categories(), description, GetContext());
}

} // namespace Saltwake::Models
