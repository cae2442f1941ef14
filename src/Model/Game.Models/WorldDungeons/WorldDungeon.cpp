#include "Model/Game.Models/WorldDungeons/WorldDungeon.h"

#include "Model/Game.Models/BlEntityId.h"

namespace Saltwake::Models {

void WorldDungeonDescription::Initialize() {
    Slots = New<DungeonSlotDataSource>(Node().GetNode(BlEntityId::DungeonSlots), GetContext());
    AddChild(Slots);
}

void WorldDungeon::OnInitialize() {
    _dungeonSlots = New<DungeonSlotCollection>(InitNode().GetNode(BlEntityId::DungeonSlots), _slotCategories,
                                               GetContext(), *Description().Slots);
    AddChild(_dungeonSlots);
}

bool WorldDungeon::CheckDungeonExpired() const {
    return _ts < GetContext().UtcNow();
}

bool WorldDungeon::CheckDungeonSlotRequirement(std::string_view slotKey) const {
    return Description().Slots->Item(slotKey).Requirement->Check();
}

void WorldDungeon::EnterToSlot(std::string_view slotKey) {
    DungeonSlot& slot = _dungeonSlots->Item(slotKey);
    if (!CheckDungeonSlotRequirement(slotKey))
        throw Error("Slot " + std::string(slotKey) + " has not passed requirement");

    slot.Enter();
    if (CheckDungeonExpired()) _ts = GetContext().UtcNow() + Description().UpdatePeriod;
}

void WorldDungeon::ResetDungeon() {
    for (DungeonSlot& slot : _dungeonSlots->GetSortedCollection()) slot.Clear();
    _ts = 0;
}

Json WorldDungeon::Serialize() {
    return SerializeUtil::SetArgs({{"ts", _ts}, {BlEntityId::DungeonSlots, _dungeonSlots->Serialize()}});
}

void WorldDungeonCollection::BuildAllSlots() {
    for (WorldDungeon& dungeon : GetSortedCollection())
        dungeon.DungeonSlots().GetSortedCollection().ToVector();
}

} // namespace Saltwake::Models
