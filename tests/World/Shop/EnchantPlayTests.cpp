/*
 * Plays through the enchanting bench as a player would: put an axe, ore and gold in the bag, open
 * the window, hold the button and read the result overlay. Fixtures derived from EnchantPlay patch
 * the odds in their constructors, which makes success, no change and failure certain and not a
 * matter of luck. Each attempt is followed through the item's level, the resources, the overlay
 * and the commands sent, so that the screen and the model are held to the same outcome.
 */
#include "Engine/UI/PointerTrigger.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Effects/EffectUI.h"
#include "World/Game.World/UI/Enchant/EnchantmentOverlays.h"
#include "World/Game.World/UI/Enchant/EnchantmentWindowUI.h"
#include "World/Game.World/UI/Enchant/Registration.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/Views/EffectsViewUtil.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/World/Shop/TownWindowsTest.h"

namespace Saltwake::World {
namespace {

/// Odds of enchanting by level: sure at first, never at `failingLevel`, where a failure takes `rollback`
/// away.
std::string Odds(int failingLevel, int rollback) {
    std::string levels;
    // The top level is included, so the list has one entry more than MaxEnchantment. The entry at
    // index n rules the attempt made from level n.
    for (int level = 0; level <= EquipItem::MaxEnchantment; ++level) {
        if (level > 0) levels += ", ";
        // The failing entry goes through fmt and needs doubled braces; the sure one is used as it
        // is and has single ones.
        levels += level == failingLevel ? fmt::format(R"({{"probability": 0, "rollback": {}}})", rollback)
                                        : R"({"probability": 1})";
    }
    return fmt::format(R"({{"enchant-probabilities": [{}]}})", levels);
}

class EnchantPlay : public TownWindowsTest {
protected:
    void SetUp() override {
        TownWindowsTest::SetUp();
        LinkEnchantWindows();
    }

    // The item stays in the bag, and the reference is to that very item, so a test can watch its
    // level change.
    EquipItem& Give(std::string_view key) {
        return CastTo<EquipItem>(
            Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), 1));
    }

    int Held(std::string_view key) const {
        return Bag().GetItemAmount(Description<InventoryItemDescription>(fmt::format("items.{}", key)));
    }

    /// Opens the bench as the town's table does, and picks the item by a tap.
    EnchantmentWindowUI& Open(EquipItem& item) {
        EXPECT_TRUE(WorldWindows::Open(UiWindowType::EnchantmentWindowUI, ""));
        StepSeconds(0.5f);
        auto* window = Find<EnchantmentWindowUI>();
        // Throws because a gtest ASSERT returns without a value and can't be used in a function
        // that returns a reference.
        if (!window) throw InvalidOperationError("The bench did not open");
        // The cells are keyed by the item's address, so the right one is found even among equal
        // items.
        Tap(window->ItemsList()->GetItemSlots().At(&item)->GetSceneObject());
        return *window;
    }

    // How long it is held decides the outcome in these tests: 0.5 seconds is too short for an
    // attempt, 1.2 is enough.
    void HoldCreate(EnchantmentWindowUI& window, float seconds) {
        Hold(Within(window, "CreateTrigger"), seconds);
    }

    // Looks for the base type, so it closes success and neutral results alike. An ASSERT here
    // leaves this helper but not the calling test.
    void CloseResult() {
        auto* overlay = Find<EnchantmentOverlayBaseUI>();
        ASSERT_TRUE(overlay);
        Tap(Within(*overlay, "ConfirmButton"));
        EXPECT_FALSE(Find<EnchantmentOverlayBaseUI>());
    }
};

struct EnchantToNoChange : EnchantPlay {
    // The patch is set in the constructor because gtest calls SetUp after it. An attempt from +0
    // succeeds; one from +1 fails and takes 0 levels, which is the "no change" result.
    EnchantToNoChange() { dataPatch = Odds(1, 0); }
};

