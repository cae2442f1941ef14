/*
 * Answers questions about equipment tags, header effects, loot and consumables for the windows.
 * The tag functions all read one table, whose rows give a tag its slot, its marker and, by
 * position, its rank. The loot functions first collect distinct drop descriptions, from
 * destructibles or from drops already present, and then pass them to ItemsOf, which follows their
 * rewards to distinct inventory items. CheckConsumableToUse stands apart: it weighs the item's
 * view categories and Auto effects against the present health of the party.
 */
#include "World/Game.World/Views/ItemsViewUtil.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Drops/DropGroupDescription.h"
#include "Model/Game.Models/Effects/Kinds/HealingEffects.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"
#include "World/Game.World/Views/RewardPreview.h"

namespace Saltwake::World::ItemsViewUtil {

namespace {

constexpr std::string_view NoTag = "None";

struct TagInfo {
    std::string_view Tag;
    ItemSlotType Slot;
    SkillMarkerType Marker = SkillMarkerType::None;
};

// Row order is behaviour: GetTags lists in it and GetOrderByTag counts by it, so moving a row
// changes both. A row without a marker is one that GetSkillMarkerTypeByTag refuses.
constexpr TagInfo Tags[] = {
    // Greatswords as well as axes: its marker shows the two crossed.
    {"TwoHanded", ItemSlotType::Weapon, SkillMarkerType::WeaponAxe},
    {"OneHanded", ItemSlotType::Weapon, SkillMarkerType::WeaponSword},
    {"Range", ItemSlotType::Weapon, SkillMarkerType::WeaponBow},
    {"Magical", ItemSlotType::Weapon, SkillMarkerType::WeaponMagic},
    {"HeavyArmor", ItemSlotType::Chest},
    {"LightArmor", ItemSlotType::Chest},
    {"MagicArmor", ItemSlotType::Chest},
    {"HeavyBoots", ItemSlotType::Boots},
    {"LightBoots", ItemSlotType::Boots},
    {"MagicBoots", ItemSlotType::Boots},
    {"Necklace", ItemSlotType::Necklace},
    {"Ring", ItemSlotType::Ring},
    {"Earring", ItemSlotType::Earring},
};

// An unknown tag gives the end of the table, not null. Compare with std::end(Tags) before reading
// through the result.
const TagInfo* FindTag(std::string_view tag) {
    return std::ranges::find(Tags, tag, &TagInfo::Tag);
}

[[noreturn]] void ThrowOutOfRange(std::string_view parameter, std::string_view value) {
    throw OutOfRangeError(fmt::format("\"{}\" is out of range: {}", parameter, value));
}

// Compares addresses, not contents, and keeps the order in which members were first met.
template <class T>
void AddOnce(std::vector<T*>& list, T& member) {
    if (std::ranges::find(list, &member) == list.end()) list.push_back(&member);
}

// A reward with a fixed path can give only that drop. Otherwise each candidate of the choice is
// returned, whatever its weight, because the list is of what may drop and not of one roll.
std::vector<std::string> PossiblePaths(const DropItemReward& reward) {
    if (!reward.Path().empty()) return {reward.Path()};
    std::vector<std::string> paths;
    for (const WeightedPath& candidate : Deref(reward.Choice()).GetPaths()) paths.push_back(candidate.Path);
    return paths;
}

std::vector<InventoryItemDescription*> ItemsOf(const std::vector<DropItemDescription*>& drops) {
    std::vector<InventoryItemDescription*> items;
    for (const DropItemDescription* drop : drops) {
        // Only rewards that add an inventory item count; a drop that has none of them adds nothing
        // to the list.
        for (const auto& reward : RewardUtil::Filter<InventoryAddItemReward>(*drop->Reward)) {
            AddOnce(items, CastTo<InventoryItemDescription>(Deref(RewardPreview::FindTarget(*reward))));
        }
    }
    return items;
}

// A dead hero does not count as healable, however low the health, and neither does one at full
// health.
bool CanBeHealed(const Hero* hero) {
    return !Deref(hero).IsDead() && hero->Health() < hero->MaxHealth();
}

} // namespace

std::vector<std::string> GetTags(bool addNone) {
    std::vector<std::string> tags;
    if (addNone) tags.emplace_back(NoTag);
    for (const TagInfo& info : Tags) tags.emplace_back(info.Tag);
    return tags;
}

std::vector<std::string> GetTagsByItemSlot(ItemSlotType slotType, bool addNone) {
    // The bounds compare the numeric values of ItemSlotType, so the order of that enum matters
    // here and in GetSlotTypeString, whose range is narrower and refuses None.
    if (slotType < ItemSlotType::None || slotType > ItemSlotType::View)
        ThrowOutOfRange("slotType", EnumName(slotType));
    std::vector<std::string> tags;
    if (addNone) tags.emplace_back(NoTag);
    if (slotType == ItemSlotType::Weapon) tags.emplace_back(NoTag);
    for (const TagInfo& info : Tags) {
        if (info.Slot == slotType) tags.emplace_back(info.Tag);
    }
    return tags;
}

int GetOrderByTag(const EquipItemDescription& description) {
    // The distance from the start of the table is the rank: TwoHanded gives 1 and Earring 13. An
    // unknown tag is found at the end and gives 14, so nothing is dereferenced.
    return static_cast<int>(FindTag(description.Tag) - Tags) + 1;
}

std::string GetTagString(std::string_view tag) {
    // "None" is not a row of the table, so it throws here although GetTags can return it.
    if (FindTag(tag) == std::end(Tags)) ThrowOutOfRange("tag", tag);
    return Locale::GetString(fmt::format("Tag_{}", tag));
}

std::string GetSlotTypeString(ItemSlotType slotType) {
    if (slotType < ItemSlotType::Weapon || slotType > ItemSlotType::Earring)
        ThrowOutOfRange("slotType", EnumName(slotType));
    return Locale::GetString("ItemSlot_" + EnumName(slotType));
}

SkillMarkerType GetSkillMarkerTypeByTag(std::string_view tag) {
    const TagInfo* info = FindTag(tag);
    if (info == std::end(Tags) || info->Marker == SkillMarkerType::None) ThrowOutOfRange("tag", tag);
    return info->Marker;
}

// GetEffectDescriptions in EffectsViewUtil only compares these weights with each other and with
// NotInHeader, so their order matters and not their distance. A type has to be listed here to
// appear in a header.
int GetHeaderEffectsWeight(const EffectDescription& description) {
    switch (description.Type) {
    case EffectType::Damage: return 1000;
    case EffectType::AddMaxHealth: return 990;
    case EffectType::Healing: return 980;
    case EffectType::Resist: return 970;
    case EffectType::CriticalChance: return 965;
    case EffectType::CriticalDamage: return 960;
    case EffectType::AddStaminaConsumption: return 955;
    case EffectType::RestoreStamina: return 950;
    case EffectType::AddManaByHit: return 900;
    default: return NotInHeader;
    }
}

std::vector<InventoryItemDescription*>
GetItemDescriptionsFromDestructibles(const std::vector<DestructibleObjectDescription*>& destructibles,
                                     int difficulty) {
    std::vector<DropItemDescription*> drops;
    for (const DestructibleObjectDescription* destructible : destructibles) {
        IContext& context = destructible->GetContext();
        for (const std::string& groupPath : destructible->DropPath) {
            const auto group = PathUtil::GetDescription<DropGroupDescription>(context, groupPath);
            group->CheckDifficultyDebug(difficulty, destructible);
            for (const auto& reward : RewardUtil::Filter<DropItemReward>(group->GetReward(difficulty))) {
                // Several groups or destructibles may lead to the same drop; AddOnce keeps it
                // single before its rewards are followed.
                for (const std::string& path : PossiblePaths(*reward)) {
                    AddOnce(drops, *PathUtil::GetDescription<DropItemDescription>(context, path));
                }
            }
        }
    }
    return ItemsOf(drops);
}

std::vector<InventoryItemDescription*>
GetItemDescriptionsFromDropItems(const std::vector<Ref<DropItem>>& dropItems) {
    std::vector<DropItemDescription*> drops;
    for (const Ref<DropItem>& drop : dropItems) AddOnce(drops, drop->Description());
    return ItemsOf(drops);
}

InventoryItemDescription& GetItemDescriptionFromRecipe(const RecipeDescription& recipe) {
    return CastTo<InventoryItemDescription>(Deref(RewardPreview::FindTarget(*recipe.Reward)));
}

bool CheckConsumableToUse(IContext& context, const UseItem& useItem, const Hero* hero) {
    const auto& categories = ViewBag::Get<UseItemViewDescription>(useItem.Description()).ByEffectTypes;
    if (categories.empty()) {
        throw InvalidOperationError(
            fmt::format("The view of {} has no \"byEffectTypes\"", useItem.Description().GetPath()));
    }
    const bool heals = categories.front() == ByEffectTypes::Healing;
    // Only an item whose sole category is healing or resurrection can be refused. One listed as
    // Healing and Stamina is usable even when everyone is at full health.
    if (categories.size() > 1 || (!heals && categories.front() != ByEffectTypes::Resurrection)) return true;

    const auto& party = context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    const std::vector<Hero*> members = party.Current().GetAll();
    // The first effect tested below that would help nobody settles the answer as false. Effects of
    // other kinds do not influence it, and if none is tested the item counts as usable.
    for (const std::string& path : useItem.Description().GetEffects(EffectGroupType::Auto)) {
        const auto effect = PathUtil::GetDescription<EffectDescription>(context, path);
        if (heals && Is<HealingEffectDescription>(effect)) {
            // For a party effect one wounded living member is enough. Otherwise only the given
            // hero counts, or the current one when none is given.
            const bool helps = effect->IsPartyEffect ? std::ranges::any_of(members, CanBeHealed)
                                                     : CanBeHealed(hero ? hero : party.CurrentHero());
            if (!helps) return false;
        }
        // This is checked for a healing item too, so one that also resurrects is refused while
        // nobody is dead.
        if (Is<ResurrectionEffectDescription>(effect) && std::ranges::none_of(members, &Hero::IsDead))
            return false;
    }
    return true;
}

} // namespace Saltwake::World::ItemsViewUtil
