/*
 * Lets a character wear one item per slot and keeps the item's owner, its permanent effects and
 * the character's health in line with that. Items go on through `ActivateItem` and come off
 * through `TakeOff`, except on loading, where only the owner is set again. Wearing does not take
 * an item out of the inventory, so `Equip`, `UnEquip` and `Exchange` leave its records alone.
 * `InitializeSlot` supplies the default item of the slot or its grade, both at first and after an
 * upgrade.
 */
#include "Model/Game.Models/ItemSlots/ItemSlot.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"

namespace Saltwake::Models {

namespace {

void Require(bool condition, const char* error) {
    if (!condition) throw InvalidOperationError(error);
}

// A slot of these three types can change its item through `Equip` or `Exchange`, but `UnEquip`
// refuses to leave it bare.
bool MayStandEmpty(ItemSlotType type) {
    return type != ItemSlotType::Weapon && type != ItemSlotType::Passive && type != ItemSlotType::View;
}

} // namespace

ItemSlot::ItemSlot(const RawNode& initNode, ItemSlotCategories& categories, ItemSlotDescription& description,
                   ICharacter& owner, IContext& context)
    : ReferentialModelBase(initNode, categories, description, context), _owner(&owner) {}

void ItemSlot::OnInitialize() {
    // Without a saved item the slot tries for its default one, keeping any saved grade.
    if (!InitNode().HasKey("p")) return InitializeSlot();

    // The item's permanent effects were saved as they rest on the owner, so they are not added again.
    auto& instances = PathUtil::GetModel<ItemInstanceCollection>(GetContext(), InitNode().GetString("p"));
    // "p" leads to the collection of instances and "k" is the key within it, as `Serialize` writes
    // them.
    _item = &CastTo<EquipItem>(instances[InitNode().GetString("k")]);
    _item->SetOwner(_owner);
}

Json ItemSlot::Serialize() {
    if (_item)
        return SerializeUtil::SetArgs({{"p", _item->GetPath(true)}, {"k", _item->Key()}, {"g", _grade}});
    // A grade that was paid for outlasts the item.
    return _grade > 0 ? SerializeUtil::SetArgs({{"g", _grade}}) : Json();
}

void ItemSlot::Destroy() {
    DestroyItem();
    ReferentialModelBase::Destroy();
}

// A graded slot takes both the default item and the condition from its grade, an ungraded one from
// its own description. If there is no default or the condition fails, the slot stays empty. Call
// it only on an empty slot: it makes a new instance and overwrites `_item` without taking the
// former one off.
void ItemSlot::InitializeSlot() {
    const bool graded = _grade != NoGrade;
    const std::string& path = graded ? GetCurrentGrade().Default : Description().Default;
    if (path.empty() || !(graded ? GetCurrentGrade().Requirement->Check() : IsUnlocked())) return;

    PutOnWithItsHealth(
        CastTo<EquipItem>(PathUtil::GetModel<ItemInstanceCollection>(GetContext(), path).AddChild()));
}

void ItemSlot::TryOpeningSlot() {
    if (_item) return;
    InitializeSlot();
    // An unlocked slot without a default item stays empty, and then no event is raised.
    if (_item) Call(Categories().Opened);
}

bool ItemSlot::IsUnlocked() const {
    return Description().Requirement->Check();
}

bool ItemSlot::IsItemTypeCompatible(const EquipItem& item) const {
    return item.Description().SlotType == Description().ItemSlotType;
}

bool ItemSlot::IsItemTagCompatible(const EquipItem& item) const {
    return Description().ItemTags.empty() || Contains(Description().ItemTags, item.Description().Tag);
}

bool ItemSlot::IsInSafePlace() const {
    return GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).IsSafePlace();
}

