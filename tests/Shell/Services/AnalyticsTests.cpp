/*
 * Plays parts of the game on a loaded player and compares the analytics events that come out, as
 * text and in order. The service follows the player it is attached to as well as global events
 * such as NPCTalk, and what it sends lands in a RecordingSink that the fixture puts in place. Sent
 * empties that record, so each check covers the time since the one before. The last test does the
 * same for crash reporting, with a sink whose answer about dependencies is given by hand.
 */
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/ShipBuildings/ProductionSlot.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Services/Analytics/CrashReportingService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "tests/Shell/Services/ServicesTest.h"

namespace Saltwake::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps each event as one line of text, for comparing whole sequences, and the parameters of the
// latest with their types. In the text each parameter ends with a comma and a space, which is why
// the expected lines do too.
struct RecordingSink final : AnalyticsSink {
    void Initialize(const std::string&, const AnalyticsConfiguration& configuration) override {
        UserIds.push_back(configuration.UserId);
    }
    void SetUserId(const std::string& userId) override { UserIds.push_back(userId); }
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        Events.push_back(name + " " + AnalyticsService::ToStr(parameters));
        Last = parameters;
    }

    std::vector<std::string> UserIds;
    std::vector<std::string> Events;
    AnalyticsParameters Last;
};

class Analytics : public ServicesTest {
protected:
    Analytics() {
        // The account comes first, because a service passes the user id on to its sink as soon as
        // it is served.
        GlobalState::SetAuthType("local");
        GlobalState::SetAuthId("7");
    }

    AnalyticsService& Attach(std::string_view statePatch = "{}", std::string_view dataPatch = "{}") {
        auto& service = Serve<AnalyticsService>();
        // Mind the order: LoadPlayer takes the data patch first, while Attach takes the state
        // patch first, as most tests here need only that one.
        service.Attach(LoadPlayer(dataPatch, statePatch));
        return service;
    }

    /// The events since the last call whose names begin so, without that beginning.
    std::vector<std::string> Sent(std::string_view prefix) {
        std::vector<std::string> events;
        // The exchange leaves the sink empty, so events with another prefix are lost as well and
        // cannot be asked for afterwards.
        for (const std::string& event : std::exchange(Sink.Events, {})) {
            if (event.starts_with(prefix)) events.push_back(event.substr(prefix.size()));
        }
        return events;
    }

    static void Enter(const std::string& point) {
        Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(ModelAt<MapPoint>("map-points." + point));
    }
    static void Open(const std::string& hero) {
        ModelAt<Hero>("heroes." + hero).Enable(Inventory::Of(GlobalState::GetPlayer()));
    }
    static void Raise(std::string_view category, std::string subject) {
        GEvent::Call(category, New<Box<std::string>>(std::move(subject)));
    }

    RecordingSink Sink;
    // Refers to Sink and so is declared after it: members are built in this order and destroyed in
    // reverse.
    AnalyticsSink::Override Override{Sink};
};

TEST_F(Analytics, WindowsSendNamesAndValuesByTurns) {
    auto& service = Serve<AnalyticsService>();
    EXPECT_THAT(Sink.UserIds, ElementsAre("local:7", "local-7"));
    // What follows the event name is read in pairs, name before value. A name need not be text, as
    // 5 becomes "5", and std::monostate stands for an empty value. The sink receives the int as
    // int64_t and the float as a double.
    service.SendEvent("test", "text", "a", "flag", true, "int", 1, "float", 0.5f, 5, std::monostate());
    EXPECT_EQ(
        Sink.Last,
        (AnalyticsParameters{
            {"text", std::string("a")}, {"flag", true}, {"int", int64_t{1}}, {"float", 0.5}, {"5", {}}}));
    // Three arguments leave "b" without a value.
    EXPECT_FAILS_WITH(service.SendEvent("test", "a", 1, "b"), "Invalid number of arguments");
}

