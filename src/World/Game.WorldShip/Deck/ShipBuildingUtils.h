#pragma once

#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Models {
struct InventoryItemDescription;
struct RecipeDescription;
class ShipBuilding;
struct ShipBuildingGradeDescription;
} // namespace Saltwake::Models

/// What a building makes and how many tasks it runs at each grade, for the panels that show its grades.
/// A recipe or slot that a `buildingGrade` requirement opens counts from that grade on, once for each
/// such requirement.
namespace Saltwake::WorldShip::ShipBuildingUtils {

/// What each recipe makes, in key order; worked out without giving anything.
std::vector<InventoryItemDescription*> GetAllRecipeItems(ShipBuilding& building);
/// What the recipes opened exactly at that grade make.
std::vector<InventoryItemDescription*> GetGradeRecipeItems(ShipBuilding& building, int grade);
/// The recipes open at that grade.
std::vector<RecipeDescription*> GetRecipes(ShipBuilding& building, int grade);
int GetAvailableSlots(ShipBuilding& building, int grade);

/// The grade's requirement holds (a grade without one is open).
bool RequirementPasses(const ShipBuildingGradeDescription& grade);
/// The player can pay the grade's price (a grade without one is free).
bool Affordable(const ShipBuildingGradeDescription& grade);

} // namespace Saltwake::WorldShip::ShipBuildingUtils
