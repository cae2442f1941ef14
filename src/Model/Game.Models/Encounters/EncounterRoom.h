#pragma once

#include "Base/Math.h"
#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/Game.Models/Levels/LevelGraphDescription.h"

namespace Saltwake::Models {

class DestructibleObject;
class Enemy;

/// One room as placed on an encounter's grid. The encounter owns it, and it never moves.
struct EncounterRoom final : Object {
    /// For a new layout.
    EncounterRoom(int x, int y, RoomDescription& description, const Models::LevelGraphNode& levelGraphNode);
    /// From its saved state.
    EncounterRoom(const RawNode& node, IContext& context);

    bool HasFreeConnection() const { return Up || Down || Left || Right; }
    /// The flag of the side with that name.
    bool& FreeConnection(std::string_view side);
    Json Serialize() const;

    // Cells are saved as one flat list: x, y, x, y...
    static Json WriteCells(const std::vector<Vector2Int>& cells);
    static std::vector<Vector2Int> ReadCells(const RawNode& node);

    /// The anchor cell; y grows downward.
    const int X;
    const int Y;
    RoomDescription& Description;
    /// Null for a room that was loaded.
    const Models::LevelGraphNode* const LevelGraphNode = nullptr;
    // The sides that still wait for a neighbour, while the layout is being built.
    bool Up = false;
    bool Down = false;
    bool Left = false;
    bool Right = false;
    /// The doors that lead to a neighbour, each by its cell as the description gives it.
    std::vector<Vector2Int> UsedDoors;
    /// Dead ones included.
    std::vector<Link<Enemy>> Enemies;
    /// Broken ones included.
    std::vector<Link<DestructibleObject>> DestructibleObjects;
};

} // namespace Saltwake::Models
