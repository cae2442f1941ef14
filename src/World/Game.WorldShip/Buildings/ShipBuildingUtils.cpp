/*
 * Answers what a building can make and in how many slots it can work, by walking the sorted
 * recipes and slots of its description and comparing their building-grade requirements with a
 * grade. GradeRequirements extracts those requirements and ItemOf finds the item a recipe yields;
 * the public functions combine the two and keep no state. Requirements of other kinds play no part
 * in the result.
 */
#include "World/Game.WorldShip/Buildings/ShipBuildingUtils.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingGradeRequirement.h"
#include "World/Game.World/Views/RewardPreview.h"

namespace Saltwake::WorldShip::ShipBuildingUtils {
namespace {

// A missing requirement gives an empty list, which GetRecipes and GetAvailableSlots read as open
// at every grade.
std::vector<Ref<ShipBuildingGradeRequirement>> GradeRequirements(IRequirement* requirement) {
    if (!requirement) return {};
    return RequirementUtil::Filter<ShipBuildingGradeRequirement>(*requirement);
}

/// The item that a recipe makes, as its reward would give it; shown only, so never awarded.
const InventoryItemDescription* ItemOf(RecipeDescription& recipe) {
    if (!recipe.Reward) return nullptr;
    const Ref<IRewardResult> result = RewardPreview::Calculate(*recipe.Reward);
    // A reward may break down into several results: the first that holds units of an item
    // collection decides, and other kinds are passed over. Null makes the callers leave the recipe
    // out.
    for (const Ref<IRewardResult>& single : RewardUtil::Decompose(*result)) {
        if (auto* units = As<ItemUnitsRewardResult>(single.Get()); units && units->Collection)
            return As<InventoryItemDescription>(&units->Collection->Description());
    }
    return nullptr;
}

} // namespace

std::vector<const InventoryItemDescription*> GetAllRecipeItems(const ShipBuilding& building) {
    std::vector<const InventoryItemDescription*> items;
    for (RecipeDescription& recipe : building.Description().Recipes->GetSortedCollection())
        if (const InventoryItemDescription* item = ItemOf(recipe)) items.push_back(item);
    return items;
}

std::vector<const InventoryItemDescription*> GetGradeRecipeItems(const ShipBuilding& building, int grade) {
    std::vector<const InventoryItemDescription*> items;
    for (RecipeDescription& recipe : building.Description().Recipes->GetSortedCollection()) {
        for (const Ref<ShipBuildingGradeRequirement>& requirement :
             GradeRequirements(recipe.Requirement.Get())) {
            // The grade must match exactly: a recipe requiring grade 2 is listed for 2 but not for
            // 3, and one without a grade requirement is listed for no grade.
            if (requirement->Grade() != grade) continue;
            if (const InventoryItemDescription* item = ItemOf(recipe)) items.push_back(item);
        }
    }
    return items;
}

std::vector<RecipeDescription*> GetRecipes(const ShipBuilding& building, int grade) {
    std::vector<RecipeDescription*> recipes;
    for (RecipeDescription& recipe : building.Description().Recipes->GetSortedCollection()) {
        const std::vector<Ref<ShipBuildingGradeRequirement>> requirements =
            GradeRequirements(recipe.Requirement.Get());
        if (requirements.empty()) recipes.push_back(&recipe);
        // Here the grade is a minimum. A recipe requiring both 1 and 3 is absent at grade 0,
        // listed once at 2 and twice at 3.
        for (const Ref<ShipBuildingGradeRequirement>& requirement : requirements)
            if (requirement->Grade() <= grade) recipes.push_back(&recipe);
    }
    return recipes;
}

int GetAvailableSlots(const ShipBuilding& building, int grade) {
    int count = 0;
    for (ProductionSlotDescription& slot : building.Description().Slots->GetSortedCollection()) {
        const std::vector<Ref<ShipBuildingGradeRequirement>> requirements =
            GradeRequirements(slot.Requirement.Get());
        // With one slot free of grade requirements and two others requiring 1 and 2, the count is
        // 1 at grade 0, 2 at grade 1 and 3 at grade 2.
        if (requirements.empty()) ++count;
        for (const Ref<ShipBuildingGradeRequirement>& requirement : requirements)
            if (requirement->Grade() <= grade) ++count;
    }
    return count;
}

} // namespace Saltwake::WorldShip::ShipBuildingUtils
