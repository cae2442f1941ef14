#include "Model/Game.Models/Items/ItemCollection.h"

#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/HeroItem.h"
#include "Model/Game.Models/Items/RecipeItem.h"

namespace Saltwake::Models {

namespace {

struct ItemKind {
    ItemType Type;
    Ref<ItemDescriptionBase> (*NewDescription)(const RawNode&, IContext&);
    Ref<ItemBase> (*NewModel)(const RawNode&, ItemCategories&, ItemDescriptionBase&, IContext&);
};

template <class TModel, class TDescription>
constexpr ItemKind KindOf(ItemType type) {
    return {type,
            [](const RawNode& node, IContext& context) -> Ref<ItemDescriptionBase> {
                return New<TDescription>(node, context);
            },
            [](const RawNode& node, ItemCategories& categories, ItemDescriptionBase& description,
               IContext& context) -> Ref<ItemBase> {
                return New<TModel>(node, categories, CastTo<TDescription>(description), context);
            }};
}

constexpr ItemKind Kinds[] = {
    KindOf<InventoryItem, InventoryItemDescription>(ItemType::Inventory),
    KindOf<EquipItem, EquipItemDescription>(ItemType::Equip),
    KindOf<UseItem, UseItemDescription>(ItemType::Use),
    KindOf<DropItem, DropItemDescription>(ItemType::Drop),
    KindOf<RecipeItem, RecipeItemDescription>(ItemType::Recipe),
    KindOf<HeroItem, HeroItemDescription>(ItemType::Hero),
};

const ItemKind& GetKind(ItemType type, const char* error) {
    for (const ItemKind& kind : Kinds) {
        if (kind.Type == type) return kind;
    }
    throw ArgumentError(error);
}

} // namespace

Ref<ItemDescriptionBase> ItemFactory::CreateDescription(const RawNode& node, IContext& context) {
    const auto type = ParseEnum<ItemType>(node.GetString("type"));
    return GetKind(type, "ItemFactory::CreateDescription").NewDescription(node, context);
}

Ref<ItemBase> ItemFactory::Create(const RawNode& initNode, ItemCategories& categories,
                                  ItemDescriptionBase& description, IContext& context) {
    return GetKind(description.Type, "ItemFactory::Create")
        .NewModel(initNode, categories, description, context);
}

Ref<ItemDescriptionBase> ItemDataSource::Factory(const RawNode& partialNode) {
    return ItemFactory::CreateDescription(partialNode, GetContext());
}

Ref<ItemBase> ItemInstanceCollection::Factory(const RawNode& partialInitNode) {
    return ItemFactory::Create(partialInitNode, Categories(), Description(), GetContext());
}

InventoryItem& ItemInstanceCollection::InstanceForNewUnits(const char* lostStackError) {
    const bool stacked = CastTo<InventoryItemDescription>(Description()).Stacked;
    ItemBase& item = stacked && HasKey(InventoryItem::StackKey) ? Item(InventoryItem::StackKey) : AddChild();
    if (stacked && item.Key() != InventoryItem::StackKey) throw InvalidOperationError(lostStackError);
    return CastTo<InventoryItem>(item);
}

} // namespace Saltwake::Models
