#pragma once

#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/Game.Models/Library.h"

#include <map>

namespace Saltwake::Models {

/// What stands on each kind of spawn point.
using SpawnTable = OrderedMap<std::string, Ref<IPathChoice>>;

/// The part of an encounter's or a location's game data that says what fills its spawn points at each
/// difficulty. A difficulty without tables of its own uses those of difficulty 0.
struct SpawnTablesDescription : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// Choices of an enemy's instance collection.
    const SpawnTable& GetSpawnPoints(int difficulty) const { return TablesFor(difficulty).Enemies; }
    /// Choices of a destructible object's description.
    const SpawnTable& GetDestructibleSpawnPoints(int difficulty) const {
        return TablesFor(difficulty).Objects;
    }
    bool DifficultyExists(int difficulty) const { return _tables.contains(difficulty); }

private:
    struct Tables {
        SpawnTable Enemies;
        SpawnTable Objects;
    };

    Tables ReadTables(const RawNode& node) const;
    const Tables& TablesFor(int difficulty) const;

    std::map<int, Tables> _tables;
};

} // namespace Saltwake::Models
