#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class CurrentHeroParty;
class DestructibleObject;
class DropItem;
class Encounter;
class Enemy;

/// Each event fills only its own field.
struct CurrentEncounterHandlerArgs {
    /// See PartyHealth.
    std::vector<int> Data = {};
    /// Some picked-up drop was lost.
    bool RunAwayDrop = false;
    bool IsNewEncounter = false;
    /// Somebody was alive at the end, also after running away.
    bool Won = false;
};

struct CurrentEncounterCategories {
    EventCategoryOf<CurrentEncounterHandlerArgs> Started;
    /// The encounter is still current while this is raised.
    EventCategoryOf<CurrentEncounterHandlerArgs> Finished;
    EventCategoryOf<CurrentEncounterHandlerArgs> UpdatedHealth;
    EventCategoryOf<CurrentEncounterHandlerArgs> RanAway;
};

/// Runs the encounter that the party is in, from its start to the settling of the loot. An EncounterMapPoint
/// starts and finishes it.
class CurrentEncounter final : public ModelBase {
public:
    CurrentEncounter(const RawNode& initNode, CurrentEncounterCategories& categories, IContext& context);

    CurrentEncounterCategories& Categories() const { return _categories; }
    /// Null outside an encounter.
    Encounter* Current() const { return _current; }
    /// Keeps its value until the next start.
    bool RanAway() const { return _ranAway; }

    /// Resumes the encounter, or generates it in up to ten attempts.
    void StartEncounter(Encounter& encounter, bool resetCurrentRoom);

    // These three do nothing without a current encounter, which is how a generation error leaves things.

    /// Awards the picked-up drops if anybody is alive, and otherwise puts them back.
    void Finish();
    /// Gives up the picked-up drops. The party is to leave the map point next.
    void RunAway();
    /// Puts the picked-up drops back, and tells whether there were any.
    bool DropItems();

    // Replay one recorded action, after checking that it was possible.
    void DestroyDestructibleObjectServer(DestructibleObject& destructibleObject);
    void PickUpItemServer(DropItem& item);
    void KillEnemyServer(Enemy& enemy, bool noDrop);
    void UpdateHealthServer(const std::vector<int>& data);

    Json Serialize() override;

private:
    void OnInitialize() override;
    void MakeCurrent(Encounter& encounter);
    void AwardPickedItems();
    bool CanFight() const;
    void RequireCanFight() const;

    void AttachHealthReport();
    void DetachHealthReport();
    void SendHeath() { UpdateHeroHeathClient(); }
    void UpdateHeroHeathClient();

    CurrentEncounterCategories& _categories;
    std::optional<std::string> _encounterPath = InitNode().GetOptionalString("p");
    std::optional<std::string> _encounterKey = InitNode().GetOptionalString("k");
    Link<Encounter> _current;
    Link<CurrentHeroParty> _party;
    int _lastHash = InitNode().GetInt("lh");
    bool _ranAway = InitNode().GetBool("ra");
};

} // namespace Saltwake::Models
