#pragma once

#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Crafting/ProductionSlotHandlerArgs.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"

namespace Saltwake::Models {

struct WorkbenchDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<RecipeDataSource> Recipes;
};

struct WorkbenchDataSource final : DataSourceOf<WorkbenchDescription> {
    using DataSourceOf::DataSourceOf;
};

struct WorkbenchHandlerArgs {
    Models::RecipeDescription* RecipeDescription = nullptr;
    int Amount = 0;
};

struct WorkbenchCategories {
    /// For each item that each unit gave.
    EventCategoryOf<ProductionSlotHandlerArgs> ItemIsReady;
    /// Once, for all the units.
    EventCategoryOf<WorkbenchHandlerArgs> ItemCreated;
};

/// A crafting station, which makes a recipe's reward at once. It keeps no state.
class Workbench final : public ReferentialModelBase<WorkbenchCategories, WorkbenchDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// Pays for `amount` units, at least one, and awards the recipe's reward for each. Gives those results
    /// that put an item into the inventory.
    std::vector<Ref<IRewardResult>> CreateItem(std::string_view recipeKey, int amount);

private:
    void PayFor(const RecipeDescription& recipe, int amount);
};

class WorkbenchCollection final
    : public ReferentialCollectionOf<Workbench, WorkbenchCategories, WorkbenchDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
