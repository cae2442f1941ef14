/*
 * Decides where a party goes from an encounter, sends it there and later tells the level where to
 * place it. Target picks the point, Enter issues the commands and may leave a note, and
 * TakeExitPoint uses up that note when the level asks. The note is application-wide and holds one
 * arrival at most.
 */
#include "Shell/Game/Sections/WayBack.h"

#include "Engine/ApplicationStatic.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/MapPoints/ShipMapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

namespace Saltwake::Game::WayBack {
namespace {

/// The island that a party goes ashore on out of its encounter, and that encounter, whose exit is read only
/// when the island's level asks for it: the views' descriptions are not bound yet when a start repairs a
/// retreat.
struct Arrival {
    // Both points are noted by key and looked up again when needed, so no pointer into the model
    // is kept.
    std::string Place;
    std::string Encounter;
};
ApplicationStatic<std::optional<Arrival>> arrival;

CurrentMapPoint& Points() {
    return Player::GetCurrentMapPoint(GlobalState::GetPlayer());
}

std::string_view ExitOf(const MapPoint& encounter) {
    return ViewBag::Get<MapPointViewDescription>(encounter.Description()).ExitPoint;
}

/// The island that leads into `encounter`, when a party aboard could go ashore there now.
LocationMapPoint* IslandOf(const MapPoint& encounter) {
    for (MapPoint& point :
         GlobalState::GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints).GetSortedCollection()) {
        auto* island = dynamic_cast<LocationMapPoint*>(&point);
        // An island matches when its location's inner point is this very encounter object, not
        // merely one of the same type.
        if (!island || !island->GetLocation() || island->GetLocation()->InnerMapPoint() != &encounter)
            continue;
        // The first match settles the answer: if it cannot be reached now, the result is null and
        // the search does not go on.
        const bool reachable = island->IsVisibleOnMap() && island->CheckMapPosition() &&
                               island->PointAdditionalCheck() && island->Description().Requirement->Check();
        return reachable ? island : nullptr;
    }
    return nullptr;
}

} // namespace

MapPoint& Target() {
    CurrentMapPoint& points = Points();
    MapPoint& previous = Deref(points.Previous());
    const MapPoint* current = points.Current();
    const bool alive =
        GlobalState::GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CheckIsAnybodyAlive();
    // The island is considered only for a living party whose current point is an encounter and
    // whose previous point is the ship. In other cases the model's own previous point stands.
    if (!alive || !current || current->Description().Type != MapPointType::Encounter ||
        !Is<ShipMapPoint>(&previous))
        return previous;
    if (LocationMapPoint* island = IslandOf(*current)) return *island;
    return previous;
}

void Enter(MapPoint& target) {
    CurrentMapPoint& points = Points();
    // Read before the commands below, which change the current point.
    const MapPoint* encounter = points.Current();
    const bool ashore = Is<LocationMapPoint>(&target) && encounter &&
                        encounter->Description().Type == MapPointType::Encounter;
    if (ashore)
        EnterMapPointCommand::Create(GlobalState::GetPlayer().GetChild<MapPointCollection>(
            BlEntityId::MapPoints)[ShipMapPoint::ShipKey]);
    EnterMapPointCommand::Create(target);
    // An older note is dropped even when the target is no island, so it cannot apply to a later
    // arrival.
    arrival->reset();
    if (ashore) *arrival = Arrival{target.Key(), encounter->Key()};
}

std::string TakeExitPoint(const MapPoint& place) {
    // The note is taken out before the place is compared, so asking for a different place uses it
    // up as well.
    const std::optional<Arrival> noted = std::exchange(*arrival, std::nullopt);
    if (noted && noted->Place == place.Key())
        return std::string(ExitOf(
            GlobalState::GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[noted->Encounter]));
    // Without a matching note, a previous point that is an encounter supplies the exit. After a
    // landing by way of the ship this would not find the encounter, which is why the note exists.
    const MapPoint* previous = Points().Previous();
    if (previous && previous->Description().Type == MapPointType::Encounter)
        return std::string(ExitOf(*previous));
    return {};
}

} // namespace Saltwake::Game::WayBack
