/*
 * Inverts the source records into a table from item key to the records that list it, then answers
 * from that table where an item can be had. Names are not stored there: GetSources resolves them
 * on each call, so they follow the current language and the current shop, and it leaves out a
 * record that yields no name. NameOf and IconOf need only the type and key carried by an
 * ItemSource, so they work without the instance.
 */
#include "World/Game.World/ViewDescriptions/WhereIsItem.h"

#include "Engine/ApplicationStatic.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/ViewDescriptions/WorkbenchViewDescription.h"
#include "World/Game.World/Views/ShopsViewUtil.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

ApplicationStatic<std::optional<WhereIsItem>> instance;

// Kinds whose name does not depend on the record's key. "shop" is missing here, though it has a
// fixed icon, because FindSourceName must check the sale before naming it.
constexpr std::pair<std::string_view, std::string_view> FixedNames[] = {
    {"quest", "QuestBoard_Name"},
    {"elite", "Elites_Name"},
    {"shopGacha", "Shop_Text_SummoningHall"},
    {"desintegration", "Desintegration_Name"},
    {"enemy", "Enemies_Name"},
    {"isle", "GhostIslands_Name"},
};

constexpr std::pair<std::string_view, std::string_view> FixedIcons[] = {
    {"quest", "Quest_Banner"},       {"elite", "EliteEnemy"},
    {"shopGacha", "Icon_Strongbox"}, {"desintegration", "Glyph_Hammer"},
    {"enemy", "AttackSword"},        {"isle", "Icon_Ghost"},
    {"shop", "Icon_Coins"},
};

template <class TView>
const TView& ViewOf(std::string_view collection, std::string_view key) {
    return ViewBag::Get<TView>(GlobalState::Context()->GetDataSources().GetChild(collection).GetChild(key));
}

template <class TView>
std::string NameOf(std::string_view collection, std::string_view key) {
    return ViewOf<TView>(collection, key).Name();
}

bool IsOnSale(std::string_view shopKey, std::string_view itemKey) {
    IContext& context = *GlobalState::Context();
    return shopKey == context.GetDataSources().GetChild<CurrentIAShop>(BlEntityId::CurrentIAShop).Current &&
           ShopsViewUtil::CheckIfItemInShop(context, shopKey, itemKey);
}

// No value means either an unknown type or a shop that does not sell the item now. GetSources
// skips such a record, while NameOf falls back on the name it was given.
std::optional<std::string> FindSourceName(std::string_view type, std::string_view key,
                                          std::string_view itemKey) {
    for (const auto& [fixedType, textId] : FixedNames) {
        if (type == fixedType) return Locale::GetString(textId);
    }
    if (type == "building") return NameOf<ShipBuildingViewDescription>(BlEntityId::ShipBuilding, key);
    if (type == "workbench") return NameOf<WorkbenchViewDescription>(BlEntityId::Workbenches, key);
    if (type == "shop" && IsOnSale(key, itemKey)) return Locale::GetString("Shop_Text_Header");
    return std::nullopt;
}

} // namespace

WhereIsItem::WhereIsItem(const RawNode& node) {
    // Records are visited in sorted order and appended, so the sources of an item keep that order
    // in GetSources.
    for (const RawNode& source : node.GetSortedCollection()) {
        for (const std::string& item : source.GetStringArray("items")) {
            _whereIsItems[item].push_back({source.GetString("type"), source.Key()});
        }
    }
}

void WhereIsItem::Create(const RawNode& node) {
    // A later call leaves the table as it is, so pointers handed out by Instance still point to
    // the same table.
    if (!*instance) instance->emplace(node);
}

const WhereIsItem* WhereIsItem::Instance() {
    return *instance ? &**instance : nullptr;
}

std::vector<ItemSource> WhereIsItem::GetSources(std::string_view itemKey) const {
    std::vector<ItemSource> sources;
    for (const Where& where : _whereIsItems.GetOr(itemKey)) {
        const auto name = FindSourceName(where.type, where.key, itemKey);
        // Two records that read alike (an item listed twice, two buildings of one name) make one line.
        if (!name || std::ranges::any_of(sources, [&](const ItemSource& had) { return had.Name == *name; }))
            continue;
        sources.push_back({*name, where.type, where.key});
    }
    return sources;
}

std::string WhereIsItem::NameOf(const ItemSource& source, std::string_view itemKey) {
    // If the shop has stopped selling the item since GetSources ran, the line keeps its earlier
    // name, even after a change of language.
    return FindSourceName(source.Type, source.Key, itemKey).value_or(source.Name);
}

std::string WhereIsItem::IconOf(const ItemSource& source) {
    for (const auto& [fixedType, icon] : FixedIcons) {
        if (source.Type == fixedType) return std::string(icon);
    }
    std::string icon;
    if (source.Type == "building")
        icon = ViewOf<ShipBuildingViewDescription>(BlEntityId::ShipBuilding, source.Key).Icon;
    if (source.Type == "workbench")
        icon = ViewOf<WorkbenchViewDescription>(BlEntityId::Workbenches, source.Key).Icon;
    // A building or workbench whose view has an empty icon gets the anchor too, just like an
    // unknown type.
    return icon.empty() ? "Glyph_Anchor" : icon;
}

} // namespace Saltwake::World
