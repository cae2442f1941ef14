#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct RecipeDataSource;

struct ProductionSlotDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// The slot is open while this passes.
    Ref<IRequirement> Requirement;
};

struct ProductionSlotDataSource final : DataSourceOf<ProductionSlotDescription> {
    using DataSourceOf::DataSourceOf;
};

/// One grade of a building, and what it takes to get there. Grade "0" is the building of it.
struct ShipBuildingGradeDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<IRequirement> Requirement;
    Ref<IPrice> Price;
    /// A unit takes its recipe's time divided by one more than this.
    const float CraftTimeMult = Node().GetFloat("craftTimeMult");
};

struct ShipBuildingGradeDataSource final : DataSourceOf<ShipBuildingGradeDescription> {
    using DataSourceOf::DataSourceOf;
};

/// A building's shape on the deck, what it makes and how it grows. Sizes and offsets are in deck cells.
struct ShipBuildingDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// With `invertY` the rows count upward, as the deck's do.
    int GetMaskValue(int x, int y, bool invertY) const;

    const int SizeX = Node().GetInt("w");
    const int SizeY = Node().GetInt("h");
    // These two shift only the picture.
    const int XOffset = Node().GetInt("xo");
    const int YOffset = Node().GetInt("yo");
    /// The cells that the building takes up, row by row from the top.
    const std::vector<int> Map = Node().GetIntArray("map");
    /// All the units of a task finish together.
    const bool TakeAllOnly = Node().GetBool("takeAllOnly");
    Ref<RecipeDataSource> Recipes;
    Ref<ProductionSlotDataSource> Slots;
    Ref<ShipBuildingGradeDataSource> Grades;
};

struct ShipBuildingDataSource final : DataSourceOf<ShipBuildingDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
