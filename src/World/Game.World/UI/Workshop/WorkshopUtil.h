#pragma once

#include "Base/OrderedMap.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Button;
class Slider;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class Inventory;
struct InventoryItemDescription;
struct RecipeDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {
class InventoryItemDescriptionsUI;
}

/// The arithmetic and the recipe list that the production and craft windows share.
namespace Saltwake::World::WorkshopUtil {

using Recipes = OrderedMap<const InventoryItemDescription*, RecipeDescription*>;

/// Milliseconds for one unit of the recipe at a building grade's speed-up, as the slot reckons it.
int UnitTime(const RecipeDescription& recipe, float craftTimeMult);

/// Where the amount chooser's slider stands for an amount from 1 to `maxAmount`.
float SliderValueOf(int amount, int maxAmount);
/// The amount that a slider value from 0 to 1 stands for; a half goes to the even neighbour.
int AmountOfSliderValue(float value, int maxAmount);

/// One frame of a held amount button: once it has been held for longer than `delay`, the slider moves by the
/// frame's share of `sweepTime` in `direction` (-1 or 1) every frame, within 0 and 1. Nothing while the
/// button is not interactable or not pressed.
void SweepHeld(const Button& button, bool pressed, float& elapsed, Slider& slider, float direction,
               float delay, float sweepTime);

/// Ranks each recipe for one unit, greying out and locking its cell as it goes: 0 while its requirement
/// fails, 1 while a material is short, 2 when it can be made. A recipe without materials gets no rank.
OrderedMap<const InventoryItemDescription*, int>
RankRecipes(const Recipes& recipes, InventoryItemDescriptionsUI& list, const Inventory& inventory);

/// The ranked products, those that can be made first, then the commoner, then by `order`; ties keep the
/// recipes' order. Shows exactly these cells in the list, in this order.
std::vector<const InventoryItemDescription*>
ShowRanked(const OrderedMap<const InventoryItemDescription*, int>& ranks, InventoryItemDescriptionsUI& list,
           int (*order)(const InventoryItemDescription& product));

} // namespace Saltwake::World::WorkshopUtil
