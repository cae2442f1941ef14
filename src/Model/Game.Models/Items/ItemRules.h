#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class Inventory;
class ItemInstanceCollection;
struct InventoryItemDescription;

/// At least an "amount" of the item at "path" is held.
class InventoryItemRequirement final : public Requirement {
public:
    static constexpr std::string_view StaticType = "item";

    InventoryItemRequirement(const RawNode& node, IContext& context);

    bool Check() override;

private:
    Link<Inventory> _inventory;
    int _amount = Node().GetInt("amount");
    InventoryItemDescription& _item;
};

/// The blueprint with the item "key" is known.
class RecipeItemRequirement final : public Requirement {
public:
    static constexpr std::string_view StaticType = "recipeItem";
    using Requirement::Requirement;

    ItemInstanceCollection& Items() const;

    bool Check() override;
};

/// An "amount" of the item at "path"; -1 asks for at least one, and takes the whole stack.
class InventoryItemPrice final : public Price {
public:
    static constexpr std::string_view StaticType = "item";
    using Price::Check;

    InventoryItemPrice(const RawNode& node, IContext& context);

    InventoryItemDescription& ItemDescription() const { return _itemDescription; }

    bool Check() override;

private:
    void OnPay() override;

    InventoryItemDescription& _itemDescription;
};

} // namespace Saltwake::Models
