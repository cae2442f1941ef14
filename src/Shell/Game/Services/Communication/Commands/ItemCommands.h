#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class EquipItem;
class ICharacter;
class InventoryItem;
class ItemSlot;
class UseItem;
struct DropItemHandlerArgs;
struct InventoryHandlerArgs;
struct ItemSlotExchangeHandlerArgs;
struct ItemSlotHandlerArgs;
} // namespace Saltwake::Models

/// What the player does with equipment, drops and the inventory.

namespace Saltwake::Game {

/// An item went into a hero's slot, in place of whatever was there.
class EquipItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "equipItem";

    EquipItemCommand(const std::string& heroPath, const std::string& itemPath, const std::string& itemKey)
        : CommandBase(Id, {{"heroPath", heroPath}, {"itemPath", itemPath}, {"itemKey", itemKey}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const ItemSlotHandlerArgs& args);
};

/// A hero's slot was emptied.
class UnequipItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "unequipItem";

    UnequipItemCommand(const std::string& heroPath, const std::string& slotKey)
        : CommandBase(Id, {{"heroPath", heroPath}, {"slotKey", slotKey}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// Two slots swapped their items.
class ExchangeItemsCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "exchangeItems";

    ExchangeItemsCommand(const std::string& heroPath, const std::string& slotKey,
                         const std::string& otherHeroPath, const std::string& otherSlotKey)
        : CommandBase(Id, {{"heroPath", heroPath},
                           {"slotKey", slotKey},
                           {"otherHeroPath", otherHeroPath},
                           {"otherSlotKey", otherSlotKey}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const ItemSlotExchangeHandlerArgs& args);
};

/// A drop was picked up for the first time.
class PickUpItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "pickUpItem";

    PickUpItemCommand(const std::string& itemPath, const std::string& itemKey)
        : CommandBase(Id, {{"itemPath", itemPath}, {"itemKey", itemKey}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const DropItemHandlerArgs& args);
};

/// The player threw items away.
class InventoryRemoveItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "removeItem";

    InventoryRemoveItemCommand(const std::string& itemPath, const std::string& key, int amount)
        : CommandBase(Id, {{"itemPath", itemPath}, {"amount", amount}, {"key", key}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const InventoryHandlerArgs& args);
};

/// Breaks items down for their reward.
class InventoryDesintegrateItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "desintegrateItem";

    InventoryDesintegrateItemCommand(const std::string& itemPath, const std::string& key, int amount)
        : CommandBase(Id, {{"itemPath", itemPath}, {"amount", amount}, {"key", key}}) {}

    static void Create(InventoryItem& item, int amount);
};

/// Pays for one attempt to enchant.
class EnchantEquipItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "enchantItem";

    EnchantEquipItemCommand(const std::string& itemPath, const std::string& itemKey)
        : CommandBase(Id, {{"path", itemPath}, {"key", itemKey}}) {}

    static void Create(EquipItem& equipItem);
};

/// Raises a piece of equipment by a grade.
class UpgradeEquipItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "upgradeItem";

    UpgradeEquipItemCommand(const std::string& itemPath, const std::string& itemKey)
        : CommandBase(Id, {{"path", itemPath}, {"key", itemKey}}) {}

    static void Create(EquipItem& equipItem);
};

/// Uses a consumable. Nothing happens for a dead target, or during the cooldown outside a safe place.
class UseConsumableItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "useConsumableItem";

    UseConsumableItemCommand(const std::string& itemPath, const std::string& itemKey,
                             const std::string& heroPath)
        : CommandBase(Id, {{"itemPath", itemPath}, {"itemKey", itemKey}, {"target", heroPath}}) {}

    static void Create(UseItem& useItem, ICharacter& target);
};

/// Raises a hero's skill slot by a grade.
class ItemSlotUpgradeCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "upgradeSlot";

    explicit ItemSlotUpgradeCommand(const std::string& slotPath) : CommandBase(Id, {{"path", slotPath}}) {}

    static void Create(ItemSlot& slot);
};

} // namespace Saltwake::Game
