#include "Model/Game.Models/Encounters/CurrentEncounter.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Levels/LevelPopulation.h"
#include "Model/Game.Models/Levels/PartyHealth.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

#include <limits>

namespace Saltwake::Models {
namespace {

constexpr int GenerationAttempts = 10;

} // namespace

CurrentEncounter::CurrentEncounter(const RawNode& initNode, CurrentEncounterCategories& categories,
                                   IContext& context)
    : ModelBase(std::string(BlEntityId::CurrentEncounter), initNode, context), _categories(categories) {}

void CurrentEncounter::OnInitialize() {
    _party = &GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    if (!_encounterPath || _encounterPath->empty()) return;
    MakeCurrent(PathUtil::GetModel<EncounterInstanceCollection>(GetContext(),
                                                                *_encounterPath)[_encounterKey.value_or("")]);
}

Json CurrentEncounter::Serialize() {
    return SerializeUtil::SetArgs(
        {{"p", _encounterPath}, {"k", _encounterKey}, {"ra", _ranAway}, {"lh", _lastHash}});
}

void CurrentEncounter::StartEncounter(Encounter& encounter, bool resetCurrentRoom) {
    if (encounter.Hash() == 0) encounter.SetHash(++_lastHash);
    const bool isNew = encounter.Rooms().empty();

    for (int attempt = 0; attempt < GenerationAttempts; ++attempt) {
        if (!encounter.Start(resetCurrentRoom)) continue;
        _ranAway = false;
        MakeCurrent(encounter);
        Call(_categories.Started, {.IsNewEncounter = isNew});
        return;
    }
    encounter.Destroy();
    throw Error("CurrentEncounter::StartEncounter/Something went wrong");
}

void CurrentEncounter::MakeCurrent(Encounter& encounter) {
    _current = &encounter;
    _encounterPath = encounter.GetPath(true);
    _encounterKey = encounter.Key();
    AttachHealthReport();
    _party->RemoveAllTemporaryEffectsFromHeroes();
}

void CurrentEncounter::Finish() {
    if (!_current) return;

    const bool won = _party->CheckIsAnybodyAlive();
    if (won) AwardPickedItems();
    else DropItems();

    DetachHealthReport();
    _party->RemoveAllTemporaryEffectsFromHeroes();
    UpdateHeroHeathClient();
    for (const auto& room : _current->Rooms()) LevelPopulation::RemoveTemporaryEffects(room->Enemies);
    Call(_categories.Finished, {.Won = won});

    _current = nullptr;
    _encounterPath.reset();
    _encounterKey.reset();
}

void CurrentEncounter::AwardPickedItems() {
    for (const Link<DropItem>& item : Snapshot(_current->Items())) {
        if (!item->Picked()) continue;
        item->Description().Reward->Award();
        _current->RemoveItem(*item);
    }
}

void CurrentEncounter::RunAway() {
    if (!_current) return;
    _ranAway = true;
    Call(_categories.RanAway, {.RunAwayDrop = DropItems()});
}

bool CurrentEncounter::DropItems() {
    if (!_current) return false;
    bool hasDropped = false;
    for (const Link<DropItem>& item : Snapshot(_current->Items())) {
        if (!item->Picked()) continue;
        item->DropDown();
        hasDropped = true;
    }
    return hasDropped;
}

void CurrentEncounter::AttachHealthReport() {
    for (Hero* hero : _party->Current().GetAll())
        hero->Attach(hero->Categories().Died, this, &CurrentEncounter::SendHeath);
    _current->Attach(_current->Categories().CurrentRoomSet, this, &CurrentEncounter::SendHeath);
}

void CurrentEncounter::DetachHealthReport() {
    for (Hero* hero : _party->Current().GetAll())
        hero->Detach(hero->Categories().Died, this, &CurrentEncounter::SendHeath);
    _current->Detach(_current->Categories().CurrentRoomSet, this, &CurrentEncounter::SendHeath);
}

void CurrentEncounter::UpdateHeroHeathClient() {
    Call(_categories.UpdatedHealth, {.Data = PartyHealth::Read(_party->Current())});
}

bool CurrentEncounter::CanFight() const {
    return !_ranAway && _party->CheckIsAnybodyAlive();
}

void CurrentEncounter::RequireCanFight() const {
    if (!CanFight()) throw Error("RanAway || !CheckIsAnybodyAlive");
}

void CurrentEncounter::DestroyDestructibleObjectServer(DestructibleObject& destructibleObject) {
    RequireCanFight();
    if (!_current->Holds(destructibleObject)) throw Error("Destructible object not found");
    if (destructibleObject.Health() == 0) throw Error("DestructibleObject is destroyed");
    destructibleObject.Damage(std::numeric_limits<int>::max());
}

void CurrentEncounter::PickUpItemServer(DropItem& item) {
    RequireCanFight();
    if (!Contains(_current->Items(), &item)) throw Error("PickUpItemServer/Item not found");
    if (item.Picked()) throw Error("Item already picked");
    item.PickUp();
}

void CurrentEncounter::KillEnemyServer(Enemy& enemy, bool noDrop) {
    if (!CanFight()) return;
    if (!_current->Holds(enemy)) throw Error("KillEnemyServer/Enemy not found");
    if (enemy.IsDead()) throw Error("Enemy is already dead");
    enemy.Kill(noDrop);
}

void CurrentEncounter::UpdateHealthServer(const std::vector<int>& data) {
    if (!_current) throw Error("Out from Encounter");
    PartyHealth::Apply(_party->Current(), data);
}

} // namespace Saltwake::Models
