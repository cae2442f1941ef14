/*
 * Creates a placed room, either for a new layout or from saved state, and writes it back. Enemies
 * and destructible objects are saved as path links only, so loading finds the models by path.
 */
#include "Model/Game.Models/Encounters/EncounterRoom.h"

#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"

namespace Saltwake::Models {

// Keeps the address of the graph node, so the level graph must outlive the use of that pointer.
EncounterRoom::EncounterRoom(int x, int y, RoomDescription& description,
                             const Models::LevelGraphNode& levelGraphNode)
    : X(x), Y(y), Description(description), LevelGraphNode(&levelGraphNode) {}

// The side flags stay false and are not saved, so a loaded room never asks for a neighbour.
EncounterRoom::EncounterRoom(const RawNode& node, IContext& context)
    : X(node.GetInt("x")), Y(node.GetInt("y")),
      Description(*PathUtil::GetDescription<RoomDescription>(context, node.GetString("room"))),
      UsedDoors(ReadCells(node.GetNode("doors"))) {
    for (auto& object :
         DeserializeUtil::GetModelsByPathLinks<DestructibleObject>(node.GetNode("d-o"), context))
        DestructibleObjects.emplace_back(&object);
    for (Enemy& enemy : DeserializeUtil::GetModelsByPathLinks<Enemy>(node.GetNode("enemies"), context))
        Enemies.emplace_back(&enemy);
}

// Returns a reference because the layout code also sets and clears the flag through it. Any name
// other than up, down or left means right.
bool& EncounterRoom::FreeConnection(std::string_view side) {
    if (side == RoomSides::UpKey) return Up;
    if (side == RoomSides::DownKey) return Down;
    return side == RoomSides::LeftKey ? Left : Right;
}

Json EncounterRoom::Serialize() const {
    return SerializeUtil::SetArgs({{"x", X},
                                   {"y", Y},
                                   {"doors", WriteCells(UsedDoors)},
                                   {"room", Description.GetPath()},
                                   {"enemies", SerializeUtil::GetPathLinks(Enemies)},
                                   {"d-o", SerializeUtil::GetPathLinks(DestructibleObjects)}});
}

Json EncounterRoom::WriteCells(const std::vector<Vector2Int>& cells) {
    JsonArray numbers;
    // The cells (3, 4) and (-1, 2) become 3, 4, -1, 2.
    for (const Vector2Int& cell : cells) numbers.insert(numbers.end(), {cell.x, cell.y});
    return numbers;
}

std::vector<Vector2Int> EncounterRoom::ReadCells(const RawNode& node) {
    const std::vector<int> numbers = node.ToIntArray();
    std::vector<Vector2Int> cells;
    // A last number without a partner is ignored, and an empty list gives no cells.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) cells.emplace_back(numbers[i], numbers[i + 1]);
    return cells;
}

} // namespace Saltwake::Models
