/*
 * Plays the shipyard window by taps and held buttons, then compares the player's model with what
 * the window shows. A test first sets levels, gold and bag items in the model, then opens the
 * window, taps the slot of a part and holds the create trigger. Results are read from three
 * places: the upgrade's level, the named parts of the scene and the list of commands sent. The
 * slots follow the model while the window is open, so a purchase can be checked without reopening
 * it. The mark that the tutorial was seen is kept in Preferences, outside the window, and the
 * fixture clears it around each test.
 */
#include "Engine/Platform/Preferences.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shipyard/Registration.h"
#include "World/Game.World/UI/Shipyard/ShipyardWindowUI.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "tests/World/Shop/TownWindowsTest.h"

namespace Saltwake::World {
namespace {

class ShipyardPlay : public TownWindowsTest {
protected:
    void SetUp() override {
        TownWindowsTest::SetUp();
        LinkShipyardWindows();
        // A mark left from an earlier run would keep the tutorial from opening, and the first test
        // below waits for it.
        Preferences::DeleteKey(ShipyardWindowUI::QuickSlotsUpgradeTutorial);
    }

    void TearDown() override {
        // Cleared once more at the end, because the first purchase in a test writes the mark again
        // and Preferences outlive the window.
        Preferences::DeleteKey(ShipyardWindowUI::QuickSlotsUpgradeTutorial);
        TownWindowsTest::TearDown();
    }

    // Hands out the live upgrade, not a snapshot: a reference taken before a purchase shows the
    // new level after it, even across closing and reopening the window.
    ShipUpgrade& Upgrade(std::string_view key) const {
        return Context().GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades)[key];
    }

    // Throws when the window is missing, because a function that returns a reference cannot use
    // ASSERT_TRUE, which needs a void return. The half second of steps lets the window open before
    // it is looked up.
    ShipyardWindowUI& Open() {
        EXPECT_TRUE(WorldWindows::Open(UiWindowType::ShipyardWindowUI, ""));
        StepSeconds(0.5f);
        auto* window = Find<ShipyardWindowUI>();
        if (!window) throw InvalidOperationError("The shipyard did not open");
        return *window;
    }

    // Matches by the key of the upgrade, so a test does not depend on the order of the slots. A
    // key without a slot ends the test by an exception.
    ShipyardSlotUI& SlotOf(const ShipyardWindowUI& window, std::string_view key) const {
        for (const Ref<ShipyardSlotUI>& slot : window.Slots()) {
            if (slot->GetShipUpgrade().Key() == key) return *slot;
        }
        throw InvalidOperationError(fmt::format("No slot of {}", key));
    }

    // The named part must carry a Text component, since the pointer is used at once.
    std::string TextOf(const IUIObject& owner, std::string_view name) const {
        return Part(owner, name).GetComponent<Text>()->GetText();
    }

    // The reference passed in must not be used afterwards; a test that goes on takes a new one
    // from Open().
    void Close(ShipyardWindowUI& window) {
        Tap(Within(window, "CloseButton"));
        StepSeconds(0.3f);
        ASSERT_FALSE(Find<ShipyardWindowUI>());
    }

    // The length of the hold decides the outcome: in these tests 0.6 seconds buys nothing, while
    // 1.3 and 2 seconds each buy one level when the price can be paid.
    void HoldCreate(ShipyardWindowUI& window, float seconds) {
        Hold(Within(window, "CreateTrigger"), seconds);
    }
};

TEST_F(ShipyardPlay, TheHoldIsInstalledByAHeldButtonAndTheTutorialShowsOnce) {
    ShipUpgrade& stock = Upgrade("stock");
    ASSERT_EQ(stock.Level(), 0);
    Resource("gold").Set(1000);
    Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 10);
    ShipyardWindowUI& window = Open();
    // The window picks its first slot by itself, and that need not be the hold, so the test taps
    // the slot it wants before reading any level text.
    ASSERT_EQ(window.Slots().front().Get(), window.SelectedSlot()) << "the first slot is chosen";
    Tap(Within(SlotOf(window, "stock"), "Button"));
    ASSERT_EQ(window.SelectedSlot(), &SlotOf(window, "stock"));
    EXPECT_FALSE(Part(window, "LevelInfoCurrentLevel").IsActive()) << "nothing installed yet";
    EXPECT_FALSE(Part(window, "LevelInfoArrow").IsActive());
    // The expected text is put together from the level number and the localized suffix, so the
    // check does not depend on the wording of the language loaded.
    EXPECT_EQ(TextOf(window, "LevelInfoNextLevel"), "1" + Locale::GetString(ShipyardSlotUI::SlotLevelId));
    EXPECT_EQ(TextOf(window, "CreateButtonText"), Locale::GetString("Shipyard_Button_Install"));
    EXPECT_FALSE(Part(SlotOf(window, "stock"), "LevelBlock").IsActive());

