/*
 * Drives the inventory window and its child windows through simulated taps and holds, then checks
 * the views, the bag, the heroes and the commands sent. A typical test prepares the bag or the
 * captain, opens the window, goes from a category tab to a cell and on to a use or delete button,
 * and compares the amounts before and after. The deletion tests that need no whole window build a
 * bare grid of cells and put the delete mode on it. Model state has to be set before the window
 * that reads it opens, unless the test is about a live change. Time moves only when a test steps
 * it, so the pauses between actions are part of each scenario.
 */
#include "Engine/Platform/Preferences.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteConfirmWindowUI.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteModeUI.h"
#include "World/Game.World/UI/Inventory/InventoryUseConsumableWindowUI.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shared/SharedWindows.h"
#include "World/Game.World/UI/Shop/Registration.h"
#include "World/Game.World/UI/Shop/ShopTutorials.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"
#include "tests/World/Shop/ShopTest.h"

namespace Saltwake::World {
namespace {

// Fixture shared by the tests below. Its helpers return live objects of the bag, the party and the
// UI, so a test can keep a reference and read it again after a tap.
struct InventoryPlay : ShopTest {
    void SetUp() override {
        ShopTest::SetUp();
        Preload("SFX/sfx_items_drink"); // as the world section does for every item
    }

    // Half a second of frames passes before the window is handed back, so tests start tapping on a
    // window that has had time to settle.
    Ref<InventoryWindowUI> Open() {
        const Ref<InventoryWindowUI> window = OpenInventoryWindow();
        StepSeconds(0.5f);
        return window;
    }

    // Takes the key without its "items." prefix: "healthPotion" looks up "items.healthPotion". The
    // item has to be in the bag already, since the result is dereferenced at once.
    InventoryItem& Held(std::string_view key) const {
        return Deref(
            Bag().FindItemByDescription(Description<InventoryItemDescription>(fmt::format("items.{}", key))));
    }

    // Matches by the address of the item, not by its description, so two stacks or two coats of
    // the same kind are told apart. It looks through all categories and throws when nothing
    // matches, which spares callers a null check.
    SharedInventoryItemUIBase& CellOf(const InventoryWindowUI& window, const InventoryItem& item) const {
        for (const auto& [category, cells] : window.Items()) {
            for (const auto& cell : cells) {
                if (cell->Item() == &item) return *cell;
            }
        }
        throw InvalidOperationError("No cell of the item");
    }

    /// The window's grid of one category, without the window. It outlasts the UI, as the window's does.
    CategoryCells& Grid(ItemCategory category, std::initializer_list<InventoryItem*> items) {
        const Ref<SceneObject> grid = Board(R"({"Rect": "left 400x200", "Grid": {"Cell": 88}})");
        // Each of the three categories gets an empty list first, for two reasons: cells of an
        // earlier call are dropped, and the lookup by category below finds an entry. A category
        // outside these three would have no list here.
        for (ItemCategory each : {ItemCategory::Equipment, ItemCategory::Consumable, ItemCategory::Mats})
            cells.Set(each, {});
        for (InventoryItem* item : items) {
            const auto cell =
                ui.CreateUiObject(SharedItemUIFactory::Create(Bag(), item->Description(), item), *grid);
            cells.At(category).push_back(cell);
        }
        return cells;
    }

    // Held by the fixture rather than by a delete mode, so a test can still check the marks on the
    // cells after the mode has been closed.
    CategoryCells cells;

    /// The consumable-use window of the item, opened by taps in the inventory window.
    InventoryUseConsumableWindowUI* UseFrom(const InventoryWindowUI& window, const InventoryItem& item) {
        // The order matters: the tab brings the consumables into view, the cell selects the item,
        // and the inventory's own use button then opens the second window. The item must therefore
        // be a consumable. The result is null if no such window came up, which is why callers
        // assert it before going on.
        Tap("ConsumableButton");
        Tap(CellOf(window, item).GetSceneObject());
        Tap("UseButton");
        return Find<InventoryUseConsumableWindowUI>();
    }

    Hero& Captain() const {
        return Deref(Context().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero());
    }
};

TEST_F(InventoryPlay, ANewPlayerDrinksATonicOnTheCaptainByTaps) {
    const Ref<InventoryWindowUI> window = Open();
    EXPECT_EQ(window->ActiveCategory(), ItemCategory::Equipment);
    InventoryItem& tonic = Held("staminaTonic");
    auto* use = UseFrom(*window, tonic);
    ASSERT_TRUE(use);
    ASSERT_EQ(use->HeroSlots().size(), 1u);

    Within(*use, "UseButton");
    Tap(Within(*use, "UseButton"));
    // A new player holds two of these tonics, so one use leaves 2 - 1 = 1. The stack survives, and
    // the window has something left to offer.
    EXPECT_EQ(tonic.GetAmount(), 1);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"useConsumableItem"});
    EXPECT_TRUE(Find<InventoryUseConsumableWindowUI>()) << "it stays open for the next";
}

