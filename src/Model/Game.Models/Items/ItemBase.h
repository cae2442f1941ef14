#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialModelBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/Game.Models/Items/ItemCategories.h"

namespace Saltwake::Models {

struct ItemDescriptionBase : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const ItemType Type = ParseEnum<ItemType>(Node().GetString("type"));
    /// Decides which slots take the item, and what enchanting it costs.
    const std::string Tag = Node().GetString("tag");
    const int Rarity = Node().GetInt("rarity");
};

/// One instance of anything that the player can own or find. Its key is its id in its instance collection.
class ItemBase : public ReferentialModelBase<ItemCategories, ItemDescriptionBase> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// An empty object rather than nothing, so that the instance is there again after a load.
    Json Serialize() override { return SerializeUtil::Dict(); }
};

} // namespace Saltwake::Models
