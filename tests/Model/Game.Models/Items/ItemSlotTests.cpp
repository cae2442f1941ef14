/*
 * Checks what item slots do to their hero, to the hold and to the save when items are equipped,
 * exchanged, taken off or replaced by an upgrade. A worn item stays in the hold, and the slot
 * saves its path and key along with the slot's own grade. The band, whose stout effect adds 20 to
 * maximum health, makes it visible whether an item's effects are running.
 */
#include "tests/Model/Game.Models/Items/ItemTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

using ItemSlots = ItemTest;

TEST_F(ItemSlots, MoveHealthWithWhatIsWorn) {
    Begin();
    const int bare = GetHero("captain").MaxHealth();
    GetHero("captain").SetHealth(10);

    Slot("captain", "ring").Equip(Give<EquipItem>("band"));
    ExpectSameAfterReload();
    EXPECT_EQ(GetHero("captain").MaxHealth(), bare + 20);
    EXPECT_EQ(GetHero("captain").Health(), 30);

    ItemSlot& ring = Slot("captain", "ring");
    EquipItem& former = *ring.GetItem();
    ring.Equip(Give<EquipItem>("band"));
    // Replacing one band with another adds 20 health again, from 30 to 50, although just one stout
    // effect is left running.
    EXPECT_EQ(GetHero("captain").Health(), 50);
    EXPECT_EQ(former.Owner(), nullptr);
    EXPECT_TRUE(Hold().IsItemInInventory(former));
    EXPECT_EQ(Running("stout"), 1);
    EXPECT_EQ(ring.Serialize().ToText(), R"({"p":"items.band","k":"2","g":-1})");

    GetHero("captain").SetHealth(5);
    ring.UnEquip();
    EXPECT_TRUE(ring.Serialize().IsNull());
    ExpectSameAfterReload();
    // Losing 20 from a health of 5 stops at 1, so taking an item off does not kill the hero.
    EXPECT_EQ(GetHero("captain").Health(), 1);
    EXPECT_EQ(GetHero("captain").MaxHealth(), bare);
}

TEST_F(ItemSlots, ExchangeItemsWithOneCommandAndNoChangeOfHealth) {
    Begin(R"({"items": {"plain": {"::": "band", "effects": {"Auto": []}}}})");
    ItemSlot& first = Slot("captain", "ring");
    ItemSlot& second = Slot("archer", "ring");
    first.Equip(Give<EquipItem>("band"));
    second.Equip(Give<EquipItem>("plain"));
    GetHero("captain").SetHealth(10);
    const int archerHealth = GetHero("archer").Health();

    auto& heroes = Child<HeroCollection>(BlEntityId::Heroes);
    // Listening on the collection of heroes catches the equip events of both slots. Each has
    // SkipCommand set, which leaves the exchange event to stand for the whole swap.
    heroes.Attach(first.Categories().EquipItem, [&](const ItemSlotHandlerArgs& args) {
        EXPECT_TRUE(args.SkipCommand);
        Events.push_back(args.Prev->Description().Key() + ">" + args.New->Description().Key());
    });
    Watch(first, first.Categories().ExchangeItems, "exchange");
    // Exchanging a slot with itself does nothing, and the events below contain no trace of it.
    first.Exchange(first);
    first.Exchange(second);

    EXPECT_THAT(Events, ElementsAre("band>plain", "plain>band", "exchange"));
    EXPECT_EQ(Running("stout"), 1);
    ExpectSameAfterReload();
    EXPECT_EQ(GetHero("captain").Health(), 10);
    EXPECT_EQ(GetHero("archer").Health(), archerHealth);
    // The archer began at full health, so the earlier health doubles as the earlier maximum. That
    // maximum rises by 20 while the health stays.
    EXPECT_EQ(GetHero("archer").MaxHealth(), archerHealth + 20);
}