TEST_F(InventoryPlay, EachCategoryTabShowsItsOwnCategoryUnderItsMarkerAndTitle) {
    const Ref<InventoryWindowUI> window = Open();
    const InventoryWindowUIView& view = Deref(window->GetSceneObject().GetComponent<InventoryWindowUIView>());
    // Each row ties a tab button to the category it must activate, the marker it must light and
    // the last part of its title's locale key. Equipment comes last because the window opens on
    // it: placed first, its tap would change nothing and prove nothing.
    const struct {
        std::string_view tab;
        ItemCategory category;
        const Weak<SceneObject>& marker;
        std::string_view title;
    } tabs[] = {
        {"MatsButton", ItemCategory::Mats, view.MatsSelection, "Mats"},
        {"ConsumableButton", ItemCategory::Consumable, view.ConsumableSelection, "Consumable"},
        {"HeroUpgradeButton", ItemCategory::HeroUpgrade, view.HeroUpgradeSelection, "HeroUpgrade"},
        {"CursedButton", ItemCategory::Cursed, view.CursedSelection, "Cursed"},
        {"QuestButton", ItemCategory::Quest, view.QuestSelection, "Quest"},
        {"EquipmentButton", ItemCategory::Equipment, view.EquipmentSelection, "Equipment"},
    };
    for (const auto& tab : tabs) {
        Tap(Within(*window, tab.tab));
        EXPECT_EQ(window->ActiveCategory(), tab.category) << tab.tab;
        // Comparing row addresses makes the expectation true for the tapped tab alone, so each tap
        // checks that one marker is lit and the other five are dark.
        for (const auto& other : tabs)
            EXPECT_EQ(other.marker->IsActive(), &other == &tab) << tab.tab << " leaves " << other.tab;
        EXPECT_EQ(view.CategoryText->GetText(),
                  Locale::GetString(fmt::format("Inventory_CategoryTitle_{}", tab.title)))
            << tab.tab;
    }
}

TEST_F(InventoryPlay, TheHeaderNamesTheHoldWithItsLevelEvenBeforeItIsRaised) {
    ShipUpgrade& stock = Context().GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades)["stock"];
    const std::string name = Locale::GetString("ShipUpgrade_stock_Name");
    // Level 0 covers a hold that was never raised, which must still show its number and not a bare
    // name. The level is set before the window opens, so the header is checked as first drawn.
    for (const int level : {0, 2}) {
        stock.SetLevel(level);
        const Ref<InventoryWindowUI> window = Open();
        const InventoryWindowUIView& view =
            Deref(window->GetSceneObject().GetComponent<InventoryWindowUIView>());
        EXPECT_EQ(view.Header->GetText(),
                  fmt::format("{} {}{}", name, level, Locale::GetString(InventoryWindowUI::SlotLevel)));
        // Closed before the next round, so that the second level is read by a new window and not
        // by the one that already shows level 0.
        ui.CloseWindow(window.Get(), true, true);
    }
}