    // Let go too soon: nothing is bought, and the effects go out.
    HoldCreate(window, 0.6f);
    EXPECT_EQ(stock.Level(), 0);
    for (const char* vfx : {"FirstVfx", "SecondVfx", "ThirdVfx"})
        EXPECT_FALSE(Part(window, vfx).IsActive()) << vfx;

    // Well past the time needed, yet it buys a single level. The price shows in what is left: 1000
    // - 150 = 850 gold, and 2 of the 10 wood put in.
    HoldCreate(window, 2.0f);
    EXPECT_EQ(stock.Level(), 1);
    EXPECT_EQ(Resource("gold").GetAmount(), 850);
    EXPECT_EQ(Bag().GetItemAmount(Description<InventoryItemDescription>("items.wood")), 2);
    EXPECT_TRUE(Part(SlotOf(window, "stock"), "LevelBlock").IsActive());
    EXPECT_EQ(TextOf(window, "CreateButtonText"), Locale::GetString("Shipyard_Button_Upgrade"));
    EXPECT_EQ(TextOf(window, "CoinsAmount"), "850");
    auto* lesson = Find<QuickSlotsUpgradeTutorialOverlay>();
    ASSERT_TRUE(lesson);
    // The mark is checked before the approve button is tapped: showing the lesson is enough to
    // count it as seen.
    EXPECT_TRUE(Preferences::HasKey(ShipyardWindowUI::QuickSlotsUpgradeTutorial));
    Tap(Within(*lesson, "ApproveButton"));
    EXPECT_FALSE(Find<QuickSlotsUpgradeTutorialOverlay>());
    // One entry for two holds, so the one let go too early sent nothing.
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shipUpgradeLevelUp"});

    // Once only, also in a window opened anew.
    Close(window);
    // Level 2 of the hold waits for another part, as the next test shows with the hold alone at
    // level 1. Raising this part lifts the bar, and the items put in below cover the price.
    Upgrade("kuhlman").SetLevel(1);
    Resource("gold").Set(1000);
    Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 20);
    Bag().PutItems(Description<InventoryItemDescription>("items.rope"), 4);
    ShipyardWindowUI& again = Open();
    Tap(Within(SlotOf(again, "stock"), "Button"));
    HoldCreate(again, 1.3f);
    EXPECT_EQ(stock.Level(), 2);
    EXPECT_FALSE(Find<QuickSlotsUpgradeTutorialOverlay>());
    // The list runs on through the whole test, so the first purchase is still in it.
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"shipUpgradeLevelUp", "shipUpgradeLevelUp"}));
}

TEST_F(ShipyardPlay, ALevelBarredByAnotherPartSaysSoAndOffersNoButton) {
    // No other part is raised, which is what bars level 2 here.
    Upgrade("stock").SetLevel(1);
    ShipyardWindowUI& window = Open();
    Tap(Within(SlotOf(window, "stock"), "Button"));
    // The next level waits for another part: it says so, and offers no button.
    EXPECT_FALSE(Part(window, "CreateButton").IsActive());
    // The panel named for reputation also serves a requirement on another part; the recipe panel
    // is kept for blueprints.
    EXPECT_TRUE(Part(window, "LockedReputationPanel").IsActive());
    EXPECT_FALSE(TextOf(window, "RequirementText").empty());
    EXPECT_FALSE(Part(window, "LockedRecipePanel").IsActive());
}

TEST_F(ShipyardPlay, WithTooLittleGoldTheButtonIsOffAndAHoldTakesNothing) {
    // The first level costs 150 gold, so 10 is too little, while the 10 wood would do. Gold is
    // then the one thing lacking.
    Resource("gold").Set(10);
    Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 10);
    ShipyardWindowUI& window = Open();
    Tap(Within(SlotOf(window, "stock"), "Button"));
    // Two marks are told apart: "Locked" also covers a price that cannot be paid, "LockIcon"
    // stands for a bar other than the price.
    EXPECT_TRUE(Part(SlotOf(window, "stock"), "Locked").IsActive());
    EXPECT_FALSE(Part(SlotOf(window, "stock"), "LockIcon").IsActive()) << "only the price bars it";
    EXPECT_FALSE(Part(window, "CreateButton").GetComponent<Button>()->IsInteractable());
    EXPECT_NE(TextOf(window, "CoinsPriceAmount").find("<color=#FF7070>"), std::string::npos);

    // Longer than the 1.3 seconds that buy a level elsewhere, so it is the greyed button and not a
    // short hold that stops the purchase.
    HoldCreate(window, 1.5f);
    EXPECT_EQ(Upgrade("stock").Level(), 0);
    EXPECT_EQ(Resource("gold").GetAmount(), 10);
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(ShipyardPlay, TheLastLevelOfAPartLeavesNoButtonAndMarksItsSlot) {
    ShipUpgrade& table = Upgrade("kuhlman");
    // One level below the top, so a single hold reaches the maximum and the window has to change
    // from offering a level to offering none.
    table.SetLevel(2);
    Resource("gold").Set(5000);
    Bag().PutItems(Description<InventoryItemDescription>("items.ironIngot"), 6);
    Bag().PutItems(Description<InventoryItemDescription>("items.pearl"), 2);
    ShipyardWindowUI& window = Open();
    Tap(Within(SlotOf(window, "kuhlman"), "Button"));
    EXPECT_TRUE(Part(window, "LevelInfoArrow").IsActive());
    HoldCreate(window, 1.3f);
    // An ASSERT, since the checks below mean something only at the top level.
    ASSERT_TRUE(table.IsLevelMax());
    EXPECT_FALSE(Part(window, "CreateButton").IsActive());
    EXPECT_TRUE(Part(window, "MaxLevelPanel").IsActive());
    EXPECT_TRUE(Part(SlotOf(window, "kuhlman"), "MaxUpgrade").IsActive());
    for (const char* panel :
         {"ResourcesPanel", "GoldPricePanel", "LockedRecipePanel", "LockedReputationPanel"})
        EXPECT_FALSE(Part(window, panel).IsActive()) << panel;
    EXPECT_FALSE(Part(window, "LevelInfoNextLevel").IsActive());
    EXPECT_FALSE(Part(window, "LevelInfoArrow").IsActive());
    // The drafting table opens the others' next levels: the deck's slot loses its lock.
    EXPECT_FALSE(Part(SlotOf(window, "deck"), "LockIcon").IsActive());
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shipUpgradeLevelUp"});
}

