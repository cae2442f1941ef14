#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Model/Game.Models/ItemSlots/ItemSlotDescription.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Views/SkillMarkerType.h"

namespace Saltwake::Models {
class DropItem;
class Hero;
class UseItem;
struct DestructibleObjectDescription;
struct EffectDescription;
struct EquipItemDescription;
struct InventoryItemDescription;
struct RecipeDescription;
} // namespace Saltwake::Models

/// What the windows need to know about items. A tag or a slot type that has no answer is an OutOfRangeError.
namespace Saltwake::World::ItemsViewUtil {

/// The tags of equipment in the order of lists and filters; "None" stands for no tag.
std::vector<std::string> GetTags(bool addNone);
/// The list for weapons begins with a "None" of its own.
std::vector<std::string> GetTagsByItemSlot(ItemSlotType slotType, bool addNone);
/// From 1; an item without a known tag comes last.
int GetOrderByTag(const EquipItemDescription& description);
std::string GetTagString(std::string_view tag);
std::string GetSlotTypeString(ItemSlotType slotType);
/// For the tags of weapons.
SkillMarkerType GetSkillMarkerTypeByTag(std::string_view tag);

constexpr int NotInHeader = -1;
/// The heaviest effects of an item are shown in its header.
int GetHeaderEffectsWeight(const EffectDescription& description);

// The items that loot can give, each once.
std::vector<InventoryItemDescription*>
GetItemDescriptionsFromDestructibles(const std::vector<DestructibleObjectDescription*>& destructibles,
                                     int difficulty);
std::vector<InventoryItemDescription*>
GetItemDescriptionsFromDropItems(const std::vector<Ref<DropItem>>& dropItems);

InventoryItemDescription& GetItemDescriptionFromRecipe(const RecipeDescription& recipe);

/// False when using it now would heal or raise nobody. Without a hero it is for the party's current one.
bool CheckConsumableToUse(IContext& context, const UseItem& useItem, const Hero* hero);

} // namespace Saltwake::World::ItemsViewUtil
