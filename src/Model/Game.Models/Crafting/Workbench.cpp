/*
 * Pays for a whole order first and only then awards its units one by one. `CreateItem` finds the
 * recipe in the station's own list, `PayFor` checks the items and the resources before it takes
 * either, and the events then report what was made.
 */
#include "Model/Game.Models/Crafting/Workbench.h"

#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"

namespace Saltwake::Models {

void WorkbenchDescription::Initialize() {
    Recipes = New<RecipeDataSource>(Node().GetNode("recipes"), GetContext());
    AddChild(Recipes);
}

std::vector<Ref<IRewardResult>> Workbench::CreateItem(std::string_view recipeKey, int amount) {
    RecipeDescription& recipe = Description().Recipes->Item(recipeKey);
    // A negative count would give negative totals in `PayFor`.
    if (amount < 1) throw ArgumentError("Workbench::CreateItem/amount < 1");
    PayFor(recipe, amount);

    std::vector<Ref<IRewardResult>> made;
    for (int unit = 0; unit < amount; ++unit) {
        // `Award` runs once for each unit, whatever the reward holds. The filter only limits what
        // is announced and returned.
        for (const auto& result : RewardUtil::Filter<InventoryAddItemRewardResult>(*recipe.Reward->Award())) {
            made.emplace_back(result);
            Call(Categories().ItemIsReady, {.Item = result->Item, .Amount = result->Amount});
        }
    }
    // Comes after the `ItemIsReady` events of all the units, so a listener may treat it as the end
    // of the order.
    Call(Categories().ItemCreated, {.RecipeDescription = &recipe, .Amount = amount});
    return made;
}

void Workbench::PayFor(const RecipeDescription& recipe, int amount) {
    Inventory& inventory = Inventory::Of(GetContext());
    if (!inventory.CheckRecipeItemsAmount(recipe, amount))
        throw InvalidOperationError("Workbench::CreateItem/not enough items");

    const auto prices = PriceUtil::Filter<SimpleResourcePrice>(*recipe.ResourcePrice);
    // Each price is checked before the first one is paid, so a shortage found late leaves nothing
    // spent.
    for (const Ref<SimpleResourcePrice>& price : prices) {
        // In 64 bits, so that no amount is large enough to wrap around into an affordable one.
        if (price->Resource().GetAmount() >= int64_t{amount} * price->GetAmount()) continue;
        throw InvalidOperationError("Workbench::CreateItem/not enough resource: " +
                                    price->Resource().GetPath(true));
    }

    // `GetAmount` is the price of one unit: 3 units at 20 pay 60.
    for (const Ref<SimpleResourcePrice>& price : prices) price->Pay(amount * price->GetAmount());
    // A line of no units asks for nothing, and may name an item that is not held.
    for (const InventoryItemsPriceInfo& line : recipe.Price) {
        if (line.Amount != 0) inventory.RemoveItems(line.Description, amount * line.Amount);
    }
}

} // namespace Saltwake::Models