TEST_F(InventoryPlay, TheGridShowsTheRarestFirstThenEachCategorysOwnOrderWithWornGearAhead) {
    // Put in an order that the grid must change.
    std::vector<InventoryItem*> put;
    // The position in this list gives each item its number later. The three coats sit at indexes
    // 0, 1 and 5, so they become coat1 #1, #2 and #3.
    for (const char* key : {"coat1", "coat1", "cutlass1", "greatsword1", "cutlass2", "coat1", "bronzeMask",
                            "mediumBook", "smallBook", "silverMask", "largeBook", "soulStoneCaptain"})
        put.push_back(
            &Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), 1));
    // The second coat is worn, not the first. If wearing had no effect on the order, #1 would stay
    // ahead of #2 and the expectation below would fail.
    Deref(Captain().ItemSlots().FindSlotByType(ItemSlotType::Chest)).Equip(CastTo<EquipItem>(*put[1]));

    const Ref<InventoryWindowUI> window = Open();
    // The window opens on equipment, so after this tap both of the categories compared below have
    // been on show.
    Tap("HeroUpgradeButton");
    // What was put, in the grid's order: "coat1 #2 worn" is the second coat put, on the captain.
    const auto shown = [&](ItemCategory category) {
        std::vector<std::string> names;
        for (const auto& cell : window->Items().At(category)) {
            const auto found = std::ranges::find(put, cell->Item());
            // A new player's own gear shares the grid with what was put here. It is skipped, so
            // the expected lists need to name only the items of this test.
            if (found == put.end()) continue;
            // Counts the items of the same description from the start of the list up to and
            // including the found one, which gives a number starting at 1. For the coat at index 5
            // the range holds indexes 0 to 5 with three coats among them, hence #3.
            const auto same = std::count_if(put.begin(), found + 1, [&](InventoryItem* item) {
                return &item->Description() == &cell->Description();
            });
            // The cast gives null for an item that is not a UseItem, so the owner is asked for
            // only after that check.
            const auto* worn = As<UseItem>(cell->Item());
            names.push_back(fmt::format("{} #{}{}", cell->Description().Key(), same,
                                        worn && worn->Owner() ? " worn" : ""));
        }
        return names;
    };
    // Rarity first; then the weapons by their grip, the two-handed ahead, and worn gear ahead of its likes.
    EXPECT_EQ(shown(ItemCategory::Equipment),
              (std::vector<std::string>{"cutlass2 #1", "greatsword1 #1", "cutlass1 #1", "coat1 #2 worn",
                                        "coat1 #1", "coat1 #3"}));
    // Rarity first; then the soul stones, the books and the masks.
    EXPECT_EQ(shown(ItemCategory::HeroUpgrade),
              (std::vector<std::string>{"soulStoneCaptain #1", "largeBook #1", "silverMask #1",
                                        "mediumBook #1", "bronzeMask #1", "smallBook #1"}));
}

