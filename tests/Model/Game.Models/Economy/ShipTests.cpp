/*
 * Checks the ship's parts, its boiler, and the placing, production and upgrading of its buildings.
 * SetUp gives one set of data to all tests, in which most buildings are variants of the mill that
 * change a mask, a price or a requirement. Production tests go through StartRopes, then move the
 * clock and read the slot, whose results follow from the start time and the time per unit.
 * Refusals are checked along with the save text, so a failed call must not leave a partial change
 * behind.
 */
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "tests/Model/Game.Models/Economy/EconomyTest.h"

namespace Saltwake::Models {

namespace {

class Ship : public EconomyTest {
protected:
    void SetUp() override {
        // The saved state puts the deck at level 1, one short of what the second stock level
        // requires, and leaves 4000 ms of fuel in the boiler.
        StartRich(R"({
            "ship-upgrades": {
                "stock": {"levels": [{"capacity": 50, "price": GOLD(1)}, {"capacity": 70, "price": GOLD(600),
                    "requirement": {"type": "shipUpgradeLevel", "path": "ship-upgrades.deck", "level": 2}},
                    {"price": GOLD(600)}]},
                "deck": {"levels": [{}, {}, {}]},
                "boiler": {"levels": [{"capacity": 10000}],
                           "recipes": {"wood": {"time": 5000, "price": [["items.wood", 2]]}}}},
            "ship-buildings": {
                "Mill": {
                    "w": 2, "h": 2, "map": [1, 0, 1, 1],
                    "grades": {"0": {"price": GOLD(100)}, "1": {"craftTimeMult": 0.25, "price": GOLD(200)}},
                    "slots": {"a": {}, "b": {"requirement":
                        {"type": "buildingGrade", "path": "ship-buildings.Mill", "grade": 1}}},
                    "recipes": {"rope": {"type": "Mats", "time": 10000, "price": [["items.kelp", 2]],
                        "caps": {"0": {"amount": 5}}, "reward": {"type": "production", "path": "items.rope", "amount": 3}}}},
                "Press": {"::": "Mill", "takeAllOnly": true, "map": [1, 1, 0, 1]},
                "Palace": {"::": "Mill", "grades": {"0": {"price": GOLD(5000)}}},
                "Myth": {"::": "Mill", "grades": {"0": {"requirement": {"type": "false"}}}},
                "Vault": {"::": "Mill", "grades": {"1": {"price": GOLD(5000)}}},
                "Shrine": {"::": "Mill", "grades": {"1": {"requirement": {"type": "false"}}}}}})",
                  R"({"ship-upgrades": {"deck": {"level": 1}, "boiler": {"time": 4000}}})");
    }

    ShipUpgrade& Part(const std::string& key) const { return ModelAt<ShipUpgrade>("ship-upgrades." + key); }
    ShipBuilding& Building(const std::string& key = "Mill") const {
        return ModelAt<ShipBuilding>("ship-buildings." + key);
    }
    ProductionSlot& Slot(const std::string& building = "Mill") const {
        return Building(building).Slots()["a"];
    }
    RecipeDescription& Rope(const std::string& building = "Mill") const {
        return Building(building).Description().Recipes->Item("rope");
    }

    // Building comes first, because a slot takes no task while its building is not installed. Each
    // unit uses 2 of the 12 kelp, so 5 units leave 2.
    void StartRopes(int amount, const std::string& building = "Mill") {
        Building(building).Build(0, 0);
        Give("kelp", 12);
        Slot(building).AddTask(Rope(building), amount);
    }
};

TEST_F(Ship, APartPaysForItsNextLevel) {
    EXPECT_EQ(ShipGradeInfo::GetStockCapacity(Context()), 50);
    ExpectRefused([&] { Part("stock").LevelUp(); }, "Requirement check error");
    // Lifts the deck from 1 to 2, its last level, and so meets the requirement of the stock.
    Part("deck").LevelUp();
    EXPECT_EQ(ShipGradeInfo::GetDeckSize(Context()), 20);
    ExpectRefused([&] { Part("deck").LevelUp(); }, "Max level reached");

    Part("stock").LevelUp();
    EXPECT_EQ(Gold(), 400);
    // The next stock level costs 600 as well, but only 400 gold is left.
    ExpectRefused([&] { Part("stock").LevelUp(); }, "Price check error");
    SaveAndReload();
    EXPECT_EQ(ShipGradeInfo::GetStockCapacity(Context()), 70);
}

