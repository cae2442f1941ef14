/*
 * Turns the model's fight events into analytics events. Each start of an encounter or location
 * sends a snapshot of the team and the consumables; swaps, used items and deaths follow as they
 * happen, and an encounter's end closes the series. GetCurrentEncounterId ties them together,
 * being read anew for each event. Two pieces of state span the handlers: the heroes already
 * reported as swapped in, and the encounter that was last fled from.
 */
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Shell/Game/Services/Analytics/AnalyticsReporter.h"

#include <set>

namespace Saltwake::Game {
namespace {

/// The key of what a place holds; empty when it holds nothing.
template <class TModel>
std::string KindOf(const TModel* model) {
    return model ? model->Description().Key() : "";
}

std::string CauseOfDeath(const Hero& hero) {
    // The cast gives null when no enemy struck the blow, and the cause is then "unknown".
    const Enemy* killer = As<Enemy>(hero.CurrentDamageData().attacker);
    if (!killer) return "unknown";
    // An enemy whose description is marked Empty stands for the surroundings, not for a foe.
    return killer->Description().Empty ? "env" : "enemy";
}

class FightReporter final : public AnalyticsReporter {
public:
    FightReporter(AnalyticsService& service, IContext& context) : AnalyticsReporter(service, context) {
        // _encounter, _location and _party are set by their initialisers at the end of the class,
        // which run after the base constructor has stored the context and before this body.
        Observe(_encounter, _encounter.Categories().Started, &FightReporter::OnEncounterStarted);
        Observe(_encounter, _encounter.Categories().RanAway, &FightReporter::OnRanAway);
        Observe(_encounter, _encounter.Categories().Finished, &FightReporter::OnEncounterFinished);
        Observe(_location, _location.Categories().Started, &FightReporter::OnLocationStarted);
        Observe(_party, _party.Categories().Selected, &FightReporter::OnHeroSelected);

        auto& items = Child<ItemCollection>(BlEntityId::Items);
        Observe(items, items.Categories().Used, &FightReporter::OnItemUsed);
        auto& enemies = Child<EnemyCollection>(BlEntityId::Enemies);
        Observe(enemies, enemies.Categories().Died, &FightReporter::OnEnemyDied);
        auto& heroes = Child<HeroCollection>(BlEntityId::Heroes);
        Observe(heroes, heroes.Categories().Died, &FightReporter::OnHeroDied);
    }

private:
    void OnEncounterStarted(const CurrentEncounterHandlerArgs& args) {
        // An encounter that starts without being new sends no start event, but its team and
        // consumables are still reported afresh.
        if (args.IsNewEncounter) SendStart("Encounter", KindOf(_encounter.Current()));
        BeginFight();
    }

    void OnLocationStarted(const CurrentLocationHandlerArgs& args) {
        // A location is named by its own key, an encounter by the key of its description.
        if (args.IsNewLocation) SendStart("Location", Deref(_location.Current()).Key());
        BeginFight();
    }

    void SendStart(const std::string& type, const std::string& name) {
        Send("fight.encounter_start", {{"id", GetCurrentEncounterId()}, {"type", type}, {"name", name}});
    }

    void BeginFight() {
        // Lets each hero be reported once more in the fight that now begins.
        _selectedHeroes.clear();
        const HeroParty& party = _party.Current();

        AnalyticsParameters team{{"encounter_id", GetCurrentEncounterId()}};
        int index = 0;
        // The slot number is the place in the party, and an empty place keeps its number with an
        // empty text. A party of A, nobody and B gives slot0 A, slot1 empty and slot2 B.
        for (const Hero* hero : party.Characters())
            team.emplace_back("slot" + std::to_string(index++), KindOf(hero));
        team.emplace_back("active", KindOf(_party.CurrentHero()));
        Send("fight.character_team_start", team);

        AnalyticsParameters consumables{{"encounter_id", GetCurrentEncounterId()}};
        // The consumables are numbered from slot0 again, as they go out in an event of their own.
        index = 0;
        for (const ConsumableSlot& slot : party.GetSlots())
            consumables.emplace_back("slot" + std::to_string(index++), KindOf(slot.GetItem()));
        Send("fight.consumables_start", consumables);
    }

