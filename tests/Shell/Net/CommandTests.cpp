#include "Base/Strings.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Services/Communication/Commands/ComicsCommands.h"
#include "Shell/Game/Services/Communication/Commands/FactionCommands.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/Services/Communication/Commands/JobCommands.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/Communication/Commands/PartyCommands.h"
#include "Shell/Game/Services/Communication/Commands/PlayerSettingCommands.h"
#include "Shell/Game/Services/Communication/Commands/QuestBoardCommands.h"
#include "Shell/Game/Services/Communication/Commands/ShipUpgradeCommands.h"
#include "Shell/Game/Services/Communication/Commands/ShopCommands.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Services/Communication/Providers/HttpCommunicationProvider.h"
#include "tests/Shell/Net/NetTest.h"

namespace Saltwake::Game {

namespace {

// In milliseconds, the unit Wait takes: 24 * 3,600,000 = 86,400,000.
constexpr int64_t Day = 24 * 3'600'000;

/// Between them the tests produce each of the 54 commands from the action that causes it.
class Commands : public NetTest {
protected:
    // Pins the session clock to the present moment, so that time moves only through Wait and
    // TakeSent can compare timestamps exactly. The player is already loaded here, because the
    // member initialisers run before this body.
    Commands() {
        player.GetContextSession().SetOverriddenTime(player.UtcNow());
        Register({service});
        service->Attach(player);
    }

    // A path without a dot, such as "items", names a direct child of the player; one with a dot,
    // such as "heroes.captain", is resolved step by step through PathUtil.
    template <class T>
    T& Model(std::string_view path) {
        return path.find('.') == path.npos ? player.GetChild<T>(path) : PathUtil::GetModel<T>(player, path);
    }

    // Finds the description of the item kind under "items", puts the amount into the inventory and
    // returns the resulting item as T. The caller must name a T that fits the kind, such as
    // EquipItem for "cutlass2".
    template <class T = InventoryItem>
    T& Give(std::string_view key, int amount = 1) {
        const auto& kind = Model<ItemCollection>("items")[key].Description();
        return CastTo<T>(inventory.PutItems(CastTo<const InventoryItemDescription>(kind), amount));
    }

    // Moves the pinned clock forward from where it stands, so waits add up. It ticks no model:
    // whatever has to notice the new time must be ticked by the caller, as the production slot is
    // in ShipAndShop.
    void Wait(int64_t milliseconds) {
        player.GetContextSession().SetOverriddenTime(player.UtcNow() + milliseconds);
    }

    /// What has reached the server since the last call, as "id key=value key=value; id ...".
    std::string TakeSent() {
        // The flush has to end before the server is asked, or commands still on their way would be
        // missed and turn up in the next row.
        WaitFor(service->FlushAll());
        std::string text;
        // The server hands out its whole list on each call; _taken marks how far earlier calls
        // have read.
        const JsonArray commands = server.Commands();
        for (; _taken < commands.size(); ++_taken) {
            // Every command must open with its id and then a timestamp equal to the current time.
            // A row that waits therefore does so before it causes a command, not after.
            EXPECT_TRUE(commands[_taken].ToText().starts_with(R"({"id":)" + commands[_taken]["id"].ToText() +
                                                              R"(,"ts":)" + std::to_string(player.UtcNow())));
            // The id opens a new entry and the other fields follow it, without the timestamp
            // checked above. Double quotes become single ones, so text and numbers stay distinct:
            // an id of setCurrentHero with idx 1 gives "setCurrentHero idx=1", while a text field
            // reads key='1'.
            for (const auto& [key, value] : commands[_taken].AsObject()) {
                if (key == "id") text += (text.empty() ? "" : "; ") + value.AsString();
                else if (key != "ts") text += ' ' + key + '=' + Strings::Replace(value.ToText(), "\"", "'");
            }
        }
        return text;
    }

    // Pairs an action with the text it must send. An empty text means that the action must send
    // nothing.
    struct Row {
        std::function<void()> Action;
        /// "#" stands for a number that the game's balance decides.
        std::string Sent;
    };

    // Takes what was sent after each action, so a stray command fails the row that caused it.
    // Commands from the setup count towards the first row unless TakeSent is called beforehand.
    void Expect(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.Sent);
            row.Action();
            // Only "[" is escaped, so that lists match literally; other pattern signs keep their
            // meaning, which is why a row may end in ".*". The "#" has to be replaced after this
            // step, because its pattern contains a "[" of its own that must not be escaped.
            const std::string literal = Strings::Replace(row.Sent, "[", "\\[");
            EXPECT_THAT(TakeSent(), testing::MatchesRegex(Strings::Replace(literal, "#", "-?[0-9.]+")));
        }
    }

