/*
 * Tests how items are made and found: a workbench turns materials and gold into rewards, and drops
 * are picked up and unpacked into theirs. The tests describe small recipes and drops of their own,
 * compare what the player holds before and after, and then go through the shipped data to show
 * that each entry works. Random rewards draw from a named stream whose seed tells how often it was
 * used. Most tests end with a reload, so the result must be in the save and not just in memory.
 */
#include "tests/Model/Game.Models/Items/ItemTest.h"

#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Drops/DropGroupDescription.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "tests/Support/LogCapture.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

using Crafting = ItemTest;
using Loot = ItemTest;

// One unit takes 2 planks and 30 gold and gives 4 nails. The random choice has a single outcome,
// so the result is fixed while the stream is still used.
constexpr std::string_view Anvil = R"({"workbenches": {"anvil": {"recipes": {"nails": {
  "type": "mats", "price": [["items.plank", 2]], "caps": {"1": {"amount": 5}, "3": {"amount": 8}, "10": {"amount": 9}},
  "resourcePrice": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 30},
  "reward": {"type": "item", "amount": 4,
             "choice": {"type": "rle", "random": "random.drop", "elements": [["items.nail", 1]]}}}}}}})";

TEST_F(Crafting, PaysOnceAndAwardsEachUnitAnew) {
    Begin(Anvil);
    auto& anvil = ModelAt<Workbench>("workbenches.anvil");
    Give("plank", 9);
    const int seed = Stream("drop").GetSeed();
    Watch(anvil, anvil.Categories().ItemIsReady, "ready");
    Watch(anvil, anvil.Categories().ItemCreated, "created");

    // Five units need 10 planks and there are 9. In the next call 2 * 2^30 is too large for an
    // int, and the order must still be refused and not wrap round to a small need.
    EXPECT_REFUSED(anvil.CreateItem("nails", 5), "Workbench::CreateItem/not enough items");
    EXPECT_REFUSED(anvil.CreateItem("nails", 1 << 30), "Workbench::CreateItem/not enough items");
    // The 8 planks are there, but 120 gold is not.
    EXPECT_REFUSED(anvil.CreateItem("nails", 4),
                   "Workbench::CreateItem/not enough resource: simple-resources.gold");
    EXPECT_REFUSED(anvil.CreateItem("nails", -1), "amount < 1");
    EXPECT_REFUSED(anvil.CreateItem("rivets", 1), "Key(rivets) not found");

    EXPECT_EQ(anvil.CreateItem("nails", 3).size(), 3u);
    EXPECT_THAT(Events, ElementsAre("ready", "ready", "ready", "created"));
    ExpectSameAfterReload();
    // Three units leave 9 - 6 = 3 planks, give 3 * 4 = 12 nails and leave 100 - 90 = 10 gold, so
    // the refused orders cost nothing.
    EXPECT_THAT((std::vector{Held("plank"), Held("nail"), Gold().GetAmount()}), ElementsAre(3, 12, 10));
    // One draw for each unit made, and none for the orders that were refused.
    EXPECT_EQ(Stream("drop").GetSeed(), seed + 3);
}

TEST_F(Crafting, TakesNothingForALineOfNoUnits) {
    // The idol line asks for 0, so the recipe works without an idol in the hold. The reward names
    // no amount and counts as 1, giving 2 nails for 2 units.
    Begin(R"({"workbenches": {"anvil": {"recipes": {"tacks": {
      "type": "mats", "price": [["items.plank", 1], ["items.idol", 0]],
      "resourcePrice": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 30},
      "reward": {"type": "item", "path": "items.nail"}}}}}})");
    Give("plank", 2);
    ModelAt<Workbench>("workbenches.anvil").CreateItem("tacks", 2);
    ExpectSameAfterReload();
    EXPECT_THAT((std::vector{Held("plank"), Held("idol"), Held("nail"), Gold().GetAmount()}),
                ElementsAre(0, 0, 2, 40));
}

TEST_F(Crafting, IsLimitedByTheInputsAndByTheNearestCapBelow) {
    Begin(Anvil);
    const RecipeDescription& nails =
        ModelAt<Workbench>("workbenches.anvil").Description().Recipes->Item("nails");
    // The caps are keyed 1, 3 and 10, and the nearest key at or below the grade applies. Keys are
    // compared as numbers: in text order "10" would come just before "2" and give 9 instead of 5.
    // Grade 0 lies below the first key and has no cap.
    for (const auto& [grade, cap] :
         {std::pair("0", RecipeDescription::NoCap), {"2", 5}, {"3", 8}, {"7", 8}, {"11", 9}}) {
        EXPECT_EQ(nails.GetCap(grade), cap) << grade;
    }

    Give("plank", 7);
    // 7 planks are enough for 3 units. In the next line the passed limit of 2 is the smaller
    // number and wins.
    EXPECT_EQ(Hold().CalcRecipeMaxProducedAmount(nails, 99), 3);
    EXPECT_EQ(Hold().CalcRecipeMaxProducedAmount(nails, 2), 2);
}

