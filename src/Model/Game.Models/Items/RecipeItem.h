#pragma once

#include "Model/Game.Models/Items/ItemBase.h"

namespace Saltwake::Models {

struct RecipeItemDescription final : ItemDescriptionBase {
    using ItemDescriptionBase::ItemDescriptionBase;
};

/// A blueprint. It takes no room in the inventory: all that counts is whether one exists.
class RecipeItem final : public ReferentialModelBase<ItemCategories, RecipeItemDescription, ItemBase> {
public:
    using ReferentialModelBase::ReferentialModelBase;
};

} // namespace Saltwake::Models