    // The first text overrides game data, lifting requirements and the price of the captain's
    // first grade; the second gives the player gold and arkanite to spend. This member must stay
    // ahead of the inventory and the captain, which are looked up in it as they are initialised.
    Player& player =
        LoadPlayer(R"({
        "heroes": {"captain": {"grades": {"1": {"requirement": null, "price": null}}}},
        "comics": {"wreck": {"requirement": null, "show": null}},
        "quest-boards": {"Quamir": {"requirement": null}},
        "ship-buildings": {"Smelter": {"grades": {"0": {"requirement": null}}}},
        "triggers": {"errand": {"auto": false, "association": {"type": "cLevelUp"}}}})",
                   R"({"simple-resources": {"gold": {"amount": 90000}, "arkanite": {"amount": 900}}})");
    Ref<CommunicationService> service =
        New<CommunicationService>("key", New<HttpCommunicationProvider>(server.Url(StandInServer::Game)));
    Inventory& inventory = Inventory::Of(player);
    Hero& captain = Model<Hero>("heroes.captain");

private:
    // Index of the first command in the server's list that TakeSent has not yet returned.
    size_t _taken = 0;
};

TEST_F(Commands, Items) {
    Hero& archer = Model<Hero>("heroes.archer");
    archer.Enable(inventory);
    Give("ironOre", 10);
    auto& cutlass = Give<EquipItem>("cutlass2");
    auto& potion = Give<UseItem>("healthPotion");
    ItemSlot& weapon = captain.ItemSlots()["weapon"];
    ItemSlot& ring = captain.ItemSlots()["ring"];
    // The first ring1, with key 1, goes to the archer. The one that the captain equips below is
    // therefore a separate item with key 2, and the two can be exchanged.
    archer.ItemSlots()["ring"].Equip(Give<EquipItem>("ring1"));
    captain.Upgrade();
    // Discards what the preparation sent, so that the first row sees only its own command.
    TakeSent();

    // The two empty rows are refusals: a cutlass is not consumable, and a hero with no health
    // cannot take a potion. The archer's health is set to 0 only near the end, after the exchange
    // that involves both heroes.
    Expect({
        {[&] { weapon.Equip(cutlass); },
         "equipItem heroPath='heroes.captain' itemPath='items.cutlass2' itemKey='1'"},
        {[&] { ring.Equip(Give<EquipItem>("ring1")); },
         "equipItem heroPath='heroes.captain' itemPath='items.ring1' itemKey='2'"},
        {[&] { ring.Exchange(archer.ItemSlots()["ring"]); },
         "exchangeItems heroPath='heroes.captain' slotKey='ring' otherHeroPath='heroes.archer' "
         "otherSlotKey='ring'"},
        {[&] { ring.UnEquip(); }, "unequipItem heroPath='heroes.captain' slotKey='ring'"},
        {[&] { EnchantEquipItemCommand::Create(cutlass); }, "enchantItem path='items.cutlass2' key='1'"},
        {[&] { UpgradeEquipItemCommand::Create(cutlass); }, "upgradeItem path='items.cutlass2' key='1'"},
        {[&] { inventory.RemoveItems(Give("axe1"), 1, true); },
         "removeItem itemPath='items.axe1' amount=1 key='1'"},
        {[&] { InventoryDesintegrateItemCommand::Create(Give("axe2"), 1); },
         "desintegrateItem itemPath='items.axe2' amount=1 key='1'"},
        {[&] { UseConsumableItemCommand::Create(potion, captain); },
         "useConsumableItem itemPath='items.healthPotion' itemKey='1' target='heroes.captain'"},
        // Aboard, the cooldown holds nobody back.
        {[&] { UseConsumableItemCommand::Create(potion, captain); },
         "useConsumableItem itemPath='items.healthPotion' itemKey='1' target='heroes.captain'"},
        {[&] { UseConsumableItemCommand::Create(cutlass, captain); }, ""},
        {[&] { archer.SetHealth(0), UseConsumableItemCommand::Create(potion, archer); }, ""},
        {[&] { ItemSlotUpgradeCommand::Create(captain.ItemSlots()["skill3"]); },
         "upgradeSlot path='heroes.captain.slots.skill3'"},
    });
    // Creating a command also changes the model at once, without waiting for an answer: the single
    // enchant row has already brought the cutlass to level 1.
    EXPECT_EQ(cutlass.Enchantment(), 1);
    EXPECT_EQ(potion.GetAmount(), 2);
}

