/*
 * Sets up a port, which is safe whatever its data says and by default requires the ship on its
 * cell.
 */
#include "Model/Game.Models/MapPoints/TownMapPoint.h"

namespace Saltwake::Models {

TownMapPointDescription::TownMapPointDescription(const RawNode& node, IContext& context)
    : MapPointDescription(node, context) {
    IsSafe = true;
    CheckMapPosition = node.GetBool("checkMapPosition", true);
}

TownMapPoint::TownMapPoint(const RawNode& initNode, MapPointCategories& categories,
                           TownMapPointDescription& description, IContext& context)
    : MapPoint(initNode, categories, description, context) {
    // Replaces any saved place that the base constructor took.
    TakeDescribedPlace();
}

} // namespace Saltwake::Models
