/*
 * Checks how the hold stores, releases and disintegrates items, and how rewards, prices and
 * requirements act on it. Stackable items share one instance with an amount, while others get an
 * instance per unit, and much of what is expected here follows from that difference. Tests compare
 * amounts with Held, instances through Items, and the saved text where keys matter.
 */
#include "tests/Model/Game.Models/Items/ItemTest.h"

#include "Model/Game.Models/Items/ItemRewards.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

using Inventories = ItemTest;

TEST_F(Inventories, KeepAStackInOneInstanceAndReuseItOnceEmptied) {
    Begin();
    const int load = Hold().CountItems();
    std::vector<int> put;
    Hold().Attach(Hold().Categories().PutItem,
                  [&](const InventoryHandlerArgs& args) { put.push_back(args.Amount); });

    InventoryItem& planks = Give("plank", 3);
    EXPECT_EQ(&Give("plank", 3), &planks);
    // An item that does not stack enters one at a time: asking for 3 idols puts 1, as the amounts
    // 3, 3, 1, 1 below show. The load grows by 6 planks and 2 idols.
    EXPECT_EQ(Give("idol", 3).Key(), "1");
    EXPECT_EQ(Give("idol").Key(), "2");
    EXPECT_THAT(put, ElementsAre(3, 3, 1, 1));
    EXPECT_EQ(Hold().CountItems(), load + 8);
    ExpectSameAfterReload();
    EXPECT_EQ(Held("plank"), 6);
    EXPECT_EQ(Held("idol"), 2);

    Hold().RemoveItems(Kind("plank"), 6);
    // Asking to remove 5 idols takes away one instance, the first, so key 2 stays. The plank
    // instance stays too, at amount 0, but a search by description no longer finds it.
    Hold().RemoveItems(Kind("idol"), 5);
    EXPECT_EQ(Hold().FindItemByDescription(Kind("plank")), nullptr);
    EXPECT_EQ(Items()["plank"].Serialize().ToText(), R"({"c":{"1":{"amount":0}},"lid":1})");
    EXPECT_EQ(Items()["idol"].Serialize().ToText(), R"({"c":{"2":{}},"lid":2})");
    ExpectSameAfterReload();
    EXPECT_EQ(Give("plank", 2).GetAmount(), 2);
    // The saved "lid" keeps the last key given out, so a new idol gets 3 even though key 1 is free
    // again.
    EXPECT_EQ(Give("idol").Key(), "3");
}

TEST_F(Inventories, TakeItemsOutWithoutEndingThem) {
    Begin();
    // Both results are turned into JSON at once because the reload below voids the models. Path,
    // key and amount are enough for AmountedItem to be built again and put back.
    const Json planks = Hold().TakeItems(Give("plank", 4), 4).Serialize();
    const Json idol = Hold().TakeItems(Give("idol"), 1).Serialize();
    EXPECT_EQ(planks.ToText(), R"({"path":"items.plank","key":"1","amount":4})");
    EXPECT_EQ(Held("plank") + Held("idol"), 0);
    ExpectSameAfterReload();

    for (const Json& saved : {planks, idol}) {
        const AmountedItem taken(RawNode(saved), Context());
        Hold().PutItems(*taken.Item, taken.Amount);
    }
    EXPECT_EQ(Held("plank"), 4);
    EXPECT_EQ(Held("idol"), 1);
}

TEST_F(Inventories, RefuseBeforeChangingAnything) {
    Begin();
    InventoryItem& planks = Give("plank", 2);
    auto& worn = Give<EquipItem>("band");
    Slot("captain", "ring").Equip(worn);
    Give("band");
    // Kept in a Ref because the band is passed in once more after its removal.
    const Ref<InventoryItem> gone = &Give("band");
    Hold().RemoveItems(*gone, 1);

    EXPECT_REFUSED(Give("nail", 0), "Inventory::UpdateItemAmount/amount == 0");
    EXPECT_REFUSED(Give("idol", -1), "Inventory::PutItems/amount < 0");
    EXPECT_REFUSED(Hold().TakeItems(planks, 3), "Inventory::TakeItem/Not enough items");
    EXPECT_REFUSED(Hold().RemoveItems(planks, 3), "item.Amount - amount < 0");
    EXPECT_REFUSED(Hold().RemoveItems(planks, -1), "amount < 0");
    EXPECT_REFUSED(Hold().RemoveItems(worn, 1), "Item can't be removed");
    EXPECT_REFUSED(Hold().DesintegrateItems(worn, 1), "Item can't be removed");
    EXPECT_REFUSED(Hold().DesintegrateItems(planks, 0), "Inventory::UpdateItemAmount/amount == 0");
    EXPECT_REFUSED(Hold().DesintegrateItems(planks, 3), "item.Amount - amount < 0");
    EXPECT_REFUSED(Hold().DesintegrateItems(*gone, 1), "Item is not in inventory");

    // AddChild goes around the hold and gives the plank a second instance, with key 2. A stack may
    // have just one, so putting it in is refused.
    auto& stray = CastTo<InventoryItem>(Items()["plank"].AddChild());
    EXPECT_REFUSED(Hold().PutItems(stray, 1),
                   "PutItems More then 1 item in InstanceCollection for Item: plank with key: 2");
}

