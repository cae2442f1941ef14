/*
 * Builds a building's requirements, prices and nested data sources from its node, and reads single
 * cells of its shape mask.
 */
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"

namespace Saltwake::Models {

void ProductionSlotDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

void ShipBuildingGradeDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

void ShipBuildingDescription::Initialize() {
    // Each source is both kept in a field for direct use and added as a child of this description.
    Recipes = New<RecipeDataSource>(Node().GetNode("recipes"), GetContext());
    AddChild(Recipes);
    Slots = New<ProductionSlotDataSource>(Node().GetNode("slots"), GetContext());
    AddChild(Slots);
    Grades = New<ShipBuildingGradeDataSource>(Node().GetNode("grades"), GetContext());
    AddChild(Grades);
}

int ShipBuildingDescription::GetMaskValue(int x, int y, bool invertY) const {
    // In a shape 3 wide and 2 high, cell (1, 0) is index 1, or 4 with `invertY`. An x of SizeX or
    // more would run into another row.
    return At(Map, x + (invertY ? SizeY - 1 - y : y) * SizeX);
}

} // namespace Saltwake::Models
