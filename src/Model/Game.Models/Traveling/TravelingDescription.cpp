/*
 * Gives access to the two fixed grids and to the tile rules behind them. A grid is read from the
 * repositories when first asked for and then kept, and `GetTile` uses the chart's byte to find the
 * tile's description.
 */
#include "Model/Game.Models/Traveling/TravelingDescription.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"

namespace Saltwake::Models {

void MapTileDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

const ChartGrid& TravelingDescription::Map0() const {
    return InitRleMap(_map0, BlEntityId::Map0);
}

const ChartGrid& TravelingDescription::DifficultyMap() const {
    return InitRleMap(_difficultyMap, BlEntityId::Difficulty);
}

const ChartGrid& TravelingDescription::InitRleMap(std::optional<ChartGrid>& output,
                                                  std::string_view entity) const {
    // The grid is filled once, so references handed out earlier stay valid. If reading throws, it
    // stays empty and the next call tries again.
    if (output) return *output;
    const std::vector<int> runs = GetContext().Repositories().GetIntArray(entity);
    if (runs.size() % 2 != 0) throw FormatError("map0.Length % 2 == 1");
    return output.emplace(ChartGrids::Unpack(runs));
}

MapTileDescription& TravelingDescription::GetTile(int x, int y) const {
    auto& tiles = GetContext().GetDataSources().GetChild<MapTileDataSource>(BlEntityId::MapTiles);
    // Tiles are keyed by the byte as decimal text: 3 looks up "3".
    return tiles[std::to_string(GetValue(x, y))];
}

} // namespace Saltwake::Models
