/*
 * Converts between amounts and slider positions, moves a slider while a button is held, and ranks
 * and sorts the recipe list. RankRecipes marks the cells and returns the ranks that ShowRanked
 * sorts by, so it has to run first.
 */
#include "World/Game.World/UI/Workshop/WorkshopUtil.h"

#include "Base/Math.h"
#include "Base/Numbers.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"

#include <algorithm>

namespace Saltwake::World::WorkshopUtil {

// A speed-up of 1 halves the time: 1 / (1 + 1) * 10000 ms gives 5000. Fractions of a millisecond
// are cut off.
int UnitTime(const RecipeDescription& recipe, float craftTimeMult) {
    return Numbers::Truncate(1.f / (craftTimeMult + 1.f) * static_cast<float>(recipe.TimeMs));
}

float SliderValueOf(int amount, int maxAmount) {
    // A maximum of 1 would divide by zero below. Otherwise 3 out of 5 gives 2 / 4 = 0.5.
    if (maxAmount <= 1) return 0;
    return static_cast<float>(amount - 1) / static_cast<float>(maxAmount - 1);
}

int AmountOfSliderValue(float value, int maxAmount) {
    // With a maximum of 4, the value 0.5 gives 0.5 * 3 + 1 = 2.5, which becomes 2.
    return Numbers::RoundToEven(value * static_cast<float>(maxAmount - 1) + 1.f);
}

void SweepHeld(const Button& button, bool pressed, float& elapsed, Slider& slider, float direction,
               float delay, float sweepTime) {
    if (!button.IsInteractable() || !pressed) return;
    const float delta = LTime::DeltaTime();
    // The amount chooser keeps this time and zeroes it on release, so a new press waits out the
    // delay again.
    elapsed += delta;
    if (elapsed > delay) slider.SetValue(Math::Clamp01(slider.Value() + direction * delta / sweepTime));
}

OrderedMap<const InventoryItemDescription*, int>
RankRecipes(const Recipes& recipes, InventoryItemDescriptionsUI& list, const Inventory& inventory) {
    OrderedMap<const InventoryItemDescription*, int> ranks;
    for (const auto& [product, recipe] : recipes) {
        if (!recipe->Requirement->Check()) {
            list.GrayOut(*product, true);
            list.Lock(*product, true);
            ranks.Set(product, 0);
            continue;
        }
        list.Lock(*product, false);
        for (const InventoryItemsPriceInfo& material : recipe->Price) {
            const InventoryItem* held = inventory.FindItemByDescription(material.Description);
            if (!held || held->GetAmount() < material.Amount) {
                list.GrayOut(*product, true);
                ranks.Set(product, 1);
                // Each sufficient material writes 2, so the loop must end at the first short one;
                // otherwise a later material that suffices would raise the rank from 1 back to 2.
                break;
            }
            list.GrayOut(*product, false);
            ranks.Set(product, 2);
        }
    }
    return ranks;
}

std::vector<const InventoryItemDescription*>
ShowRanked(const OrderedMap<const InventoryItemDescription*, int>& ranks, InventoryItemDescriptionsUI& list,
           int (*order)(const InventoryItemDescription& product)) {
    std::vector<const InventoryItemDescription*> sorted = ranks.Keys();
    std::ranges::stable_sort(sorted,
                             [&](const InventoryItemDescription* a, const InventoryItemDescription* b) {
                                 if (ranks.At(a) != ranks.At(b)) return ranks.At(a) > ranks.At(b);
                                 if (a->Rarity != b->Rarity) return a->Rarity < b->Rarity;
                                 // Reached when rank and rarity are both equal, so `order` must
                                 // not be null once two products tie.
                                 return order(*a) < order(*b);
                             });
    list.UpdateItems(sorted, true);
    return sorted;
}

} // namespace Saltwake::World::WorkshopUtil