TEST_F(ItemSlots, RefuseBeforeChangingAnything) {
    Begin(
        R"({"heroes": {"captain": {"slots": {"locked": {"slotType": "Ring", "requirement": {"type": "false"}}}}}})");
    ItemSlot& ring = Slot("captain", "ring");
    ItemSlot& weapon = Slot("captain", "weapon");
    auto& worn = Give<EquipItem>("band");
    auto& spare = Give<EquipItem>("band");
    auto& bow = Give<EquipItem>("bow1");
    auto& stray = CastTo<EquipItem>(Items()["band"].AddChild());

    // A slot whose requirement is not met ignores the item without failing, so the missing owner
    // is the sign that nothing was worn.
    Slot("captain", "locked").Equip(spare);
    EXPECT_EQ(spare.Owner(), nullptr);
    EXPECT_REFUSED(ring.UnEquip(), "ItemSlot::UnEquip/Item == null");
    ring.Equip(worn);
    EXPECT_REFUSED(Slot("archer", "ring").Equip(worn), "Wearing on another character");
    EXPECT_REFUSED(ring.Equip(bow), "ItemSlot::Equip/Item is not compatible");
    EXPECT_REFUSED(weapon.Equip(bow), "ItemSlot::Equip/Item's tag is not compatible");
    EXPECT_REFUSED(ring.Equip(stray), "ItemSlot::Equip/Item is not in inventory");
    EXPECT_REFUSED(weapon.UnEquip(), "ItemSlotType.Passive || ItemSlotType.View || ItemSlotType.Weapon");
    EXPECT_REFUSED(ring.Exchange(Slot("archer", "ring")), "ItemSlot::Exchange/Item is null");
    EXPECT_REFUSED(weapon.Exchange(Slot("archer", "weapon")),
                   "ItemSlot::Exchange/Item's tag is not compatible");
    EXPECT_REFUSED(ring.Upgrade(), "ItemSlot::Upgrade/Has no next grade");

    LeaveSafety();
    EXPECT_REFUSED(ring.Equip(spare), "ItemSlot::Equip/Is not safe place");
    EXPECT_REFUSED(ring.UnEquip(), "ItemSlot::UnEquip/Is not safe place");
    // The hero is still away from safety here, so this message shows that death is checked before
    // the place.
    GetHero("captain").SetHealth(0);
    EXPECT_REFUSED(ring.Equip(spare), "ItemSlot::Equip/Character is dead");
}

TEST_F(ItemSlots, KeepAPaidGradeAndForgetTheItemThatItReplaced) {
    Begin(R"({"heroes": {"archer": {"slots": {"charm": {"slotType": "Ring", "grades": {
      "0": {"default": "items.band"},
      "1": {"price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 60}},
      "2": {"price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 60}, "default": "items.band"}}}}}}})");
    EXPECT_EQ(Held("band"), 1);

    Slot("archer", "charm").Upgrade();
    // Grade 1 names no default item, so the upgrade removes the band of grade 0 from the hold and
    // ends its effect. It costs 60 of the 100 gold, and the 40 left can't pay for the next grade.
    EXPECT_EQ(Held("band") + Running("stout"), 0);
    ExpectSameAfterReload();
    ItemSlot& charm = Slot("archer", "charm");
    EXPECT_EQ(charm.Grade(), 1);
    EXPECT_EQ(charm.GetItem(), nullptr);

    EXPECT_REFUSED(charm.Upgrade(), "ItemSlot::Upgrade/Price.Check()");
    Gold().Set(60);
    charm.Upgrade();
    // The band of grade 2 is a new instance, with key 2, and not the one that was removed.
    EXPECT_EQ(charm.Serialize().ToText(), R"({"p":"items.band","k":"2","g":2})");
    EXPECT_EQ(Gold().GetAmount(), 0);
}

TEST_F(ItemSlots, OpenOnceTheirRequirementIsMet) {
    Begin(R"({"heroes": {"archer": {"slots": {"charm": {"slotType": "Ring", "default": "items.band",
      "requirement": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 101}}}}}})");
    ItemSlot& charm = Slot("archer", "charm");
    Watch(charm, charm.Categories().Opened, "opened");

    charm.TryOpeningSlot();
    // A slot that is still closed holds no item and is found as a free one. Its default band
    // arrives when it opens at 101 gold, and a second attempt raises no further event.
    EXPECT_EQ(GetHero("archer").ItemSlots().FindFreeSlot(ItemSlotType::Ring), &charm);
    Gold().Change(1);
    charm.TryOpeningSlot();
    charm.TryOpeningSlot();
    EXPECT_THAT(Events, ElementsAre("opened"));
    EXPECT_EQ(GetHero("archer").ItemSlots().FindSlotWithItemDescription(Kind("band")), &charm);
}

TEST_F(ItemSlots, TakeAnEnemysWeaponAwayWithIt) {
    Begin();
    Enemy& enemy = Spawn("deckhand");
    // An enemy's weapon is an instance among the same items as the player's, so it would pile up
    // in the save if it outlived its enemy.
    EXPECT_EQ(Items()["deckhandWeapon"].Count(), 1);
    enemy.Destroy();
    EXPECT_EQ(Items()["deckhandWeapon"].Count(), 0);
}

} // namespace
} // namespace Saltwake::Models