TEST_F(Commands, HeroesAndParties) {
    Hero& archer = Model<Hero>("heroes.archer");
    archer.Enable(inventory);
    auto& party = Model<HeroParty>("hero-parties.0");
    auto& current = Model<CurrentHeroParty>("current-party");
    // The large book is in the inventory but counted 0 times, to show that such entries are left
    // out of the command. Only the small book is sent, as path, key and count:
    // ['items.smallBook','1','2'].
    const UpgradeItemCounts books{{&Give<UseItem>("smallBook", 2), 2}, {&Give<UseItem>("largeBook"), 0}};

    // Levelling up with no books still sends a command, with an empty list. Of the three
    // selections in one row only one is reported: choosing index 1 again adds nothing, and neither
    // does the call that passes false. The archer joins party 0 at index 1 before that index is
    // selected, and leaves it before joining party 1.
    Expect({
        {[&] { captain.LevelUp(books); },
         "levelUpHero heroPath='heroes.captain' items=[['items.smallBook','1','2']]"},
        {[&] { captain.LevelUp({}); }, "levelUpHero heroPath='heroes.captain' items=[]"},
        {[&] { captain.Upgrade(); }, "upgradeHero heroPath='heroes.captain'"},
        {[&] { Model<HeroHospital>("hospital").Heal(); }, "hospital"},
        {[&] { party.Set(1, archer); }, "setPartyMember partyKey='0' heroPath='heroes.archer' slotIdx=1"},
        {[&] { current.Select(1, true), current.Select(1, true), current.Select(0, false); },
         "setCurrentHero idx=1"},
        {[&] { party.Unset(1); }, "unsetPartyMember partyKey='0' slotIdx=1"},
        {[&] { EquipConsumableItemCommand::Create(party.GetSlot(0), Give<UseItem>("healthPotion")); },
         "equipConsumableItem slotPath='hero-parties.0.slots.0' itemPath='items.healthPotion' itemKey='1'"},
        {[&] { UnEquipConsumableItemCommand::Create(party.GetSlot(0)); },
         "unEquipConsumableItem slotPath='hero-parties.0.slots.0'"},
        {[&] { Model<HeroParty>("hero-parties.1").Set(0, archer); },
         "setPartyMember partyKey='1' heroPath='heroes.archer' slotIdx=0"},
        {[&] { current.SetCurrent(Model<HeroParty>("hero-parties.1")); }, "setCurrentParty party='1'"},
    });
}

TEST_F(Commands, ShipAndShop) {
    // Stocks the materials in bulk, so that the building, production and crafting rows do not run
    // short halfway.
    for (const char* material : {"wood", "ironOre", "ironIngot", "kelp"}) Give(material, 200);
    auto& smelter = Model<ShipBuilding>("ship-buildings.Smelter");
    auto& boiler = Model<Boiler>("ship-upgrades.boiler");
    auto& offer = Model<IAShopSimpleOffer>("game-shops.main.offers.hidden");
    ProductionSlot& slot = smelter.Slots()["0"];
    // Queues two of the coal recipe. It runs twice below, because the first order is cancelled and
    // the second is carried through to its end.
    const auto order = [&] { slot.AddTask(smelter.Description().Recipes->Item("coal"), 2); };
    // Moving the clock alone does not complete the task; the slot learns of the new time through
    // its Tick, so the wait comes first.
    const auto finish = [&] { Wait(Day), slot.Tick(player.UtcNow()); };
    const std::string path = "buildingPath='ship-buildings.Smelter'";
    const std::string ordered = "productionAddTask " + path + " recipeKey='coal' amount=2";

    // Taking items right after an order sends nothing, as nothing is finished, and only the
    // cancellation appears. Once the production is done, uninstalling the smelter collects the
    // output by itself: productionTakeItems goes out ahead of uninstallBuilding. A multiplier of 0
    // fails with an error and leaves nothing to send.
    Expect({
        {[&] { smelter.Build(6, 0); }, "addBuilding x=6 y=0 " + path},
        {[&] { smelter.SetPosition(1, 0); }, "setBuildingPosition " + path + " x=1 y=0"},
        {[&] { smelter.Upgrade(); }, "upgradeBuilding " + path},
        {order, ordered},
        {[&] { slot.TakeItems(), slot.Cancel(true); }, "productionCancel " + path + " slotKey='0'"},
        {order, ordered},
        {[&] { finish(), smelter.Uninstall(); },
         "productionTakeItems " + path + " buildingKey='Smelter' slotKey='0'; uninstallBuilding " + path},
        {[&] { smelter.Install(2, 0); }, "installBuilding x=2 y=0 " + path},
        {[&] { Model<Workbench>("workbenches.forge").CreateItem("rope", 3); },
         "createItem workbenchPath='workbenches.forge' recipeKey='rope' amount=3"},
        {[&] { BoilerConsumeCommand::Create(boiler, boiler.Description().Recipes->Item("wood"), 2); },
         "boilerConsume path='ship-upgrades.boiler.recipes.wood' mult=2"},
        {[&] { ShipUpgradeLevelUpCommand::Create(boiler); },
         "shipUpgradeLevelUp path='ship-upgrades.boiler'"},
        {[&] { ShopOfferBuyCommand::Create(offer); }, "shopOfferBuy path='game-shops.main.offers.hidden'"},
        {[&] { ShopOfferBuyMultipleCommand::Create(offer, 4); },
         "shopOfferBuyMultiple path='game-shops.main.offers.hidden' m=4"},
        {[&] { EXPECT_FAILS_WITH(ShopOfferBuyMultipleCommand::Create(offer, 0), "multiplier <= 0"); }, ""},
    });
}

