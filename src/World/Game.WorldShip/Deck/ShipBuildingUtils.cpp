/*
 * Works out from a building's descriptions which recipes, items and slots go with a grade.
 * GradeRequirements pulls the grade conditions out of a recipe's or slot's requirement, and the
 * callers compare them with the grade asked for. ProducedItem finds a recipe's item by calculating
 * its reward. Nothing is kept between calls, and callers do not own the raw pointers they get.
 */
#include "World/Game.WorldShip/Deck/ShipBuildingUtils.h"

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingGradeRequirement.h"
#include "World/Game.World/Views/RewardPreview.h"

namespace Saltwake::WorldShip::ShipBuildingUtils {

namespace {

// Empty both for a null requirement and for one without a grade condition; GetRecipes and
// GetAvailableSlots take either as open at every grade.
std::vector<Ref<ShipBuildingGradeRequirement>> GradeRequirements(const Ref<IRequirement>& requirement) {
    if (!requirement) return {};
    return RequirementUtil::Filter<ShipBuildingGradeRequirement>(*requirement);
}

// Null when the recipe has no reward, or its result is not a collection of inventory items;
// callers leave such recipes out.
InventoryItemDescription* ProducedItem(RecipeDescription& recipe) {
    if (!recipe.Reward) return nullptr;
    const Ref<IRewardResult> result = RewardPreview::Calculate(*recipe.Reward);
    auto* units = As<ItemUnitsRewardResult>(result.Get());
    ItemInstanceCollection* collection = units ? units->Collection.Get() : nullptr;
    return collection ? dynamic_cast<InventoryItemDescription*>(&collection->Description()) : nullptr;
}

} // namespace

std::vector<InventoryItemDescription*> GetAllRecipeItems(ShipBuilding& building) {
    std::vector<InventoryItemDescription*> items;
    for (RecipeDescription& recipe : building.Description().Recipes->GetSortedCollection())
        if (InventoryItemDescription* item = ProducedItem(recipe)) items.push_back(item);
    return items;
}

std::vector<InventoryItemDescription*> GetGradeRecipeItems(ShipBuilding& building, int grade) {
    std::vector<InventoryItemDescription*> items;
    for (RecipeDescription& recipe : building.Description().Recipes->GetSortedCollection()) {
        for (const Ref<ShipBuildingGradeRequirement>& requirement : GradeRequirements(recipe.Requirement)) {
            // Equality, not an upper bound: a recipe that opens at grade 2 is left out for grade
            // 3, and one without a grade condition has nothing to match here.
            if (requirement->Grade() != grade) continue;
            if (InventoryItemDescription* item = ProducedItem(recipe)) items.push_back(item);
        }
    }
    return items;
}

std::vector<RecipeDescription*> GetRecipes(ShipBuilding& building, int grade) {
    std::vector<RecipeDescription*> recipes;
    for (RecipeDescription& recipe : building.Description().Recipes->GetSortedCollection()) {
        const std::vector<Ref<ShipBuildingGradeRequirement>> requirements =
            GradeRequirements(recipe.Requirement);
        if (requirements.empty()) recipes.push_back(&recipe);
        // With conditions for grades 1 and 3, a recipe is added once at grade 2 and twice at grade
        // 3.
        for (const Ref<ShipBuildingGradeRequirement>& requirement : requirements)
            if (requirement->Grade() <= grade) recipes.push_back(&recipe);
    }
    return recipes;
}

int GetAvailableSlots(ShipBuilding& building, int grade) {
    int slots = 0;
    for (ProductionSlotDescription& slot : building.Description().Slots->GetSortedCollection()) {
        const std::vector<Ref<ShipBuildingGradeRequirement>> requirements =
            GradeRequirements(slot.Requirement);
        // Two slots without a condition and one that opens at grade 3 give 2 at grade 2 and 3 at
        // grade 3.
        if (requirements.empty()) ++slots;
        for (const Ref<ShipBuildingGradeRequirement>& requirement : requirements)
            if (requirement->Grade() <= grade) ++slots;
    }
    return slots;
}

bool RequirementPasses(const ShipBuildingGradeDescription& grade) {
    return !grade.Requirement || grade.Requirement->Check();
}

bool Affordable(const ShipBuildingGradeDescription& grade) {
    return !grade.Price || grade.Price->Check();
}

} // namespace Saltwake::WorldShip::ShipBuildingUtils
