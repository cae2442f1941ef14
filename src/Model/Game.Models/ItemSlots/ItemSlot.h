#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/ItemSlots/ItemSlotDescription.h"

namespace Saltwake::Models {

class EquipItem;
class ICharacter;
class ItemSlot;
struct ItemDescriptionBase;

struct ItemSlotHandlerArgs {
    EquipItem* Prev = nullptr;
    EquipItem* New = nullptr;
    /// Part of an exchange, of which the server is told once, on `ExchangeItems`.
    bool SkipCommand = false;
};

struct ItemSlotExchangeHandlerArgs {
    ItemSlot* Other = nullptr;
};

struct ItemSlotCategories {
    EventCategoryOf<ItemSlotHandlerArgs> EquipItem;
    EventCategoryOf<ItemSlotHandlerArgs> UnEquipItem;
    EventCategory Upgraded;
    EventCategory Opened;
    EventCategoryOf<ItemSlotExchangeHandlerArgs> ExchangeItems;
};

/// A place on a character for one piece of equipment or one skill. The player changes what it holds only in a
/// safe place. An empty slot that has a default item makes one whenever it is loaded.
class ItemSlot final : public ReferentialModelBase<ItemSlotCategories, ItemSlotDescription> {
public:
    static constexpr int NoGrade = -1;

    ItemSlot(const RawNode& initNode, ItemSlotCategories& categories, ItemSlotDescription& description,
             ICharacter& owner, IContext& context);

    /// Null while the slot is empty.
    EquipItem* GetItem() const { return _item; }
    ICharacter& Owner() const { return *_owner; }
    bool IsItemTagCompatible(const EquipItem& item) const;

    /// Gives an empty slot its default item, if the requirement for that is met by now.
    void TryOpeningSlot();
    /// Puts on an item of the inventory that nobody wears. Does nothing while the slot is locked.
    void Equip(EquipItem& item);
    void UnEquip();
    /// Swaps the items of two slots, and leaves health as it is. Does nothing while either slot is locked.
    void Exchange(ItemSlot& other);

    int Grade() const { return _grade; }
    // A grade that the slot lacks is free, always allowed and comes with no item.
    ItemSlotGradeDescription& GetCurrentGrade() const;
    ItemSlotGradeDescription& GetNextGrade() const;
    bool HasNextGrade() const;
    /// Pays for the next grade, and replaces the item by that grade's.
    void Upgrade();

    /// Destroys the item too.
    void Destroy() override;
    Json Serialize() override;

private:
    void OnInitialize() override;

    void InitializeSlot();
    bool IsUnlocked() const;
    bool IsItemTypeCompatible(const EquipItem& item) const;
    bool IsInSafePlace() const;

    void PutOnWithItsHealth(EquipItem& item);
    void ActivateItem();
    /// Gives the item that came off, if any.
    EquipItem* TakeOff();
    void DestroyItem();
    /// Moves the owner's health as far as its maximum has moved, short of killing.
    void FollowMaxHealth(int formerMaxHealth);

    Link<EquipItem> _item;
    // A Link, because those who hold the slot of a destroyed enemy may still ask whose it was.
    Link<ICharacter> _owner;
    int _grade = Description().HasGrades() ? InitNode().GetInt("g") : NoGrade;
};

/// The slots of one character. Each search gives the first match in key order, or null.
class ItemSlotCollection final
    : public ReferentialCollectionBase<ItemSlot, ItemSlotCategories, ItemSlotDescription> {
public:
    ItemSlotCollection(const RawNode& initNode, ItemSlotCategories& categories, ICharacter& owner,
                       IContext& context, ItemSlotDataSource& dataSource);

    ItemSlot* FindSlotByType(ItemSlotType type);
    ItemSlot* FindFreeSlot(ItemSlotType type);
    ItemSlot* FindSlotWithItemDescription(const ItemDescriptionBase& description);

private:
    Ref<ItemSlot> Factory(const RawNode& modelInitNode, ItemSlotDescription& description) override;

    Weak<ICharacter> _owner;
};

} // namespace Saltwake::Models
