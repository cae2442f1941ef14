/*
 * Checks items and the data around them: drops, workbench recipes, the slots of heroes and
 * enemies, enchantment tables, and the rewards and prices found anywhere in the data.
 * ItemDataCheck::Run first applies one rule method to each entry of the named collections, then
 * walks the whole data for rewards and prices, and ends with entries that the game needs by name.
 * The rule methods share the loaded data and the current place, which is set before each of them
 * runs so that Require can report under it.
 */
#include "Base/Lists.h"
#include "Base/Strings.h"
#include "Checker/GameData.h"
#include "Checker/Rules.h"
#include "Model/BLFrameworkV3/Core/DictionaryMerger.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Items/EquipItem.h"

namespace Saltwake::Checker {
namespace {

using Models::ItemCategory;
using Models::ItemSlotType;
using Models::ItemType;

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> options) {
    return Contains(options, text);
}

/// A member of a nested collection, merged over the siblings that it inherits from.
RawNode Inherited(const RawNode& collection, const std::string& key) {
    RawNode link = collection.GetNode(key);
    Json merged = link.RawData();
    // Bounded, in case the chain is a circle.
    for (int left = collection.NodesCount(); left > 0 && link.IsDictionary() && link.HasKey("::"); --left) {
        link = collection.GetNode(link.GetString("::"));
        merged = BL::DictionaryMerger::Merge(link.RawData(), merged);
    }
    return RawNode(std::move(merged), key);
}

/// The types of the single rewards within one.
std::set<std::string> LeafTypes(const RawNode& reward, std::set<std::string> types = {}) {
    if (reward.HasKey("reward")) return LeafTypes(reward.GetNode("reward"), std::move(types));
    if (!reward.HasKey("rewards")) types.insert(reward.GetString("type"));
    for (const RawNode& part : reward.GetRawNodeArray("rewards")) types = LeafTypes(part, std::move(types));
    return types;
}

/// The paths that a node's "path" or "choice" can name.
std::vector<std::string> Candidates(const RawNode& node) {
    if (node.HasKey("choice")) return Candidates(node.GetNode("choice"));
    if (node.HasKey("path")) return {node.GetString("path")};

    std::vector<std::string> paths;
    for (const RawNode& element : node.GetRawNodeArray("elements"))
        paths.push_back(element.GetNode(0).ToString());
    return paths;
}

class ItemDataCheck {
public:
    explicit ItemDataCheck(ContentCheck& check) : _check(check), _data(check) {}

    void Run() {
        ForEach("items", &ItemDataCheck::CheckItem);
        ForEach("drop", &ItemDataCheck::CheckDrop);
        ForEach("drop-groups", &ItemDataCheck::CheckDropGroup);
        ForEach("workbenches", &ItemDataCheck::CheckWorkbench);
        ForEach("heroes", &ItemDataCheck::CheckSlots);
        ForEach("enemies", &ItemDataCheck::CheckSlots);

        for (const RawNode& collection : _data.Root().GetSortedCollection()) {
            // The walk keeps this place at any depth, so a fault found far down is reported under
            // its top-level collection.
            _where = "_Data: " + collection.Key();
            _check.Attempt(_where, [&] { CheckRulesWithin(collection, {}); });
        }

        _where = "_Data";
        Require(_data.Root().GetNode("enchant-probabilities").NodesCount() >=
                    Models::EquipItem::MaxEnchantment,
                "\"enchant-probabilities\" needs an entry for each level");
        for (const std::string key : {"gold", "arkanite", "keys", "ad"}) {
            Require(_data.Entry("simple-resources." + key).Initialized(),
                    "the game needs simple-resources." + key);
        }
    }

private:
    // The place is set before the attempt starts, because the rule methods report through Require,
    // which reads it.
    void ForEach(std::string_view collection, void (ItemDataCheck::*rule)(const RawNode&)) {
        for (const RawNode& entry : _data.Entries(collection)) {
            _where = fmt::format("_Data: {}.{}", collection, entry.Key());
            _check.Attempt(_where, [&] { (this->*rule)(entry); });
        }
    }

    void Require(bool condition, std::string_view problem) {
        if (!condition) _check.Report(_where, problem);
    }

    void CheckItem(const RawNode& item) {
        const auto type = ParseEnum<ItemType>(item.GetString("type"));
        const ItemCategory category = item.GetEnum("category", ItemCategory::None);

        if (type == ItemType::Equip) CheckEquipment(item);
        if (type == ItemType::Hero) Require(item.HasKey("hero"), "a hero item needs its \"hero\"");
        if (category == ItemCategory::Equipment) {
            Require(type == ItemType::Equip, "the category Equipment is for the type Equip");
            CheckEnchantPrices(item);
        }
        if (type == ItemType::Use && category == ItemCategory::HeroUpgrade) {
            // Being somewhere in the list is not enough, as the effect must stand at index 0. The
            // types were turned to lower case, so the name is written that way here.
            Require(IndexOf(AutoEffectTypes(item), "experience") == 0,
                    "its first Auto effect must give experience");
        }
        if (item.GetBool("stack") && item.HasKey("desintegration")) {
            const RawNode reward = _data.Entry(item.GetString("desintegration")).GetNode("reward");
            Require(reward.GetString("type") == "simpleResource",
                    "a stack must break down into one simple resource");
        }
    }

