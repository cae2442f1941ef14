/*
 * Reads the party's current place from the player's model for the events of the reporters. Nothing
 * is cached, so each event carries the place as it is when the event is put together.
 */
#include "Shell/Game/Services/Analytics/AnalyticsReporter.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Game {

std::string AnalyticsReporter::GetCurrentEncounterId() const {
    if (const Encounter* encounter = Child<CurrentEncounter>(BlEntityId::CurrentEncounter).Current())
        return "e-" + std::to_string(encounter->Hash());
    // Reached only when there is no encounter, which takes precedence: encounter 42 within
    // location 7 gives "e-42", and location 7 alone gives "l-7".
    if (const Location* location = Child<CurrentLocation>(BlEntityId::CurrentLocation).Current())
        return "l-" + std::to_string(location->Hash());
    return std::string(NoEncounter);
}

std::string AnalyticsReporter::CurrentMapPointKey() const {
    const MapPoint* point = Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    return point ? point->Description().Key() : "";
}

} // namespace Saltwake::Game