TEST_F(Commands, Jobs) {
    Model<ShipBuilding>("ship-buildings.Cabin").Build(0, 0);
    auto& board = Model<ActiveJobs>("active-jobs");
    // Looks up the first job anew on each call. A reference kept from the start would no longer be
    // the job in question once the list has been refreshed.
    const auto job = [&]() -> Job& { return *board.Jobs().at(0); };
    TakeSent();

    // The day that passes before the reward is collected also lets the first refresh through. The
    // second follows at the same instant, so it fails and sends nothing.
    Expect({
        {[&] { StartJobCommand::Create(job(), {&captain}); },
         "startJob key='tutorial' hp=['heroes.captain']"},
        {[&] { Wait(Day), GetJobRewardCommand::Create(job()); }, "getJobReward key='tutorial'"},
        {[&] { RefreshJobsCommand::Create(board); }, "activeJobsRefreshJobs"},
        {[&] { EXPECT_FAILS_WITH(RefreshJobsCommand::Create(board), "Time to refresh jobs not expired"); },
         ""},
    });
    // After the refresh the first job is no longer known in advance, so its key is read from the
    // model and built into the expected text.
    const std::string key = job().Key();
    // Starting a job on the model sends nothing by itself, unlike StartJobCommand: the next row
    // would otherwise find a startJob ahead of its cancelJob.
    job().StartJob({&captain});
    Expect({{[&] { CancelJobCommand::Create(job()); }, "cancelJob key='" + key + "'"}});
    EXPECT_FALSE(job().IsJobRunning());
}

TEST_F(Commands, Voyages) {
    auto& ship = Model<Traveling>("traveling");
    auto& west = Model<MapPoint>("map-points.gateWest");
    auto& east = Model<MapPoint>("map-points.gateEast");
    // Ten ticks of 0.2 make 2 units of time, which is enough to finish the short voyage below. The
    // trip from (8.5, 9.5) to (8.75, 10.25) stays in column 8 and passes from row 9 to row 10, so
    // exactly one cell change is reported before the arrival.
    const auto sail = [&] {
        ship.SetSpeed(1);
        for (int step = 0; step < 10; ++step) ship.Tick(0.2f, true);
    };
    // Brings the ship to the gate's own position before activating it. Both gates are activated in
    // this way before the ship warps to the western one.
    const auto activate = [&](MapPoint& gate) {
        ship.SetPosition(gate.X(), gate.Y());
        ActivateMapPointCommand::Create(gate);
    };
    // Fixes the boiler's time, so that the first row can expect t=5000 exactly; after sailing the
    // value is matched only as a number.
    ship.GetBoiler().SetTime(5000);

    Expect({
        {[&] { ship.Start(8.5f, 9.5f, 8.75f, 10.25f); },
         "travelingStarted startX=8.5 startY=9.5 endX=8.75 endY=10.25 t=5000"},
        {sail, "travelingCellChanged x=8.# y=10.# warp=false warpPointKey='' t=#; travelingFinished x=8.# "
               "y=10.# t=#"},
        {[&] { activate(west), activate(east); },
         "activateMapPoint key='gateWest'; activateMapPoint key='gateEast'"},
        {[&] { ship.Warp(west); }, "travelingCellChanged x=# y=# warp=true warpPointKey='gateWest' t=#"},
        {[&] { EnterMapPointCommand::Create(Model<MapPoint>("map-points.ship")); },
         "enterMapPoint path='map-points.ship'"},
    });
}