TEST_F(Ship, TheBoilerLosesExcessFuelAndBurnsWholeMilliseconds) {
    auto& boiler = CastTo<Boiler>(Part("boiler"));
    RecipeDescription& wood = boiler.Description().Recipes->Item("wood");
    RecipeDescription& foreign = Rope();
    Give("wood", 5);
    ExpectRefused([&] { boiler.Consume(wood, 0); }, "mult <= 0");
    ExpectRefused([&] { boiler.Consume(foreign, 1); }, "Description not found");
    // Three portions need 6 wood and there are 5.
    ExpectRefused([&] { boiler.Consume(wood, 3); }, "Not enough item in inventory");

    BoilerHandlerArgs consumed;
    int emptied = 0;
    boiler.Attach(boiler.GetBoilerCategories().Consumed,
                  [&](const BoilerHandlerArgs& args) { consumed = args; });
    boiler.Attach(boiler.GetBoilerCategories().Empty, [&] { ++emptied; });
    // Two portions burn 4 wood for 10000 ms. With the 4000 already there that makes 14000, of
    // which the capacity keeps 10000 and the rest is lost.
    boiler.Consume(wood, 2);
    EXPECT_EQ(Held("wood"), 1);
    EXPECT_EQ(consumed.OldTime, 4000);
    EXPECT_EQ(consumed.NewTime, 10000);

    boiler.Tick(1.f / 60);
    // The first tick is 16.67 ms and takes 16, and this one is 0.4 ms and takes nothing. If
    // fractions were carried over, the two would add up to 17 and leave 9983.
    boiler.Tick(0.0004f);
    EXPECT_EQ(boiler.Serialize().ToText(), R"({"level":0,"time":9984})");
    boiler.Tick(11);
    // Ticking an empty boiler must not report Empty a second time.
    boiler.Tick(1);
    EXPECT_EQ(boiler.TimeMs(), 0);
    EXPECT_EQ(emptied, 1);
}

TEST_F(Ship, BuildingsStayOnTheDeckAndOffEachOthersMasks) {
    ShipBuilding& mill = Building();
    ShipBuilding& press = Building("Press");
    ExpectRefused([&] { mill.SetPosition(0, 0); }, "Not Built");
    // The deck is 10 by 20 cells, so a 2 by 2 building fits up to x = 8 and y = 18. INT_MAX is
    // there because adding the width to it would overflow an int.
    for (const auto& [x, y] : {std::pair(9, 0), {0, 19}, {-1, 0}, {0, -1}, {INT_MAX, 0}}) {
        ExpectRefused([&] { mill.Build(x, y); }, "Build/Out of bounds");
    }
    ExpectRefused([&] { Building("Palace").Build(0, 0); }, "Build/Price");
    ExpectRefused([&] { Building("Myth").Build(0, 0); }, "Build/Requirement");

    mill.Build(7, 17);
    ExpectRefused([&] { mill.Build(0, 0); }, "already built");
    ExpectRefused([&] { press.Build(7, 17); }, "Build/CheckIntersect");
    // The first pair of a map is the row with the higher y. The mill covers (7,17), (8,17) and
    // (7,18), and the press covers (9,17), (8,18) and (9,18), so they share no cell.
    press.Build(8, 17); // The rectangles overlap, but the masks interlock.
    press.SetPosition(8, 18);
    ExpectRefused([&] { press.SetPosition(7, 17); }, "SetPosition/CheckIntersect");
    ExpectRefused([&] { press.SetPosition(9, 0); }, "Wrong Place");
    mill.SetPosition(7, 16);

    mill.Uninstall();
    ExpectRefused([&] { mill.Uninstall(); }, "already uninstalled");
    ExpectRefused([&] { mill.SetPosition(0, 0); }, "Not installed");
    // A stored building no longer blocks the deck, so the press may take the mill's last place.
    press.SetPosition(7, 16);
    ExpectRefused([&] { mill.Install(7, 16); }, "Install/CheckIntersect");
    ExpectRefused([&] { mill.Install(9, 0); }, "Install/Out of bounds");
    mill.Install(0, 0);
    ExpectRefused([&] { mill.Install(0, 0); }, "already installed");
    // Two buildings at 100 each. Moving, storing and installing again cost nothing.
    EXPECT_EQ(Gold(), 800);
    ExpectSurvivesRestart();
}

