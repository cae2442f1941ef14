#pragma once

#include "Model/Game.Models/WorldDungeons/DungeonSlot.h"

namespace Saltwake::Models {

struct WorldDungeonDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// In milliseconds.
    const int UpdatePeriod = Node().GetInt("updatePeriod");
    Ref<DungeonSlotDataSource> Slots;
};

struct WorldDungeonCategories {};

/// A fixed set of slots, each leading to an encounter. The first entry starts a period; once that is over,
/// `ResetDungeon` lets every slot pick anew.
class WorldDungeon final : public ReferentialModelBase<WorldDungeonCategories, WorldDungeonDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// The end of the period in unix milliseconds; 0 when none has started.
    int64_t Ts() const { return _ts; }
    DungeonSlotCollection& DungeonSlots() const { return *_dungeonSlots; }

    bool CheckDungeonExpired() const;
    bool CheckDungeonSlotRequirement(std::string_view slotKey) const;
    void EnterToSlot(std::string_view slotKey);
    void ResetDungeon();
    Json Serialize() override;

private:
    void OnInitialize() override;

    int64_t _ts = InitNode().GetLong("ts");
    DungeonSlotCategories _slotCategories;
    Ref<DungeonSlotCollection> _dungeonSlots;
};

struct WorldDungeonDataSource final : DataSourceOf<WorldDungeonDescription> {
    using DataSourceOf::DataSourceOf;
};

class WorldDungeonCollection final
    : public ReferentialCollectionOf<WorldDungeon, WorldDungeonCategories, WorldDungeonDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;

    /// A slot hears its encounter finish only once it is built, and a game may be loaded inside that
    /// encounter.
    void BuildAllSlots();
};

} // namespace Saltwake::Models
