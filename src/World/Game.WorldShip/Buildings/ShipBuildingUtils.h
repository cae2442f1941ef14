#pragma once

#include "World/Game.WorldShip/Library.h"

#include <vector>

namespace Saltwake::Models {
class ShipBuilding;
struct InventoryItemDescription;
struct RecipeDescription;
} // namespace Saltwake::Models

/// What a building makes and how many places it works in, by grade. A recipe or a slot that a building-grade
/// requirement opens counts once for each such requirement.
namespace Saltwake::WorldShip::ShipBuildingUtils {

/// The item of each recipe, in key order.
std::vector<const InventoryItemDescription*> GetAllRecipeItems(const ShipBuilding& building);
/// The items of the recipes that the grade opens.
std::vector<const InventoryItemDescription*> GetGradeRecipeItems(const ShipBuilding& building, int grade);
/// The recipes open at the grade.
std::vector<RecipeDescription*> GetRecipes(const ShipBuilding& building, int grade);
/// The production slots open at the grade.
int GetAvailableSlots(const ShipBuilding& building, int grade);

} // namespace Saltwake::WorldShip::ShipBuildingUtils