TEST_F(EnchantToNoChange, AHeldButtonEnchantsOnceToSuccessAndThenToNoChange) {
    EquipItem& axe = Give("axe3");
    Bag().PutItems(Description<InventoryItemDescription>("items.ironOre"), 3);
    Resource("gold").Set(1000);
    EnchantmentWindowUI& window = Open(axe);
    ASSERT_EQ(window.Selected()->Item(), &axe);
    EXPECT_EQ(Within(window, "EnchantmentNextLevel").GetComponent<Text>()->GetText(), "");
    EXPECT_FALSE(Part(window, "InfoLevelDowngradePanel").IsActive()) << "level 0 loses nothing";

    // Let go too soon, and nothing happens.
    HoldCreate(window, 0.5f);
    // A broken hold leaves no trace: no level, no result, and the progress is back at 0 and not
    // kept for the next press.
    EXPECT_EQ(axe.Enchantment(), 0);
    EXPECT_FALSE(Find<EnchantmentOverlayBaseUI>());
    EXPECT_FLOAT_EQ(Within(window, "CreateButtonProgress").GetComponent<Image>()->FillAmount(), 0);
    EXPECT_FALSE(Part(window, "EffectPanel").IsActive());

    // Held on for long, it makes one attempt.
    HoldCreate(window, 2.5f);
    // The hold is twice as long as an attempt needs. The level alone would not betray a second
    // attempt, since one from +1 changes nothing; the list of commands at the end would.
    EXPECT_EQ(axe.Enchantment(), 1);
    auto* success = Find<EnchantmentOverlaySuccessUI>();
    ASSERT_TRUE(success);
    EXPECT_EQ(Within(*success, "CurrentAmount").GetComponent<Text>()->GetText(), "+1");
    EXPECT_FALSE(Part(*success, "ArrowNext").IsActive()) << "from +0 there is no level before";
    EXPECT_EQ(success->EffectsUI().size(), window.UpgradeEffects().size());
    EXPECT_LT(Resource("gold").GetAmount(), 1000);
    EXPECT_LT(Held("ironOre"), 3);
    // The bench behind the overlay already shows the new level.
    EXPECT_EQ(Within(window, "EnchantmentNextLevel").GetComponent<Text>()->GetText(), "+1");
    CloseResult();

    // Taken after the first attempt, so that the drop seen below is the price of the second alone.
    const int gold = Resource("gold").GetAmount();
    HoldCreate(window, 1.3f);
    EXPECT_EQ(axe.Enchantment(), 1);
    auto* neutral = Find<EnchantmentOverlayNeutralUI>();
    ASSERT_TRUE(neutral);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_enchant_neutral"));
    EXPECT_EQ(Within(*neutral, "PreviousAmount").GetComponent<Text>()->GetText(), "+1");
    EXPECT_EQ(Within(*neutral, "CurrentAmount").GetComponent<Text>()->GetText(), "+1");
    EXPECT_LT(Resource("gold").GetAmount(), gold) << "an attempt is paid for whatever it gives";
    CloseResult();
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"enchantItem", "enchantItem"}));
}

struct EnchantToFailure : EnchantPlay {
    // The attempts from +0 to +2 would be sure; the one from +3 fails and takes two levels,
    // leaving 3 - 2 = 1.
    EnchantToFailure() { dataPatch = Odds(3, 2); }
};

TEST_F(EnchantToFailure, AFailureFromThreeTakesTwoLevelsAndWarnsOfItBefore) {
    EquipItem& axe = Give("axe3");
    // Raises the axe to +3 directly. These calls send no command, so the single one expected at
    // the end is the attempt at the bench.
    for (int level = 0; level < 3; ++level) axe.Enchant(/*forTest=*/true);
    Bag().PutItems(Description<InventoryItemDescription>("items.ironOre"), 20);
    Resource("gold").Set(5000);
    EnchantmentWindowUI& window = Open(axe);
    EXPECT_TRUE(Part(window, "InfoLevelDowngradePanel").IsActive());
    const std::string warning = Within(window, "InfoLevelDowngradePanelText").GetComponent<Text>()->GetText();
    // Only the end of the text is compared, which is the number of levels at stake.
    EXPECT_TRUE(warning.ends_with(": 2")) << warning;

    HoldCreate(window, 1.2f);
    EXPECT_EQ(axe.Enchantment(), 1);
    auto* fail = Find<EnchantmentOverlayFailUI>();
    ASSERT_TRUE(fail);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_enchant_fail"));
    // The item is already at +1, so the overlay has to remember the level from before the attempt.
    EXPECT_EQ(fail->PreviousEnchantment(), 3);
    EXPECT_EQ(Within(*fail, "PreviousAmount").GetComponent<Text>()->GetText(), "+3");
    EXPECT_EQ(Within(*fail, "CurrentAmount").GetComponent<Text>()->GetText(), "+1");
    ASSERT_FALSE(fail->EffectsUI().empty());
    const auto& row = *fail->EffectsUI().front()->GetSceneObject().GetComponent<EffectUIBaseView>();
    // Compared as numbers, since as text "9" would come after "10". Amount is the value before the
    // attempt and NextAmount the one after.
    EXPECT_GT(std::stof(row.Amount->GetText()), std::stof(row.NextAmount->GetText()))
        << "the stat at +3, then at +1";

    // The item's cell opens its details over the bench; the cross closes only the result.
    Tap(*Within(*fail, "ItemContainer").Children().front());
    EXPECT_TRUE(Find<ItemInfoOverlayUI>());
    // The details lie over the result, so they are closed and given time to go before the cross is
    // tapped.
    ui.CloseWindow<ItemInfoOverlayUI>(true, true);
    StepSeconds(0.3f);
    Tap(Within(*fail, "CloseButton"));
    EXPECT_FALSE(Find<EnchantmentOverlayBaseUI>());
    EXPECT_TRUE(Find<EnchantmentWindowUI>());
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"enchantItem"});
}

