#pragma once

#include "Model/Game.Models/Associations/ItemFilter.h"

namespace Saltwake::Models {

class Inventory;
class ItemInstanceCollection;
struct EquipItemHandlerArgs;
struct InventoryHandlerArgs;

struct EnchantItemAssociationDescription final : ItemFilterDescription {
    using ItemFilterDescription::ItemFilterDescription;

    /// Empty for any.
    const std::string ItemPath = Node().GetString("path");
    /// The enchantment that one item, of exactly the given rarity, must have.
    const int UpToLevel = Node().GetInt("level");
    /// How often items of the given rarity or better must be raised.
    const int LevelAmount = Node().GetInt("amount");
};

/// Enchant equipment so many times, or else own a piece enchanted to some level. Its amount is the count of
/// raises, or the best level at hand.
class EnchantItemAssociation final : public CountingAssociation<EnchantItemAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "enchant";

    EnchantItemAssociation(const RawNode& initNode, EnchantItemAssociationDescription& description,
                           AssociationCategories& categories, IContext& context);

    /// Among the matching equipment; 0 without any.
    int GetMaxInventoryEnchant() const;

    void Connect() override;

private:
    void OnEnchantmentChange(const CoreParams& params, const EquipItemHandlerArgs& args);
    void OnItemPut(const InventoryHandlerArgs& args);
    void OnItemRemove(const InventoryHandlerArgs& args);
    bool IsOfWantedKind(const ItemDescriptionBase& item) const;
    void AdvanceToLevel(int level);

    Link<ItemInstanceCollection> _equipItemInstanceCollection;
    Link<Inventory> _inventory;
};

} // namespace Saltwake::Models
