/*
 * Drives the enchanter's, shipyard's and quest board's windows through their main states with
 * simulated touches and direct model changes. The gallery fixtures save a picture of each state
 * and check that it fits the screen, once per screen shape and language. The language fixture
 * instead changes the locale under an open window and looks for leftover English. Each stage
 * closes its windows before the next one opens, so pointers to a window hold only within its
 * stage, while model changes carry on through the test. The last two fixtures reuse the gallery's
 * set-up and differ only in the player state they start from.
 */
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Enchant/EnchantmentOverlays.h"
#include "World/Game.World/UI/Enchant/EnchantmentWindowUI.h"
#include "World/Game.World/UI/Enchant/Registration.h"
#include "World/Game.World/UI/Quests/QuestBoardWindowUI.h"
#include "World/Game.World/UI/Quests/QuestWindows.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shipyard/Registration.h"
#include "World/Game.World/UI/Shipyard/ShipyardWindowUI.h"
#include "tests/World/Shop/TownWindowsTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

/// Opens the enchanter's, the shipyard's and the quest board's windows with real content, in both languages
/// and three shapes of screen, for a person to look at.
class TownWindowsGallery : public TownWindowsTest, public testing::WithParamInterface<Showing> {
protected:
    void SetUp() override {
        // The size is set before the base set-up runs, so what that builds is laid out for this
        // shape from the start.
        ResizeScreen(GetParam());
        TownWindowsTest::SetUp();
        Await(Locale::LoadLocale(GetParam().Language));
        LinkEnchantWindows();
        LinkShipyardWindows();
        RegisterQuestWindows();
    }

    // The wait lets opening animations and delayed layout settle before the picture and the check.
    // Page names the picture, so two states of one test need different names.
    void Inspect(std::string_view page) {
        StepSeconds(0.6f);
        SaveGalleryPicture("Town", page, GetParam());
        ExpectFitsTheScreen(page, GetParam(), *canvas);
    }
};

TEST_P(TownWindowsGallery, EveryWindowFitsTheScreenAndItsTextsFitTheirPlaces) {
    for (const char* key : {"axe3", "ring2", "bow1", "ironOre", "coral", "sailcloth"})
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), 2);
    Resource("gold").Set(5000);

    ASSERT_TRUE(WorldWindows::Open(UiWindowType::EnchantmentWindowUI, ""));
    Inspect("Enchant");
    auto* enchant = Find<EnchantmentWindowUI>();
    ASSERT_TRUE(enchant);
    // Half way through a hold.
    const Vector2 point = *UISystem::Instance().FindTapPoint(Within(*enchant, "CreateTrigger")).Point;
    InputSimulator::TouchDown(0, point);
    // The finger stays down while the picture is taken. Inspect is not used here because its own
    // 0.6 s wait would stretch the hold to 1.1 s, close to the 1.2 s used below for a full
    // attempt.
    StepSeconds(0.5f);
    SaveGalleryPicture("Town", "EnchantHold", GetParam());
    InputSimulator::TouchUp(0, point);
    StepSeconds(0.3f);
    Hold(Within(*enchant, "CreateTrigger"), 1.2f);
    Inspect("EnchantSuccess");
    Tap(Within(*Find<EnchantmentOverlayBaseUI>(), "ConfirmButton"));
    Tap("LegendButton");
    Inspect("EnchantLegend");
    Tap("InfoOverlayCloseButton");
    // The two other results, as an attempt that keeps or loses levels leaves them.
    EquipItem& axe = CastTo<EquipItem>(Deref(enchant->Selected()->Item()));
    SceneObject& overlays = Within(*enchant, "OverlayContainer");
    // The overlay is created directly, so this page does not depend on how an attempt turns out.
    // Each overlay is confirmed before the next is made, because Find returns the first object of
    // the base class and would otherwise pick the older one.
    ui.CreateUiObject(New<EnchantmentOverlayNeutralUI>(Bag(), axe), overlays, enchant);
    Inspect("EnchantNeutral");
    Tap(Within(*Find<EnchantmentOverlayBaseUI>(), "ConfirmButton"));
    ui.CreateUiObject(New<EnchantmentOverlayFailUI>(Bag(), axe, 3), overlays, enchant);
    Inspect("EnchantFail");
    Tap(Within(*Find<EnchantmentOverlayBaseUI>(), "ConfirmButton"));
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);
    while (axe.Enchantment() < EquipItem::MaxEnchantment) axe.Enchant(/*forTest=*/true);
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::EnchantmentWindowUI, ""));
    StepSeconds(0.3f);
    // Closing the windows ended the earlier one, so the pointer is looked up again. The axe
    // belongs to the model and is still the same object, now at its highest enchantment.
    enchant = Find<EnchantmentWindowUI>();
    ASSERT_TRUE(enchant);
    // The slot is found by the axe's address, so the page shows the axe whatever the reopened
    // window selects first.
    Tap(enchant->ItemsList()->GetItemSlots().At(&axe)->GetSceneObject());
    Inspect("EnchantTop");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    ASSERT_TRUE(WorldWindows::Open(UiWindowType::ShipyardWindowUI, ""));
    Inspect("Shipyard");
    auto* shipyard = Find<ShipyardWindowUI>();
    ASSERT_TRUE(shipyard);
    for (const Ref<ShipyardSlotUI>& slot : shipyard->Slots()) {
        if (slot->GetShipUpgrade().Key() == "stock") shipyard->OnSlotClick(*slot);
    }
    Inspect("ShipyardPrice");
    // The test comes before the click, so the selection stays on the first slot that lists recipe
    // items. If the second slot fills the list, the third pass stops without clicking; if the list
    // is filled already, nothing is clicked.
    for (const Ref<ShipyardSlotUI>& slot : shipyard->Slots()) {
        if (!shipyard->RecipeItems().empty()) break;
        shipyard->OnSlotClick(*slot);
    }
    Inspect("ShipyardLocked");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);
    ShipUpgrade& stock = Context().GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades)["stock"];
    // The top level is one below the number of entries: with five entries this sets level 4. It is
    // set while the window is closed, so the next one opens on the finished upgrade.
    stock.SetLevel(static_cast<int>(stock.Description().UpgradeLevels.Count()) - 1);
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::ShipyardWindowUI, ""));
    shipyard = Find<ShipyardWindowUI>();
    for (const Ref<ShipyardSlotUI>& slot : shipyard->Slots()) {
        if (slot->GetShipUpgrade().Key() == "stock") shipyard->OnSlotClick(*slot);
    }
    Inspect("ShipyardTop");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    OpenBoard();
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::QuestBoardWindowUI, "Quamir"));
    Inspect("QuestBoard");
    auto* board = Find<QuestBoardWindowUI>();
    ASSERT_TRUE(board);
    // The search is limited to the first card, since tapping by name alone throws when several
    // active objects share that name.
    Tap(Within(*board->QuestCards().front(), "AcceptButton"));
    Inspect("QuestBoardAccepted");
    Tap("QuestionButton");
    Inspect("QuestBoardHelp");
    Tap("QuestionOverlayCloseButton");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);
}

