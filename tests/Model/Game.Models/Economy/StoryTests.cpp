/*
 * Plays the economy through its models in two tests, on one player each. The first is a chain of
 * steps in which later ones use what earlier ones bought, crafted or built, so their order
 * matters, and the state has to survive a restart at the end of each. The second hands out ample
 * funds and materials, then walks through the offers, job rewards, ship upgrades, buildings and
 * recipes, and checks for a restart once at the end.
 */
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Markets/Market.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "tests/Model/Game.Models/Economy/EconomyTest.h"

namespace Saltwake::Models {

namespace {

using EconomyStory = EconomyTest;

// On the shipped data, with a restart after every step.
TEST_F(EconomyStory, ACaptainSpendsAFortune) {
    Start();
    Resource("gold").Set(20000);
    Resource("arkanite").Set(200);
    // The trace names the step in a failure message, also when the failure comes from the restart
    // check after the play.
    const auto step = [&](const char* name, FunctionRef<void()> play) {
        SCOPED_TRACE(name);
        play();
        ExpectSurvivesRestart();
    };
    // This lookup and the ones like it run again on every call, so no model reference is carried
    // over the restart that ends a step.
    const auto offer = [&](const std::string& key) -> auto& {
        return ModelAt<IAShopOffer>("game-shops.main.offers." + key);
    };
    const auto building = [&](const std::string& key) -> auto& {
        return ModelAt<ShipBuilding>("ship-buildings." + key);
    };
    const auto weaponSlot = [&]() -> auto& { return GetHero("captain").ItemSlots()["weapon"]; };

    step("buy", [&] {
        for (const char* key : {"timber", "timber", "timber", "ore", "ore", "ore", "potions"})
            offer(key).Buy();
        // Buying several at once takes the simple offer's own Buy, hence the cast from the common
        // offer type.
        CastTo<IAShopSimpleOffer>(offer("hidden")).Buy(10);
        auto& market = ModelAt<Market>("markets.quamir");
        // The market is filled for the current time first, as the purchase below picks its item by
        // the key "0".
        market.Generate(Context().UtcNow());
        market.BuyItem("0", 1);
        EXPECT_LT(Gold(), 20000);
    });
    step("draw the gacha", [&] {
        while (offer("gacha").CheckPrice()) offer("gacha").Buy();
        EXPECT_TRUE(GetHero("tinker").CheckAvailable());
    });
    step("craft", [&] {
        ModelAt<Workbench>("workbenches.forge").CreateItem("cutlass1", 1);
        // One cutlass was held before and one is crafted, which makes two; the new one has the key
        // "2" that the next step asks for.
        EXPECT_EQ(Held("cutlass1"), 2);
    });
    step("equip", [&] {
        IModel& crafted = ModelAt<IModel>("items.cutlass1").GetChild("2");
        weaponSlot().Equip(CastTo<EquipItem>(crafted));
    });
    step("enchant", [&] {
        // Reads the slot after a restart, so the saved link must lead back to the crafted item and
        // not to the first cutlass.
        EXPECT_EQ(weaponSlot().GetItem()->Key(), "2");
        weaponSlot().GetItem()->Enchant();
        EXPECT_EQ(weaponSlot().GetItem()->Enchantment(), 1);
    });
    step("disintegrate", [&] {
        Hold().DesintegrateItems(Deref(Hold().FindItemByDescription(ItemKind("cutlass1"))), 1);
        EXPECT_EQ(Held("cutlass1"), 1);
    });
    step("build", [&] {
        building("Cabin").Build(0, 0);
        building("Smelter").Build(6, 0);
    });

    // Kept as a plain number, so that it can be compared with the stock after the reloads below.
    const int coal = Held("coal");
    step("start production", [&] {
        ShipBuilding& smelter = building("Smelter");
        Deref(smelter.FindFreeProductionSlot()).AddTask(smelter.Description().Recipes->Item("coal"), 3);
    });
    // A whole day passes and the game is reloaded before anybody looks at the slot, so the three
    // finished tasks have to be found from the saved state.
    AdvanceTime(24 * 3'600'000);
    SaveAndReload();
    step("take the produce", [&] {
        building("Smelter").Slots()["0"].TakeItems();
        EXPECT_EQ(Held("coal"), coal + 3);
    });

    // Takes whichever job is first at the moment of the call; after the reward that is a different
    // job, which the last check relies on.
    const auto job = [&]() -> auto& { return *Child<ActiveJobs>(BlEntityId::ActiveJobs).Jobs().at(0); };
    step("start a job", [&] {
        EXPECT_EQ(job().Key(), Job::TutorialKey);
        job().StartJob({&GetHero("captain")});
    });
    step("collect it", [&] {
        Pass(job().Description().DurationMs);
        job().GetReward();
        EXPECT_TRUE(GetHero("samurai").CheckAvailable());
        EXPECT_NE(job().Key(), Job::TutorialKey);
    });
}

TEST_F(EconomyStory, EverythingShippedCanBeHad) {
    Start();
    // The amounts are far above what the first test starts with, so that funds do not decide what
    // can be had.
    for (const char* resource : {"gold", "arkanite", "keys", "ad"}) Resource(resource).Set(90000);
    for (const char* material : {"wood", "rope", "sailcloth", "ironOre", "ironIngot", "coal", "pearl",
                                 "coral", "kelp", "herb", "fish"}) {
        Give(material, 1000);
    }

    for (IAShopOffer& offer :
         Child<IAShopCollection>(BlEntityId::IAShops).GetCurrent().Offers().GetSortedCollection())
        offer.Buy();
    for (int run = 0; run < 40; ++run) ModelAt<IAShopOffer>("game-shops.main.offers.gacha").Buy();
    // The rewards are given directly, without starting the jobs or waiting for them.
    for (Job& job : Child<JobCollection>(BlEntityId::Jobs).GetSortedCollection()) {
        job.Description().Reward->Award();
        job.Description().BonusReward->Award();
    }

    // This part is raised to its limit ahead of the rest, and the sorted pass below then finds
    // nothing left to do for it. Both loops need LevelUp to make progress or throw, or they would
    // not end.
    auto& parts = Child<ShipUpgradeCollection>(BlEntityId::ShipUpgrades);
    while (!parts["kuhlman"].IsLevelMax()) parts["kuhlman"].LevelUp();
    for (ShipUpgrade& part : parts.GetSortedCollection()) {
        while (!part.IsLevelMax()) part.LevelUp();
    }

    // Buildings stand in one row, each starting where the one before it ends: widths of 6 and 4
    // would give the positions 0, 6 and 10.
    int x = 0;
    for (ShipBuilding& building :
         Child<ShipBuildingCollection>(BlEntityId::ShipBuilding).GetSortedCollection()) {
        building.Build(x, 0);
        x += building.Description().SizeX;
        while (building.HasNextGrade()) building.Upgrade();
        for (RecipeDescription& recipe : building.Description().Recipes->GetSortedCollection()) {
            // Each recipe is finished and its slot emptied before the next one asks for a free
            // slot, so the number of slots does not limit the pass.
            ProductionSlot& slot = Deref(building.FindFreeProductionSlot());
            slot.AddTask(recipe, 1);
            Pass(recipe.TimeMs);
            slot.TakeItems();
            // The path in the message tells which of the many recipes failed.
            EXPECT_TRUE(recipe.Requirement->Check() && slot.GetAmount() == 0) << recipe.GetPath();
        }
    }
    EXPECT_EQ(Child<ActiveJobs>(BlEntityId::ActiveJobs).Jobs().size(), 3u);
    ExpectSurvivesRestart();
}

} // namespace

} // namespace Saltwake::Models