TEST_F(Inventories, DisintegrateForTheRewardOfEachUnit) {
    Begin();
    InventoryItem& planks = Give("plank", 5);
    Watch(Gold(), Gold().Categories().Changed, "gold");
    Watch(Hold(), Hold().Categories().ItemRemoved, "removed");
    Watch(Hold(), Hold().Categories().ItemRemovedSendCommand, "command");
    Watch(Hold(), Hold().Categories().ItemDisintegrated, "disintegrated");

    // Three planks pay 3 x 7 gold in a single change, raised before the removal. The plain removal
    // that follows pays nothing, and its last argument adds the command event. With 7 more for the
    // band, 100 gold becomes 128.
    Hold().DesintegrateItems(planks, 3);
    Hold().RemoveItems(planks, 1, true);
    EXPECT_THAT(Events, ElementsAre("gold", "removed", "disintegrated", "removed", "command"));
    Hold().DesintegrateItems(Give("band"), 1);
    ExpectSameAfterReload();
    EXPECT_EQ(Gold().GetAmount(), 128);
    EXPECT_EQ(Held("plank"), 1);
    EXPECT_EQ(Items()["band"].Count(), 0);
}

TEST_F(Inventories, OpenAHeroWithItsFirstSoulStone) {
    Begin();
    Give("soulStoneMage");
    EXPECT_EQ(GetHero("mage").ReadyStatus(), Hero::StatusReady);
    EXPECT_TRUE(Hold().IsItemInInventory(*Slot("mage", "weapon").GetItem()));
    EXPECT_FALSE(Hold().IsItemInInventory(*Slot("mage", "skill1").GetItem()));
    // Loading a hero who is already open must not hand out the starting items again, so the load
    // has to stay equal.
    const int load = Hold().CountItems();
    SaveAndReload();
    EXPECT_EQ(Hold().CountItems(), load);
}

TEST_F(Inventories, ServeRewardsPricesAndRequirements) {
    Begin();
    const auto award = [&](std::string_view json) { return Rule<RewardFactory>(json)->Award(); };
    const auto three = Rule<PriceFactory>(R"({"type": "item", "path": "items.plank", "amount": 3})");
    const auto all = Rule<PriceFactory>(R"({"type": "item", "path": "items.plank", "amount": -1})");
    const auto five = Rule<RequirementFactory>(R"({"type": "item", "path": "items.plank", "amount": 5})");
    constexpr std::string_view removeAll = R"({"type": "removeItem", "path": "items.plank", "amount": -1})";

    EXPECT_NO_THROW(award(removeAll));
    // An amount of -1 stands for all that is held. With none held, the reward does nothing, but
    // the price can't be paid.
    EXPECT_FALSE(all->Check());
    award(R"({"type": "item", "path": "items.plank", "amount": 5})");
    EXPECT_TRUE(five->Check());
    three->Pay();
    // Paying 3 of 5 planks leaves 2, too few for either rule. The price of 3 passes again once 2
    // is handed to Check.
    EXPECT_FALSE(five->Check() || three->Check());
    EXPECT_TRUE(three->Check(2) && all->Check());
    all->Pay();
    EXPECT_EQ(Held("plank"), 0);

    Give("plank", 9);
    award(removeAll);
    const auto made = Cast<ProductionAddItemRewardResult>(
        award(R"({"type": "production", "path": "items.plank", "amount": 2})"));
    // A production reward returns the item without putting it in the hold, so none is held. The
    // key is 1 because the emptied stack is used again.
    EXPECT_EQ(made->Item->Key(), "1");
    EXPECT_EQ(made->Amount, 2);
    EXPECT_EQ(Held("plank"), 0);
}

TEST_F(Inventories, KnowABlueprintOnce) {
    Begin();
    // The rule is created on each call, so none is carried across the reload. A blueprint that is
    // already known comes back as a result without an item.
    const auto teach = [&] {
        return Cast<RecipeItemRewardResult>(
                   Rule<RewardFactory>(R"({"type": "recipeItem", "path": "items.plans"})")->Award())
                   ->Item != nullptr;
    };
    const auto known = [&] {
        return Rule<RequirementFactory>(R"({"type": "recipeItem", "key": "plans"})")->Check();
    };

    EXPECT_FALSE(known());
    EXPECT_TRUE(teach());
    ExpectSameAfterReload();
    EXPECT_TRUE(known());
    EXPECT_FALSE(teach());
    EXPECT_EQ(Items()["plans"].Count(), 1);
}

} // namespace
} // namespace Saltwake::Models
