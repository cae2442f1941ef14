/*
 * Fills a level's spawn points, keeps track of what stands there, and turns deaths and breakages
 * into drops. The description maps groups to spawn point keys, and the spawn table for the current
 * difficulty says what each group gets. Loaded and newly spawned models pass through the same
 * `Add` overloads, which subscribe to their events, so the handlers also work after a load.
 * `Clean` destroys the contents and resets the level for another filling.
 */
#include "Model/Game.Models/Locations/Location.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Levels/LevelPopulation.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"

namespace Saltwake::Models {
namespace {

SpawnPointGroups ReadGroups(const RawNode& node) {
    SpawnPointGroups groups;
    // Each child node is one group: its key is the group's name, and its array holds the spawn
    // point keys.
    for (const RawNode& group : node.GetSortedCollection()) groups.Add(group.Key(), group.ToStringArray());
    return groups;
}

} // namespace

LocationDescription::LocationDescription(const RawNode& node, IContext& context)
    : SpawnTablesDescription(node, context), SpawnPointsMapping(ReadGroups(node.GetNode("sMap"))),
      DestructibleSpawnPointsMapping(ReadGroups(node.GetNode("dMap"))) {}

void LocationDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Choice = ChoiceFactory::Create(Node().GetNode("choice"), GetContext());
    // This override hides the base version, so without the call no spawn tables would be read, and
    // every lookup would throw.
    SpawnTablesDescription::Initialize();
}

void Location::OnInitialize() {
    IContext& context = GetContext();
    if (_innerMapPointPath && !_innerMapPointPath->empty())
        _innerMapPoint = &PathUtil::GetModel<MapPoint>(context, *_innerMapPointPath);
    // A level not yet filled, or cleaned since, has no contents to link.
    if (!_isLocationCreated) return;

    using DeserializeUtil::GetModelsByPathLinks;
    for (auto& item : GetModelsByPathLinks<DropItem>(InitNode().GetNode("items"), context)) Add(item);
    for (auto& object : GetModelsByPathLinks<DestructibleObject>(InitNode().GetNode("d-o"), context))
        Add(object);
    for (auto& enemy : GetModelsByPathLinks<Enemy>(InitNode().GetNode("enemies"), context)) Add(enemy);
}

Json Location::Serialize() {
    // The contents are saved as path links, not as data, and `OnInitialize` resolves them again
    // when "c" is true.
    return SerializeUtil::SetArgs({{"hash", _hash},
                                   {"items", SerializeUtil::GetPathLinks(_items)},
                                   {"c", _isLocationCreated},
                                   {"mp", _innerMapPointPath},
                                   {"d-o", SerializeUtil::GetPathLinks(_destructibleObjects)},
                                   {"enemies", SerializeUtil::GetPathLinks(_enemies)}});
}

void Location::ChooseEncounterMapPoint(int x, int y) {
    _innerMapPoint = Description().Choice->GetModel<MapPoint>();
    if (!_innerMapPoint) return;
    _innerMapPoint->SetPlace(static_cast<float>(x), static_cast<float>(y));
    // The path is kept beside the link because the save holds the path, from which `OnInitialize`
    // finds the point again.
    _innerMapPointPath = _innerMapPoint->GetPath(true);
}

void Location::Start() {
    // `exchange` sets the flag and returns its old value, so the level is filled on the first
    // start and on the first one after `Clean`, not on return visits.
    if (!std::exchange(_isLocationCreated, true)) {
        CreateDestructibleObjects();
        CreateEnemies();
    }
    for (const auto& enemy : _enemies) enemy->RestoreHealth();
}

void Location::CreateDestructibleObjects() {
    const SpawnTable& table =
        Description().GetDestructibleSpawnPoints(DifficultyUtil::GetDifficulty(GetContext()));
    for (const auto& [group, spawnPoints] : Description().DestructibleSpawnPointsMapping) {
        // A group that the table for this difficulty does not name leaves its spawn points empty.
        if (!table.Contains(group)) continue;
        for (const std::string& key : spawnPoints) {
            // The choice is used anew for each key, so a group with three keys makes three calls.
            // A null result leaves that point empty.
            if (DestructibleObject* object = LevelPopulation::SpawnObject(*table.At(group), key))
                Add(*object);
        }
    }
}

