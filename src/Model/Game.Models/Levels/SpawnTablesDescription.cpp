/*
 * Reads spawn tables into a map by difficulty, which the lookups then search, so `Initialize` has
 * to run before them.
 */
#include "Model/Game.Models/Levels/SpawnTablesDescription.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"

namespace Saltwake::Models {
namespace {

SpawnTable ReadTable(const RawNode& node, IContext& context) {
    SpawnTable table;
    for (const RawNode& choice : node.GetSortedCollection())
        table.Add(choice.Key(), ChoiceFactory::Create(choice, context));
    return table;
}

} // namespace

void SpawnTablesDescription::Initialize() {
    // Without a "difficulty" node the tables stand directly in this node and count as difficulty
    // 0.
    if (!Node().HasKey("difficulty")) _tables[0] = ReadTables(Node());
    for (const RawNode& level : Node().GetNode("difficulty").GetSortedCollection())
        _tables[Numbers::ParseInt(level.Key())] = ReadTables(level);
}

SpawnTablesDescription::Tables SpawnTablesDescription::ReadTables(const RawNode& node) const {
    return {ReadTable(node.GetNode("spawnPoints"), GetContext()),
            ReadTable(node.GetNode("destructibles"), GetContext())};
}

const SpawnTablesDescription::Tables& SpawnTablesDescription::TablesFor(int difficulty) const {
    // With tables for 0 and 2, a request for 2 finds its own, while 3 falls back to 0 and not to
    // the nearest, 2.
    for (const int key : {difficulty, 0}) {
        if (const auto found = _tables.find(key); found != _tables.end()) return found->second;
    }
    throw KeyNotFoundError(
        fmt::format("\"{}\" has no spawn tables for difficulty {}, nor for 0", GetPath(), difficulty));
}

} // namespace Saltwake::Models
