/*
 * Gives the quest "q" one task at a time as JSON, performs deeds on the models, and then looks at
 * the quest's state or at the task's own counter. StartTask begins a new game for each row of a
 * table, so the rows can reuse the key "q" and the same stock without touching one another. The
 * tables hold lambdas, so a model is looked up when its row runs and not when the table is built.
 * Some deeds are real calls, such as building or crafting, while others only raise the event that
 * the task listens to.
 */
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "tests/Model/Game.Models/Quests/QuestTest.h"

namespace Saltwake::Models {
namespace {

class Associations : public QuestTest {
protected:
    /// Activates the quest "q", unless told not to, for a rich player.
    void StartTask(const std::string& task, const std::string& members = "", bool activate = true) {
        // The members are pasted directly before "assoc", so the text must be empty or end with a
        // comma.
        Start(R"({"triggers": {"q": {)" + members + R"("assoc": )" + task + "}}}",
              R"({"simple-resources": {"gold": {"amount": 1000000}}, "traveling": {"x": 9.5, "y": 21.5}})");
        // Stocked before the activation, so that filling the hold is not itself a deed done under
        // the active quest.
        for (const char* material : {"wood", "rope", "sailcloth", "ironOre", "kelp", "herb", "coal"})
            Give(material, 99);
        // Left inactive for a test that has to do something first and activate afterwards.
        if (activate) Quest("q").Activate();
    }