TEST_F(InventoryPlay, TheHoldsCountFollowsWhatComesAndGoesAndTurnsRedOnlyPastItsCapacity) {
    const int capacity = ShipGradeInfo::GetStockCapacity(Context());
    const InventoryItemDescription& wood = Description<InventoryItemDescription>("items.wood");
    // Tops the hold up to exactly its capacity, whatever a new player already carries. With a
    // capacity of 100 and 12 items held, 88 wood would be added.
    Bag().PutItems(wood, capacity - Bag().CountItems());
    const Ref<InventoryWindowUI> window = Open();
    // Looks the text up again on each call, so the three checks see what the window shows at that
    // moment.
    const auto shown = [&] {
        return Within(*window, "CapacityValue").GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(shown(), fmt::format("{0} / {0}", capacity)) << "a full hold is no fault";
    // A stack that grows in a tab not yet looked at.
    Bag().PutItems(wood, 1);
    // Only the count is coloured, not the capacity after the slash. One wood beyond a full hold
    // gives capacity + 1, the smallest excess there can be.
    EXPECT_EQ(shown(), fmt::format("<color=#FF7070>{}</color> / {}", capacity + 1, capacity));
    // A potion drunk from a stack that stays.
    Captain().ChangeHealth(-Captain().MaxHealth() / 2);
    InventoryItem& potions = Held("healthPotion");
    // More than one is needed for the stack to stay in the bag after a use. The removal of a whole
    // item is a different path, covered by the test of the last unit.
    ASSERT_GT(potions.GetAmount(), 1);
    auto* use = UseFrom(*window, potions);
    ASSERT_TRUE(use);
    Tap(Within(*use, "UseButton"));
    ASSERT_GT(potions.GetAmount(), 0);
    // One potion fewer makes up for the one wood too many: capacity + 1 - 1. The colour has to go
    // together with the excess.
    EXPECT_EQ(shown(), fmt::format("{0} / {0}", capacity));
}

TEST_F(InventoryPlay, OnlyAnInstantHealHasACounterAndAHealOverTimePreviewsAllItsTicks) {
    Captain().ChangeHealth(-Captain().MaxHealth() / 2);
    const struct {
        const char* key;
        // The stew's value is written out as its sum: 4 for each of 10000 / 1000 = 10 ticks, 40 in
        // all. That equals the potion's instant 40, so the two rows differ only in whether a
        // counter is shown.
        int heal;
        bool counter;
    } cases[] = {
        {"healthPotion", 40, true}, {"fishStew", 4 * (10000 / 1000), false}, {"staminaTonic", 0, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        // Five units are added in each case, so a limit of one further down cannot come from a
        // stack that holds just one.
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", row.key)), 5);
        const Ref<InventoryWindowUI> window = Open();
        auto* use = UseFrom(*window, Held(row.key));
        ASSERT_TRUE(use);
        EXPECT_EQ(use->HealAmount(), row.heal);
        // The search includes inactive objects, and a panel counts only if it and its parents are
        // active. A hidden panel and an absent one therefore both read as no counter.
        bool counter = false;
        for (UIRect* rect : use->GetSceneObject().GetComponentsInChildren<UIRect>(true))
            counter |= rect->GetSceneObject().Name() == "AmountPanel" &&
                       rect->GetSceneObject().IsActiveInHierarchy();
        EXPECT_EQ(counter, row.counter);
        if (!row.counter) EXPECT_EQ(use->MaxItems(), 1);
        // All windows go before the next row, so that its search for the use window cannot find
        // the one of this row.
        ui.CloseAllWindows(true);
        StepSeconds(0.3f);
    }
}

TEST_F(InventoryPlay, TheLastUnitUsedLeavesTheUseWindowOpenButSpentAndTheBagWithoutItsCell) {
    Captain().ChangeHealth(-Captain().MaxHealth() / 2);
    // One unit, and a wounded captain to accept it: the single use below empties the stack and
    // takes the item out of the bag.
    InventoryItem& potion = Bag().PutItems(Description<InventoryItemDescription>("items.bigHealthPotion"), 1);
    const Ref<InventoryWindowUI> window = Open();
    auto* use = UseFrom(*window, potion);
    ASSERT_TRUE(use);
    Tap(Within(*use, "UseButton"));
    EXPECT_FALSE(Bag().IsItemInInventory(CastTo<UseItem>(potion)));
    EXPECT_TRUE(Find<InventoryUseConsumableWindowUI>()) << "it stays open";
    // With nothing left the counter drops to 0 and the button goes dead, so the window that stays
    // open cannot start another use.
    EXPECT_EQ(use->Counter(), 0);
    EXPECT_FALSE(Within(*use, "UseButton").GetComponent<Button>()->IsInteractable());

    // The inventory underneath has to let go of the item as well: no selection, no cell, and
    // neither a use button nor an info panel that would still refer to it.
    EXPECT_EQ(window->SelectedItem(), nullptr);
    for (const auto& cell : window->Items().At(ItemCategory::Consumable)) EXPECT_NE(cell->Item(), &potion);
    const InventoryWindowUIView& view = Deref(window->GetSceneObject().GetComponent<InventoryWindowUIView>());
    EXPECT_FALSE(view.UseButton->GetSceneObject().IsActive());
    EXPECT_FALSE(view.Info->GetSceneObject().IsActive());
}

TEST_F(InventoryPlay, APotionOnAHeroAtFullHealthIsRefusedAndNothingIsUsed) {
    const Ref<InventoryWindowUI> window = Open();
    InventoryItem& potion = Held("healthPotion");
    auto* use = UseFrom(*window, potion);
    ASSERT_TRUE(use);
    // The limit does not fall below one even when the hero misses no health. The refusal therefore
    // shows in the unchanged stack and in the absence of a command, not in the limit.
    EXPECT_EQ(use->MaxItems(), 1) << "nothing is missing";
    Tap(Within(*use, "UseButton"));
    EXPECT_EQ(potion.GetAmount(), 3);
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(InventoryPlay, TheCounterOfAnInstantHealStopsAtWhatTheHeroMisses) {
    // Plenty of potions, so that only the wound can stop a held plus: 50 missing, 40 a potion.
    InventoryItem& potions = Bag().PutItems(Description<InventoryItemDescription>("items.healthPotion"), 297);
    // The 3 potions of a new player and the 297 put here must share one stack. Were they split,
    // the stack itself could set the limit.
    ASSERT_EQ(potions.GetAmount(), 300);
    Hero& captain = Captain();
    captain.ChangeHealth(-50);
    const Ref<InventoryWindowUI> window = Open();
    auto* use = UseFrom(*window, potions);
    ASSERT_TRUE(use);
    ASSERT_EQ(use->HealAmount(), 40);
    // The wound divided by the heal, rounded up: 50 / 40 gives 2, since one potion would leave 10
    // missing.
    EXPECT_EQ(use->MaxItems(), 2);

    // Held, the plus runs to the limit and no further, though it runs through the stack in 1.5 s.
    SceneObject& plus = Within(*use, "PlusButton");
    // The point is worked out once, before the finger goes down, so press and release happen at
    // the same place.
    const Vector2 point = UIRect::Of(plus).WorldBounds().Center();
    InputSimulator::TouchDown(0, point);
    StepSeconds(1.f);
    InputSimulator::TouchUp(0, point);
    Step(2);
    EXPECT_EQ(use->Counter(), 2);
    Tap(Within(*use, "UseButton"));
    // The counter's 2 are used in one go: 300 - 2 = 298. They offer 80 health for a wound of 50,
    // and the hero stops at full health.
    EXPECT_EQ(potions.GetAmount(), 298);
    EXPECT_EQ(captain.Health(), captain.MaxHealth());
}

TEST_F(InventoryPlay, AUseThatDoesNothingNeitherFlashesNorTellsTheInventory) {
    Hero& captain = Captain();
    // Taking away the full maximum brings health to zero, which the assertion after it confirms as
    // death.
    captain.ChangeHealth(-captain.MaxHealth());
    ASSERT_TRUE(captain.IsDead());
    const Ref<InventoryWindowUI> window = Open();
    InventoryItem& tonic = Held("staminaTonic");
    auto* use = UseFrom(*window, tonic);
    ASSERT_TRUE(use);
    int told = 0;
    // Counts how often the use window reports a use. It is attached before the tap, so a report
    // made during the tap would be counted.
    use->ItemUsed.Add([&](UseItem&) { ++told; });
    // The flash object is looked up through its path under the hero's slot. It must start
    // inactive, or finding it inactive after the tap would say nothing.
    SceneObject& flash = Deref(use->HeroSlots().front()->GetSceneObject().Find("Flashes/StaminaEffect"));
    ASSERT_FALSE(flash.IsActive());

    Tap(Within(*use, "UseButton"));
    EXPECT_EQ(tonic.GetAmount(), 2) << "the dead drink nothing";
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(InventoryPlay, AHeroUnderAPoisonShowsTheIconsOfConsumablesOnly) {
    Hero& captain = Captain();
    auto& effects = GetPlayer().GetChild<EffectCollection>(BlEntityId::Effects);
    // The captain is passed for both heroes of the effect. The poison is in place before the
    // window opens, so the first check covers what the slot shows on opening.
    effects.Create("DOTPoison", &captain, &captain).Apply();
    const Ref<InventoryWindowUI> window = Open();
    InventoryItem& tonic = Held("staminaTonic");
    auto* use = UseFrom(*window, tonic);
    ASSERT_TRUE(use);
    InventoryHeroSlotUI& slot = *use->HeroSlots().front();
    // Read before the tonic is drunk: the poison alone must not light the stamina icon. The later
    // check that it is lit then points to the tonic.
    EXPECT_FALSE(slot.GetByEffectIcon(ByEffectTypes::Stamina).IsActive());

    Tap(Within(*use, "UseButton"));
    effects.Create("DOTPoison", &captain, &captain).Apply(); // while the window is open
    Step();
    EXPECT_TRUE(slot.GetByEffectIcon(ByEffectTypes::Stamina).IsActive()) << "the tonic works";
    // The poison is now on the hero for a second time and came while the slot was on show, so
    // these checks cover an update as well as the first drawing.
    for (ByEffectTypes other :
         {ByEffectTypes::Resurrection, ByEffectTypes::Healing, ByEffectTypes::Attack, ByEffectTypes::Defense})
        EXPECT_FALSE(slot.GetByEffectIcon(other).IsActive());
}

struct InventoryWithAHeartyStew : InventoryPlay {
    // A stew for the whole party that heals at once.
    InventoryWithAHeartyStew() {
        // Set in the constructor because the test framework builds the fixture before it calls
        // SetUp, so the patch is already there when the setup runs.
        dataPatch = R"({"items": {"fishStew": {"effects": {"Auto": ["effects.healthPotion"]}}}})";
    }
};

TEST_F(InventoryWithAHeartyStew, APartyItemIsServedOneAtATimeHoweverDeepTheWound) {
    InventoryItem& stew = Bag().PutItems(Description<InventoryItemDescription>("items.fishStew"), 5);
    Hero& captain = Captain();
    // Leaves the captain a single point of health. By the size of the wound alone, the limit would
    // be far more likely to exceed one at 40 health a stew.
    captain.ChangeHealth(-(captain.MaxHealth() - 1));
    const Ref<InventoryWindowUI> window = Open();
    auto* use = UseFrom(*window, stew);
    ASSERT_TRUE(use);
    ASSERT_EQ(use->HealAmount(), 40);
    EXPECT_EQ(use->MaxItems(), 1);
    // The counter starts at its limit of one, so there is nothing for the plus to add.
    EXPECT_FALSE(Within(*use, "PlusButton").GetComponent<Button>()->IsInteractable());
    Tap(Within(*use, "UseButton"));
    EXPECT_EQ(stew.GetAmount(), 4);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"useConsumableItem"});
}

TEST_F(InventoryPlay, PotionsAreBrokenDownForGoldAfterTheConfirmation) {
    const Ref<InventoryWindowUI> window = Open();
    Tap("ConsumableButton");
    InventoryItem& potion = Held("healthPotion");
    Tap(CellOf(*window, potion).GetSceneObject());
    Tap("DeleteButton");
    auto* mode = window->DeleteMode();
    ASSERT_TRUE(mode);
    ASSERT_EQ(mode->Candidates().size(), 1u) << "the chosen item starts as a candidate";
    Tap(Within(*mode, "PlusButton"));
    // Candidates pairs each chosen cell with the amount to break down. The item came in with 1
    // when the mode opened, and the plus makes it 2.
    EXPECT_EQ(mode->Candidates().begin()->second, 2);

    Tap(Within(*mode, "DeleteButton"));
    auto* confirm = Find<InventoryDeleteConfirmWindowUI>();
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(confirm->RewardResults());
    EXPECT_EQ(potion.GetAmount(), 3) << "the preview takes nothing";
    Tap(Within(*confirm, "ConfirmButton"));
    // The two chosen units are gone, 3 - 2 = 1, and a single command covers them both.
    EXPECT_EQ(potion.GetAmount(), 1);
    EXPECT_EQ(Resource("gold").GetAmount(), 110);
    // The delete mode ends with the confirmation, while the question and the overlay of what came
    // back are still open.
    EXPECT_FALSE(window->DeleteMode());
    auto* brought = Find<RewardOverlayUI>();
    ASSERT_TRUE(brought);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"desintegrateItem"});
    // Confirming what came back closes the question with it, and leaves the bag.
    StepSeconds(0.5f);
    Tap(Within(*brought, "ConfirmButton"));
    StepSeconds(1);
    EXPECT_FALSE(Find<RewardOverlayUI>());
    EXPECT_FALSE(Find<InventoryDeleteConfirmWindowUI>());
    EXPECT_TRUE(Find<InventoryWindowUI>());
}