TEST_F(Ship, ATaskIsRefusedBeforeAnyChange) {
    Give("kelp", 12);
    // Each amount passes the checks of the cases before it: 7 units need 14 kelp, 6 need just the
    // 12 there are but exceed the cap of 5, and 5 fail only because the mill is not built.
    const std::pair<int, const char*> cases[] = {
        {0, "amount <= 0"}, {7, "not enough items"}, {6, "cap exceeded"}, {5, "building not installed"}};
    for (const auto& [amount, reason] : cases) ExpectRefused([&] { Slot().AddTask(Rope(), amount); }, reason);
}

TEST_F(Ship, ProductionGoesOnWhileTheGameIsClosed) {
    StartRopes(5);
    EXPECT_EQ(Held("kelp"), 2);
    AdvanceTime(25000);
    SaveAndReload();
    // 25000 ms hold two whole units of 10000. The third is half done, and the finish time still
    // counts all five from the start.
    EXPECT_EQ(Slot().ReadyItemsAmount(), 2);
    EXPECT_EQ(Slot().Progress(), 5);
    EXPECT_EQ(Slot().GetFinishTs(), StartTimeMs + 50000);
    ExpectSurvivesRestart();

    Slot().TakeItems();
    // A unit yields 3 ropes, so two units give 6 here and the last three bring the total to 15.
    EXPECT_EQ(Held("rope"), 6);
    EXPECT_EQ(Slot().GetAmount(), 3);
    Pass(1'000'000);
    EXPECT_EQ(Slot().GetFinishTs(), 0);
    Slot().TakeItems();
    EXPECT_EQ(Held("rope"), 15);
    EXPECT_EQ(Slot().GetRecipeDescription(), nullptr);
}

TEST_F(Ship, UninstallingHandsOverTheReadyUnitsAndTheUnusedInputs) {
    StartRopes(5);
    Pass(20000);
    SaveAndReload();
    std::string events;
    Building().Attach(Slot().Categories().GotItems, [&] { events += "got "; });
    Building().Attach(Slot().Categories().Cancelled, [&] { events += "cancelled "; });
    Building().Uninstall();
    EXPECT_EQ(Held("rope"), 6);
    // The 2 kelp never used, plus 2 for each of the 3 unfinished units.
    EXPECT_EQ(Held("kelp"), 8);
    EXPECT_EQ(events, "got ");
    Slot().Cancel(true);
    EXPECT_EQ(events, "got cancelled ");
}

TEST_F(Ship, ATakeAllTaskFinishesAtOnce) {
    StartRopes(3, "Press");
    // With `takeAllOnly` the units count as ready together, after 3 times 10000 ms, and not one by
    // one.
    Pass(29999);
    EXPECT_EQ(Slot("Press").ReadyItemsAmount(), 0);
    Pass(1);
    EXPECT_EQ(Slot("Press").ReadyItemsAmount(), 3);
}

TEST_F(Ship, AnEarlierClockMovesTheStartBackByWholeUnits) {
    StartRopes(1);
    // The clock is now 25000 ms before the start. The start goes back by two whole units, to
    // -20000, and the finish follows at -10000. The remaining 5000 is less than a unit and is left
    // alone.
    Slot().Tick(StartTimeMs - 25000);
    EXPECT_EQ(Slot().ReadyItemsAmount(), 0);
    EXPECT_EQ(Slot().GetFinishTs(), StartTimeMs - 10000);
}

TEST_F(Ship, AGradeIsRefusedForItsRequirementOrPrice) {
    ExpectRefused([&] { Building("Shrine").Upgrade(); }, "ShipBuilding::Upgrade/Requirement");
    ExpectRefused([&] { Building("Vault").Upgrade(); }, "ShipBuilding::Upgrade/Price");
}

TEST_F(Ship, AnUpgradeOpensASlotAndKeepsTheWorkDone) {
    StartRopes(1);
    // Slot `a` is busy and slot `b` needs grade 1.
    EXPECT_EQ(Building().FindFreeProductionSlot(), nullptr);
    Pass(4000);
    Building().Upgrade();
    // The multiplier works as extra speed: 10000 / (1 + 0.25) = 8000. The 4000 ms already spent
    // were 40% of the old time, so 60% of the new time remains, which is 4800.
    EXPECT_EQ(Slot().ProductionTime(), 8000);
    EXPECT_EQ(Slot().GetFinishTs(), StartTimeMs + 4000 + 4800);
    EXPECT_EQ(Building().FindFreeProductionSlot(), &Building().Slots()["b"]);
    ExpectRefused([&] { Building().Upgrade(); }, "has no grade");
}

} // namespace

} // namespace Saltwake::Models