    // Keeps the order of the "Auto" list, which the check for hero upgrades depends on.
    std::vector<std::string> AutoEffectTypes(const RawNode& item) const {
        std::vector<std::string> types;
        for (const std::string& path : item.GetNode("effects").GetStringArray("Auto")) {
            types.push_back(Strings::ToLower(_data.Entry(path).GetString("type")));
        }
        return types;
    }

    void CheckEquipment(const RawNode& item) {
        const auto slotType = ParseEnum<ItemSlotType>(item.GetString("slotType"), NameMatch::Exact);
        Require(!item.GetBool("stack"), "equipment cannot stack");

        std::vector<std::string> emitters = item.GetStringArray("emitters");
        // The count is tested before the single "emitter" joins the list, which would otherwise
        // make four out of a correct three.
        Require(emitters.empty() || emitters.size() == 3,
                "\"emitters\" needs one entry for each of three attacks");
        if (item.HasKey("emitter")) emitters.push_back(item.GetString("emitter"));
        for (const std::string& path : emitters) {
            Require(!_data.Entry(path).GetBool("once"), "an item's emitter cannot be \"once\"");
        }
        // The list now holds both forms of emitter, so either one spares the weapon the need for a
        // damaging Auto effect.
        if (slotType == ItemSlotType::Weapon && emitters.empty()) {
            Require(Contains(AutoEffectTypes(item), "damage"),
                    "a weapon needs an emitter, or an Auto effect that damages");
        }

        const RawNode grades = item.GetNode("grades");
        // An item without a "grade" reads as -1 and passes even with no grades. With three grades,
        // the starting grade can be at most 2.
        Require(item.GetInt("grade", -1) < grades.NodesCount(), "it starts at a grade that it lacks");
        for (int grade = 0; grade < grades.NodesCount(); ++grade) {
            // Grades are fetched by number, so a gap shows up: with only "0" and "2" the count is
            // 2, grade 1 comes back empty, and CheckAffixes reports it.
            CheckAffixes(Inherited(grades, std::to_string(grade)));
        }
    }

    void CheckAffixes(const RawNode& grade) {
        // A "choicePath" replaces the grade's own choice with a shared entry elsewhere in the
        // data.
        const auto affixes =
            Candidates(grade.HasKey("choicePath") ? _data.Entry(grade.GetString("choicePath")) : grade);
        Require(!affixes.empty(), fmt::format("grade {} is missing, or has no affix to draw", grade.Key()));
        for (const std::string& path : affixes) {
            const RawNode effect = _data.Entry(path);
            // Either flag alone is accepted, and only the two together are refused.
            Require(!effect.GetBool("permanent") || !effect.GetBool("party"),
                    path + " cannot be an affix: a party effect would not come back after a resurrection");
        }
    }

    void CheckEnchantPrices(const RawNode& item) {
        // Prices are needed from the starting grade up to the last one. An item with no "grade"
        // and two grades needs its tag under -1, 0 and 1.
        for (int grade = item.GetInt("grade", -1); grade < item.GetNode("grades").NodesCount(); ++grade) {
            Require(_data.Entry(fmt::format("enchant-prices.{}", grade)).HasKey(item.GetString("tag")),
                    fmt::format("\"enchant-prices\" lacks its tag at grade {}", grade));
        }
    }

    void CheckSlots(const RawNode& character) {
        for (const RawNode& slot : character.GetNode("slots").GetSortedCollection()) {
            const auto type = ParseEnum<ItemSlotType>(slot.GetString("slotType"));
            // Without a "default" this gives an empty node, whose category reads as None and so
            // passes the test on grades below. An item that does not fit is reported and still
            // returned.
            const auto defaultOf = [&](const RawNode& holder) {
                if (!holder.HasKey("default")) return RawNode();
                const RawNode item = _data.Entry(holder.GetString("default"));
                Require(
                    item.GetString("slotType") == EnumName(type),
                    fmt::format("{} does not fit the slot \"{}\"", holder.GetString("default"), slot.Key()));
                return item;
            };

            // Called for its report alone. The slot's own default may be of the category
            // Equipment, unlike the defaults of its grades.
            defaultOf(slot);
            for (const RawNode& grade : slot.GetNode("grades").GetSortedCollection()) {
                Require(defaultOf(grade).GetEnum("category", ItemCategory::None) != ItemCategory::Equipment,
                        "the item of a slot's grade cannot be of the category Equipment");
            }
        }
    }