TEST_F(Analytics, AFightIsReportedFromItsStartToItsOneEnd) {
    Attach();
    auto& party = Child<CurrentHeroParty>(BlEntityId::CurrentParty);
    Open("archer");
    party.Current().Set(2, ModelAt<Hero>("heroes.archer"));
    Enter("tutorial");
    // Reads the sink directly, because Sent would throw away the fight events that are checked
    // next.
    EXPECT_THAT(Sink.Events, Contains("funnel.tutorial_step_reach step: 30, "));
    EXPECT_THAT(Sent("fight."), ElementsAre("encounter_start id: e-1, type: Encounter, name: tutorial, ",
                                            "character_team_start encounter_id: e-1, slot0: captain, slot1: "
                                            ", slot2: archer, active: captain, ",
                                            HasSubstr("consumables_start encounter_id: e-1, slot0: ")));

    // Three changes but only two swaps in the list below: the second change to archer adds no
    // event.
    for (const int slot : {2, 0, 2}) party.Select(slot, true);
    Enemy& boss = Child<EnemyCollection>(BlEntityId::Enemies)["archerBoss"].AddChild();
    // Far more harm than needed, so that one blow kills; the attacker is what makes the cause
    // "enemy".
    ModelAt<Hero>("heroes.captain").DoHarm({.attacker = &boss, .amount = 9999});
    boss.Kill(true);
    Child<CurrentEncounter>(BlEntityId::CurrentEncounter).RunAway();
    // Running away has already ended the fight, so leaving the point afterwards must not report a
    // second end.
    Enter("ship");
    EXPECT_THAT(Sent("fight."),
                ElementsAre("character_team_swap encounter_id: e-1, character: archer, ",
                            "character_team_swap encounter_id: e-1, character: captain, ",
                            "character_death encounter_id: e-1, character: captain, cause: enemy, ",
                            "enemy_killed encounter_id: e-1, enemy: archerBoss, type: Boss, ",
                            "encounter_end id: e-1, result: ranAway, "));

    // The same point once more, this time left without running away: the result is "won", so
    // nothing of the earlier flight is carried over.
    Enter("tutorial");
    Enter("ship");
    EXPECT_THAT(Sent("fight.encounter_end"), ElementsAre(HasSubstr("result: won")));
}

TEST_F(Analytics, ANewHeroComesFromAFightTheShopOrElsewhere) {
    AnalyticsService& service = Attach();
    Open("archer");
    service.SetShopWindowOpen(true);
    Open("mage");
    // The shop is still marked as open here, yet the hero who joins next counts as coming from the
    // encounter.
    Enter("tutorial");
    Open("tinker");
    EXPECT_THAT(Sent("prog.character_obtain "),
                ElementsAre("character: archer, first: false, source: other, ",
                            "character: mage, first: false, source: shop, ",
                            "character: tinker, first: true, source: encounter, "));
}

TEST_F(Analytics, LifeAboardAndInTown) {
    Attach(R"({"simple-resources": {"gold": {"amount": 1000}}, "traveling": {"x": 13.5, "y": 12.5}})");
    // The offer costs 120 of the 1000 gold given above, which is why 880 is reported as left.
    ModelAt<IAShopOffer>("game-shops.main.offers.timber").Buy();
    ModelAt<ShipBuilding>("ship-buildings.Cabin").Build(0, 0);
    ModelAt<Job>("jobs.tutorial").StartJob({&ModelAt<Hero>("heroes.captain")});
    Enter("1");
    Raise(AnalyticsService::NPCTalk, "Townsfolk");
    Serve<QuestTrackingService>(GlobalState::GetPlayer()).TrackQuest(Quest("tutorialStep1"), true);
    // One call, two events: completing this quest also starts tutorialStep2.
    Quest("tutorialStep1").Complete();
    // The empty prefix matches every event, so the list has to be complete. Building the Cabin and
    // starting the job each send a tutorial step right after their own event.
    EXPECT_THAT(Sent(""), ElementsAre("purch.soft_purchase_success product: Offer_timber_Name, "
                                      "resource_name0: gold, price_amount0: 120, resource_left0: 880, ",
                                      "prog.room_upgrade building: Cabin, grade: 1, ",
                                      "funnel.tutorial_step_reach step: 240, ",
                                      "ship.wardroom_use job: tutorial, grade: 1, ",
                                      "funnel.tutorial_step_reach step: 250, ",
                                      "travel.map_point_visit map_point: 1, type: Town, ",
                                      "travel.npc_talk map_point: 1, fsm: Townsfolk, ",
                                      "travel.quest_track quest_id: tutorialStep1, quest_type: Story, ",
                                      "funnel.quest_complete quest_id: tutorialStep1, quest_type: Story, ",
                                      "funnel.quest_start quest_id: tutorialStep2, quest_type: Story, "));
}