    void OnRanAway() {
        // Has to be stored before the same encounter reports that it has finished, as
        // OnEncounterFinished compares against it.
        _lastRunAwayHash = Deref(_encounter.Current()).Hash();
        SendEnd("ranAway");
    }

    void OnEncounterFinished(const CurrentEncounterHandlerArgs& args) {
        // The exchange compares and forgets in one step. Fleeing from encounter 42 stores 42, so
        // its finish matches, sends nothing and resets the hash to 0. If 42 is fought again and
        // won, 0 differs from 42 and "won" is sent.
        if (std::exchange(_lastRunAwayHash, 0) != Deref(_encounter.Current()).Hash())
            SendEnd(args.Won ? "won" : "lost");
    }

    void SendEnd(const std::string& result) {
        Send("fight.encounter_end", {{"id", GetCurrentEncounterId()}, {"result", result}});
    }

    void OnHeroSelected() {
        const std::string id = GetCurrentEncounterId();
        const std::string hero = KindOf(_party.CurrentHero());
        // The place is checked first, so a hero selected outside a fight is not marked as
        // reported. insert tells whether the hero is new to the set: switching from A to B, back
        // to A and to B again reports B, then A, then nothing. The hero active at the start is not
        // in the set, which is why the return to A counts.
        if (id != NoEncounter && _selectedHeroes.insert(hero).second)
            Send("fight.character_team_swap", {{"encounter_id", id}, {"character", hero}});
    }

    void OnItemUsed(const CoreParams& params) {
        const UseItemDescription& item = params.ModelPath.GetSelf<UseItem>().Description();
        // Hero upgrades are also of the type Use, but they are not counted as consumables of a
        // fight.
        if (item.Type == ItemType::Use && item.Category != ItemCategory::HeroUpgrade)
            Send("fight.consumables_use",
                 {{"encounter_id", GetCurrentEncounterId()}, {"consumable", item.Key()}});
    }

    void OnEnemyDied(const CoreParams& params) {
        // The event carries a path into the model, and its last element is the enemy that died.
        const Enemy& enemy = params.ModelPath.GetSelf<Enemy>();
        Send("fight.enemy_killed", {{"encounter_id", GetCurrentEncounterId()},
                                    {"enemy", KindOf(&enemy)},
                                    {"type", EnumName(enemy.GetCharacterSubType())}});
    }

    void OnHeroDied(const CoreParams& params) {
        const Hero& hero = params.ModelPath.GetSelf<Hero>();
        // Sent at each death, so a hero who dies twice in a fight appears twice, unlike the swaps.
        Send("fight.character_death", {{"encounter_id", GetCurrentEncounterId()},
                                       {"character", KindOf(&hero)},
                                       {"cause", CauseOfDeath(hero)}});
    }

    CurrentEncounter& _encounter = Child<CurrentEncounter>(BlEntityId::CurrentEncounter);
    CurrentLocation& _location = Child<CurrentLocation>(BlEntityId::CurrentLocation);
    CurrentHeroParty& _party = Child<CurrentHeroParty>(BlEntityId::CurrentParty);
    /// An encounter that is fled from also finishes, and must not end twice.
    int _lastRunAwayHash = 0;
    /// Those whose swapping in has been reported in this fight.
    std::set<std::string> _selectedHeroes;
};

} // namespace

// The only way to the class from outside, as it lies in an unnamed namespace;
// AnalyticsService::Attach calls this for each player.
Ref<AnalyticsReporter> ReportFights(AnalyticsService& service, IContext& context) {
    return New<FightReporter>(service, context);
}

} // namespace Saltwake::Game