void ItemSlot::Equip(EquipItem& item) {
    // A locked slot ignores the call, whereas the broken conditions below throw.
    if (!IsUnlocked()) return;
    // This also refuses the item that the slot itself already wears.
    Require(!item.Owner(), "ItemSlot::Equip/Wearing on another character");
    Require(!_owner->IsDead(), "ItemSlot::Equip/Character is dead");
    Require(IsItemTypeCompatible(item), "ItemSlot::Equip/Item is not compatible");
    Require(IsItemTagCompatible(item), "ItemSlot::Equip/Item's tag is not compatible");
    Require(IsInSafePlace(), "ItemSlot::Equip/Is not safe place");
    Require(Inventory::Of(GetContext()).IsItemInInventory(item), "ItemSlot::Equip/Item is not in inventory");

    // The former item's share of the maximum leaves without lowering health; the server reckons the same.
    EquipItem* former = TakeOff();
    PutOnWithItsHealth(item);
    Call(Categories().EquipItem, {.Prev = former, .New = &item});
}

void ItemSlot::UnEquip() {
    Require(!_owner->IsDead(), "ItemSlot::UnEquip/Character is dead");
    Require(_item != nullptr, "ItemSlot::UnEquip/Item == null");
    Require(IsInSafePlace(), "ItemSlot::UnEquip/Is not safe place");
    Require(MayStandEmpty(Description().ItemSlotType),
            "ItemSlot::UnEquip/ItemSlotType.Passive || ItemSlotType.View || ItemSlotType.Weapon");

    // The maximum must be read while the item still counts towards it. The event goes out after
    // the item is off but before health follows.
    const int maxHealth = _owner->MaxHealth();
    Call(Categories().UnEquipItem, {.Prev = TakeOff()});
    FollowMaxHealth(maxHealth);
}

void ItemSlot::Exchange(ItemSlot& other) {
    Require(_owner->CheckAvailable() && other._owner->CheckAvailable(),
            "!Owner.CheckAvailable() || !other.Owner.CheckAvailable()");
    if (!IsUnlocked() || !other.IsUnlocked()) return;
    Require(_item && other._item, "ItemSlot::Exchange/Item is null");
    Require(!_owner->IsDead() && !other._owner->IsDead(), "ItemSlot::Exchange/Character is dead");
    Require(IsItemTypeCompatible(*other._item) && other.IsItemTypeCompatible(*_item),
            "ItemSlot::Exchange/Item is not compatible");
    Require(IsItemTagCompatible(*other._item) && other.IsItemTagCompatible(*_item),
            "ItemSlot::Exchange/Item's tag is not compatible");
    Require(IsInSafePlace(), "ItemSlot::Exchange/Is not safe place");
    // With one slot on both sides, the item would go back on and be activated twice, adding its
    // permanent effects twice.
    if (&other == this) return;

    EquipItem* given = TakeOff();
    EquipItem* received = other.TakeOff();
    // Both slots are filled before anybody hears of either.
    _item = received;
    other._item = given;

    ActivateItem();
    // `SkipCommand` marks this event and its twin below as halves of one exchange, which
    // `ExchangeItems` then reports as a whole.
    Call(Categories().EquipItem, {.Prev = given, .New = received, .SkipCommand = true});
    other.ActivateItem();
    other.Call(other.Categories().EquipItem, {.Prev = received, .New = given, .SkipCommand = true});
    Call(Categories().ExchangeItems, {.Other = &other});
}

ItemSlotGradeDescription& ItemSlot::GetCurrentGrade() const {
    // Grades are keyed by their number as text, so grade 2 is found under "2" and the next one
    // under "3".
    return Description().Grades[std::to_string(_grade)];
}

ItemSlotGradeDescription& ItemSlot::GetNextGrade() const {
    return Description().Grades[std::to_string(_grade + 1)];
}

bool ItemSlot::HasNextGrade() const {
    // Looks for the key in the raw data, without asking the collection for a grade that may not
    // exist. `GetNextGrade` relies on this having been checked.
    return Description().Grades.GetNode().HasKey(std::to_string(_grade + 1));
}

