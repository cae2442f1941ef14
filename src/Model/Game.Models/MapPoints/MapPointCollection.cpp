#include "Model/Game.Models/MapPoints/MapPointCollection.h"

#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/ShipMapPoint.h"
#include "Model/Game.Models/MapPoints/TownMapPoint.h"
#include "Model/Game.Models/MapPoints/UndefinedMapPoint.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"

namespace Saltwake::Models {
namespace {

struct MapPointKind {
    MapPointType Type;
    Ref<MapPointDescription> (*NewDescription)(const RawNode&, IContext&);
    Ref<MapPoint> (*NewModel)(const RawNode&, MapPointCategories&, MapPointDescription&, IContext&);
};

template <class TModel, class TDescription>
constexpr MapPointKind KindOf(MapPointType type) {
    return {type,
            [](const RawNode& node, IContext& context) -> Ref<MapPointDescription> {
                return New<TDescription>(node, context);
            },
            [](const RawNode& initNode, MapPointCategories& categories, MapPointDescription& description,
               IContext& context) -> Ref<MapPoint> {
                return New<TModel>(initNode, categories, CastTo<TDescription>(description), context);
            }};
}

constexpr MapPointKind Kinds[] = {
    KindOf<UndefinedMapPoint, UndefinedMapPointDescription>(MapPointType::Undefined),
    KindOf<TownMapPoint, TownMapPointDescription>(MapPointType::Town),
    KindOf<EncounterMapPoint, EncounterMapPointDescription>(MapPointType::Encounter),
    KindOf<ShipMapPoint, ShipMapPointDescription>(MapPointType::Ship),
    KindOf<LocationMapPoint, LocationMapPointDescription>(MapPointType::Location),
    KindOf<WarpMapPoint, WarpMapPointDescription>(MapPointType::Warp),
    KindOf<WorldDungeonMapPoint, WorldDungeonMapPointDescription>(MapPointType::WorldDungeon),
};

const MapPointKind& FindKind(std::optional<MapPointType> type) {
    for (const MapPointKind& kind : Kinds) {
        if (kind.Type == type) return kind;
    }
    throw ArgumentError("Unknown map point type");
}

} // namespace

Ref<MapPointDescription> MapPointFactory::CreateDescription(const RawNode& node, IContext& context) {
    return FindKind(TryParseEnum<MapPointType>(node.GetString("type"))).NewDescription(node, context);
}

Ref<MapPoint> MapPointFactory::CreateModel(const RawNode& initNode, MapPointCategories& categories,
                                           MapPointDescription& description, IContext& context) {
    return FindKind(description.Type).NewModel(initNode, categories, description, context);
}

Ref<MapPointDescription> MapPointDataSource::Factory(const RawNode& node) {
    return MapPointFactory::CreateDescription(node, GetContext());
}

Ref<MapPoint> MapPointCollection::Factory(const RawNode& initNode, MapPointDescription& description) {
    return MapPointFactory::CreateModel(initNode, Categories(), description, GetContext());
}

} // namespace Saltwake::Models