    void CheckDrop(const RawNode& drop) {
        Require(ParseEnum<ItemType>(drop.GetString("type")) == ItemType::Drop, "its type must be Drop");
        // An empty drop needs no reward, but its type has already been checked.
        if (drop.GetBool("empty")) return;

        // Whatever shows a drop calculates its reward, and that must not advance a saved stream.
        const RawNode reward = drop.GetNode("reward");
        const RawNode amount = reward.GetNode("amount");
        // Randomness can enter through the thing given or through its amount, so both are looked
        // at.
        const bool isRandom = reward.HasKey("choice") || reward.HasKey("random") ||
                              (amount.IsDictionary() && amount.HasKey("random"));
        Require(reward.HasKey("path") && !isRandom, "a drop must give one thing, and draw no random number");
    }

    void CheckDropGroup(const RawNode& group) {
        std::vector<RawNode> rewards = {group.GetNode("reward")};
        if (group.HasKey("difficulty")) {
            Require(group.GetNode("difficulty").HasKey("0"), "it needs a reward for difficulty 0");
            // With a "difficulty", the rewards listed there are checked in place of the plain
            // "reward".
            rewards = group.GetNode("difficulty").GetSortedCollection().ToVector();
        }
        for (const RawNode& reward : rewards) {
            Require(LeafTypes(reward) == std::set<std::string>{"drop"}, "it may give only drops");
        }
    }

    void CheckWorkbench(const RawNode& workbench) {
        const RawNode recipes = workbench.GetNode("recipes");
        for (const std::string& key : recipes.GetSortedKeys()) {
            // Recipes are judged after merging, so a "type" or "reward" may come from the recipe
            // that they inherit from.
            const RawNode recipe = Inherited(recipes, key);
            Require(TryParseEnum<Models::RecipeType>(recipe.GetString("type")).has_value(),
                    fmt::format("the recipe \"{}\" needs a \"type\"", key));
            Require(LeafTypes(recipe.GetNode("reward")) == std::set<std::string>{"item"},
                    fmt::format("the recipe \"{}\" may give only items", key));
        }
    }

    /// Looks for rewards, prices and requirements at any depth. `role` is the key that `node` stands under.
    void CheckRulesWithin(const RawNode& node, const std::string& role) {
        if (node.IsDictionary()) {
            CheckRule(node, role);
            // Members are merged before the descent, so a rule that is completed only by
            // inheritance is judged with its full values.
            for (const std::string& key : node.GetSortedKeys()) CheckRulesWithin(Inherited(node, key), key);
        }
        // Elements of a list keep the role of the list, so a reward inside "rewards" still counts
        // as one.
        for (const RawNode& element : node.ToRawNodeArray()) {
            // An array inside a price list is a line whose first value is the item's path. It has
            // no "type" for CheckRule to go by, so its item is checked directly.
            if (element.IsArray() && IsOneOf(role, {"price", "itemsPrice"}))
                RequireStack(element.GetNode(0).ToString());
            else CheckRulesWithin(element, role);
        }
    }

    void CheckRule(const RawNode& rule, const std::string& role) {
        // Nodes without a text "type" are not rules, and the walk passes through many of them.
        if (!rule.GetNode("type").RawData().IsString()) return;
        const std::string type = rule.GetString("type");
        // Lower case lets one search find "price" in both "price" and "itemsPrice".
        const std::string place = Strings::ToLower(role);
        const bool isRequirement = place.find("requirement") != place.npos;

        if (type == "renewableResource") {
            Require(!isRequirement && place.find("reward") == place.npos,
                    "\"renewableResource\" can only be a price");
        }
        // A requirement is exempt whatever its amount.
        if (!IsOneOf(type, {"item", "removeItem", "production"}) || isRequirement) return;
        // A missing amount counts as 1. A reward of one item may therefore be unstackable, a
        // reward of two may not, and a price needs a stackable item even for one.
        if (place.find("price") != place.npos || rule.GetInt("amount", 1) > 1) {
            for (const std::string& path : Candidates(rule)) RequireStack(path);
        }
    }

    void RequireStack(const std::string& path) {
        // A path that leads nowhere is for another rule to report.
        const RawNode item = _data.Entry(path);
        Require(!item.Initialized() || item.GetBool("stack"),
                path + " is paid, or given by the amount, so it must stack");
    }

    ContentCheck& _check;
    const GameData _data;
    std::string _where;
};

} // namespace

void CheckItems(ContentCheck& check) {
    ItemDataCheck(check).Run();
}

} // namespace Saltwake::Checker