/// The question stays on show a moment after what came back was confirmed, while it closes: a second tap of
/// its yes then breaks nothing down again, though the mode that picked the items has gone.
TEST_F(InventoryPlay, ASecondYesToTheBreakdownTakesNothingMore) {
    const Ref<InventoryWindowUI> window = Open();
    Tap("ConsumableButton");
    InventoryItem& potion = Held("healthPotion");
    Tap(CellOf(*window, potion).GetSceneObject());
    Tap("DeleteButton");
    // Deletes without touching the plus, so one unit is chosen: 3 - 1 = 2 potions are left after
    // the first yes.
    Tap(Within(*window->DeleteMode(), "DeleteButton"));
    auto* confirm = Find<InventoryDeleteConfirmWindowUI>();
    ASSERT_TRUE(confirm);
    SceneObject& yes = Within(*confirm, "ConfirmButton");
    Tap(yes);
    ASSERT_EQ(potion.GetAmount(), 2);
    // Read after the first breakdown has paid out, so any gold from a second one would show as a
    // difference.
    const int gold = Resource("gold").GetAmount();
    auto* brought = Find<RewardOverlayUI>();
    ASSERT_TRUE(brought);
    StepSeconds(0.5f);
    // A finger on what came back, and at once on the question's yes, as soon as it can be tapped.
    const auto touch = [&](Vector2 point) {
        // A touch of two frames, one down and one up. Little time passes between the two taps,
        // which matters because the question is already closing.
        InputSimulator::TouchDown(0, point);
        Step();
        InputSimulator::TouchUp(0, point);
        Step();
    };
    // The result holds either a point that can be tapped or a text saying why there is none, and
    // the assertion prints that text.
    const UISystem::TapPoint confirmed = UISystem::Instance().FindTapPoint(Within(*brought, "ConfirmButton"));
    ASSERT_TRUE(confirmed.Point) << confirmed.Problem;
    touch(*confirmed.Point);
    bool tapped = false;
    // Tries once a frame, for at most 60 frames, and ends early when the question has closed or
    // the tap was made. The yes has a tap point only once nothing is in its way.
    for (int frame = 0; frame < 60 && Find<InventoryDeleteConfirmWindowUI>() && !tapped; ++frame) {
        if (const UISystem::TapPoint point = UISystem::Instance().FindTapPoint(yes); point.Point) {
            touch(*point.Point);
            tapped = true;
        }
        Step();
    }
    StepSeconds(1);
    EXPECT_EQ(potion.GetAmount(), 2);
    EXPECT_EQ(Resource("gold").GetAmount(), gold);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"desintegrateItem"});
    EXPECT_FALSE(Find<InventoryDeleteConfirmWindowUI>());
    // Without this check the test would also pass if the second tap had never happened, since
    // nothing would have been taken then either.
    EXPECT_TRUE(tapped) << "the question was never in reach again";
}

