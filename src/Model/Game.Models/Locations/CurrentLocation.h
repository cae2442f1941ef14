#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class CurrentHeroParty;
class DestructibleObject;
class DropItem;
class Enemy;
class Location;

/// Each event fills only its own field.
struct CurrentLocationHandlerArgs {
    /// See PartyHealth.
    std::vector<int> Data = {};
    bool IsNewLocation = false;
};

struct CurrentLocationCategories {
    EventCategoryOf<CurrentLocationHandlerArgs> Started;
    EventCategory Finished;
    EventCategoryOf<CurrentLocationHandlerArgs> UpdatedHealth;
};

/// Runs the location that the party is in. A LocationMapPoint starts and finishes it.
class CurrentLocation final : public ModelBase {
public:
    CurrentLocation(const RawNode& initNode, CurrentLocationCategories& categories, IContext& context);

    CurrentLocationCategories& Categories() const { return _categories; }
    /// Null outside a location.
    Location* Current() const { return _current; }

    void StartLocation(Location& location);
    void Finish();
    void UpdateHeroHealthClient();
    void RemoveAllTemporaryEffectsFromEnemies();

    // Replay one recorded action, after checking that it was possible.
    void DestroyDestructibleObjectServer(DestructibleObject& destructibleObject);
    void PickUpItemServer(DropItem& item);
    void KillEnemyServer(Enemy& enemy, bool noDrop);
    void UpdateHealthServer(const std::vector<int>& data);

    Json Serialize() override;

private:
    void OnInitialize() override;
    void SendHealth() { UpdateHeroHealthClient(); }
    /// Throws unless somebody is alive, and in a location.
    Location& RequireLocationInPlay() const;

    CurrentLocationCategories& _categories;
    std::optional<std::string> _locationPath = InitNode().GetOptionalString("p");
    Link<CurrentHeroParty> _party;
    Link<Location> _current;
    int _lastHash = InitNode().GetInt("lh");
};

} // namespace Saltwake::Models