    Inventory& Hold() const { return Child<Inventory>(BlEntityId::Inventory); }
    // Hands back the item that PutItems returns, so a caller can cast it or enchant it in the same
    // expression.
    InventoryItem& Give(const std::string& key, int amount = 1) const {
        return Hold().PutItems(*PathUtil::GetDescription<InventoryItemDescription>(Context(), "items." + key),
                               amount);
    }
    void Craft(std::string_view recipe, int amount) const {
        ModelAt<Workbench>("workbenches.forge").CreateItem(recipe, amount);
    }
    ShipBuilding& Building(const std::string& key) const {
        return ModelAt<ShipBuilding>("ship-buildings." + key);
    }
    /// The other buildings need one.
    void BuildAndStowCabin() const {
        Building("Cabin").Build(0, 0);
        // Frees the position 0, 0, where the cases that call this go on to build the Garden.
        Building("Cabin").Uninstall();
    }
    void Enter(const std::string& key) const {
        Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(ModelAt<MapPoint>("map-points." + key));
    }
    // Runs one production from start to end: the task is added, time passes for it, and only then
    // are the items taken. The Garden must have been built before, and slot "0" must be free.
    void Grow(const std::string& crop) {
        ProductionSlot& slot = Building("Garden").Slots()["0"];
        slot.AddTask(
            *PathUtil::GetDescription<RecipeDescription>(Context(), "ship-buildings.Garden.recipes." + crop),
            1);
        Pass(3'600'000);
        slot.TakeItems();
    }
    /// Announces a change as enchanting does, without its chances.
    static void Enchant(InventoryItem& item, int from, int to) {
        // The pair is the level before and the level after, so {1, 3} announces a rise and {3, 2}
        // a fall.
        item.Call(item.Categories().EnchantmentChanged, {from, to});
    }
};

// Takes each task to just short of its goal and then over it. The near misses use a related deed
// of the wrong kind, or too small an amount, so a task that listened to the wrong event or skipped
// its filter would complete too early.
TEST_F(Associations, EachKindCountsItsOwnDeedAndNoOther) {
    // Both halves run in one game, and Enough adds to what NotEnough has done, so its deed alone
    // need not reach the amount.
    struct Case {
        std::string Task;
        std::function<void()> NotEnough;
        std::function<void()> Enough;
    };
    // Looks the hero up at each call instead of keeping a reference, since every row starts a game
    // and reloads it half-way.
    const auto captain = [&]() -> Hero& { return GetHero("captain"); };
    // Raises the Upgraded event on the slot without upgrading it, so the row does not depend on
    // what an upgrade costs. The lambda promote does the same for the hero, and each serves as the
    // near miss of the other's task.
    const auto upgradeSkill = [&] {
        captain().ItemSlots()["skill1"].Call(captain().Categories().ItemSlots.Upgraded);
    };
    const auto promote = [&] { captain().Call(captain().Categories().Upgraded); };
    // Some rows in numbers: of the two elites wanted, the deckhand is none and deckhandElite is
    // the first, so bulwarkElite is the second. Two ropes of three are short, and the sailcloth
    // does not help. In the enchanting row the rise from 1 to 3 counts once, the fall from 3 to 2
    // not at all, and the ring is no weapon, so the bow brings the second. For "repLevel" even
    // 5000 reputation is not enough, because the level rises only when the rewards are taken.
    const Case cases[] = {
        {R"({"type": "kill", "st": "elite", "amount": 2})", [&] { Kill("deckhand"), Kill("deckhandElite"); },
         [&] { Kill("bulwarkElite"); }},
        {R"({"type": "craft", "st": "None", "rPath": "workbenches.forge.recipes.rope", "amount": 3})",
         [&] { Craft("rope", 2), Craft("sailcloth", 1); }, [&] { Craft("rope", 1); }},
        {R"({"type": "craft", "st": "Weapon", "t": "Range", "wPath": "workbenches.forge", "amount": 1})",
         [&] { Craft("axe1", 1); }, [&] { Craft("bow1", 1); }},
        {R"({"type": "production", "sbPath": "ship-buildings.Garden", "rPath": "ship-buildings.Garden.recipes.herb", "amount": 1})",
         [&] { BuildAndStowCabin(), Building("Garden").Build(0, 0), Grow("kelp"); }, [&] { Grow("herb"); }},
        {R"({"type": "enchant", "st": "Weapon", "amount": 2})",
         [&] { Enchant(Give("axe1"), 1, 3), Enchant(Give("axe1"), 3, 2), Enchant(Give("ring1"), 0, 1); },
         [&] { Enchant(Give("bow1"), 0, 1); }},
        {R"({"type": "enchant", "st": "None", "path": "items.axe1", "level": 1})",
         [&] { CastTo<EquipItem>(Give("bow1")).Enchant(true); },
         [&] { CastTo<EquipItem>(Give("axe1")).Enchant(true); }},
        {R"({"type": "build", "path": "ship-buildings.Garden"})", [&] { BuildAndStowCabin(); },
         [&] { Building("Garden").Build(0, 0); }},
        {R"({"type": "bUpgrade", "path": "ship-buildings.Cabin"})", [&] { Building("Cabin").Build(0, 0); },
         [&] { Building("Cabin").Upgrade(); }},
        {R"({"type": "hBuilding", "path": "ship-buildings.Cabin", "grade": 1})",
         [&] { Building("Cabin").Build(0, 0); }, [&] { Building("Cabin").Upgrade(); }},
        {R"({"type": "sUpgrade", "path": "ship-upgrades.hull", "grade": 1})",
         [&] { ModelAt<ShipUpgrade>("ship-upgrades.flashlight").LevelUp(); },
         [&] { ModelAt<ShipUpgrade>("ship-upgrades.hull").LevelUp(); }},
        {R"({"type": "cLevelUp"})", promote,
         [&] { captain().LevelUp({{&CastTo<UseItem>(Give("mediumBook")), 1}}); }},
        {R"({"type": "cSkillUpgrade"})", promote, upgradeSkill},
        {R"({"type": "cUpgrade"})", upgradeSkill, promote},
        {R"({"type": "addReputation", "faction": "factions.Quamir", "reputation": 100})",
         [&] { Guild().ChangeReputation(60); }, [&] { Guild().ChangeReputation(40); }},
        {R"({"type": "repLevel", "faction": "factions.Quamir", "level": 1})",
         [&] { Guild().ChangeReputation(5000); }, [&] { Guild().TakeRewards(); }},
        {R"({"type": "mapPoint", "path": "map-points.ship"})", [&] { Enter("tutorial"); },
         [&] { Enter("ship"); }},
        {R"({"type": "warp", "path": "map-points.gateWest"})", [] {},
         [&] { ModelAt<MapPoint>("map-points.gateWest").Activate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Task);
        StartTask(c.Task);
        // An error here would leave the quest open for the wrong reason, and the check for an open
        // quest would then pass without having tested anything.
        EXPECT_NO_THROW(c.NotEnough());
        // Reloading between the halves shows that a partly filled counter is saved: 60 of 100
        // reputation must still be there when the other 40 come.
        SaveAndReload();
        EXPECT_FALSE(Quest("q").Completed());
        EXPECT_NO_THROW(c.Enough());
        EXPECT_TRUE(Quest("q").Successful());
    }
}

// Separates tasks that ask how things stand from tasks that ask for something to be done. The
// first kind looks at the present state on activation, the second only counts what happens
// afterwards.
TEST_F(Associations, AStateThatHoldsAlreadyIsMetAtOnceButADeedMustFollowTheActivation) {
    struct Case {
        std::string Task;
        std::function<void()> Beforehand;
        bool MetAtOnce;
    };
    // The Cabin shows the difference with one and the same deed: after Build, "hBuilding" with
    // grade 0 is met at once, while "build" still waits for a building to be built.
    const Case cases[] = {
        {R"({"type": "warp", "path": "map-points.gateWest"})",
         [&] { ModelAt<MapPoint>("map-points.gateWest").Activate(); }, true},
        {R"({"type": "hBuilding", "path": "ship-buildings.Cabin", "grade": 0})",
         [&] { Building("Cabin").Build(0, 0); }, true},
        {R"({"type": "sUpgrade", "path": "ship-upgrades.hull", "grade": 1})",
         [&] { ModelAt<ShipUpgrade>("ship-upgrades.hull").LevelUp(); }, true},
        {R"({"type": "repLevel", "faction": "factions.Quamir", "level": 1})",
         [&] { Guild().ChangeReputation(5000), Guild().TakeRewards(); }, true},
        {R"({"type": "enchant", "st": "Weapon", "level": 1})",
         [&] { CastTo<EquipItem>(Give("axe1")).Enchant(true); }, true},
        {R"({"type": "mapPoint", "path": "map-points.ship"})", [&] { Enter("tutorial"), Enter("ship"); },
         false},
        {R"({"type": "build", "path": "ship-buildings.Cabin"})", [&] { Building("Cabin").Build(0, 0); },
         false},
        {R"({"type": "kill", "amount": 1})", [&] { Kill("wisp"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Task);
        StartTask(c.Task, "", false);
        c.Beforehand();
        // Nothing more happens after this call, so success can only come from the activation
        // itself.
        Quest("q").Activate();
        EXPECT_EQ(Quest("q").Successful(), c.MetAtOnce);
    }
}

// Of three kills the middle one falls while the quest is inactive, so the counter reads 2 and not
// 3. The amount of 5 is out of reach here, which keeps the quest from completing before the
// counter is read.
TEST_F(Associations, ACounterRestsWhileInactiveAndIsClearedByARenewal) {
    StartTask(R"({"type": "kill", "amount": 5})");
    Kill("wisp");
    Quest("q").Deactivate();
    Kill("wisp");
    Quest("q").Activate();
    Kill("wisp");
    EXPECT_EQ(Quest("q").GetAssociation().Serialize().ToText(), R"({"c":false,"amount":2})");
    Quest("q").Renew();
    EXPECT_EQ(Quest("q").GetAssociation().Serialize().ToText(), R"({"c":false,"amount":0})");
}

// The price is three pearls: two are too few, four are enough, and handing in leaves one. "auto"
// is off so that the quest waits for Complete even when the hold has enough.
TEST_F(Associations, ItemsAreCountedInTheHoldAndPaidOnHandingIn) {
    StartTask(R"({"type": "items"})",
              R"("auto": false, "price": {"type": "item", "path": "items.pearl", "amount": 3}, )");
    int changes = 0;
    // Listens on the quest for its task's event. The expected count of 2 matches the two gifts of
    // pearls, and leaves no room for the coral or for the payment.
    Quest("q").Attach(Quest("q").Categories().Association.Changed, [&] { ++changes; });
    Give("pearl", 2);
    Give("coral");
    EXPECT_FALSE(Quest("q").CheckTriggerForCompletion());
    Give("pearl", 2);
    Quest("q").Complete();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(CastTo<ItemsAssociation>(Quest("q").GetAssociation()).GetItemsAmount(), 1);
}

// Follows a pearl from the ground to the hold. Lying on the ground it counts 0, picked up it
// counts 1 but cannot be paid with, and once the player is back on the ship it still counts 1 and
// can be.
TEST_F(Associations, ItemsPickedUpInAnEncounterAreShownBeforeTheyCanBePaidWith) {
    Start(R"({"drop-groups": {"enemy": {"difficulty": {"0": {"choice": {"elements": [["drop.pearl", 1]]}}}}},
        "triggers": {"q": {"auto": false, "assoc": {"type": "items"},
                           "price": {"type": "item", "path": "items.pearl", "amount": 1}}}})");
    Quest("q").Activate();
    const auto& task = CastTo<ItemsAssociation>(Quest("q").GetAssociation());
    Enter("tutorial");
    auto& fight = Child<CurrentEncounter>(BlEntityId::CurrentEncounter);
    // The rooms are cleared one and all, and their enemies' drop group holds nothing but a pearl,
    // so the first item on the ground will do.
    for (const auto& room : fight.Current()->Rooms()) {
        for (const auto& enemy : room->Enemies) fight.KillEnemyServer(*enemy, false);
    }
    EXPECT_EQ(task.GetItemsAmount(), 0);

    int changes = 0;
    // Attached after the fight, so that only the picking up is counted.
    Quest("q").Attach(task.Categories().Changed, [&] { ++changes; });
    fight.PickUpItemServer(*fight.Current()->Items().at(0));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(task.GetItemsAmount(), 1);
    EXPECT_FALSE(Quest("q").CheckTriggerForCompletion());
    // Going back to the ship is what turns the encounter's loot into something the price can be
    // paid with; the number shown must not double on the way.
    Enter("ship");
    EXPECT_EQ(task.GetItemsAmount(), 1);
    EXPECT_TRUE(Quest("q").CheckTriggerForCompletion());
}

// With "level" the task follows the items held at present and does not add up deeds, so losing the
// axe takes its level away again. A goal of 5 keeps the task open after one enchantment, which
// leaves the counter free to fall.
TEST_F(Associations, AnEnchantmentLevelFallsWithTheItemThatHadIt) {
    StartTask(R"({"type": "enchant", "st": "Weapon", "level": 5})");
    const auto& task = CastTo<EnchantItemAssociation>(Quest("q").GetAssociation());
    auto& axe = CastTo<EquipItem>(Give("axe1"));
    axe.Enchant(true);
    EXPECT_EQ(task.GetAmount(), 1);
    Hold().RemoveItems(axe, 1);
    EXPECT_EQ(task.GetAmount(), 0);
}

} // namespace
} // namespace Saltwake::Models