TEST_F(InventoryPlay, TheBasketsCrossSparesTheOtherOfTwoAlikeItems) {
    auto& axe = Description<InventoryItemDescription>("items.axe3");
    // Both calls use the same description yet give two separate items. Only their addresses tell
    // them apart, and the test depends on that.
    InventoryItem& first = Bag().PutItems(axe, 1);
    InventoryItem& second = Bag().PutItems(axe, 1);
    Grid(ItemCategory::Equipment, {&first, &second});
    // The mode is built directly on the fixture's cells, with null where a third object could be
    // passed, so no inventory window is involved.
    const auto mode = ui.CreateUiObject(New<InventoryDeleteModeUI>(Bag(), cells, nullptr), *canvas);
    StepSeconds(0.3f);
    for (const auto& cell : cells.At(ItemCategory::Equipment)) mode->Select(*cell);
    ASSERT_EQ(mode->Candidates().size(), 2u);

    Tap(Within(*mode, "BasketInButton"));
    ASSERT_EQ(mode->BasketItems().size(), 2u);
    // The basket keeps the order of selection, so index 1 is the copy of the second axe. Taking
    // out the later one catches a removal that goes by description and would hit the first.
    SharedInventoryItemUIBase& laterCopy = *mode->BasketItems()[1];
    ASSERT_EQ(laterCopy.Item(), &second);
    Tap(Within(laterCopy, "BasketDeselect"));
    ASSERT_EQ(mode->Candidates().size(), 1u);
    EXPECT_EQ(mode->Candidates().begin()->first->Item(), &first) << "the one taken out is spared";
    // The marks in the grid must agree with the candidates: the first axe is still chosen, the
    // second no longer is.
    EXPECT_TRUE(cells.At(ItemCategory::Equipment)[0]->IsSelected());
    EXPECT_FALSE(cells.At(ItemCategory::Equipment)[1]->IsSelected());
    ui.CloseUiObject(mode.Get(), true);
    EXPECT_FALSE(cells.At(ItemCategory::Equipment)[0]->IsSelected()) << "leaving undoes every mark";
}

