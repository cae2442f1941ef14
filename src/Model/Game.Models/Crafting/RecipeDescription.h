#pragma once

#include "Base/Enum.h"
#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/Game.Models/Items/PriceInfo.h"

#include <limits>

namespace Saltwake::Models {

enum class RecipeType { None, Mats, Consumable, Equipment };
SALTWAKE_ENUM_NAMES(RecipeType, None, Mats, Consumable, Equipment)

struct RecipeCapDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const int Amount = Node().GetInt("amount");
};

struct RecipeCapDataSource final : DataSourceOf<RecipeCapDescription> {
    using DataSourceOf::DataSourceOf;
};

/// Turns items into a reward: at once on a workbench, or over time in a ship building. The boiler burns the
/// items of its recipes for their time.
struct RecipeDescription final : DescriptionBase {
    static constexpr int NoCap = std::numeric_limits<int>::max();

    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// The most units that one production task may have in a building of that grade: the cap of the highest
    /// listed grade that is not above it.
    int GetCap(const std::string& grade) const;

    /// Decides whether the recipe is offered; making it does not ask.
    Ref<IRequirement> Requirement;
    /// The inputs of one unit.
    std::vector<InventoryItemsPriceInfo> Price;
    Ref<IReward> Reward;
    /// For one unit.
    const int TimeMs = Node().GetInt("time");
    const RecipeType Type = ParseEnum<RecipeType>(Node().GetString("type"));
    /// Only a workbench charges this, and only the simple resources in it.
    Ref<IPrice> ResourcePrice;

private:
    LazyDictionary<RecipeCapDescription> _caps{Node().GetNode("caps"), GetContext()};
};

struct RecipeDataSource final : DataSourceOf<RecipeDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