TEST_F(Crafting, EveryShippedRecipeMakesSomethingThatCanBeHeld) {
    Begin();
    auto& forge = ModelAt<Workbench>("workbenches.forge");
    Gold().Set(1'000'000);
    for (const RecipeDescription& recipe : forge.Description().Recipes->GetSortedCollection()) {
        // Supplies the inputs for one unit just before it is made, so a failure points at the
        // recipe named in the message.
        for (const InventoryItemsPriceInfo& line : recipe.Price)
            Hold().PutItems(line.Description, line.Amount);
        EXPECT_EQ(forge.CreateItem(recipe.Key(), 1).size(), 1u) << recipe.Key();
    }
    ExpectSameAfterReload();
}

TEST_F(Loot, ADropIsPickedUpOnceAndUnpackedIntoItsReward) {
    Begin(
        R"({"drop": {"bundle": {"type": "Drop", "reward": {"type": "item", "path": "items.plank", "amount": 2}}}})");
    // Calculate already puts the drop into the model as instance "1", with no Award needed.
    Rule<RewardFactory>(R"({"type": "drop", "path": "drop.bundle"})")->Calculate();
    // Fetches the drop by its path at each call, as the one from before the reload must not be
    // used afterwards.
    const auto bundle = [&]() -> DropItem& {
        return CastTo<DropItem>(ModelAt<ItemInstanceCollection>("drop.bundle")["1"]);
    };
    bundle().Attach(bundle().Categories().PickedUp,
                    [&](const DropItemHandlerArgs& args) { Events.push_back(args.Path + " " + args.Key); });
    Watch(bundle(), bundle().Categories().DroppedDown, "dropped");

    bundle().SetRoomX(2);
    bundle().DropDown();
    bundle().PickUp();
    // The second pick-up must do nothing: one event is expected, and the save holds the mark "p"
    // from the first.
    bundle().PickUp();
    EXPECT_THAT(Events, ElementsAre("dropped", "drop.bundle 1"));
    SaveAndReload();
    EXPECT_EQ(bundle().Serialize().ToText(), R"({"rX":2,"rY":0,"p":true,"sp":""})");

    bundle().Unpack();
    EXPECT_EQ(Held("plank"), 2);
    // Unpacking pays the reward and removes the drop, so it cannot be paid out twice.
    EXPECT_EQ(ModelAt<ItemInstanceCollection>("drop.bundle").Count(), 0);
}

TEST_F(Loot, AGroupFallsBackToTheLowestDifficultyWithAWarning) {
    Begin(R"({"drop-groups": {"few": {"difficulty": {"0": {"type": "drop"}, "2": {"type": "drop"}}}}})");
    const auto few = PathUtil::GetDescription<DropGroupDescription>(Context(), "drop-groups.few");
    const Enemy& enemy = Spawn("deckhand");
    LogCapture log;

    EXPECT_NE(&few->GetReward(2), &few->GetReward(0));
    few->CheckDifficultyDebug(2, &enemy);
    // Difficulty 3 is missing here too, but this call logs nothing because the object passed is no
    // enemy. The first warning comes from the next line, the second from GetReward(3).
    few->CheckDifficultyDebug(3, &Gold());
    few->CheckDifficultyDebug(3, &enemy);
    EXPECT_EQ(&few->GetReward(3), &few->GetReward(0));
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("WARNING difficulty: 3 does not exist. DG: few, Enemy 1",
                            "WARNING difficulty: 3 does not exist. Use difficulty: 0, DG: few"));
}

TEST_F(Loot, EveryShippedItemAndDropCanBeMade) {
    Start();
    for (ItemInstanceCollection& instances : Items().GetSortedCollection()) {
        EXPECT_NO_THROW(instances.AddChild()) << instances.Key();
    }

    // Begins afresh, so the drops are unpacked without the items added above.
    Start();
    for (ItemInstanceCollection& drops : Child<ItemCollection>(BlEntityId::Drop).GetSortedCollection()) {
        EXPECT_NO_THROW(CastTo<DropItem>(drops.AddChild()).Unpack()) << drops.Key();
    }
    for (const DropGroupDescription& group : Context()
                                                 .GetDataSources()
                                                 .GetChild<DropGroupDataSource>(BlEntityId::DropGroups)
                                                 .GetSortedCollection()) {
        // Counts up from 0 and stops at the first difficulty the group lacks. Awarding has to
        // yield at least one drop at each step.
        for (int difficulty = 0; group.DifficultyExists(difficulty); ++difficulty) {
            EXPECT_FALSE(
                RewardUtil::Filter<DropItemRewardResult>(*group.GetReward(difficulty).Award()).empty());
        }
    }
    ExpectSameAfterReload();
}

} // namespace
} // namespace Saltwake::Models
