/*
 * Checks the helpers that windows use to turn the player's models into lists, prices, timers and
 * captions. The fixture starts a player and hands out references to its live models, so a test can
 * set health, reputation or time and the helper then sees that change through the same context.
 * Expected values are either worked out from the model's current state or fixed by the content,
 * which means that some checks depend on the shops, items and factions in the game data.
 */
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/Views/FactionsViewUtil.h"
#include "World/Game.World/Views/ItemsViewUtil.h"
#include "World/Game.World/Views/QuestBoardsViewUtil.h"
#include "World/Game.World/Views/RequirementTextBuilder.h"
#include "World/Game.World/Views/RewardsViewUtil.h"
#include "World/Game.World/Views/ShopsViewUtil.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

class ViewUtilities : public WorldTest {
protected:
    void SetUp() override { StartPlayer(); }

    // The collection belongs to the player; the reference is only lent.
    ItemInstanceCollection& Items(std::string_view key) const {
        return PathUtil::GetModel<ItemInstanceCollection>(GetPlayer(), "items." + std::string(key));
    }
    SimpleResource& Resource(std::string_view key) const {
        return GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)[key];
    }
    // Builds the result directly, without drawing or awarding anything, so the player's holdings
    // stay as they were.
    Ref<IRewardResult> ItemResult(std::string_view key, int amount) const {
        return New<InventoryAddItemRewardResult>("item", Items(key), amount);
    }
    Ref<IRewardResult> ResourceResult(std::string_view key, int amount) const {
        return New<SimpleResourceRewardResult>("simpleResource", Resource(key), amount);
    }
};

TEST_F(ViewUtilities, LikeRewardsAreSummedAfterThoseThatCannotBe) {
    const Ref<IRewardResult> sword = ItemResult("cutlass1", 1);
    // Seven results become four. The sword cannot be summed and moves to the front, then the sums
    // follow in the order their kinds first appeared: potions 2 + 3 + 5 = 10, gold 100 + 50 = 150,
    // and the single key.
    const auto combined = RewardsViewUtil::CombineRewardResults(
        {ItemResult("healthPotion", 2), ResourceResult("gold", 100), ItemResult("healthPotion", 3), sword,
         ResourceResult("keys", 1), ItemResult("healthPotion", 5), ResourceResult("gold", 50)});
    ASSERT_EQ(combined.size(), 4u);
    // Compares the references: the sword must be the very object passed in, not a copy.
    EXPECT_EQ(combined[0], sword);
    const auto& potions = CastTo<InventoryAddItemRewardResult>(*combined[1]);
    // The address of the description tells which item was summed, since the result itself is a new
    // object.
    EXPECT_EQ(&potions.Collection->Description(), &Items("healthPotion").Description());
    EXPECT_EQ(potions.Amount, 10);
    const auto& gold = CastTo<SimpleResourceRewardResult>(*combined[2]);
    EXPECT_EQ(&gold.Resource->Description(), &Resource("gold").Description());
    EXPECT_EQ(gold.Amount, 150);
    EXPECT_EQ(CastTo<SimpleResourceRewardResult>(*combined[3]).Amount, 1) << "keys stay apart";

    const Ref<IRewardResult> single = ItemResult("healthPotion", 2);
    EXPECT_EQ(RewardsViewUtil::CombineRewardResults({single}).front(), single)
        << "one alone is kept as it is";
}

TEST_F(ViewUtilities, APriceIsRedWhenThePlayerHasTooLittle) {
    // The price comes first, the amount held second. Only a price above what is held turns red; an
    // equal one, as in the next line, stays plain.
    EXPECT_EQ(SimpleResourcesViewUtil::GetGoldCost(150, 100), "<color=#FF7070>150</color>");
    EXPECT_EQ(SimpleResourcesViewUtil::GetGoldCost(100, 100), "100");
    const int gold = Resource("gold").GetAmount();
    EXPECT_EQ(SimpleResourcesViewUtil::GetGoldCost(gold), std::to_string(gold)) << "what the player holds";
    // One more than the player holds is the smallest price that must turn red.
    EXPECT_EQ(SimpleResourcesViewUtil::GetKeysCost(Resource("keys").GetAmount() + 1),
              fmt::format("<color=#FF7070>{}</color>", Resource("keys").GetAmount() + 1));
}

