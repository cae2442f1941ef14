#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Traveling/ChartGrid.h"

namespace Saltwake::Models {

/// One kind of water. Its key is the byte that stands for it in the chart.
struct MapTileDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// What the ship needs to sail into it.
    Ref<IRequirement> Requirement;
};

struct MapTileDataSource final : DataSourceOf<MapTileDescription> {
    using DataSourceOf::DataSourceOf;
};

/// The rules of sailing, and the two fixed grids of the chart. Distances are in cells and times in seconds.
struct TravelingDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    // Decoded on first use.
    const ChartGrid& Map0() const;
    const ChartGrid& DifficultyMap() const;

    uint8_t GetValue(int x, int y) const { return Map0()[ChartGrids::IndexOf(x, y)]; }
    int GetDifficulty(int x, int y) const { return DifficultyMap()[ChartGrids::IndexOf(x, y)]; }
    MapTileDescription& GetTile(int x, int y) const;

    const int WeatherMapNum = Node().GetInt("weatherMapNum");
    /// For each change of cell.
    const double ChangeWeatherProbability = Node().GetDouble("changeWeatherProbability");
    const float BaseSpeed = Node().GetFloat("speed");
    const float Acceleration = Node().GetFloat("acceleration");
    const float Deceleration = Node().GetFloat("deceleration");
    /// A roaming location hides once the ship is this far from it.
    const float DestroyDistance = Node().GetFloat("destroyDistance");
    /// How far ahead of the ship one appears.
    const float SpawnDistance = Node().GetFloat("spawnDistance");
    /// The chance that one tries to appear, for each change of cell.
    const float Probability = Node().GetFloat("probability");
    /// The room that it needs around it.
    const float CheckBetweenDistance = Node().GetFloat("checkBetweenDistance");

private:
    const ChartGrid& InitRleMap(std::optional<ChartGrid>& output, std::string_view entity) const;

    mutable std::optional<ChartGrid> _map0;
    mutable std::optional<ChartGrid> _difficultyMap;
};

} // namespace Saltwake::Models
