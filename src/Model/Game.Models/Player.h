#pragma once

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class CurrentEncounter;
class CurrentHeroParty;
class CurrentLocation;
class CurrentMapPoint;
class Traveling;

/// The root of one player's state, and the context of every model and description below it. It is built for
/// each load of the player document, initialised once, and destroyed by the next restart.
///
/// The ticks, `DoClientShipLogic` and `GetCurrentMapPoint` need `Initialize` to have run.
class Player final : public ContextBase {
public:
    Player(const RawNode& initNode, const RawNode& repositories, const ContextSession& contextSession);

    /// Opens the children that the game needs at once, and brings what depends on time up to the present.
    void Initialize();

    /// The server's stamp on the document; it is written back as it was loaded.
    int64_t LastTimestamp() const { return _lastTimestamp; }
    void SetLastTimestamp(int64_t timestamp) { _lastTimestamp = timestamp; }

    /// Ticks the location or the encounter that the party is in.
    void UpdateNpcs(int64_t unixTime);
    void UpdateShipBuildings(int64_t unixTime);
    /// Replenishes the party's stamina and runs the effects of its living heroes.
    void UpdateHeroes(int64_t unixTime);
    /// Sails on for the time that the game was away, unless the player left the ship paused.
    void DoClientShipLogic(bool shipPaused);

    Json Serialize() override;

    /// Spares every hit a look-up by key. A context that is no Player is an InvalidCastError.
    static CurrentMapPoint& GetCurrentMapPoint(IContext& context);

private:
    int64_t _lastTimestamp;
    Weak<CurrentMapPoint> _currentMapPoint;
    Weak<CurrentHeroParty> _party;
    Weak<CurrentEncounter> _currentEncounter;
    Weak<CurrentLocation> _currentLocation;
    Weak<Traveling> _traveling;
};

} // namespace Saltwake::Models