TEST_F(InventoryPlay, OutOfTheBasketTheAmountButtonsActOnTheItemTheyShow) {
    InventoryItem& wood = Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 5);
    InventoryItem& pearls = Bag().PutItems(Description<InventoryItemDescription>("items.pearl"), 5);
    Grid(ItemCategory::Mats, {&wood, &pearls});
    SharedInventoryItemUIBase& woodCell = *cells.At(ItemCategory::Mats)[0];
    SharedInventoryItemUIBase& pearlCell = *cells.At(ItemCategory::Mats)[1];
    const auto mode = ui.CreateUiObject(New<InventoryDeleteModeUI>(Bag(), cells, nullptr), *canvas);
    StepSeconds(0.3f);
    // The order of selection matters: the pearls come last, so they are what the amount controls
    // show before the basket opens.
    mode->Select(woodCell);
    mode->Select(pearlCell);

    // The basket opens on its first copy, the wood; closed, the controls show the pearls again.
    Tap(Within(*mode, "BasketInButton"));
    EXPECT_EQ(mode->Selected(), &woodCell);
    Tap(Within(*mode, "BasketOutButton"));
    Tap(Within(*mode, "PlusButton"));
    // Both started at 1. The plus must raise the pearls to 2 and leave the wood alone, although
    // the wood was the last item selected inside the basket.
    EXPECT_EQ(mode->Candidates().At(&pearlCell), 2);
    EXPECT_EQ(mode->Candidates().At(&woodCell), 1);
    EXPECT_EQ(Within(*mode, "Amount").GetComponent<Engine::Text>()->GetText(), "2");
}