TEST_F(ViewUtilities, ABoardsCountdownShowsAtLeastAMinute) {
    IContext& context = GetPlayer();
    const auto& board = context.GetChild<QuestBoardCollection>(BlEntityId::QuestBoards)["Quamir"];
    // The board refreshes one full period after its own timestamp.
    const int64_t due = board.Ts() + board.Description().TimeMs;
    // The first number is the time left, the second what the helper should report. A board 5
    // seconds overdue reports 0, not a negative time.
    for (const auto& [left, milliseconds] : {std::pair{30'000, 30'000}, {-5'000, 0}}) {
        GetPlayer().GetContextSession().SetOverriddenTime(due - left);
        EXPECT_EQ(QuestBoardsViewUtil::GetTimeToRefresh(board, context), milliseconds);
        // A minute is added before formatting, so 30 seconds left is shown as 90 and an overdue
        // board as 60.
        EXPECT_EQ(QuestBoardsViewUtil::GetTimerText(board, context),
                  TimeFormatsUtil::DHM(milliseconds / 1000 + 60));
    }
}

// Progress is measured within the current step: 50 is half of 0 to 100, and 200 is half of 100 to
// 300. At or beyond the last threshold it stays at 1. The same faction is used for each row, so
// the reputations go upwards.
TEST_F(ViewUtilities, ReputationProgressRunsFromOneThresholdToTheNext) {
    Faction& quamir = GetPlayer().GetChild<FactionCollection>(BlEntityId::Factions)["Quamir"];
    // Thresholds 100, 300, 600, 1000 and 1500.
    for (const auto& [reputation, progress] : {std::pair{50, 0.5f}, {200, 0.5f}, {1500, 1.f}, {4000, 1.f}}) {
        quamir.SetReputation(reputation, false);
        // Setting the reputation does not raise the stored level; taking rewards does. The level
        // has to catch up first, or progress would be measured from an older threshold.
        while (quamir.GetReputationLevel(quamir.Reputation()) > quamir.ReputationLevel())
            quamir.TakeRewards();
        EXPECT_FLOAT_EQ(FactionsViewUtil::GetReputationProgress(quamir), progress) << reputation;
    }
}

TEST_F(ViewUtilities, TagsAndSlotsHaveTheirListsAndCaptions) {
    const auto all = ItemsViewUtil::GetTags(true);
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all.front(), "None");
    // "None" comes twice in this list, and the test holds on to that, so removing duplicates in
    // the helper would break it.
    EXPECT_EQ(ItemsViewUtil::GetTagsByItemSlot(ItemSlotType::Weapon, true),
              (std::vector<std::string>{"None", "None", "TwoHanded", "OneHanded", "Range", "Magical"}));
    EXPECT_EQ(ItemsViewUtil::GetTagsByItemSlot(ItemSlotType::Boots, false),
              (std::vector<std::string>{"HeavyBoots", "LightBoots", "MagicBoots"}));
    // The Passive slot gives an empty list here, yet asking for its caption below throws.
    EXPECT_TRUE(ItemsViewUtil::GetTagsByItemSlot(ItemSlotType::Passive, false).empty());
    EXPECT_EQ(ItemsViewUtil::GetSkillMarkerTypeByTag("Range"), SkillMarkerType::WeaponBow);
    EXPECT_FALSE(ItemsViewUtil::GetTagString("Ring").empty());
    EXPECT_FALSE(ItemsViewUtil::GetSlotTypeString(ItemSlotType::Earring).empty());
    EXPECT_THROW(ItemsViewUtil::GetSkillMarkerTypeByTag("HeavyArmor"), OutOfRangeError);
    // "None" is part of the full list but has no caption, so a caller going through the tags must
    // handle it before asking for one.
    EXPECT_THROW(ItemsViewUtil::GetTagString("None"), OutOfRangeError);
    EXPECT_THROW(ItemsViewUtil::GetSlotTypeString(ItemSlotType::Passive), OutOfRangeError);
}

TEST_F(ViewUtilities, APotionIsOfferedOnlyWhenItWouldHeal) {
    IContext& context = GetPlayer();
    const auto& potion = CastTo<UseItem>(Items("healthPotion")["1"]);
    const auto& tonic = CastTo<UseItem>(Items("staminaTonic")["1"]);
    Hero& captain = Deref(context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero());
    // The first refusal below is only meaningful if the captain starts unhurt.
    ASSERT_EQ(captain.Health(), captain.MaxHealth());
    EXPECT_FALSE(ItemsViewUtil::CheckConsumableToUse(context, potion, nullptr)) << "at full health";
    // Full health does not stop a stamina tonic from being offered.
    EXPECT_TRUE(ItemsViewUtil::CheckConsumableToUse(context, tonic, nullptr));
    captain.SetHealth(captain.MaxHealth() - 10);
    EXPECT_TRUE(ItemsViewUtil::CheckConsumableToUse(context, potion, &captain));
    // Health is below the maximum here as well, so the missing health alone does not decide: a
    // hero at zero cannot be healed.
    captain.SetHealth(0);
    EXPECT_FALSE(ItemsViewUtil::CheckConsumableToUse(context, potion, &captain)) << "nobody to heal";
}

TEST_F(ViewUtilities, AShopSellsGoldAndWhatItsOffersGive) {
    IContext& context = GetPlayer();
    // Gold is a resource rather than an item, but is asked for by its plain key in the same way.
    EXPECT_TRUE(ShopsViewUtil::CheckIfItemInShop(context, "main", "gold"));
    EXPECT_TRUE(ShopsViewUtil::CheckIfItemInShop(context, "main", "smallBook")) << "in the starter pack";
    EXPECT_FALSE(ShopsViewUtil::CheckIfItemInShop(context, "main", "cutlass3"));

    // Built once and used in both languages, because the text is made only when BuildText is
    // called. Grades count from zero, so grade 2 reads as 3.
    const Ref<IRequirement> grade = RequirementFactory::Create(
        RawNode(Json::Parse(R"({"type": "buildingGrade", "path": "ship-buildings.Cabin", "grade": 2})")),
        context);
    const std::string cabin =
        ViewBag::Get<ShipBuildingViewDescription>(*PathUtil::FindDescription(context, "ship-buildings.Cabin"))
            .Name();
    EXPECT_EQ(RequirementTextBuilder::BuildText(grade.Get()), cabin + " 3 lvl");
    // A null requirement gives a fixed text here, a different one from RequirementParser's.
    EXPECT_EQ(RequirementTextBuilder::BuildText(nullptr), "Not implemented requirement");
    Await(Locale::LoadLocale("ru"));
    // The name has to be read again after the switch, as the earlier string holds the English one.
    const std::string cabinRu =
        ViewBag::Get<ShipBuildingViewDescription>(*PathUtil::FindDescription(context, "ship-buildings.Cabin"))
            .Name();
    EXPECT_EQ(RequirementTextBuilder::BuildText(grade.Get()), cabinRu + " 3 ур.");
}

} // namespace
} // namespace Saltwake::World
