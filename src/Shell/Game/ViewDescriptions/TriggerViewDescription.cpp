/*
 * Turns the map point paths of a quest's entry into models of the current context. The paths are
 * resolved anew on each call, and no pointer is stored in the description, which outlasts
 * restarts.
 */
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::Game {
namespace {

MapPoint* PointAt(std::string_view path) {
    return &PathUtil::GetModel<MapPoint>(*GlobalState::Context(), path);
}

} // namespace

MapPoint* TriggerViewDescription::DeliveryMapPoint() const {
    const std::string path = Node().GetString("deliveryPath");
    return path.empty() ? nullptr : PointAt(path);
}

std::vector<MapPoint*> TriggerViewDescription::LocationMapPoints() const {
    const std::string paths = Node().GetString("locationPaths");
    if (paths.empty()) return {};

    std::vector<MapPoint*> points;
    // "a, b" gives the point of a, then that of b; Trim removes the space left by the split.
    for (const std::string& path : Strings::Split(paths, ',')) points.push_back(PointAt(Strings::Trim(path)));
    return points;
}

} // namespace Saltwake::Game
