/*
 * Checks that levels can be put together from the data: room groups offer rooms, level graphs are
 * trees whose neighbouring rooms have matching doors, and spawn tables name existing choices.
 * CheckLevels walks one collection after another and passes graphs to CheckGraph, and encounters
 * and locations to CheckSpawnTables. RoomsOf serves both the group check and the door check, so
 * both look at the same rooms.
 */
#include "Base/Numbers.h"
#include "Checker/DataCheck.h"
#include "Checker/Rules.h"
#include "Model/Game.Models/Common/WeightedKey.h"

namespace Saltwake::Checker {
namespace {

struct Link {
    std::string_view Key;
    std::string_view Side;
    std::string_view OppositeSide;
};

// A node's member Key names the neighbour on Side, and that neighbour must have a door on
// OppositeSide: with "r" set to "1:0", the node needs "right" doors and 1:0 needs "left" ones.
constexpr Link Links[] = {
    {"r", "right", "left"}, {"l", "left", "right"}, {"u", "up", "down"}, {"d", "down", "up"}};

// Rooms of weight zero or less are left out, so they need no doors, and a group with only such
// rooms counts as empty.
std::vector<RawNode> RoomsOf(const DataCheck& data, const RawNode& group) {
    std::vector<RawNode> rooms;
    for (const auto& [path, weight] : Models::WeightedKeysFactory::Create(group.GetNode("choice"))) {
        if (weight > 0) rooms.push_back(data.RequirePath("_Data/room-groups: " + group.Key(), path, "rooms"));
    }
    return rooms;
}

void CheckGraph(const DataCheck& data, const DataCheck::PlacedEntry& entry) {
    const RawNode graph = entry.GetNode("graph");
    data.Require(graph.HasKey("0:0"), entry.Where, "needs the node \"0:0\"");

    // Every room of the node's group must have the door, not just one, since any of them may stand
    // at that node.
    const auto requireDoors = [&](const RawNode& node, std::string_view side) {
        for (const RawNode& room : RoomsOf(data, data.Entry(node.GetString("rg")))) {
            data.Require(
                !room.GetNode("doors").GetRawNodeArray(side).empty(), entry.Where,
                fmt::format("at {}, the room \"{}\" has no door \"{}\"", node.Key(), room.Key(), side));
        }
    };

    // The root counts as linked from the start, so a link back to "0:0" is refused like a second
    // link to any other node. A link is therefore written on one end only: if 0:0 has "r" to 1:0,
    // then 1:0 must not have "l" to 0:0.
    std::set<std::string> linked{"0:0"};
    for (const RawNode& node : graph.GetSortedCollection()) {
        data.RequirePath(entry.Where, node.GetString("rg"), "room-groups");
        for (const Link& link : Links) {
            const std::string target = node.GetString(link.Key);
            if (target.empty()) continue;
            data.Require(graph.HasKey(target) && linked.insert(target).second, entry.Where,
                         fmt::format("is no tree: {} links to {}, which is missing or linked already",
                                     node.Key(), target));
            requireDoors(node, link.Side);
            requireDoors(graph.GetNode(target), link.OppositeSide);
        }
    }
}

void CheckSpawnTables(const DataCheck& data, const DataCheck::PlacedEntry& level) {
    // Without "difficulty" the level itself is the only table; with it, each child is a table and
    // the level's own members are not read as one.
    std::vector<RawNode> tables{level};
    if (level.HasKey("difficulty")) {
        data.Require(level.GetNode("difficulty").HasKey("0"), level.Where, "needs tables for difficulty 0");
        tables = level.GetNode("difficulty").GetSortedCollection().ToVector();
        for (const RawNode& table : tables) {
            // The keys are text, so "0" and "3" pass, while "hard" and "-1" are reported.
            const std::optional<int> difficulty = Numbers::TryParseInt(table.Key());
            data.Require(difficulty && *difficulty >= 0, level.Where,
                         fmt::format("the difficulty \"{}\" is no whole number", table.Key()));
        }
    }
    for (const RawNode& table : tables) {
        for (const RawNode& choice : table.GetNode("spawnPoints").GetSortedCollection())
            data.RequireChoice(level.Where, choice, "enemies");
        for (const RawNode& choice : table.GetNode("destructibles").GetSortedCollection())
            data.RequireChoice(level.Where, choice, "destructibles");
    }
}

} // namespace

void CheckLevels(ContentCheck& check) {
    const DataCheck data(check);
    for (const auto& group : data.PlacedEntries("room-groups")) {
        data.RequirePath(group.Where, group.GetString("random"), "random");
        data.Require(!RoomsOf(data, group).empty(), group.Where, "offers no room");
    }
    for (const auto& graph : data.PlacedEntries("level-graphs")) CheckGraph(data, graph);
    for (const auto& group : data.PlacedEntries("level-graph-groups"))
        data.RequireChoice(group.Where, group.GetNode("choice"), "level-graphs");

    for (const auto& encounter : data.PlacedEntries("encounters")) {
        data.RequirePath(encounter.Where, encounter.GetString("random"), "random");
        data.RequirePath(encounter.Where, encounter.GetString("levelGraphGroup"), "level-graph-groups");
        CheckSpawnTables(data, encounter);
    }
    for (const auto& location : data.PlacedEntries("locations")) CheckSpawnTables(data, location);

    for (const auto& object : data.PlacedEntries("destructibles")) {
        // An object marked "empty" needs no health; any other must start above zero.
        data.Require(object.GetBool("empty") || object.GetInt("health") > 0, object.Where,
                     "is broken from the start");
    }
}

} // namespace Saltwake::Checker
