/*
 * Sets up the map point of a world dungeon, which by default can be entered only with the ship at
 * rest on its cell.
 */
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"

namespace Saltwake::Models {

WorldDungeonMapPointDescription::WorldDungeonMapPointDescription(const RawNode& node, IContext& context)
    : MapPointDescription(node, context) {
    CheckMapPosition = node.GetBool("checkMapPosition", true);
}

WorldDungeonMapPoint::WorldDungeonMapPoint(const RawNode& initNode, MapPointCategories& categories,
                                           WorldDungeonMapPointDescription& description, IContext& context)
    : ReferentialModelBase(initNode, categories, description, context) {
    // The described place overrules a saved one.
    TakeDescribedPlace();
}

} // namespace Saltwake::Models