/// The enchanter's, the shipyard's and the board's windows follow a switch of the language while open.
class TownWindowsLanguageSwitch : public TownWindowsTest {
protected:
    void SetUp() override {
        TownWindowsTest::SetUp();
        Await(Locale::LoadLocale("en"));
        LinkEnchantWindows();
        LinkShipyardWindows();
        RegisterQuestWindows();
    }
    // Expects one window to be open already, built in English, so that only texts that react to
    // the switch can pass. English is restored and the windows closed at the end, which lets calls
    // follow one another in one test.
    void SwitchToRussian(std::string_view page) {
        StepSeconds(0.6f);
        Await(Locale::LoadLocale("ru"));
        StepSeconds(0.6f);
        ExpectNoEnglishLeft(page, *canvas);
        Await(Locale::LoadLocale("en"));
        ui.CloseAllWindows(true);
        StepSeconds(0.3f);
    }
};

TEST_F(TownWindowsLanguageSwitch, EachWindowSpeaksRussianOnceSwitched) {
    for (const char* key : {"axe3", "ironOre"})
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), 2);
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::EnchantmentWindowUI, ""));
    SwitchToRussian("Enchant");
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::ShipyardWindowUI, ""));
    SwitchToRussian("Shipyard");
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::QuestBoardWindowUI, "Quamir"));
    SwitchToRussian("QuestBoard");
}

INSTANTIATE_TEST_SUITE_P(Screens, TownWindowsGallery, testing::ValuesIn(StandardShowings()), ShowingName);

/// A captain who holds no equipment yet.
class EmptyBenchGallery : public TownWindowsGallery {
protected:
    // The constructor runs before SetUp, so the patch is in place when the base set-up starts.
    EmptyBenchGallery() { statePatch = R"({"heroes": {"captain": {"status": 0}}})"; }
};

TEST_P(EmptyBenchGallery, TheBenchWithNothingToEnchantSaysSo) {
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::EnchantmentWindowUI, ""));
    Inspect("EnchantNothing");
}

// A parameterised suite runs only for its own instantiation, so each derived fixture needs one.
// The tests of the parent fixture are not repeated here.
INSTANTIATE_TEST_SUITE_P(Screens, EmptyBenchGallery, testing::ValuesIn(StandardShowings()), ShowingName);

/// A guild at the top of its standing, with half of the last level's rewards taken.
class TopGuildGallery : public TownWindowsGallery {
protected:
    // Five of the ten rr entries are 1, which gives the half of the rewards already taken.
    TopGuildGallery() {
        statePatch =
            R"({"factions": {"Quamir": {"reputation": 1450, "rl": 4, "rr": [1, 1, 1, 1, 1, 0, 0, 0, 0, 0]}}})";
    }
};

TEST_P(TopGuildGallery, TheBoardOfAGuildAtItsTopStandingShowsItsLastLevel) {
    OpenBoard();
    ASSERT_TRUE(WorldWindows::Open(UiWindowType::QuestBoardWindowUI, "Quamir"));
    Inspect("QuestBoardTop");
}

INSTANTIATE_TEST_SUITE_P(Screens, TopGuildGallery, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
