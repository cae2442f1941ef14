#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/InstanceReferentialCollection.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Items/ItemBase.h"

namespace Saltwake::Models {

class InventoryItem;

/// Builds the classes that an entry's "type" names.
namespace ItemFactory {

Ref<ItemDescriptionBase> CreateDescription(const RawNode& node, IContext& context);
Ref<ItemBase> Create(const RawNode& initNode, ItemCategories& categories, ItemDescriptionBase& description,
                     IContext& context);

} // namespace ItemFactory

struct ItemDataSource final : DataSourceBase<ItemDescriptionBase> {
    using DataSourceBase::DataSourceBase;

private:
    Ref<ItemDescriptionBase> Factory(const RawNode& partialNode) override;
};

/// All instances of one description, whether the inventory holds them or not.
class ItemInstanceCollection final
    : public InstanceReferentialCollection<ItemBase, ItemCategories, ItemDescriptionBase> {
public:
    using InstanceReferentialCollection::InstanceReferentialCollection;
    /// A new instance of the given state, outside the inventory: for the developer's simulations.
    using InstanceReferentialCollection::AddInstance;

    /// The instance that new units belong in: the one stack if there is such, and otherwise a new one. Fails
    /// with `lostStackError` when that would be a stack under another id than a stack's.
    InventoryItem& InstanceForNewUnits(const char* lostStackError);

private:
    Ref<ItemBase> Factory(const RawNode& partialInitNode) override;
};

/// The root children "items" (what the player can own) and "drop" (what lies in levels).
class ItemCollection final
    : public ReferentialCollectionOf<ItemInstanceCollection, ItemCategories, ItemDescriptionBase> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
