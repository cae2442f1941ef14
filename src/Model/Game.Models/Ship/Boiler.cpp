/*
 * Turns items from the inventory into milliseconds of fuel and lets time use them up. Consume
 * makes its checks first, then takes the items and adds the fuel; Tick counts the fuel down and
 * reports when it runs out.
 */
#include "Model/Game.Models/Ship/Boiler.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"

namespace Saltwake::Models {

void BoilerDescription::Initialize() {
    Recipes = New<RecipeDataSource>(Node().GetNode("recipes"), GetContext());
    AddChild(Recipes);
}

void Boiler::Consume(RecipeDescription& recipe, int mult) {
    if (mult < 1) throw ArgumentError("mult <= 0");
    if (!Owns(recipe)) throw ArgumentError("Description not found");
    Inventory& inventory = Inventory::Of(GetContext());
    // Nothing has been removed yet, so a refused burn costs no items.
    if (!inventory.CheckRecipeItemsAmount(recipe, mult))
        throw InvalidOperationError("Not enough item in inventory");

    for (const auto& input : recipe.Price) {
        inventory.RemoveItems(input.Description, Numbers::WrappingMultiply(mult, input.Amount), false);
    }
    const int oldTime = _timeMs;
    const int fuel = Numbers::WrappingAdd(oldTime, Numbers::WrappingMultiply(mult, recipe.TimeMs));
    // With 50000 held, a capacity of 100000 and 2 burns of 30000, the sum is 110000 and 100000 is
    // kept.
    _timeMs = std::min(fuel, CurrentLevelDescription().Capacity);
    Call(GetBoilerCategories().Consumed,
         {.OldTime = static_cast<float>(oldTime), .NewTime = static_cast<float>(_timeMs)});
}

void Boiler::Tick(float deltaTime) {
    // An empty boiler stops here, so Empty is raised on reaching 0 and not again on each later
    // tick.
    if (_timeMs < 1) return;
    _timeMs = std::max(Numbers::WrappingSubtract(_timeMs, Numbers::Truncate(deltaTime * 1000.f)), 0);
    if (_timeMs == 0) Call(GetBoilerCategories().Empty);
}

Json Boiler::Serialize() {
    return SerializeUtil::SetArgs(ShipUpgrade::Serialize(), {{"time", _timeMs}});
}

bool Boiler::Owns(const RecipeDescription& recipe) const {
    for (const RecipeDescription& own : Description().Recipes->GetSortedCollection()) {
        // Compares addresses, so a recipe with equal contents from elsewhere does not count.
        if (&own == &recipe) return true;
    }
    return false;
}

} // namespace Saltwake::Models
