/*
 * Takes the party into a location and out again, and announces both through events.
 * `StartLocation` subscribes to hero deaths, keeps the path for the save, and numbers and starts
 * the location; `Finish` undoes the subscriptions and clears pointer and path. The replay methods
 * check an action against this state before they apply it.
 */
#include "Model/Game.Models/Locations/CurrentLocation.h"

#include "Base/Lists.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Levels/LevelPopulation.h"
#include "Model/Game.Models/Levels/PartyHealth.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

namespace Saltwake::Models {

CurrentLocation::CurrentLocation(const RawNode& initNode, CurrentLocationCategories& categories,
                                 IContext& context)
    : ModelBase(std::string(BlEntityId::CurrentLocation), initNode, context), _categories(categories) {}

void CurrentLocation::OnInitialize() {
    _party = &GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    // No path means that the game was saved outside a location.
    if (!_locationPath || _locationPath->empty()) return;

    // Deaths go unreported after a load, but `Finish` still reports the party's health.
    _current = &PathUtil::GetModel<Location>(GetContext(), *_locationPath);
    // A location saved as created is not filled again here; its enemies just get their health
    // restored.
    _current->Start();
}

Json CurrentLocation::Serialize() {
    return SerializeUtil::SetArgs({{"p", _locationPath}, {"lh", _lastHash}});
}

void CurrentLocation::StartLocation(Location& location) {
    for (Hero* hero : _party->Current().GetAll())
        hero->Attach(hero->Categories().Died, this, &CurrentLocation::SendHealth);
    _locationPath = location.GetPath(true);
    _current = &location;

    // A hash of 0 marks a location not numbered since it was last cleaned. With `_lastHash` at 4
    // it gets 5, and a return visit keeps 5 and reports `IsNewLocation` as false.
    const bool isNew = location.Hash() == 0;
    if (isNew) location.SetHash(++_lastHash);
    location.Start();
    Call(_categories.Started, {.IsNewLocation = isNew});
}

void CurrentLocation::Finish() {
    for (Hero* hero : _party->Current().GetAll())
        hero->Detach(hero->Categories().Died, this, &CurrentLocation::SendHealth);
    // Health is reported before the temporary effects go. The enemies' effects must be removed
    // while `_current` is still set, because without it that call does nothing.
    UpdateHeroHealthClient();
    _party->RemoveAllTemporaryEffectsFromHeroes();
    RemoveAllTemporaryEffectsFromEnemies();

    // Cleared before the event, so handlers of `Finished` already find no current location.
    _current = nullptr;
    _locationPath.reset();
    Call(_categories.Finished);
}

void CurrentLocation::UpdateHeroHealthClient() {
    Call(_categories.UpdatedHealth, {.Data = PartyHealth::Read(_party->Current())});
}

void CurrentLocation::RemoveAllTemporaryEffectsFromEnemies() {
    if (_current) LevelPopulation::RemoveTemporaryEffects(_current->Enemies());
}

Location& CurrentLocation::RequireLocationInPlay() const {
    if (!_party->CheckIsAnybodyAlive()) throw Error("!CheckIsAnybodyAlive");
    if (!_current) throw Error("Current == null");
    return *_current;
}

void CurrentLocation::DestroyDestructibleObjectServer(DestructibleObject& destructibleObject) {
    // An object of another location fails here, since the search covers just the one in play.
    if (!Contains(RequireLocationInPlay().DestructibleObjects(), &destructibleObject))
        throw Error("Destructible object not found");
    if (destructibleObject.Health() == 0) throw Error("DestructibleObject is destroyed");
    destructibleObject.Damage(destructibleObject.Health());
}

void CurrentLocation::PickUpItemServer(DropItem& item) {
    if (!Contains(RequireLocationInPlay().Items(), &item)) throw Error("Item not found");
    if (item.Picked()) throw Error("Item already picked");
    item.PickUp();
}

void CurrentLocation::KillEnemyServer(Enemy& enemy, bool noDrop) {
    // With the whole party dead a kill is ignored, whereas `RequireLocationInPlay` would throw, so
    // this check has to come first.
    if (!_party->CheckIsAnybodyAlive()) return;
    if (!Contains(RequireLocationInPlay().Enemies(), &enemy)) throw Error("Enemy not found");
    if (enemy.IsDead()) throw Error("Enemy is already dead");
    enemy.Kill(noDrop);
}

// Needs a current location but no living hero, so a report of the whole party's death can still be
// applied.
void CurrentLocation::UpdateHealthServer(const std::vector<int>& data) {
    if (!_current) throw Error("Out from Location");
    PartyHealth::Apply(_party->Current(), data);
}

} // namespace Saltwake::Models