TEST_F(ShipyardPlay, APartBarredByABlueprintListsItAndSwitchingKeepsOnlyTheNewRows) {
    ShipyardWindowUI& window = Open();
    Tap(Within(SlotOf(window, "sail"), "Button"));
    EXPECT_TRUE(Part(window, "LockedRecipePanel").IsActive());
    EXPECT_FALSE(Part(window, "ResourcesPanel").IsActive());
    EXPECT_FALSE(Part(window, "CreateButton").IsActive());
    // Ends the test on an empty list, before front() is called on it.
    ASSERT_EQ(window.RecipeItems().size(), 1u);
    Tap(window.RecipeItems().front()->GetSceneObject());
    EXPECT_TRUE(Find<ItemInfoOverlayUI>());
    // The overlay is closed and given time to go before the window beneath is tapped again.
    ui.CloseWindow<ItemInfoOverlayUI>(true, true);
    StepSeconds(0.3f);

    Tap(Within(SlotOf(window, "stock"), "Button"));
    EXPECT_FALSE(Part(window, "LockedRecipePanel").IsActive());
    EXPECT_TRUE(Part(window, "ResourcesPanel").IsActive());
    EXPECT_TRUE(Part(window, "GoldPricePanel").IsActive());
}

/// The hold told of by an item from its first level on.
struct ShipyardWithPartItems : ShipyardPlay {
    ShipyardWithPartItems() {
        // Set in the constructor, which GoogleTest runs before SetUp, so the patch is there when
        // the fixture starts up. The place in the list is the level: the test finds no button at
        // level 0 and the wood at level 1.
        dataPatch = R"({"^ship-upgrades": {"stock": {"itemPaths": ["", "items.wood"]}}})";
    }
};

TEST_F(ShipyardWithPartItems, TheInfoButtonShowsOnlyWhereTheLevelHasAnItemAndOpensIt) {
    ShipyardWindowUI& window = Open();
    Tap(Within(SlotOf(window, "stock"), "Button"));
    EXPECT_FALSE(Part(window, "ShipUpgradeDescriptionButton").IsActive()) << "nothing to tell of at level 0";
    Tap(Within(SlotOf(window, "deck"), "Button"));
    EXPECT_FALSE(Part(window, "ShipUpgradeDescriptionButton").IsActive()) << "the deck has no items at all";
    Close(window);

    Upgrade("stock").SetLevel(1);
    ShipyardWindowUI& again = Open();
    Tap(Within(SlotOf(again, "stock"), "Button"));
    ASSERT_TRUE(Part(again, "ShipUpgradeDescriptionButton").IsActive());
    Tap(Within(again, "ShipUpgradeDescriptionButton"));
    auto* info = Find<ItemInfoOverlayUI>();
    ASSERT_TRUE(info);
    // The name comes from the item's own view description, so the check holds in whatever language
    // is loaded.
    const std::string wood =
        ViewBag::Get<InventoryItemViewDescription>(Description<InventoryItemDescription>("items.wood"))
            .Name();
    // With false the search leaves out inactive texts, so the name has to be on show.
    const auto texts = info->GetSceneObject().GetComponentsInChildren<Text>(false);
    EXPECT_TRUE(std::ranges::any_of(texts, [&](Text* text) { return text->GetText() == wood; }))
        << "it tells of the wood";
    EXPECT_TRUE(Find<ShipyardWindowUI>()) << "the shipyard stays under it";
}

} // namespace
} // namespace Saltwake::World
