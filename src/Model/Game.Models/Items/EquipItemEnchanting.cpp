/*
 * Runs the paid gamble that moves an item's enchantment up or down. `Enchant` reads the odds for
 * the present level, takes the payment, rolls, and then reports the old and new level. The base
 * price comes from the item's grade and tag, and two curves scale it by the level before the
 * attempt, one for items and one for resources.
 */
#include "Model/Game.Models/Items/EquipItem.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EnchantDescriptions.h"
#include "Model/Game.Models/Resources/SimpleResource.h"

#include <algorithm>

namespace Saltwake::Models {

namespace {

// Drops the fraction: 3 at 1.5 costs 4, and 1 at 0.5 costs nothing. Checking and paying both go
// through here, so they agree on the amount.
int Scaled(int amount, float mult) {
    return Numbers::Truncate(static_cast<float>(amount) * mult);
}

} // namespace

EnchantTagPriceDescription& EquipItem::GetEnchantTagPriceDescription() const {
    auto& prices = GetContext().GetDataSources().GetChild<EnchantTagDataSource>(BlEntityId::EnchantPrices);
    // An item without a grade looks under the key "-1", so the table needs that entry as well.
    return prices[std::to_string(_grade)].TagPrices->Item(Description().Tag);
}

EnchantLevelDescription& EquipItem::GetEnchantLevelDescription() const {
    const DataSources& data = GetContext().GetDataSources();
    // Indexed by the level that the attempt starts from, so level 0 uses the first entry.
    return data.GetChild<EnchantProbabilityDescription>(BlEntityId::EnchantProbabilities)
        .Levels[_enchantment];
}

bool EquipItem::CheckItemsAmount(const EnchantTagPriceDescription& price, float mult) const {
    const Inventory& inventory = Inventory::Of(GetContext());
    return std::ranges::all_of(price.ItemsPrice, [&](const InventoryItemsPriceInfo& line) {
        return inventory.GetItemAmount(line.Description) >= Scaled(line.Amount, mult);
    });
}

bool EquipItem::CheckResourcesAmount(const EnchantTagPriceDescription& price, float mult) const {
    return std::ranges::all_of(price.ResourcesPrice, [&](const SimpleResourcesPriceInfo& line) {
        return PathUtil::GetModel<SimpleResource>(GetContext(), line.Path).GetAmount() >=
               Scaled(line.Amount, mult);
    });
}

void EquipItem::PayForEnchantment() {
    const EnchantTagPriceDescription& price = GetEnchantTagPriceDescription();
    const float itemsMult = FuncUtil::FY(static_cast<float>(_enchantment), FuncsEnum::EnchantItemPriceMult);
    const float resourcesMult =
        FuncUtil::FY(static_cast<float>(_enchantment), FuncsEnum::EnchantGoldPriceMult);
    // Both checks come before anything is taken, so a lack of resources does not cost the player
    // the items.
    if (!CheckItemsAmount(price, itemsMult)) throw InvalidOperationError("Enchant: Items price exceeded");
    if (!CheckResourcesAmount(price, resourcesMult))
        throw InvalidOperationError("Enchant: Resources price exceeded");

    for (const InventoryItemsPriceInfo& line : price.ItemsPrice) {
        const int amount = Scaled(line.Amount, itemsMult);
        if (amount != 0) Inventory::Of(GetContext()).RemoveItems(line.Description, amount);
    }
    for (const SimpleResourcesPriceInfo& line : price.ResourcesPrice) {
        PathUtil::GetModel<SimpleResource>(GetContext(), line.Path)
            .Change(-Scaled(line.Amount, resourcesMult));
    }
}

void EquipItem::Enchant(bool forTest) {
    // Checked first, so an item at the highest level neither pays nor looks up odds.
    if (_enchantment >= MaxEnchantment) throw InvalidOperationError("Enchantment exceeded");
    const EnchantLevelDescription& odds = GetEnchantLevelDescription();
    if (!forTest) PayForEnchantment();

    IRandom& random = GetContext().GetChild<RandomCollection>(BlEntityId::Random)["enchant"];
    const int oldLevel = _enchantment;
    // With probability 0.5 and rollback 2, a roll of 0.49 takes level 5 to 6, and a roll of 0.5
    // takes it to 3. From level 1 the same failure stops at 0.
    _enchantment =
        random.NextDouble() < odds.Probability ? oldLevel + 1 : std::max(0, oldLevel - odds.Rollback);
    // Raised after failures too, even when both levels are equal, as with a rollback of 0.
    Call(Categories().EnchantmentChanged, {.OldEnchantment = oldLevel, .NewEnchantment = _enchantment});
}

} // namespace Saltwake::Models
