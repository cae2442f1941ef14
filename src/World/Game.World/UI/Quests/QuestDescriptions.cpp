/*
 * Turns one association of a quest into the sentence the player reads. GetText picks the long or
 * the short localization key, KindText tests the association's concrete type and gathers its
 * parameters, and Formatted fills them into the localized string. Parameters are appended in a
 * fixed order for each kind and an unset optional field adds none, so a key's text has to fit
 * exactly the fields its data sets. Names come from the view descriptions reached through the
 * paths in that data, and no state is kept here between calls.
 */
#include "World/Game.World/UI/Quests/QuestDescriptions.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Associations/CraftAssociations.h"
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/FactionAssociations.h"
#include "Model/Game.Models/Associations/HeroAssociations.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Associations/ShipAssociations.h"
#include "Model/Game.Models/Associations/TravelAssociations.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/RichTextUtil.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipUpgradeViewDescription.h"
#include "World/Game.World/ViewDescriptions/WorkbenchViewDescription.h"
#include "World/Game.World/Views/FactionsViewUtil.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World::QuestDescriptions {
namespace {

IContext& Context() {
    return *(GlobalState::Context());
}

/// The name of the model at a path, as its view tells it.
template <class TModel, class TView>
std::string ModelName(std::string_view path) {
    // Goes from the path to the model, from the model to its description and from there to the
    // view. DescriptionAt skips the model and looks the description up directly.
    return ViewBag::Get<TView>(PathUtil::GetModel<TModel>(Context(), path).Description()).Name();
}

template <class TDescription>
TDescription& DescriptionAt(std::string_view path) {
    Ref<TDescription> description = PathUtil::GetDescription<TDescription>(Context(), path);
    // Callers use the result as a reference, so an empty lookup has to end here; the error carries
    // the path to find the faulty quest data by.
    if (!description)
        throw KeyNotFoundError(fmt::format("QuestDescriptions::GetText/No description at {}", path));
    return *description;
}

// Takes the name by value, so without underlining the text passes through with no tag added.
std::string Underlined(std::string name, bool underline) {
    return underline ? RichTextUtil::GetRichText(name, {RichTextTag::Underline}) : name;
}

std::string Colorized(std::string_view name, int rarity) {
    return RichTextUtil::GetColorizedText(name, RarityColors::Item(rarity).GradeTextColor);
}

/// An item's name, in the colour of its own rarity.
std::string ItemName(const InventoryItemDescription& item, bool underline) {
    // The underline goes on first and the colour wraps it, so the underline tags end up inside the
    // colour tags. KindText keeps the same nesting for enemy names.
    return Colorized(Underlined(ViewBag::Get<InventoryItemViewDescription>(item).Name(), underline),
                     item.Rarity);
}

// The text names what the recipe makes, in the colour of the product's rarity; the recipe's own
// name is not used. A path without a recipe throws in DescriptionAt.
std::string ProductName(std::string_view recipePath, bool underline) {
    return ItemName(ItemsViewUtil::GetItemDescriptionFromRecipe(DescriptionAt<RecipeDescription>(recipePath)),
                    underline);
}

// The order of the parameters is the order in which they were pushed, so reordering pushes in
// KindText means changing the localized strings too.
std::string Formatted(std::string_view key, const std::vector<std::string>& parameters) {
    return StringUtil::FormatString(Locale::GetString(key), parameters);
}

// Tries the kinds from top to bottom and returns at the first match, so a new kind that derives
// from one tested here must be placed above it. Optional fields are skipped without a placeholder:
// later parameters then move up one position.
std::string KindText(const Association& association, const std::string& key, bool underline) {
    std::vector<std::string> parameters;
    // Pushes the subtype word, then the enemy's name, each only if set. A task for a boss with an
    // enemy path gives two parameters; with SubType None the name becomes the first and only one.
    if (auto* kill = dynamic_cast<const KillAssociation*>(&association)) {
        const auto& description = kill->GetDescription();
        if (description.SubType != CharacterSubType::None)
            parameters.push_back(Locale::GetString(
                description.SubType == CharacterSubType::Boss ? "SubType_Boss" : "SubType_Elite"));
        if (!description.EnemyPath.empty()) {
            auto& enemy = DescriptionAt<EnemyDescription>(description.EnemyPath);
            const std::string name = Underlined(ViewBag::Get<EnemyViewDescription>(enemy).Name(), underline);
            // Enemies are coloured through the item rarity table: 2 for an ordinary enemy, 4 for
            // one with a subtype. The enemy's own CharacterSubType decides this, not the SubType
            // that the task asks for.
            parameters.push_back(Colorized(name, enemy.CharacterSubType == CharacterSubType::None ? 2 : 4));
        }
        return Formatted(key, parameters);
    }
    if (auto* mapPoint = dynamic_cast<const MapPointAssociation*>(&association)) {
        const auto& description = mapPoint->GetDescription();
        if (!description.Path.empty())
            parameters.push_back(ModelName<MapPoint, MapPointViewDescription>(description.Path));
        return Formatted(key, parameters);
    }
    if (auto* reputation = dynamic_cast<const AddReputationAssociation*>(&association)) {
        const auto& description = reputation->GetDescription();
        if (!description.Faction.empty())
            parameters.push_back(ModelName<Faction, FactionViewDescription>(description.Faction));
        return Formatted(key, parameters);
    }
    if (auto* level = dynamic_cast<const ReputationLevelAssociation*>(&association)) {
        const auto& description = level->GetDescription();
        if (!description.Faction.empty())
            parameters.push_back(ModelName<Faction, FactionViewDescription>(description.Faction));
        // The level is pushed in every case, the faction only if set, so the level is the second
        // parameter with a faction and the first without.
        parameters.push_back(FactionsViewUtil::GetReputationLevelName(description.ReputationLevel, true));
        return Formatted(key, parameters);
    }
    // Both the build and the upgrade of a building.
    if (auto* building = dynamic_cast<const BuildingEventAssociation*>(&association)) {
        const auto& description = building->GetDescription();
        if (!description.BuildingPath.empty())
            parameters.push_back(
                ModelName<ShipBuilding, ShipBuildingViewDescription>(description.BuildingPath));
        return Formatted(key, parameters);
    }
    // These three kinds have no parameters, so the localized text is returned without formatting.
    if (dynamic_cast<const CharacterLevelUpAssociation*>(&association) ||
        dynamic_cast<const CharacterSkillUpgradeAssociation*>(&association) ||
        dynamic_cast<const CharacterUpgradeAssociation*>(&association))
        return Locale::GetString(key);
    // The order is workbench, slot, tag, product. A task with a slot and a recipe but no workbench
    // or tag gives the slot first and the product second.
    if (auto* craft = dynamic_cast<const CraftItemAssociation*>(&association)) {
        const auto& description = craft->GetDescription();
        if (!description.WorkbenchPath.empty())
            parameters.push_back(ModelName<Workbench, WorkbenchViewDescription>(description.WorkbenchPath));
        if (description.ItemSlotType != ItemSlotType::None) {
            std::string slot = ItemsViewUtil::GetSlotTypeString(description.ItemSlotType);
            // Rarity only colours the slot's name here, so it has no effect when the slot is None.
            // A negative value means no rarity, while 0 is a real one and does colour the text.
            parameters.push_back(description.Rarity >= 0 ? Colorized(slot, description.Rarity) : slot);
        }
        if (!description.Tag.empty()) parameters.push_back(ItemsViewUtil::GetTagString(description.Tag));
        if (!description.RecipePath.empty())
            parameters.push_back(ProductName(description.RecipePath, underline));
        return Formatted(key, parameters);
    }
    if (auto* produce = dynamic_cast<const ProduceItemAssociation*>(&association)) {
        const auto& description = produce->GetDescription();
        if (!description.BuildingPath.empty())
            parameters.push_back(
                ModelName<ShipBuilding, ShipBuildingViewDescription>(description.BuildingPath));
        if (!description.RecipePath.empty())
            parameters.push_back(ProductName(description.RecipePath, underline));
        // Unlike in the craft branch, the rarity is a parameter of its own, pushed after the
        // building and the product.
        if (description.Rarity >= 0)
            parameters.push_back(RarityColors::Item(description.Rarity).GradeColorizedText());
        return Formatted(key, parameters);
    }
    // Up to six parameters, in the order slot, tag, item, level amount, target level, rarity.
    if (auto* enchant = dynamic_cast<const EnchantItemAssociation*>(&association)) {
        const auto& description = enchant->GetDescription();
        if (description.ItemSlotType != ItemSlotType::None)
            parameters.push_back(ItemsViewUtil::GetSlotTypeString(description.ItemSlotType));
        if (!description.Tag.empty()) parameters.push_back(ItemsViewUtil::GetTagString(description.Tag));
        if (!description.ItemPath.empty())
            parameters.push_back(
                ItemName(DescriptionAt<InventoryItemDescription>(description.ItemPath), underline));
        // Levels below 1 count as unset. With LevelAmount 2 and UpToLevel 0 only "2" is pushed;
        // with both set, the amount comes before the target.
        if (description.LevelAmount >= 1) parameters.push_back(std::to_string(description.LevelAmount));
        if (description.UpToLevel >= 1) parameters.push_back(std::to_string(description.UpToLevel));
        if (description.Rarity >= 0)
            parameters.push_back(RarityColors::Item(description.Rarity).GradeColorizedText());
        return Formatted(key, parameters);
    }
    // The items row fills in the item's name itself.
    if (dynamic_cast<const ItemsAssociation*>(&association)) return Locale::GetString(key);
    if (auto* has = dynamic_cast<const HasBuildingAssociation*>(&association)) {
        const auto& description = has->GetDescription();
        // The stored grade is shown one higher, so Grade 0 reads as "1". The path is not tested
        // for being empty, as this kind passes both parameters every time.
        return Formatted(key, {std::to_string(description.Grade + 1),
                               ModelName<ShipBuilding, ShipBuildingViewDescription>(description.Path)});
    }
    if (auto* shipyard = dynamic_cast<const ShipyardUpgradeAssociation*>(&association)) {
        const auto& description = shipyard->GetDescription();
        // Here the grade is shown as stored, without the added one of the branch above: Grade 2
        // reads as "2".
        return Formatted(key, {std::to_string(description.Grade),
                               ModelName<ShipUpgrade, ShipUpgradeViewDescription>(description.Path)});
    }
    if (auto* warp = dynamic_cast<const ActivateWarpPointAssociation*>(&association))
        return Formatted(key, {ModelName<MapPoint, MapPointViewDescription>(warp->GetDescription().Path)});
    // A kind that no branch knows gives an empty text and no error, so a new association type
    // stays blank until it has a branch.
    return {};
}

} // namespace

std::string GetText(const Association* association, bool isShort, bool removeLineBreakers, bool underline) {
    if (!association) return {};
    const AssociationDescription& description = association->Description();
    std::string text =
        KindText(*association, isShort ? description.ShortTextId : description.TextId, underline);
    if (removeLineBreakers) {
        // Runs after formatting, so breaks that came in with a parameter are replaced too. Each
        // four-character tag becomes one space and the search goes on right behind it:
        // "a<br><br>b" turns into "a", two spaces, "b".
        for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
            text.replace(at, 4, " ");
    }
    return text;
}

} // namespace Saltwake::World::QuestDescriptions
