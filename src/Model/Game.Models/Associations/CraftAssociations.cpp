/*
 * Counts items crafted at workbenches or collected from ship buildings, for two kinds of task.
 * Each kind looks up its recipe once, on construction, and watches the whole collection of places,
 * so its handler has to narrow every event down by path, rarity and recipe. What passes goes to
 * `Advance`, which stores and announces the amount and completes the task at the target.
 */
#include "Model/Game.Models/Associations/CraftAssociations.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

namespace Saltwake::Models {

namespace {

// Null stands for any recipe. The pointer does not own the description, which must outlive the
// association that keeps it.
const RecipeDescription* FindRecipe(IContext& context, const std::string& path) {
    return path.empty() ? nullptr : PathUtil::GetDescription<RecipeDescription>(context, path).Get();
}

/// Whether every `TReward` of the recipe gives that item. True without a recipe.
template <class TReward>
bool MakesOnly(const RecipeDescription* recipe, const ItemDescriptionBase& item) {
    if (!recipe) return true;
    // Descriptions are compared by identity, so the path is looked up in the item's own context. A
    // recipe that gives two different items matches neither of them, while one without any
    // `TReward` matches every item, as `all_of` holds for an empty range.
    return std::ranges::all_of(RewardUtil::Filter<TReward>(*recipe->Reward), [&](const Ref<TReward>& reward) {
        return PathUtil::FindDescription(item.GetContext(), reward->Path()) == &item;
    });
}

/// Whether the event comes from the `TPlace` at `path`, or from below it. True without a path.
template <class TPlace>
bool HappenedAt(const CoreParams& params, const std::string& path) {
    // The empty path is tested first, so the place is looked up only when the task names one. The
    // event must then come from within a `TPlace`, as the result is dereferenced.
    return path.empty() || params.ModelPath.Get<TPlace>()->GetPath(true) == path;
}

} // namespace

CraftItemAssociation::CraftItemAssociation(const RawNode& initNode,
                                           CraftItemAssociationDescription& description,
                                           AssociationCategories& categories, IContext& context)
    : CountingAssociation(initNode, description, categories, context),
      _recipeDescription(FindRecipe(context, description.RecipePath)) {}

void CraftItemAssociation::Connect() {
    auto& workbenches = GetContext().GetChild<WorkbenchCollection>(BlEntityId::Workbenches);
    Watch(workbenches, workbenches.Categories().ItemIsReady, &CraftItemAssociation::OnWorkbenchItemIsReady);
}

void CraftItemAssociation::OnWorkbenchItemIsReady(const CoreParams& params,
                                                  const ProductionSlotHandlerArgs& args) {
    // `Complete` does not end the watch, so events may still arrive afterwards. Without this check
    // the amount would climb past the target and `Changed` would go on being raised.
    if (IsCompleted()) return;
    const CraftItemAssociationDescription& task = GetDescription();
    const ItemDescriptionBase& item = args.Item->Description();
    if (HappenedAt<Workbench>(params, task.WorkbenchPath) && task.HasSlotTypeAndTag(item) &&
        task.HasRarityOrBetter(item) && MakesOnly<InventoryAddItemReward>(_recipeDescription, item))
        Advance(GetAmount() + 1, task.Amount);
}

ProduceItemAssociation::ProduceItemAssociation(const RawNode& initNode,
                                               ProduceItemAssociationDescription& description,
                                               AssociationCategories& categories, IContext& context)
    : CountingAssociation(initNode, description, categories, context),
      _recipeDescription(FindRecipe(context, description.RecipePath)) {}

void ProduceItemAssociation::Connect() {
    auto& buildings = GetContext().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding);
    Watch(buildings, buildings.Categories().Slots.GotItems, &ProduceItemAssociation::OnGetItems);
}

bool ProduceItemAssociation::Matches(const CoreParams& params, const ItemDescriptionBase& item) const {
    const ProduceItemAssociationDescription& task = GetDescription();
    return HappenedAt<ShipBuilding>(params, task.BuildingPath) && task.HasExactRarity(item) &&
           MakesOnly<ProductionAddItemReward>(_recipeDescription, item);
}

void ProduceItemAssociation::OnGetItems(const CoreParams& params, const ProductionSlotHandlerArgs& args) {
    if (IsCompleted()) return;
    int collected = 0;
    for (const ProductionReadyItem& batch : args.ReadyItems) {
        for (const AmountedItem& units : batch.Items) {
            // Leaves before `Advance`: if 3 units match and the next item does not, the 3 are
            // dropped, the amount stays and `Changed` is not raised.
            if (!Matches(params, units.Item->Description())) return;
            collected += units.Amount;
        }
    }
    const int target = GetDescription().Amount;
    // The stored amount is capped: with a target of 10, an amount of 8 and 5 collected, it becomes
    // 10 and not 13, and the task completes.
    Advance(std::min(target, GetAmount() + collected), target);
}

} // namespace Saltwake::Models