TEST_F(EnchantPlay, WithTooLittleGoldTheItemIsGreyedAndAHoldTakesNothing) {
    EquipItem& axe = Give("axe3");
    Bag().PutItems(Description<InventoryItemDescription>("items.ironOre"), 3);
    Resource("gold").Set(5);
    EnchantmentWindowUI& window = Open(axe);
    EXPECT_TRUE(window.Selected()->IsGrayedOut());
    SceneObject& button = Within(window, "CreateButton");
    // The button stays in view but can't be pressed, which leaves room for the note that gives the
    // reason.
    EXPECT_TRUE(button.IsActive());
    EXPECT_FALSE(button.GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(Deref(Part(window, "ShortNote").Find("Label")).GetComponent<Text>()->GetText(),
              "Not enough gold");

    // Held for longer than an attempt needs, so it is the lack of gold and not a short press that
    // stops it.
    HoldCreate(window, 1.5f);
    EXPECT_EQ(axe.Enchantment(), 0);
    EXPECT_EQ(Resource("gold").GetAmount(), 5);
    EXPECT_EQ(Held("ironOre"), 3);
    EXPECT_FALSE(Find<EnchantmentOverlayBaseUI>());
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(EnchantPlay, TheLastMaterialsSpentGreyTheItemAndTheListKeepsItsOrder) {
    EquipItem& axe = Give("axe3");
    // One ore and plenty of gold: the first attempt uses up the materials. The odds are not
    // patched here, so the test checks what was spent and not which level came out.
    Bag().PutItems(Description<InventoryItemDescription>("items.ironOre"), 1);
    Resource("gold").Set(1000);
    EnchantmentWindowUI& window = Open(axe);
    // The order is kept as item addresses and compared again after the attempt, when the axe can
    // no longer be enchanted and a fresh sort might move it.
    std::vector<InventoryItem*> order;
    for (const auto& [item, cell] : window.ItemsList()->GetItemSlots()) order.push_back(item);

    HoldCreate(window, 1.2f);
    EXPECT_EQ(Held("ironOre"), 0);
    EXPECT_TRUE(window.Selected()->IsGrayedOut());
    EXPECT_FALSE(Within(window, "CreateButton").GetComponent<Button>()->IsInteractable());
    ASSERT_TRUE(Part(window, "ShortNote").IsActive()) << "the greyed button says why";
    EXPECT_EQ(Deref(Part(window, "ShortNote").Find("Label")).GetComponent<Text>()->GetText(),
              "Not enough materials");
    std::vector<InventoryItem*> after;
    for (const auto& [item, cell] : window.ItemsList()->GetItemSlots()) after.push_back(item);
    EXPECT_EQ(after, order);
    EXPECT_EQ(window.Selected()->Item(), &axe);
}

TEST_F(EnchantPlay, AnItemAtTheTopLevelOffersNoAttemptButStillShowsItsPriceAndStats) {
    EquipItem& axe = Give("axe3");
    while (axe.Enchantment() < EquipItem::MaxEnchantment) axe.Enchant(/*forTest=*/true);
    // Ore and gold are plentiful, so the button can be missing for no reason but the level.
    Bag().PutItems(Description<InventoryItemDescription>("items.ironOre"), 50);
    Resource("gold").Set(100000);
    EnchantmentWindowUI& window = Open(axe);
    // At the top this shows the level reached, +20, and no further one.
    EXPECT_EQ(Within(window, "EnchantmentNextLevel").GetComponent<Text>()->GetText(), "+20");
    EXPECT_FALSE(Part(window, "CreateButton").IsActive());
    EXPECT_TRUE(Part(window, "MaxLevelPanel").IsActive());
    EXPECT_FALSE(Part(window, "InfoLevelDowngradePanel").IsActive());
    EXPECT_FALSE(window.ResourcesUIs().empty());
    ASSERT_FALSE(window.UpgradeEffects().empty());
    // No level follows: the stat stands alone, with no arrow to a next value.
    SceneObject& line = window.UpgradeEffects().front()->GetSceneObject();
    const auto& row = *line.GetComponent<EffectUIBaseView>();
    EXPECT_FALSE(row.Amount->GetText().empty());
    EXPECT_FALSE(row.NextAmount->GetSceneObject().IsActive());
    EXPECT_FALSE(Deref(line.Find("Arrow")).IsActive());
    EXPECT_TRUE(SentCommands().empty());
}

/// An axe that also heals, which has no stat line to grow.
struct EnchantAHealingAxe : EnchantPlay {
    EnchantAHealingAxe() {
        // The new axe builds on axe3 and adds a healing effect. The text ends in a comma, and
        // substr(1) cuts the opening brace off the odds, so the two pieces join into one JSON
        // object.
        dataPatch =
            R"({"items": {"zHealingAxe": {"::": "axe3", "effects": {"Auto": ["effects.axe3Damage", "effects.healthPotion"]}}},
                        "^items": {"zHealingAxe": {"::": "axe3"}}, )" +
            Odds(1, 0).substr(1);
    }
};

TEST_F(EnchantAHealingAxe, OnlyTheStatsOfAnItemGetLinesOnTheBenchAndInItsResult) {
    EquipItem& axe = Give("zHealingAxe");
    // Makes sure that the item does have both effects; otherwise the single line below would prove
    // nothing.
    ASSERT_EQ(EffectsViewUtil::GetEffectDescriptions(axe.Description()).size(), 2u);
    Bag().PutItems(Description<InventoryItemDescription>("items.ironOre"), 3);
    Resource("gold").Set(1000);
    EnchantmentWindowUI& window = Open(axe);
    ASSERT_EQ(window.UpgradeEffects().size(), 1u) << "the damage has a line, the healing none";
    HoldCreate(window, 1.2f);
    EXPECT_EQ(axe.Enchantment(), 1);
    auto* success = Find<EnchantmentOverlaySuccessUI>();
    ASSERT_TRUE(success);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_enchant_success"));
    EXPECT_EQ(success->EffectsUI().size(), 1u);
    CloseResult();
}

/// A captain not yet out of the cabin, who has put nothing in the hold.
struct EnchantWithNothing : EnchantPlay {
    // In this state the bag holds no equipment, and the test asserts that before it opens the
    // bench.
    EnchantWithNothing() { statePatch = R"({"heroes": {"captain": {"status": 0}}})"; }
};

TEST_F(EnchantWithNothing, TheBenchOpensWithNothingChosenAndNoButtonToHold) {
    ASSERT_TRUE(Bag().GetItemsByCategory(ItemCategory::Equipment).empty());
    Resource("gold").Set(1000);
    // Opened directly, because the Open helper taps an item and there is none to tap.
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::EnchantmentWindowUI, ""));
    StepSeconds(0.5f);
    auto* window = Find<EnchantmentWindowUI>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Selected());
    // Asks about the whole hierarchy, so a part counts as hidden also when a parent is switched
    // off.
    EXPECT_FALSE(Part(*window, "CreateButton").IsActiveInHierarchy());
    EXPECT_FALSE(Part(*window, "MaxLevelPanel").IsActiveInHierarchy());
    EXPECT_FALSE(Part(*window, "InfoLevelDowngradePanel").IsActiveInHierarchy());
    EXPECT_FALSE(Part(*window, "ResourcesPanel").IsActiveInHierarchy()) << "no price of nothing";
    EXPECT_TRUE(Part(*window, "NothingPanel").IsActiveInHierarchy());
    // Waits longer than a full hold would take, to show that the empty bench starts nothing by
    // itself.
    StepSeconds(1.5f);
    EXPECT_EQ(Resource("gold").GetAmount(), 1000);
    EXPECT_TRUE(SentCommands().empty());
}

} // namespace
} // namespace Saltwake::World