TEST_F(Analytics, EachKindOfGrowthHasItsEvent) {
    // The patches clear the way: gold for everything that costs some, and no requirement on the
    // first grade of the Smelter.
    Attach(R"({"simple-resources": {"gold": {"amount": 999999}}})",
           R"({"ship-buildings": {"Smelter": {"grades": {"0": {"requirement": null}}}}})");
    Inventory& hold = Inventory::Of(GlobalState::GetPlayer());
    // Returns the item as it lies in the hold, so that a caller can go on to use, upgrade or take
    // apart that very one.
    const auto give = [&](std::string_view key, int amount) -> InventoryItem& {
        return hold.PutItems(
            CastTo<InventoryItemDescription>(Child<ItemCollection>(BlEntityId::Items)[key].Description()),
            amount);
    };
    for (const char* key : {"wood", "coal", "rope", "ironOre", "ironIngot", "kelp", "herb", "coral", "pearl",
                            "bronzeMask", "soulStoneCaptain"})
        give(key, 99);

    Hero& captain = ModelAt<Hero>("heroes.captain");
    // One point short of the level cap, so that a single small book is enough to lift him to it
    // before the upgrade.
    captain.SetExperience(Hero::GetExperience(captain.LevelCap()) - 1);
    captain.LevelUp({{&CastTo<UseItem>(give("smallBook", 1)), 1}});
    captain.Upgrade();
    captain.ItemSlots().FindSlotByType(ItemSlotType::Passive)->Upgrade();
    auto& ring = CastTo<EquipItem>(give("ring1", 1));
    ring.Upgrade();
    ring.Enchant(true);
    // Has to come after the upgrade and the enchantment, since it uses up the ring.
    hold.DesintegrateItems(ring, 1);
    ModelAt<ShipUpgrade>("ship-upgrades.hull").LevelUp();
    Boiler& boiler = ModelAt<Boiler>("ship-upgrades.boiler");
    boiler.Consume(boiler.Description().Recipes->Item("coal"), 1);
    ModelAt<Workbench>("workbenches.forge").CreateItem("rope", 1);
    auto& smelter = ModelAt<ShipBuilding>("ship-buildings.Smelter");
    smelter.Build(6, 0);
    smelter.Slots()["0"].AddTask(smelter.Description().Recipes->Item("coal"), 1);
    // No fight is going on, so the event carries "no" as its encounter id.
    CastTo<UseItem>(give("healthPotion", 1)).Use(EffectGroupType::Auto, captain);

    using testing::StartsWith;
    // The order is that of the calls above. StartsWith covers the lines whose last values come
    // from the game's data or from time.
    EXPECT_THAT(
        Sent(""),
        ElementsAre(
            StartsWith("prog.character_level_up character: captain, level: "),
            "prog.character_upgrade character: captain, grade: 1, ",
            StartsWith(
                "prog.character_ability_upgrade character: captain, character_ability: Passive, grade: "),
            "prog.equipment_upgrade equipment: ring1, grade: 0, ",
            "prog.equipment_enchant equipment: ring1, level: 1, level_count: 1, ",
            "ship.disenchant_item_success ", "prog.ship_upgrade map_point: ship, upgrade: hull, level: 1, ",
            StartsWith("ship.boiler_use level: 0, time: "),
            "travel.npc_shop_buy map_point: ship, npc_shop: forge, ",
            "prog.room_upgrade building: Smelter, grade: 1, ",
            "ship.item_craft building: Smelter, grade: 1, ",
            "fight.consumables_use encounter_id: no, consumable: healthPotion, "));
}