void ItemSlot::Upgrade() {
    Require(_owner->CheckAvailable(), "ItemSlot::Upgrade/Owner is not available");
    Require(HasNextGrade(), "ItemSlot::Upgrade/Has no next grade");
    const ItemSlotGradeDescription& next = GetNextGrade();
    Require(next.Price->Check(), "ItemSlot::Upgrade/Price.Check()");
    Require(next.Requirement->Check(), "ItemSlot::Upgrade/Requirement.Check()");

    // Nothing is paid until all conditions hold. The grade must rise before `InitializeSlot`,
    // which picks the default item by the current grade.
    next.Price->Pay();
    ++_grade;
    // The inventory has to let go while the item still exists, or its list would keep a link to a
    // destroyed one.
    if (_item) Inventory::Of(GetContext()).Forget(*_item);
    DestroyItem();
    InitializeSlot();
    Call(Categories().Upgraded);
}

// The maximum is read before the item takes effect, so health grows by what the item adds: if it
// lifts the maximum from 100 to 130, health of 80 is raised by 30 to 110.
void ItemSlot::PutOnWithItsHealth(EquipItem& item) {
    const int maxHealth = _owner->MaxHealth();
    _item = &item;
    ActivateItem();
    FollowMaxHealth(maxHealth);
}

void ItemSlot::ActivateItem() {
    // The owner comes first because the permanent effects rest on it. `TakeOff` goes the other way
    // round and clears the owner last.
    _item->SetOwner(_owner);
    _item->AddPermanentEffects(EffectGroupType::Auto, false);
    _item->AddPermanentAffixes();
}

// Gives null for an empty slot, so that `Equip` need not tell the cases apart. Adjusting health is
// left to the caller, who must have read the maximum beforehand.
EquipItem* ItemSlot::TakeOff() {
    EquipItem* item = _item;
    if (!item) return nullptr;

    item->RemovePermanentEffects(false);
    item->SetOwner(nullptr);
    _item = nullptr;
    return item;
}

void ItemSlot::DestroyItem() {
    if (_item) _item->Destroy();
    _item = nullptr;
}

// Moves health by the change of the maximum, with 1 as the lower bound so that losing an item does
// not kill: when the maximum falls from 120 to 100, health of 15 ends at 1.
void ItemSlot::FollowMaxHealth(int formerMaxHealth) {
    _owner->ChangeHealth(_owner->MaxHealth() - formerMaxHealth, 1);
}

ItemSlotCollection::ItemSlotCollection(const RawNode& initNode, ItemSlotCategories& categories,
                                       ICharacter& owner, IContext& context, ItemSlotDataSource& dataSource)
    : ReferentialCollectionBase(initNode, categories, context, dataSource), _owner(&owner) {}

Ref<ItemSlot> ItemSlotCollection::Factory(const RawNode& modelInitNode, ItemSlotDescription& description) {
    return New<ItemSlot>(modelInitNode, Categories(), description, *_owner, GetContext());
}

ItemSlot* ItemSlotCollection::FindSlotByType(ItemSlotType type) {
    for (ItemSlot& slot : GetSortedCollection()) {
        if (slot.Description().ItemSlotType == type) return &slot;
    }
    return nullptr;
}

// Null means either that no slot has this type or that all of them are filled. A locked slot
// without an item counts as free, so `Equip` may still ignore the call.
ItemSlot* ItemSlotCollection::FindFreeSlot(ItemSlotType type) {
    for (ItemSlot& slot : GetSortedCollection()) {
        if (slot.Description().ItemSlotType == type && !slot.GetItem()) return &slot;
    }
    return nullptr;
}

// Finds any instance of the description, not a particular item, and gives the first slot in sorted
// order.
ItemSlot* ItemSlotCollection::FindSlotWithItemDescription(const ItemDescriptionBase& description) {
    for (ItemSlot& slot : GetSortedCollection()) {
        if (slot.GetItem() && &slot.GetItem()->Description() == &description) return &slot;
    }
    return nullptr;
}

} // namespace Saltwake::Models