void Location::CreateEnemies() {
    const SpawnTable& table = Description().GetSpawnPoints(DifficultyUtil::GetDifficulty(GetContext()));
    for (const auto& [group, spawnPoints] : Description().SpawnPointsMapping) {
        if (!table.Contains(group)) continue;
        for (const std::string& key : spawnPoints) {
            if (Enemy* enemy = LevelPopulation::SpawnEnemy(*table.At(group), key)) Add(*enemy);
        }
    }
}

void Location::Add(DestructibleObject& object) {
    // An object that was already broken when loaded stays in the list but gets no handler, so it
    // cannot leave its drops twice.
    if (object.Health() > 0)
        object.Attach(object.Categories().Destroyed, this, &Location::OnDestroyDestructibleObject);
    _destructibleObjects.emplace_back(&object);
}

void Location::Add(Enemy& enemy) {
    enemy.Attach(enemy.Categories().Died, this, &Location::OnEnemyDie);
    _enemies.emplace_back(&enemy);
}

void Location::Add(DropItem& item) {
    item.Attach(item.Categories().PickedUp, this, &Location::OnPickUp);
    _items.emplace_back(&item);
}

void Location::Tick(int64_t unixTime) {
    LevelPopulation::TickLiving(_enemies, unixTime);
}

void Location::OnEnemyDie(const CoreParams& params, const CharacterHandlerArgs& args) {
    // A kill replayed with `noDrop` set ends here; otherwise every drop path of the enemy is
    // awarded, and the items lie at its spawn point.
    if (args.NoDrop) return;
    auto& enemy = params.ModelPath.GetSelf<Enemy>();
    for (const std::string& path : enemy.Description().DropPath) {
        for (const Ref<DropItem>& item : LevelPopulation::AwardDropGroup(path, enemy, GetContext()))
            PlaceDrop({.Enemy = &enemy, .Item = item}, enemy.SpawnPointKey());
    }
}

void Location::OnDestroyDestructibleObject(const CoreParams& params) {
    DestroyDestructibleObject(params.ModelPath.GetSelf<DestructibleObject>());
}

void Location::DestroyDestructibleObject(DestructibleObject& object) {
    // Both checks come before `CalcDrop`, so a refused call places nothing.
    if (!object.Description().DamageRequirement->Check())
        throw Error("Location::DestroyDestructibleObject/DamageRequirement");
    if (!Contains(_destructibleObjects, &object))
        throw Error("Location::DestroyDestructibleObject/Doesn't Exist");

    for (const Ref<DropItem>& item : object.CalcDrop())
        PlaceDrop({.DestructibleObject = &object, .Item = item}, object.SpawnPointKey());
    // The object stays in the list as a broken one; detaching keeps a later event from placing its
    // drops again.
    object.Detach(object.Categories().Destroyed, this, &Location::OnDestroyDestructibleObject);
}

void Location::PlaceDrop(const LocationHandlerArgs& drop, const std::string& spawnPointKey) {
    DropItem& item = *drop.Item;
    // An item marked empty stands for no drop. It is destroyed before `Add`, so neither the list
    // nor the event ever shows it.
    if (item.Description().IsEmpty) return item.Destroy();

    // Set before the event, so a handler can already read from the item where it lies.
    item.SetSpawnPointKey(spawnPointKey);
    Add(item);
    Call(Categories().ItemDropped, drop);
}

void Location::OnPickUp(const CoreParams& params) {
    auto& item = params.ModelPath.GetSelf<DropItem>();
    // Taken off the list first, so that the list does not keep a link to a destroyed item.
    RemoveFirst(_items, &item);
    item.DestroyWithEvent();
    item.Description().Reward->Award();
}

void Location::Clean() {
    _innerMapPointPath.reset();
    if (!_isLocationCreated) return;

    // The cast singles out encounter points, as other kinds of map point have no encounter to
    // destroy.
    if (auto* encounterPoint = As<EncounterMapPoint>(_innerMapPoint)) encounterPoint->DestroyEncounter();
    LevelPopulation::DestroyAll(_items);
    LevelPopulation::DestroyAll(_destructibleObjects);
    LevelPopulation::DestroyAll(_enemies);
    _isLocationCreated = false;
    // With the hash back at 0, `CurrentLocation` treats the next start as a new location and gives
    // it a fresh number.
    _hash = 0;
}

} // namespace Saltwake::Models
