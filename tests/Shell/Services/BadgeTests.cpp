/*
 * Runs the badge service against a loaded player and checks when each kind of badge turns on and
 * off. A test changes the model (quests, gold, items, experience), calls Tick and reads State,
 * because button and summary badges take up such changes at a tick and not at the moment of the
 * change. Quest badges are also written to the save store by a separate thread, so the tests wait
 * for it to go idle before they read what was saved. A last test, without a player, checks the
 * format of the generated keys.
 */
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Services/Badges/BadgeKinds.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "tests/Shell/Services/ServicesTest.h"

#include <chrono>
#include <set>
#include <thread>

namespace Saltwake::Game {
namespace {

constexpr std::string_view Section = BadgeService::Section;
constexpr std::string_view Group = BadgeService::Badges;

class Badges : public ServicesTest {
protected:
    // The texts are sorted so that a comparison doesn't depend on the order in which the store
    // lists its entries.
    static std::vector<std::string> SavedValues() {
        std::vector<std::string> values;
        for (const SaveDataService::Entry& entry : SaveDataService::ReadAllKey(Section, Group))
            values.push_back(entry.Text);
        std::ranges::sort(values);
        return values;
    }

    /// Waits for the saving thread to take its jobs, and for the last to finish.
    static void Settle(const BadgeService& service) {
        // The wait is bounded at 1000 polls of 5 ms, about five seconds. If the service is still
        // saving then, this returns without an error and the expectation that follows has to show
        // it.
        for (int i = 0; i < 1000 && service.IsSaving(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST_F(Badges, FixedBadgesReportOnceAtTheFirstTickAndQuestBadgesLightTheirSummaries) {
    Player& player = LoadPlayer();
    auto& service = Serve<BadgeService>(player);
    service.Create();

    QuestJournalButtonBadge* journal = QuestJournalButtonBadge::Get();
    ASSERT_TRUE(journal && HeroMainButtonBadge::Get() && HeroSkillMainButtonBadge::Get() &&
                ShopButtonBadge::Get());
    ASSERT_TRUE(QuestCategoryButtonBadge::Find(QuestType::Story));
    // A category badge doesn't exist for every quest type: Service has none, so Find gives null
    // for it, and callers must check before they use the result.
    EXPECT_FALSE(QuestCategoryButtonBadge::Find(QuestType::Service));
    std::string heard;
    journal->Changed.Add([&](bool on) { heard += on ? "+" : "-"; });
    EXPECT_FALSE(journal->State());

    // The timer, not the call: nothing in this frame, a tick 0.3 s later.
    EngineLoopManager::SetEngineTime(0.2f, 0);
    EngineLoopManager::Execute(Loops::Timer);
    EXPECT_EQ(heard, "");
    // The steps add up: 0.2 s is still short of the 0.3 s delay, 0.2 + 0.15 = 0.35 s is past it.
    // The second Execute shows that the first tick isn't reported twice.
    EngineLoopManager::SetEngineTime(0.15f, 0);
    EngineLoopManager::Execute(Loops::Timer);
    EngineLoopManager::Execute(Loops::Timer);
    // The first tick reports "off" although the state was already off, so listeners get a starting
    // value. After that only changes are reported, which is why the extra Tick adds nothing.
    EXPECT_EQ(heard, "-");
    service.Tick();
    EXPECT_EQ(heard, "-");

    Trigger& quest = Quest("tutorialStep2");
    // Switching the quest on, off and on again before a single tick must leave one badge, not two.
    quest.Activate();
    quest.Deactivate();
    quest.Activate();
    service.Tick();
    ASSERT_EQ(service.FindAll<QuestButtonBadge>().size(), 1u);
    QuestButtonBadge& badge = Deref(QuestButtonBadge::Find(quest));
    EXPECT_TRUE(badge.State());
    EXPECT_EQ(heard, "-+");
    EXPECT_TRUE(QuestCategoryButtonBadge::Find(QuestType::Story)->State());
    EXPECT_FALSE(QuestCategoryButtonBadge::Find(QuestType::Other)->State());
    // A new badge gets a generated key of the length that the BadgeKeys test checks.
    EXPECT_EQ(badge.Key().size(), 22u);
    Settle(service);
    EXPECT_EQ(SavedValues(), std::vector<std::string>{"Quest:tutorialStep2"});

    // Seen in the journal: off for its tab at once, for the summaries at the next tick, and gone from the
    // store.
    std::string tab;
    badge.Changed.Add([&](bool on) { tab += on ? "+" : "-"; });
    badge.Destroy();
    // The second Destroy must be harmless: the tab has heard one "-", not two.
    badge.Destroy();
    EXPECT_EQ(tab, "-");
    EXPECT_EQ(QuestButtonBadge::Find(quest), nullptr);
    EXPECT_TRUE(journal->State());
    service.Tick();
    EXPECT_EQ(heard, "-+-");
    Settle(service);
    EXPECT_TRUE(SavedValues().empty());

    // Completing the quest ends a badge as well.
    quest.Deactivate();
    quest.Activate();
    service.Tick();
    ASSERT_TRUE(QuestButtonBadge::Find(quest));
    // Unlike the summaries, the quest's own badge goes during this call, with no tick in between.
    quest.ForceComplete();
    EXPECT_EQ(QuestButtonBadge::Find(quest), nullptr);
    // The writer is done before the test's folder goes.
    Settle(service);
}

TEST_F(Badges, ASavedQuestBadgeHoldsAfterANewStartAndWhatNoLongerFitsIsDeleted) {
    Player& player = LoadPlayer();
    // Step 2 is active and step 3 already completed before the service exists, so Create has to
    // judge the stored badges against the quests as they stand.
    Quest("tutorialStep2").Activate();
    Quest("tutorialStep3").Activate();
    Quest("tutorialStep3").ForceComplete();
    SaveDataService::CreateKey(Section, Group, "keptQuestBadgeKey00001", "Quest:tutorialStep2");
    SaveDataService::CreateKey(Section, Group, "completedQuestBadge001", "Quest:tutorialStep3");
    // Each of the entries from here on fails in its own way: a slot badge, a quest that doesn't
    // exist, a text without a kind, and an empty text. With the completed quest above, five of the
    // six must go.
    SaveDataService::CreateKey(Section, Group, "slotBadgeKey0000000001", "ItemSlot:heroes.wren");
    SaveDataService::CreateKey(Section, Group, "unknownQuestBadge00001", "Quest:noSuchQuest");
    SaveDataService::CreateKey(Section, Group, "garbledBadgeKey0000001", "Nonsense");
    SaveDataService::CreateKey(Section, Group, "emptyBadgeKey000000001", "");

    auto& service = Serve<BadgeService>(player);
    service.Create();
    // There is no Settle here: the deletions have to be done by the time Create returns.
    EXPECT_EQ(SavedValues(), std::vector<std::string>{"Quest:tutorialStep2"});
    QuestButtonBadge& restored = Deref(QuestButtonBadge::Find(Quest("tutorialStep2")));
    // The badge takes over the key it was stored under instead of a new one, so a later Destroy
    // removes the same entry from the store.
    EXPECT_EQ(restored.Key(), "keptQuestBadgeKey00001");
    EXPECT_FALSE(restored.State());

    service.Tick();
    EXPECT_TRUE(QuestJournalButtonBadge::Get()->State());
    EXPECT_TRUE(QuestCategoryButtonBadge::Find(QuestType::Story)->State());

    restored.Destroy();
    Settle(service);
    EXPECT_TRUE(SavedValues().empty());
}

TEST_F(Badges, TheLevelUpBadgeWantsTheBooksAndGoldOfTheNextLevelUnderTheCapOfTheGrade) {
    Player& player = LoadPlayer(
        "{}", R"({"heroes": {"captain": {"status": 2}}, "simple-resources": {"gold": {"amount": 0}}})");
    // The captain is one level below the cap of his grade and short of the next level by whole small books.
    const int bookExperience = 100;
    // The division drops the remainder. If the two levels were 250 apart, this would give 2 books,
    // and the captain would start 200 short of level 5, which is 50 above the start of level 4.
    const int books = (Hero::GetExperience(5) - Hero::GetExperience(4)) / bookExperience;
    ASSERT_GT(books, 0);
    Hero& captain = Child<HeroCollection>(BlEntityId::Heroes)["captain"];
    // AddExperience takes a difference, so what the captain already has is subtracted from the
    // target.
    captain.AddExperience(Hero::GetExperience(5) - books * bookExperience - captain.Experience());
    auto& gold = Child<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
    // GetGoldCost is used as a running total per level, so the price of one step is the difference
    // of two totals.
    gold.Set(Hero::GetGoldCost(5) - Hero::GetGoldCost(4));
    // These two hold the test up: a captain at another level, or with another cap, would make the
    // expectations below meaningless.
    ASSERT_EQ(captain.Level(), 4);
    ASSERT_EQ(captain.LevelCap(), 5);
    auto& inventory = Child<Inventory>(BlEntityId::Inventory);
    const auto& smallBook = CastTo<UseItemDescription>(
        player.GetDataSources().GetChild<ItemDataSource>(BlEntityId::Items)["smallBook"]);

    auto& service = Serve<BadgeService>(player);
    service.Create();
    service.Tick();
    const HeroLevelUpButtonBadge& badge = Deref(HeroLevelUpButtonBadge::Get(captain, false));
    EXPECT_FALSE(badge.State()) << "no books";

    inventory.PutItems(smallBook, books);
    service.Tick();
    EXPECT_TRUE(badge.State()) << "exactly the experience and the gold";
    gold.Change(-1);
    service.Tick();
    EXPECT_FALSE(badge.State()) << "a coin short";
    // The coin is given back before a book is taken, so that the missing book alone accounts for
    // the badge being off.
    gold.Change(1);
    inventory.RemoveItems(smallBook, 1);
    service.Tick();
    EXPECT_FALSE(badge.State()) << "a book short";

    // This amount lands exactly on level 5, the cap. Books and gold are then given in plenty,
    // leaving the cap as the one reason to stay dark.
    captain.AddExperience(books * bookExperience);
    ASSERT_EQ(captain.Level(), 5);
    inventory.PutItems(smallBook, 100);
    gold.Change(100000);
    service.Tick();
    EXPECT_FALSE(badge.State()) << "at the cap of the grade";
}

// The light climbs one summary per tick, so code that needs the topmost badge to be right after a
// change has to allow three ticks.
TEST_F(Badges, ASkillThatCanGrowLightsItsHeroAndTheSummariesTickByTick) {
    // The captain's third skill grows at his grade 1 for 400 gold; nothing else can be done with him.
    Player& player = LoadPlayer(
        "{}",
        R"({"heroes": {"captain": {"status": 2, "g": 1}}, "simple-resources": {"gold": {"amount": 399}}})");
    Hero& captain = Child<HeroCollection>(BlEntityId::Heroes)["captain"];
    auto& service = Serve<BadgeService>(player);
    service.Create();
    service.Tick();
    const HeroSkillButtonBadge& skill =
        Deref(HeroSkillButtonBadge::Get(captain.ItemSlots().Item("skill3"), false));
    const HeroSkillsButtonBadge& skills = Deref(HeroSkillsButtonBadge::Get(captain, false));
    const HeroSkillMainButtonBadge& skillMain = Deref(HeroSkillMainButtonBadge::Get());
    const HeroMainButtonBadge& heroMain = Deref(HeroMainButtonBadge::Get());
    const auto lit = [&] {
        // One character per badge, from the single skill up to the main hero button; a dash means
        // off.
        return std::string{skill.State() ? 'S' : '-', skills.State() ? 'H' : '-',
                           skillMain.State() ? 'M' : '-', heroMain.State() ? 'B' : '-'};
    };
    EXPECT_EQ(lit(), "----");

    // 399 + 1 = 400, exactly the price.
    Child<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].Change(1);
    std::vector<std::string> ticks;
    for (int tick = 0; tick < 3; ++tick) {
        service.Tick();
        ticks.push_back(lit());
    }
    // The first tick lights the skill and its hero together, the second the main skill button, the
    // third the main hero button.
    EXPECT_THAT(ticks, testing::ElementsAre("SH--", "SHM-", "SHMB"));
}

TEST_F(Badges, AnEmptySlotIsMarkedForAFreeItemOfItsTypeAndTag) {
    Player& player = LoadPlayer("{}", R"({"heroes": {"captain": {"status": 2}}})");
    Hero& captain = Child<HeroCollection>(BlEntityId::Heroes)["captain"];
    ItemSlot& chest = captain.ItemSlots().Item("chest");
    auto& inventory = Child<Inventory>(BlEntityId::Inventory);
    auto& items = player.GetDataSources().GetChild<ItemDataSource>(BlEntityId::Items);
    // Puts one piece into the inventory and returns the item itself, which Equip needs further
    // down.
    const auto put = [&](std::string_view key) -> EquipItem& {
        return CastTo<EquipItem>(inventory.PutItems(CastTo<EquipItemDescription>(items[key]), 1));
    };

    auto& service = Serve<BadgeService>(player);
    service.Create();
    service.Tick();
    const HeroItemSlotButtonBadge& badge = Deref(HeroItemSlotButtonBadge::Get(chest, false));
    EXPECT_FALSE(badge.State());
    put("boots1");
    put("jerkin1");
    service.Tick();
    EXPECT_FALSE(badge.State()) << "boots, and a coat of a tag that the slot refuses";

    EquipItem& coat = put("coat1");
    service.Tick();
    EXPECT_TRUE(badge.State());
    // Equipping both fills the slot and uses up the only fitting item; UnEquip below undoes both,
    // and the badge comes back.
    chest.Equip(coat);
    service.Tick();
    EXPECT_FALSE(badge.State()) << "the slot is filled";
    // Compares addresses: the badge object is kept and switched off, not replaced, so references
    // to it stay good.
    EXPECT_EQ(HeroItemSlotButtonBadge::Get(chest, false), &badge) << "and keeps its badge";
    chest.UnEquip();
    service.Tick();
    EXPECT_TRUE(badge.State());
}

TEST_F(Badges, TheUpgradeBadgeWantsThePriceAndThenTheRequirementOfTheNextGrade) {
    // The captain's grade 1 costs 200 gold and a soul stone, and wants level 5.
    Player& player = LoadPlayer(
        "{}", R"({"heroes": {"captain": {"status": 2}}, "simple-resources": {"gold": {"amount": 200}}})");
    Hero& captain = Child<HeroCollection>(BlEntityId::Heroes)["captain"];
    auto& inventory = Child<Inventory>(BlEntityId::Inventory);
    auto& items = player.GetDataSources().GetChild<ItemDataSource>(BlEntityId::Items);
    auto& service = Serve<BadgeService>(player);
    service.Create();
    service.Tick();
    const HeroUpgradeBadge& badge = Deref(HeroUpgradeBadge::Get(captain, false));
    EXPECT_FALSE(badge.State()) << "no soul stone";

    // The 200 gold are there from the start, so the stone completes the price and only the level
    // is left to fail.
    inventory.PutItems(CastTo<InventoryItemDescription>(items["soulStoneCaptain"]), 1);
    service.Tick();
    EXPECT_FALSE(badge.State()) << "paid for, but below level 5";
    captain.AddExperience(Hero::GetExperience(5) - captain.Experience());
    // The gold itself hasn't changed here. The service is notified by hand between the gain in
    // experience and the tick.
    service.GoldChange();
    service.Tick();
    EXPECT_TRUE(badge.State());
}

TEST_F(Badges, TheShopIsMarkedWhileItsGachaCanBeRunWithAFreeToken) {
    // The first JSON alters the game's data, here the price of the gacha offer; the tests above
    // use the second for what the player owns.
    Player& player = LoadPlayer(
        R"({"game-shops": {"main": {"offers": {"gacha":
               {"price": {"type": "renewableResource", "path": "renewable-resources.ad"}}}}}})");
    auto& tokens = ModelAt<RenewableResource>("renewable-resources.ad");
    // Spent just now, so that none comes back during the test.
    tokens.Set(1);
    tokens.Set(0);
    auto& service = Serve<BadgeService>(player);
    service.Create();
    service.Tick();
    const ShopButtonBadge& badge = Deref(ShopButtonBadge::Get());
    EXPECT_FALSE(badge.State());
    tokens.Set(1);
    EXPECT_FALSE(badge.State()) << "until the next tick";
    service.Tick();
    EXPECT_TRUE(badge.State());
}

// The alphabet has 64 characters, so each carries six bits: 22 carry 132, enough for the 128 bits
// of a GUID, while 21 would carry only 126.
TEST(BadgeKeys, AreTwentyTwoUrlSafeCharacters) {
    std::set<std::string> keys;
    for (int i = 0; i < 200; ++i) {
        const std::string key = BadgeService::GenerateShortGuid();
        ASSERT_EQ(key.size(), 22u);
        EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << key;
        // The set drops duplicates, so a final size of 200 means that no key came up twice.
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 200u);
}

} // namespace
} // namespace Saltwake::Game