TEST_F(Commands, Fights) {
    // Entering the map point comes first, as the fight and its rooms are read from the current
    // encounter afterwards.
    EnterMapPointCommand::Create(Model<MapPoint>("map-points.tutorial"));
    auto& fight = Model<CurrentEncounter>("current-encounter");
    EncounterRoom& room = *fight.Current()->Rooms().at(1);
    // Adds one enemy of the given kind and marks whether it was summoned, which decides if its
    // death is reported.
    const auto spawn = [&](std::string_view kind, bool isSummon) -> Enemy& {
        Enemy& enemy = Model<EnemyCollection>("enemies")[kind].AddChild();
        enemy.SetSummon(isSummon);
        return enemy;
    };
    auto& potion = Give<UseItem>("healthPotion");
    // Checks and clears the commands of the setup. The potion given just before has sent nothing.
    EXPECT_EQ(TakeSent(), "enterMapPoint path='map-points.tutorial'");

    // Changing rooms also reports the party's health as six numbers, of which the last four are 0
    // here. The deaths of a summoned wraith and of an "empty" enemy are not reported. During a
    // fight the second potion is refused because the cooldown is still running, whereas the Items
    // test may use two in a row.
    Expect({
        {[&] { fight.Current()->SetCurrentRoom(room); },
         fmt::format("setCurrentRoom x={} y={}; setPartyHealth data=[#,#,0,0,0,0]", room.X, room.Y)},
        {[&] { spawn("wraith", false).Kill(true); },
         "killEnemy enemyPath='enemies.wraith' enemyKey='1' noDrop=true"},
        {[&] { spawn("wraith", true).Kill(true), spawn("empty", false).Kill(true); }, ""},
        {[&] { Model<DestructibleObjectCollection>("destructibles")["crate"].AddChild().Damage(9999); },
         "destroyObject path='destructibles.crate' key='#'"},
        {[&] { CastTo<DropItem>(Model<ItemCollection>("drop")["pearl"].AddChild()).PickUp(); },
         "pickUpItem itemPath='drop.pearl' itemKey='1'"},
        {[&] { UseConsumableItemCommand::Create(potion, captain); }, "useConsumableItem .*"},
        {[&] { UseConsumableItemCommand::Create(potion, captain); }, ""},
        {[&] { fight.RunAway(); }, "runAway"},
    });
}

TEST_F(Commands, QuestsAndProfile) {
    auto& errand = Model<Trigger>("triggers.errand");
    auto& board = Model<QuestBoard>("quest-boards.Quamir");
    auto& faction = Model<Faction>("factions.Quamir");
    auto& settings = Model<PlayerSettings>("settings");
    // Reputation is raised before the faction's reward at index 1 is claimed. The change sends no
    // command, or the first row would show it.
    faction.ChangeReputation(50);

    // The trigger passes through activation, completion and dismissal in that order. The day's
    // wait stands in the same row as the quest generation and ahead of it, so the command carries
    // the new time.
    Expect({
        {[&] { ActivateTriggerCommand::Create(errand); }, "activateTrigger key='errand'"},
        {[&] { CompleteTriggerCommand::Create(errand); }, "completeTrigger key='errand'"},
        {[&] { DismissTriggerCommand::Create(errand); }, "dismissTrigger key='errand'"},
        {[&] { Wait(Day), QuestBoardGenerateQuestsCommand::Create(board); },
         "questBoardGenerateQuest questBoardKey='Quamir'"},
        {[&] { FactionTakeRewardCommand::Create(faction, 0, 1); },
         "factionTakeRewards factionKey='Quamir' repLevel=0 index=1"},
        {[&] { QuestBoardTakeRewardsCommand::Create(board); },
         "questBoardTakeRewards questBoardKey='Quamir'"},
        {[&] { ComicsTakeRewardsCommand::Create(Model<Comics>("comics.wreck")); },
         "comicsTakeRewards key='wreck'"},
        {[&] { PlayerSettingsChangeNameCommand::Create("", settings); }, "changeName name=''"},
    });
    // The claim has been recorded in the faction model too, not only sent.
    EXPECT_TRUE(faction.IsRewardReceived(1));
}

// Upgrading the captain normally causes a command, and the service logs each one it receives. The
// log is emptied after Destroy, so a line found at the end could only come from the upgrade.
TEST_F(Commands, ADestroyedServiceHearsNoMore) {
    service->Destroy();
    log.TakeInfos();
    captain.Upgrade();
    EXPECT_THAT(log.TakeInfos(), testing::IsEmpty());
}

} // namespace

} // namespace Saltwake::Game