TEST_F(InventoryPlay, AHeldButtonRunsThroughTheWholeStackAfterAPause) {
    InventoryItem& pearls = Bag().PutItems(Description<InventoryItemDescription>("items.pearl"), 60);
    Grid(ItemCategory::Mats, {&pearls});
    SharedInventoryItemUIBase& cell = *cells.At(ItemCategory::Mats)[0];
    const auto mode = ui.CreateUiObject(New<InventoryDeleteModeUI>(Bag(), cells, nullptr), *canvas);
    StepSeconds(0.3f);
    mode->Select(cell);
    // Presses the middle of the button, keeps the finger down for the given time, then releases
    // and lets two frames pass. The button is looked up anew on each call.
    const auto hold = [&](std::string_view button, float seconds) {
        const Vector2 point = UIRect::Of(Within(*mode, button)).WorldBounds().Center();
        InputSimulator::TouchDown(0, point);
        StepSeconds(seconds);
        InputSimulator::TouchUp(0, point);
        Step(2);
    };
    hold("PlusButton", 0.4f);
    EXPECT_EQ(mode->Candidates().At(&cell), 1) << "too short a hold to run";
    hold("PlusButton", 2.f);
    // The range is loose on purpose: the run must be well under way after two seconds but not yet
    // through the 60, without tying the test to an exact speed.
    EXPECT_GT(mode->Candidates().At(&cell), 20);
    EXPECT_LT(mode->Candidates().At(&cell), 40);
    hold("PlusButton", 3.6f);
    EXPECT_EQ(mode->Candidates().At(&cell), 60);
    EXPECT_FALSE(Within(*mode, "PlusButton").GetComponent<Button>()->IsInteractable());
    // One hold now goes all the way from 60 down, and stops at 1 and not at 0: a chosen item keeps
    // at least one unit.
    hold("MinusButton", 3.6f);
    EXPECT_EQ(mode->Candidates().At(&cell), 1);
    EXPECT_EQ(pearls.GetAmount(), 60) << "choosing takes nothing";
}

TEST_F(InventoryPlay, TheBreakingDownLessonComesOnceThreePiecesOfGearAreSpare) {
    // The preference records that the lesson was shown. It is cleared at the start so that an
    // earlier run cannot suppress the lesson, and again at the end.
    Preferences::DeleteKey(InventoryWindowUI::DesintegrationTutor);
    // The factory is set on a shared instance that outlives this test, which is why it is put back
    // to null at the end.
    ShopTutorials::Instance().DesintegrationTutorial = [] {
        return Ref<IUIObject>(New<DesintegrationTutorialOverlay>());
    };
    int spare = 0;
    // Adds one for each piece of gear without an owner; worn gear does not count as spare.
    for (const Ref<InventoryItem>& item : Bag().GetItemsByCategory(ItemCategory::Equipment))
        spare += !CastTo<UseItem>(*item).Owner();
    ASSERT_LT(spare, 3);
    const auto reopen = [&] {
        ui.CloseAllWindows(false);
        StepSeconds(0.3f);
        Open();
    };

    Open();
    EXPECT_FALSE(Find<DesintegrationTutorialOverlay>());
    EXPECT_FALSE(Preferences::HasKey(InventoryWindowUI::DesintegrationTutor)) << "asked again next time";
    // Adds just enough axes to reach three. With one spare piece at the start, two are put.
    for (; spare < 3; ++spare) Bag().PutItems(Description<InventoryItemDescription>("items.axe3"), 1);
    reopen();
    EXPECT_TRUE(Find<DesintegrationTutorialOverlay>());
    EXPECT_TRUE(Preferences::HasKey(InventoryWindowUI::DesintegrationTutor));
    reopen();
    EXPECT_FALSE(Find<DesintegrationTutorialOverlay>()) << "once is enough";
    ShopTutorials::Instance().DesintegrationTutorial = nullptr;
    Preferences::DeleteKey(InventoryWindowUI::DesintegrationTutor);
}

TEST_F(InventoryPlay, TheWorldAndTheItemPanelsReachTheInventoryAndTheShop) {
    LinkShopWindows();
    EXPECT_TRUE(WorldWindows::Open(UiWindowType::InventoryWindowUI, ""));
    StepSeconds(0.5f);
    EXPECT_TRUE(ui.CheckWindowExists<InventoryWindowUI>());
    // The shop is asked for while the inventory is still open, by the route the shared item panels
    // use.
    SharedWindows::Instance().OpenShop(CardCategory::Resources);
    StepSeconds(0.5f);
    EXPECT_TRUE(ui.CheckWindowExists<ShopWindowUI>());
    WorldWindows::Unregister(UiWindowType::InventoryWindowUI);
}

} // namespace
} // namespace Saltwake::World
