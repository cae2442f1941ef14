/*
 * Builds an encounter's layout from a level graph, giving graph nodes a room on a shared cell
 * grid. Create places the start room, then passes over the placed rooms join a random neighbour at
 * each side that still waits for one. A join tries doors and rooms until one position collides
 * with no filled cell; the room is then recorded and its own sides wait for the next pass. There
 * is no backtracking: if one side cannot be joined, the whole layout is discarded. Nodes that no
 * door reaches start separate groups far to the right.
 */
#include "Model/Game.Models/Encounters/Encounter.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/ScopeExit.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/Geometry/RectInt32.h"
#include "Model/Game.Models/Levels/RoomGroupDescription.h"

namespace Saltwake::Models {
namespace {

/// Rooms that no door leads to stand this far apart, out of sight of all others.
constexpr int DetachedRoomSpacing = 1000;
/// Only links that run in a circle get this far.
constexpr size_t MostRooms = 1000;
constexpr const char* IncompleteLayout = "Can't create full encounter from level graph.";

// The order decides which random draws are made first, so changing it changes the layouts that the
// same random state produces.
constexpr std::string_view SidesInJoiningOrder[] = {RoomSides::UpKey, RoomSides::DownKey, RoomSides::LeftKey,
                                                    RoomSides::RightKey};

Vector2Int StepToward(std::string_view side) {
    if (side == RoomSides::UpKey) return {0, -1};
    if (side == RoomSides::DownKey) return {0, 1};
    return {side == RoomSides::LeftKey ? -1 : 1, 0};
}

// Removes the door it returns, so a caller's loop tries each door once and then ends. The list
// must not be empty.
RoomDoor TakeRandomDoor(std::vector<RoomDoor>& doors, IRandom& random) {
    const int index = random.Range(0, CountOf(doors));
    const RoomDoor door = At(doors, index);
    doors.erase(doors.begin() + index);
    return door;
}

// The offsets lead from the anchor to the area's top left corner. With the anchor at (10, 5),
// offsets of -1 and -2 and a size of 4 by 3, the area covers x 9 to 12 and y 3 to 5.
RectInt32 AreaOf(const RoomDescription& room, int x, int y) {
    return {x + room.XOffset, y + room.YOffset, room.Width, room.Height};
}

/// The grid cells that a room takes when its anchor is at (x, y).
std::vector<Vector2Int> OccupiedCells(const RoomDescription& room, int x, int y) {
    const RectInt32 area = AreaOf(room, x, y);
    std::vector<Vector2Int> cells;
    for (int row = 0; row < area.Height; ++row) {
        for (int column = 0; column < area.Width; ++column) {
            // GetCell counts from the area's corner, not from the anchor, while the result is in
            // grid coordinates.
            if (room.GetCell(column, row) == RoomDescription::OccupiedCell)
                cells.emplace_back(area.X + column, area.Y + row);
        }
    }
    return cells;
}

const RoomGroupDescription& RoomGroupOf(const LevelGraphNode& node, IContext& context) {
    return *PathUtil::GetDescription<RoomGroupDescription>(context, node.RoomGroup);
}

} // namespace

// Returns false if a side found no fitting room, and throws if the graph or a room group cannot
// yield a layout. Both ways leave the encounter without rooms.
bool Encounter::Create() {
    bool isGenerated = false;
    // Also when an error ends the attempt: half a layout must be neither resumed nor saved.
    const ScopeExit endAttempt([&] {
        // The filled cells matter only while rooms are being placed, so they go after success as
        // well.
        _filledLevelPositions.clear();
        if (!isGenerated) DiscardLayout();
    });

    // Draws the doors. Which room is taken comes from the random model of its room group instead.
    _encounterRandom = &PathUtil::GetModel<IRandom>(GetContext(), Description().Random);
    const auto group =
        PathUtil::GetDescription<LevelGraphGroupDescription>(GetContext(), Description().LevelGraphGroup);
    _levelGraphDescription = &*group->LevelGraphChoice->GetDescription<LevelGraphDescription>();

    const LevelGraphNode& startNode = _levelGraphDescription->Graph.At(LevelGraphDescription::StartNodeKey);
    // Has to be the first room placed, because Start returns the party to the front of the list.
    PlaceFirstRoom(0, startNode);
    _currentRoom = _lastRoom = _rooms.front();
    _visitedRooms.push_back(_rooms.front());
    // Enemies and objects are spawned only once the rooms stand, so a failed join has spawned
    // none.
    if (!CreateEncounterStructure()) return false;

    CreateEnemies();
    RestoreEnemiesHealth();
    CreateDestructibleObjects();
    // Stored as a point in time, not as a duration: at 5000 with a living time of 3000 it becomes
    // 8000.
    if (Description().LivingTimeMs > 0) _livingTimeTs = GetContext().UtcNow() + Description().LivingTimeMs;
    // Set last, so that an error while spawning discards the layout too.
    isGenerated = true;
    return true;
}

void Encounter::DiscardLayout() {
    // Must come before the rooms are cleared, since the rooms hold the links to their enemies and
    // objects.
    DestroyContents();
    _rooms.clear();
    _visitedRooms.clear();
    _currentRoom = _lastRoom = nullptr;
}

bool Encounter::CreateEncounterStructure() {
    while (!IsCompleted()) {
        // The rooms that a pass places wait for the next one.
        for (const Ref<EncounterRoom>& room : Snapshot(_rooms)) {
            if (!TryToConnectNewRoomsToRoom(*room)) return false;
            // Checked after each room, as a graph that runs in a circle would otherwise add rooms
            // without end.
            if (_rooms.size() > MostRooms) throw Error(IncompleteLayout);
        }
        // The counts differ if a node has no room yet or if one was placed twice. A room placed
        // apart may have free sides of its own, hence the outer loop.
        if (IsCompleted() && _rooms.size() != _levelGraphDescription->Graph.size()) PlaceUnreachedNodeApart();
    }
    return true;
}

bool Encounter::IsCompleted() const {
    return std::ranges::none_of(_rooms,
                                [](const Ref<EncounterRoom>& room) { return room->HasFreeConnection(); });
}

void Encounter::PlaceUnreachedNodeApart() {
    for (const auto& [key, node] : _levelGraphDescription->Graph) {
        if (_checkedGraphNodes.contains(&node)) continue;
        // The first detached room stands at x 1000, the next at 2000. Rooms joined to them grow
        // from there.
        _encounterXOffset += DetachedRoomSpacing;
        PlaceFirstRoom(_encounterXOffset, node);
        return;
    }
    throw Error(IncompleteLayout);
}

/// Places a room that no parent leads to.
void Encounter::PlaceFirstRoom(int x, const LevelGraphNode& levelNode) {
    _checkedGraphNodes.insert(&levelNode);
    // No room is ruled out here for its doors. A linked side on which the chosen room has no door
    // gets no neighbour.
    RoomDescription* room = CreateRoom(levelNode, {});
    if (!room) throw Error("The room group \"" + levelNode.RoomGroup + "\" offers no room");
    ApplyRoom(x, 0, levelNode, *room);
}

bool Encounter::TryToConnectNewRoomsToRoom(EncounterRoom& parent) {
    for (const std::string_view side : SidesInJoiningOrder) {
        if (!parent.FreeConnection(side)) continue;
        if (!TryToConnectNewRoom(parent, side)) return false;
        // Cleared only after the join, and this is what lets IsCompleted end the passes.
        parent.FreeConnection(side) = false;
    }
    return true;
}

// Tries each parent door with each room that fits the node and each of that room's doors on the
// opposite side. Two parent doors and three rooms with one such door each give at most six
// positions.
bool Encounter::TryToConnectNewRoom(EncounterRoom& parent, std::string_view doorSide) {
    // A copy, because TakeRandomDoor removes from it and the description is shared.
    std::vector<RoomDoor> parentDoors = parent.Description.Doors.At(doorSide);
    // Needs a room of a new layout. A loaded room has no graph node, but its side flags are all
    // false as well.
    const LevelGraphNode& node =
        _levelGraphDescription->Graph.At(parent.LevelGraphNode->ConnectedNodes.At(doorSide));
    _checkedGraphNodes.insert(&node);
    const RoomPaths incompatibleRooms = GetIncompatibleRooms(node);

    while (!parentDoors.empty()) {
        // Starts afresh for each parent door: a room that collided at one door may fit at another.
        RoomPaths keyExceptions = incompatibleRooms;
        const RoomDoor parentDoor = TakeRandomDoor(parentDoors, *_encounterRandom);
        while (RoomDescription* candidate = CreateRoom(node, keyExceptions)) {
            keyExceptions.push_back(candidate->GetPath());
            if (TryToJoinAtDoor(parent, doorSide, parentDoor, node, *candidate)) return true;
        }
    }
    return false;
}

bool Encounter::TryToJoinAtDoor(EncounterRoom& parent, std::string_view doorSide, const RoomDoor& parentDoor,
                                const LevelGraphNode& levelNode, RoomDescription& candidate) {
    const std::string_view oppositeSide = GetOppositeSide(doorSide);
    // The cell just outside the parent's door, where the child's door has to lie. For a parent at
    // (10, 5) with an upper door at (3, 0) it is (13, 4); a child door at (2, 6) then puts the
    // child's anchor at (11, -2).
    const Vector2Int doorway =
        Vector2Int(parent.X + parentDoor.X, parent.Y + parentDoor.Y) + StepToward(doorSide);

    std::vector<RoomDoor> childDoors = candidate.Doors.GetOr(oppositeSide);
    while (!childDoors.empty()) {
        const RoomDoor childDoor = TakeRandomDoor(childDoors, *_encounterRandom);
        const Vector2Int anchor = doorway - Vector2Int(childDoor.X, childDoor.Y);
        if (CheckIntersection(anchor.x, anchor.y, candidate)) continue;

        // Nothing is recorded before a position fits, so failed tries need no undoing.
        parent.UsedDoors.emplace_back(parentDoor.X, parentDoor.Y);
        EncounterRoom& child = ApplyRoom(anchor.x, anchor.y, levelNode, candidate);
        child.UsedDoors.emplace_back(childDoor.X, childDoor.Y);
        // If the graph also links the child back, this keeps the next pass from placing the
        // parent's node a second time.
        child.FreeConnection(oppositeSide) = false;
        return true;
    }
    return false;
}

// Lists the group's rooms that lack a door on a side the node links. For a node linked up and
// left, a room with only a left door is listed.
Encounter::RoomPaths Encounter::GetIncompatibleRooms(const LevelGraphNode& levelNode) const {
    RoomPaths paths;
    for (const RoomProportion& entry : RoomGroupOf(levelNode, GetContext()).Rooms) {
        const auto room = PathUtil::GetDescription<RoomDescription>(GetContext(), entry.Path);
        const bool lacksDoor = std::ranges::any_of(
            levelNode.ConnectedNodes, [&](const auto& link) { return !room->Doors.Contains(link.first); });
        if (lacksDoor && !Contains(paths, entry.Path)) paths.push_back(entry.Path);
    }
    return paths;
}

RoomDescription* Encounter::CreateRoom(const LevelGraphNode& levelNode,
                                       const RoomPaths& keyExceptions) const {
    return SelectRoom(RoomGroupOf(levelNode, GetContext()), keyExceptions);
}

// Draws a room by weight, leaving out the exceptions. With proportions 50, 30 and 20, a draw of 60
// falls into the second share, which runs from 50 to 79.
RoomDescription* Encounter::SelectRoom(const RoomGroupDescription& roomGroup,
                                       const RoomPaths& keyExceptions) const {
    std::vector<const RoomProportion*> candidates;
    int total = 0;
    for (const RoomProportion& entry : roomGroup.Rooms) {
        if (Contains(keyExceptions, entry.Path)) continue;
        candidates.push_back(&entry);
        total = Numbers::WrappingAdd(total, entry.Proportion);
    }
    // Null when the exceptions leave no room, which ends the caller's loop over candidates.
    if (total == 0) return nullptr;

    auto& random = PathUtil::GetModel<IRandom>(GetContext(), roomGroup.Random);
    const int draw = random.Range(0, total);
    int64_t sum = 0;
    for (const RoomProportion* candidate : candidates) {
        if (sum <= draw && draw < sum + candidate->Proportion)
            return PathUtil::GetDescription<RoomDescription>(GetContext(), candidate->Path, &random);
        sum += candidate->Proportion;
    }
    return nullptr;
}

// Marks the cells and adds the room together, because CheckIntersection consults both.
EncounterRoom& Encounter::ApplyRoom(int x, int y, const LevelGraphNode& levelGraphNode,
                                    RoomDescription& description) {
    for (const Vector2Int& cell : OccupiedCells(description, x, y))
        _filledLevelPositions.insert(GetHash(cell.x, cell.y));
    return *_rooms.emplace_back(CreateRoomStructure(x, y, levelGraphNode, description));
}

Ref<EncounterRoom> Encounter::CreateRoomStructure(int x, int y, const LevelGraphNode& levelGraphNode,
                                                  RoomDescription& roomDescription) {
    const auto room = New<EncounterRoom>(x, y, roomDescription, levelGraphNode);
    // A side waits for a neighbour only if the room has a door there and the graph links it.
    for (const std::string_view side : SidesInJoiningOrder)
        room->FreeConnection(side) =
            roomDescription.Doors.Contains(side) && levelGraphNode.ConnectedNodes.Contains(side);
    return room;
}

bool Encounter::CheckIntersection(int x, int y, const RoomDescription& roomDescription) const {
    const RectInt32 area = AreaOf(roomDescription, x, y);
    const auto overlapsArea = [&](const Ref<EncounterRoom>& room) {
        return area.IntersectsWith(AreaOf(room->Description, room->X, room->Y));
    };
    const auto isFilled = [&](Vector2Int cell) {
        return _filledLevelPositions.contains(GetHash(cell.x, cell.y));
    };
    // The areas are compared first, which spares listing cells for distant rooms. Overlapping
    // areas alone are no collision: a room may reach into an unoccupied corner of another.
    return std::ranges::any_of(_rooms, overlapsArea) &&
           std::ranges::any_of(OccupiedCells(roomDescription, x, y), isFilled);
}

std::string_view Encounter::GetOppositeSide(std::string_view doorSide) {
    if (doorSide == RoomSides::UpKey) return RoomSides::DownKey;
    if (doorSide == RoomSides::DownKey) return RoomSides::UpKey;
    return doorSide == RoomSides::LeftKey ? RoomSides::RightKey : RoomSides::LeftKey;
}

uint32_t Encounter::GetHash(int x, int y) {
    // Puts y in the upper and x in the lower 16 bits; the mask keeps a negative x from overwriting
    // y. (-1, 2) becomes 0x2FFFF. Cells stay distinct only while both coordinates fit in 16 bits.
    return static_cast<uint32_t>(y) << 16 | (static_cast<uint32_t>(x) & 0xFFFF);
}

} // namespace Saltwake::Models