TEST_F(Analytics, OnlyAPaidHealingIsReported) {
    auto& service = Serve<AnalyticsService>();
    for (const std::string_view freeWhen : {"", "false"}) {
        // In the format string a doubled brace stands for one brace and {} for the type, so the
        // second round patches {"hospital": {"free": {"type": "false"}}}.
        service.Attach(LoadPlayer(fmt::format(R"({{"hospital": {{"free": {{"type": "{}"}}}}}})", freeWhen)));
        // Wounded anew in each round, so that there is something to heal both times. Two healings
        // take place, but just one may be reported.
        ModelAt<Hero>("heroes.captain").SetHealth(1);
        Child<HeroHospital>(BlEntityId::Hospital).Heal();
    }
    EXPECT_THAT(Sent(""), ElementsAre("travel.npc_zak_heal is_success: true, "));
}

TEST_F(Analytics, TheFunnelEndsWithTheFirstLoadAfterTheTutorial) {
    // Passed to Sent as the prefix, it is cut off, so that only the step numbers remain to
    // compare.
    constexpr std::string_view Step = "funnel.tutorial_step_reach step: ";
    AnalyticsService& service = Attach();
    Raise(SequenceLoader::Closed, "Sequences/Prologue1");
    Raise(AnalyticsService::UIStateUpdateServicePress, "slide");
    Quest("tutorialStep2").ForceComplete();
    Raise(AnalyticsService::UIStateUpdateServicePress, "slide");
    Quest("tutorialStep15").ForceComplete();
    Raise(AnalyticsService::NPCTalk, "Mayor");
    // Six actions send five steps, in the order in which they happen and not by number: 390 comes
    // after 410.
    EXPECT_THAT(Sent(Step), ElementsAre("20, ", "60, ", "100, ", "410, ", "390, "));

    // Once detached, neither a global event nor a change to the player may send anything.
    service.Detach();
    Raise(SequenceLoader::Loaded, "Sequences/Prologue1");
    Open("mage");
    EXPECT_THAT(Sent(""), IsEmpty());

    // The same player again, now with the tutorial behind him: the comics are still reported, but
    // no tutorial step goes with them.
    service.Attach(GlobalState::GetPlayer());
    Raise(SequenceLoader::Loaded, "Sequences/Prologue1");
    EXPECT_THAT(Sent(""), ElementsAre("funnel.comics_start comics_id: Sequences/Prologue1, "));
}

// Keeps the callback instead of answering, so the test decides when the dependencies are known and
// what the answer is. Calls lists what was done in order; a false argument adds nothing to it.
struct LateCrashSink final : CrashSink {
    bool IsAvailable() const override { return true; }
    void CheckDependencies(std::function<void(DependencyStatus)> finished) override {
        Answer = std::move(finished);
    }
    // The kind of consent is not recorded, so the four "consent" words expected below show only
    // that four kinds of call were granted.
    void SetConsent(ConsentType, bool granted) override { Calls += granted ? "consent " : ""; }
    void SetCollectionEnabled(bool enabled) override { Calls += enabled ? "collect " : ""; }
    void Initialize() override { Calls += "initialize "; }
    void SetUncaughtExceptionsFatal(bool fatal) override { Calls += fatal ? "fatal " : ""; }
    void SetUserId(const std::string& userId) override { Calls += userId; }

    std::function<void(DependencyStatus)> Answer;
    std::string Calls;
};

TEST_F(Analytics, CrashReportingStartsOnlyWithItsDependencies) {
    New<CrashReportingService>(); // A desktop has none, which is no error.

    LateCrashSink sink;
    const CrashSink::Override override(sink);
    // Serving it makes the service ask for its dependencies, which fills sink.Answer. Before that
    // the function is empty, and calling it would throw.
    Serve<CrashReportingService>();
    LogCapture log;
    sink.Answer(DependencyStatus::NeedsUpdate);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("NeedsUpdate")));
    // A refusal is logged, and nothing is switched on.
    EXPECT_EQ(sink.Calls, "");
    sink.Answer(DependencyStatus::Available);
    // The order counts: consent and collection are settled before Initialize, the fatal setting
    // and the user id follow it.
    EXPECT_EQ(sink.Calls, "consent consent consent consent collect initialize fatal local-7");
}

} // namespace
} // namespace Saltwake::Game
