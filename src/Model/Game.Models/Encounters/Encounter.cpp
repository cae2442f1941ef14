/*
 * Keeps an encounter's rooms with their enemies, destructible objects and dropped items, and turns
 * them into saved state and back. Start either builds a new layout through Create or resumes the
 * rooms that are already there. Deaths and destroyed objects arrive as events from watched models,
 * and their drops pass through KeepDrop into the item list, marked with the current room. A
 * picked-up item that unpacks immediately leaves the list and pays out its reward.
 */
#include "Model/Game.Models/Encounters/Encounter.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Levels/LevelPopulation.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"

namespace Saltwake::Models {

void Encounter::OnInitialize() {
    const RawNode& node = InitNode();
    _hash = node.GetInt("hash");
    // A saved hash of 0 ends loading here. The encounter then has no rooms, so Start builds a new
    // layout.
    if (_hash == 0) return;

    _livingTimeTs = node.GetLong("lt");
    // AddItem also subscribes to the pick-up event, which a save does not hold.
    for (DropItem& item :
         DeserializeUtil::GetModelsByPathLinks<DropItem>(node.GetNode("items"), GetContext()))
        AddItem(item);
    for (const RawNode& room : node.GetRawNodeArray("rooms")) LoadRoom(room);

    // The rooms must be loaded by now, because FindRoom searches them. An anchor that matches no
    // room gives null, and Serialize then writes only the zero hash.
    _currentRoom = FindRoom(node.GetInt("crX"), node.GetInt("crY"));
    _lastRoom = FindRoom(node.GetInt("lrX"), node.GetInt("lrY"));
    for (const Vector2Int& anchor : EncounterRoom::ReadCells(node.GetNode("visited"))) {
        if (EncounterRoom* room = FindRoom(anchor.x, anchor.y)) _visitedRooms.emplace_back(room);
    }
}

void Encounter::LoadRoom(const RawNode& node) {
    const EncounterRoom& room = *_rooms.emplace_back(New<EncounterRoom>(node, GetContext()));
    // Broken objects stay in the room's list but are not watched. Enemies are watched whether dead
    // or alive, as Start calls RestoreHealth on them too.
    for (const auto& object : room.DestructibleObjects) {
        if (object->Health() > 0) Watch(*object);
    }
    for (const auto& enemy : room.Enemies) Watch(*enemy);
}

Json Encounter::Serialize() {
    // Happens before a layout exists and after DiscardLayout. The zero hash tells OnInitialize
    // that there is nothing to load.
    if (!_currentRoom || !_lastRoom) return SerializeUtil::SetArgs({{"hash", 0}});

    std::vector<Vector2Int> visited;
    for (const auto& room : _visitedRooms) visited.emplace_back(room->X, room->Y);
    JsonArray rooms;
    for (const auto& room : _rooms) rooms.push_back(room->Serialize());

    return SerializeUtil::SetArgs({{"visited", EncounterRoom::WriteCells(visited)},
                                   {"items", SerializeUtil::GetPathLinks(_items)},
                                   {"rooms", std::move(rooms)},
                                   {"crX", _currentRoom->X},
                                   {"crY", _currentRoom->Y},
                                   {"lrX", _lastRoom->X},
                                   {"lrY", _lastRoom->Y},
                                   {"lt", _livingTimeTs},
                                   {"hash", _hash}});
}

void Encounter::Destroy() {
    DestroyContents();
    ReferentialModelBase::Destroy();
}

// Leaves the rooms themselves in place; DiscardLayout clears them afterwards.
void Encounter::DestroyContents() {
    LevelPopulation::DestroyAll(_items);
    for (const auto& room : _rooms) {
        LevelPopulation::DestroyAll(room->DestructibleObjects);
        LevelPopulation::DestroyAll(room->Enemies);
    }
}

// Returns false only when Create could not join a room. Create may also throw.
bool Encounter::Start(bool resetCurrentRoom) {
    if (_rooms.empty()) return Create();
    // The front room is the start room, since Create places it first and saving keeps the order.
    // The last room stays as it was, and CurrentRoomSet is not raised.
    if (resetCurrentRoom) _currentRoom = _rooms.front();
    RestoreEnemiesHealth();
    return true;
}

void Encounter::CreateEnemies() {
    const int difficulty = DifficultyUtil::GetDifficulty(GetContext());
    for (const auto& room : _rooms) {
        for (const auto& [id, kind] : room->Description.SpawnPoints) {
            // The difficulty selects the table and the spawn point's kind the entry. Without an
            // entry, nothing appears at that point.
            const Ref<IPathChoice> choice = Description().GetSpawnPoints(difficulty).GetOr(kind);
            if (Enemy* enemy = choice ? LevelPopulation::SpawnEnemy(*choice, id) : nullptr)
                Watch(*room->Enemies.emplace_back(enemy));
        }
    }
}

void Encounter::CreateDestructibleObjects() {
    const int difficulty = DifficultyUtil::GetDifficulty(GetContext());
    for (const auto& room : _rooms) {
        for (const auto& [id, kind] : room->Description.DestructibleSpawnPoints) {
            const Ref<IPathChoice> choice = Description().GetDestructibleSpawnPoints(difficulty).GetOr(kind);
            if (DestructibleObject* object = choice ? LevelPopulation::SpawnObject(*choice, id) : nullptr)
                Watch(*room->DestructibleObjects.emplace_back(object));
        }
    }
}

void Encounter::RestoreEnemiesHealth() {
    for (const auto& room : _rooms) {
        for (const auto& enemy : room->Enemies) enemy->RestoreHealth();
    }
}

// Leads each death to OnEnemyDie, which produces the drops. New and loaded enemies both have to
// pass through here.
void Encounter::Watch(Enemy& enemy) {
    enemy.Attach(enemy.Categories().Died, this, &Encounter::OnEnemyDie);
}

void Encounter::Watch(DestructibleObject& object) {
    object.Attach(object.Categories().Destroyed, this, &Encounter::OnDestroyDestructibleObject);
}

void Encounter::SetCurrentRoom(EncounterRoom& room) {
    // Thrown before anything changes, so the party stays in its old room.
    if (!Contains(_rooms, &room)) throw Error("Encounter::SetCurrentRoom Room doesn't exist");

    _currentRoom = _lastRoom = &room;
    // Must be worked out before the room joins the visited list. The flag is true only while
    // CurrentRoomSet is raised, so that handlers can tell a first visit: entering B, C and B again
    // gives true, true, false.
    _newRoomVisited = !Contains(_visitedRooms, &room);
    if (_newRoomVisited) _visitedRooms.emplace_back(&room);
    Call(Categories().CurrentRoomSet);
    _newRoomVisited = false;
}

EncounterRoom* Encounter::FindRoom(int x, int y) const {
    for (const auto& room : _rooms) {
        if (room->X == x && room->Y == y) return room;
    }
    return nullptr;
}

bool Encounter::Holds(const Enemy& enemy) const {
    return std::ranges::any_of(_rooms, [&](const auto& room) { return Contains(room->Enemies, &enemy); });
}

bool Encounter::Holds(const DestructibleObject& object) const {
    return std::ranges::any_of(
        _rooms, [&](const auto& room) { return Contains(room->DestructibleObjects, &object); });
}

void Encounter::Tick(int64_t unixTime) {
    for (const auto& room : _rooms) LevelPopulation::TickLiving(room->Enemies, unixTime);
}

void Encounter::OnEnemyDie(const CoreParams& params, const CharacterHandlerArgs& args) {
    if (args.NoDrop) return;
    auto& enemy = params.ModelPath.GetSelf<Enemy>();
    // Each path is a drop group of its own, so one enemy can leave items from several groups.
    for (const std::string& path : enemy.Description().DropPath) {
        for (const Ref<DropItem>& item : LevelPopulation::AwardDropGroup(path, enemy, GetContext()))
            KeepDrop({.Enemy = &enemy, .Item = item});
    }
}

void Encounter::OnDestroyDestructibleObject(const CoreParams& params) {
    DestroyDestructibleObject(params.ModelPath.GetSelf<DestructibleObject>());
}

// Both checks come before the drop is calculated, so a refused call leaves no items behind.
void Encounter::DestroyDestructibleObject(DestructibleObject& candidate) {
    if (!candidate.Description().DamageRequirement->Check())
        throw Error("Encounter::DestroyDestructibleObject/DamageRequirement");
    if (!Holds(candidate)) throw Error("Encounter::DestroyDestructibleObject/Doesn't Exist");

    for (const Ref<DropItem>& item : candidate.CalcDrop())
        KeepDrop({.DestructibleObject = &candidate, .Item = item});
    // Without this, a later Destroyed event from the same object would produce its drop again. The
    // object stays in its room's list.
    candidate.Detach(candidate.Categories().Destroyed, this, &Encounter::OnDestroyDestructibleObject);
}

void Encounter::KeepDrop(const EncounterHandlerArgs& drop) {
    DropItem& item = *drop.Item;
    // An empty item stands for no drop: it is destroyed without entering the list or raising
    // ItemDropped.
    if (item.Description().IsEmpty) return item.Destroy();

    // The item belongs to the room the party is in now, which need not be the one its source stood
    // in.
    item.SetRoomX(_currentRoom->X);
    item.SetRoomY(_currentRoom->Y);
    AddItem(item);
    Call(Categories().ItemDropped, drop);
}

void Encounter::AddItem(DropItem& item) {
    item.Attach(item.Categories().PickedUp, this, &Encounter::OnPickUp);
    _items.emplace_back(&item);
}

void Encounter::RemoveItem(DropItem& item) {
    // The item leaves the list first, so handlers of its destruction no longer find it there.
    RemoveFirst(_items, &item);
    item.DestroyWithEvent();
}

void Encounter::OnPickUp(const CoreParams& params) {
    auto& item = params.ModelPath.GetSelf<DropItem>();
    // Other items stay in the list after the pick-up, and so are still saved with the encounter.
    if (!item.Description().UnpackImmediately) return;
    RemoveItem(item);
    item.Description().Reward->Award();
}

} // namespace Saltwake::Models
