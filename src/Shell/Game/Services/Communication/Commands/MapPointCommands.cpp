/*
 * Changes the model first and queues the command afterwards, both for activating a map point and
 * for entering one.
 */
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::Game {

void ActivateMapPointCommand::Create(MapPoint& mapPoint) {
    mapPoint.Activate();
    Queue(New<ActivateMapPointCommand>(mapPoint.Key()));
}

void EnterMapPointCommand::Create(MapPoint& mapPoint) {
    GlobalState::Context()->GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(mapPoint);
    // Entering names the point by its path, whereas activating sends only its key.
    Queue(New<EnterMapPointCommand>(PathOf(mapPoint)));
}

} // namespace Saltwake::Game
