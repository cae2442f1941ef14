/*
 * Turns an entry's "type" into concrete classes through one table that pairs each item type with a
 * model and a description. The data source builds descriptions from it; the instance collections
 * then build models by the type that the description holds, so both come from the same row. The
 * instance collection also chooses where new units go.
 */
#include "Model/Game.Models/Items/ItemCollection.h"

#include "Model/BLFrameworkV3/Core/ModelKind.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/HeroItem.h"
#include "Model/Game.Models/Items/RecipeItem.h"

namespace Saltwake::Models {

namespace {

using Kind = ModelKind<ItemType, ItemBase, ItemCategories, ItemDescriptionBase>;

// Both factory functions look their classes up here, so a new ItemType needs a row before entries
// of that type can be built.
constexpr Kind Kinds[] = {
    Kind::Of<InventoryItem, InventoryItemDescription>(ItemType::Inventory),
    Kind::Of<EquipItem, EquipItemDescription>(ItemType::Equip),
    Kind::Of<UseItem, UseItemDescription>(ItemType::Use),
    Kind::Of<DropItem, DropItemDescription>(ItemType::Drop),
    Kind::Of<RecipeItem, RecipeItemDescription>(ItemType::Recipe),
    Kind::Of<HeroItem, HeroItemDescription>(ItemType::Hero),
};

} // namespace

Ref<ItemDescriptionBase> ItemFactory::CreateDescription(const RawNode& node, IContext& context) {
    const auto type = ParseEnum<ItemType>(node.GetString("type"));
    return Kind::Find(Kinds, type, "ItemFactory::CreateDescription").Describe(node, context);
}

Ref<ItemBase> ItemFactory::Create(const RawNode& initNode, ItemCategories& categories,
                                  ItemDescriptionBase& description, IContext& context) {
    return Kind::Find(Kinds, description.Type, "ItemFactory::Create")
        .Create(initNode, categories, description, context);
}

Ref<ItemDescriptionBase> ItemDataSource::Factory(const RawNode& partialNode) {
    return ItemFactory::CreateDescription(partialNode, GetContext());
}

Ref<ItemBase> ItemInstanceCollection::Factory(const RawNode& partialInitNode) {
    return ItemFactory::Create(partialInitNode, Categories(), Description(), GetContext());
}

InventoryItem& ItemInstanceCollection::InstanceForNewUnits(const char* lostStackError) {
    const bool stacked = CastTo<InventoryItemDescription>(Description()).Stacked;
    // Only a stacked description that already has its instance "1" reuses it. A first stack is
    // added like any other child, so the next line checks that it really got the id under which
    // later calls will look for it.
    ItemBase& item = stacked && HasKey(InventoryItem::StackKey) ? Item(InventoryItem::StackKey) : AddChild();
    if (stacked && item.Key() != InventoryItem::StackKey) throw InvalidOperationError(lostStackError);
    return CastTo<InventoryItem>(item);
}

} // namespace Saltwake::Models
