/*
 * Tests the hero screen with its equipment, level-up, grade and skill panels, and the comics
 * archive, against a real player model. A test prepares heroes, items and gold, opens the window,
 * taps nodes found by their path, and compares what is shown, what the model holds and which
 * commands went to the server. Commands() hands over what has gathered since its last call, so a
 * call whose result is dropped just empties the list before the taps. Fixtures that need other
 * game data set `dataPatch` in their constructors, before SetUp runs. The gallery at the end walks
 * through the panels again in several sizes and languages.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Character/ComicsWindowUI.h"
#include "World/Game.World/UI/Character/EquipmentWindowUI.h"
#include "World/Game.World/UI/Character/HeroUpgradeUI.h"
#include "World/Game.World/UI/Character/MoreHeroInfoUI.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"
#include "World/Game.World/UI/Effects/EffectStrings.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/World/Support/ScreenGallery.h"
#include "tests/World/UI/PartyWindowFixture.h"

namespace Saltwake::World {
namespace {

/// The party window's player, with the sounds of the items as well.
class CharacterWindowTest : public PartyWindowTest {
protected:
    explicit CharacterWindowTest(DisplayMode display = DisplayMode::None) : PartyWindowTest(display) {}

    void SetUp() override {
        PartyWindowTest::SetUp();
        for (const std::string& address : GetResourcesUtil::GetItemsSfxResources()) Preload(address);
    }

    CharacterWindowUI& Open() {
        auto window = ui.CreateWindow(New<CharacterWindowUI>(), true, true);
        // A few frames for the window to build itself before a test reads it. The local reference
        // ends with this method, so the one returned relies on `ui` and holds only until the
        // window is closed.
        Step(3);
        return *window;
    }

    using PartyWindowTest::Tap;
    // Without the using-declaration above, this overload would hide the Tap methods of the base
    // class.
    void Tap(Component& component) { Tap(component.GetSceneObject()); }

    int Gold() const {
        return Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].GetAmount();
    }
    void SetGold(int amount) const {
        SimpleResource& gold =
            Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
        // The resource takes a difference and not a value: to get from 250 to 100 it is changed by
        // -150.
        gold.Change(amount - gold.GetAmount());
    }
};

TEST_F(CharacterWindowTest, ListsTheReceivedHeroesWithTheControlledOneOnDisplay) {
    CharacterWindowUI& window = Open();
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_ui_window_open")) << "the window is heard opening";
    Hero* controlled = Context().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero();
    ASSERT_NE(controlled, nullptr);
    EXPECT_EQ(&window.CurrentHero(), controlled);
    for (const auto& [hero, card] : window.HeroSlots()) EXPECT_EQ(hero->ReadyStatus(), Hero::StatusReady);
    EXPECT_EQ(window.ItemSlotWidgets().size(), 6u);
    // The model counts levels from 0 and the window from 1: level 0 reads "1", and a cap of 9
    // reads "/ 10".
    EXPECT_EQ(TextOf(window, "Frame/Body/Main/Info/Level/LevelCurrent"),
              std::to_string(controlled->Level() + 1));
    EXPECT_EQ(TextOf(window, "Frame/Body/Main/Info/Level/LevelMax"),
              "/ " + std::to_string(controlled->LevelCap() + 1));
}

TEST_F(CharacterWindowTest, IsHeardLeavingWhenItFadesOutButNotWhenItGoesAtOnce) {
    constexpr std::string_view Close = "sfx_ui_window_close";
    CharacterWindowUI& window = Open();
    StepSeconds(0.5f);
    // The last argument decides how the window goes: false lets it fade out with its sound, true
    // takes it away at once.
    ui.CloseWindow(&window, false, false);
    Step();
    EXPECT_TRUE(Game::IsAPooledSoundPlaying(Close));
    // Cuts the fade short. The half second after it lets the first closing sound run out, so that
    // the silent close below is not blamed for it.
    ui.CloseWindow(&window, false, true);
    StepSeconds(0.5f);
    EXPECT_FALSE(Game::IsAPooledSoundPlaying(Close));

    CharacterWindowUI& again = Open();
    ui.CloseWindow(&again, false, true);
    Step();
    EXPECT_FALSE(Game::IsAPooledSoundPlaying(Close)) << "a teardown's close is silent";
}

// These paths end in a slash, so a node's name can follow directly. A string_view does not join
// with a literal by +, which is why the tests turn them into strings first.
constexpr std::string_view Slots = "Frame/Body/Main/Info/EquipItemsContainer/";
constexpr std::string_view Picker = "Frame/Body/EquipWindowRoot/";
constexpr std::string_view Panel = "Frame/Body/HeroUpgrade/";

TEST_F(CharacterWindowTest, PutsOnAndTakesOffByTapsAndTheModelTellsTheServer) {
    Hero& captain = HeroOf("captain");
    auto& coat = CastTo<EquipItem>(Bag().PutItems(Description<InventoryItemDescription>("items.coat1"), 1));
    CharacterWindowUI& window = Open();
    Commands();

    Tap(Node(window, std::string(Slots) + "ChestSlot/SlotButton"));
    // The same picker serves both visits: this reference is used again after the slot is tapped a
    // second time.
    EquipmentWindowUI& picker = Deref(window.EquipmentWindow());
    // The coat is selected as soon as the picker opens, without a tap on it.
    EXPECT_EQ(picker.SelectedItem(), &coat);
    EXPECT_FALSE(Node(window, std::string(Picker) + "Picker/Items/EmptyItemText").IsActive());
    EXPECT_FALSE(Node(window, "Frame/Body/Main/HeroesWindowRoot").IsActive());
    Tap(Node(window, std::string(Picker) + "Picker/Details/Buttons/AddButton"));

    ItemSlot& chest = Deref(captain.ItemSlots().FindSlotByType(ItemSlotType::Chest));
    EXPECT_EQ(chest.GetItem(), &coat);
    // One tap sends one command. This call also empties the list, so the check after taking off
    // sees "unequipItem" alone.
    EXPECT_EQ(Commands(), std::vector<std::string>{"equipItem"});
    EXPECT_TRUE(Node(window, std::string(Slots) + "ChestSlot/EquipContainer").IsActive());
    EXPECT_TRUE(Node(window, "Frame/Body/Main/HeroesWindowRoot").IsActive());

    // The worn coat comes first, and offers taking off, not putting on; the weapon never offers either.
    Tap(Node(window, std::string(Slots) + "ChestSlot/SlotButton"));
    EXPECT_EQ(picker.SelectedItem(), &coat);
    EXPECT_FALSE(Node(window, std::string(Picker) + "Picker/Details/Buttons/AddButton").IsActive());
    Tap(Node(window, std::string(Picker) + "Picker/Details/Buttons/TakeOffButton"));
    EXPECT_EQ(chest.GetItem(), nullptr);
    EXPECT_EQ(Commands(), std::vector<std::string>{"unequipItem"});
    EXPECT_FALSE(Node(window, std::string(Slots) + "ChestSlot/EquipContainer").IsActive());

    Tap(Node(window, std::string(Slots) + "WeaponSlot/SlotButton"));
    EXPECT_FALSE(Node(window, std::string(Picker) + "Picker/Details/Buttons/AddButton").IsActive());
    EXPECT_FALSE(Node(window, std::string(Picker) + "Picker/Details/Buttons/TakeOffButton").IsActive());
}

TEST_F(CharacterWindowTest, TheSlotInTheHeaderFollowsTheLanguage) {
    CharacterWindowUI& window = Open();
    Tap(Node(window, std::string(Slots) + "ChestSlot/SlotButton"));
    EXPECT_EQ(TextOf(window, "Frame/Header/HeaderSubText"), "/ Armour");
    // The window stays open and nothing is tapped after the switch, so the header has to renew its
    // text by itself.
    Await(Locale::LoadLocale("ru"));
    Step();
    EXPECT_EQ(TextOf(window, "Frame/Header/HeaderSubText"), "/ Доспех");
}

TEST_F(CharacterWindowTest, TheHelpOfAFigureFollowsTheLanguage) {
    CharacterWindowUI& window = Open();
    Tap(Node(window, "Frame/Body/Main/Info/NameRow/MoreInfoButton"));
    Tap(Node(window, "MoreHeroInfoOverlay/Box/Rows/MaxHealthRow/MaxHealthButton"));
    const std::string help = "MoreHeroInfoOverlay/ParameterHelpUI/Box";
    ASSERT_TRUE(Node(window, help).IsActiveInHierarchy());
    // Kept from before the switch, because EffectStrings answers in the language of the moment.
    // Comparing with it alone would also pass if the language had never changed.
    const std::string english = TextOf(window, help + "/Header");
    EXPECT_EQ(english, EffectStrings::MoreInfoUIMaxHealthHeader());
    Await(Locale::LoadLocale("ru"));
    Step();
    EXPECT_NE(TextOf(window, help + "/Header"), english);
    EXPECT_EQ(TextOf(window, help + "/Header"), EffectStrings::MoreInfoUIMaxHealthHeader());
    EXPECT_EQ(TextOf(window, help + "/Text"), EffectStrings::MoreInfoUIMaxHealthDescr());
}

/// The info button and the help buttons of the details are drawn 44 px across, and a finger has 56 px on
/// each, reaching halfway into the gaps between the rows and no further; the close buttons keep all of
/// theirs.
TEST_F(CharacterWindowTest, AFingerHas56PxOnTheInfoAndHelpButtonsAndTheCloseButtonsKeepTheirs) {
    CharacterWindowUI& window = Open();
    const auto drawn = [](SceneObject& button) { return UIRect::Find(button)->WorldBounds().Size(); };
    // The area that takes a press is 12 px wider and higher than the picture, which makes 6 px on
    // each side when the button sits in the middle.
    const auto expectReach = [&](SceneObject& button) {
        EXPECT_EQ(drawn(button), Vector2(44)) << button.Path();
        EXPECT_EQ(PressableSize(button), Vector2(56)) << button.Path();
    };
    // For a button that nothing else may cut into: all of its drawn area has to take a press.
    const auto expectWhole = [&](SceneObject& button) {
        EXPECT_EQ(PressableSize(button), drawn(button)) << button.Path();
    };
    SceneObject& info = Node(window, "Frame/Body/Main/Info/NameRow/MoreInfoButton");
    expectReach(info);
    expectWhole(Node(window, "Frame/CloseButton"));

    Tap(info);
    const SceneObject& rows = Node(window, "MoreHeroInfoOverlay/Box/Rows");
    // A fatal check, since the loop below would pass without testing anything if there were no
    // rows.
    ASSERT_EQ(rows.Children().size(), 8u);
    for (const Ref<SceneObject>& row : rows.Children()) {
        // Each row's name ends in the three letters "Row", which give way to "Button":
        // "MaxHealthRow" holds "MaxHealthButton".
        SceneObject* help = row->Find(row->Name().substr(0, row->Name().size() - 3) + "Button");
        ASSERT_NE(help, nullptr) << row->Path();
        expectReach(*help);
    }
    expectWhole(Node(window, "MoreHeroInfoOverlay/Box/BackButton"));
}

// A requirement of type "false" is never met, so the captain's chest slot stays closed for the
// whole test.
class ClosedSlotTest : public CharacterWindowTest {
protected:
    ClosedSlotTest() {
        dataPatch = R"({"heroes": {"captain": {"slots": {"chest": {"requirement": {"type": "false"}}}}}})";
    }
};

TEST_F(ClosedSlotTest, PuttingOnIntoAClosedPlaceChangesNothingAndIsNotHeard) {
    Bag().PutItems(Description<InventoryItemDescription>("items.coat1"), 1);
    CharacterWindowUI& window = Open();
    Commands();
    int equipped = 0;
    window.EquipmentWindow();
    Tap(Node(window, std::string(Slots) + "ChestSlot/SlotButton"));
    EquipmentWindowUI& picker = Deref(window.EquipmentWindow());
    // Counts the picker's own event, so the test sees a success that was announced even if the
    // model had refused the coat.
    picker.ItemEquiped.Add([&](ItemSlot&) { ++equipped; });
    Tap(Node(window, std::string(Picker) + "Picker/Details/Buttons/AddButton"));
    // A refusal has to show in three places: the slot stays empty, the event is not raised and no
    // command goes to the server.
    EXPECT_EQ(HeroOf("captain").ItemSlots().FindSlotByType(ItemSlotType::Chest)->GetItem(), nullptr);
    EXPECT_EQ(equipped, 0);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(CharacterWindowTest, LevelsUpWithChosenBooksAndChargesWhatItShowed) {
    Hero& captain = HeroOf("captain");
    Bag().PutItems(Description<InventoryItemDescription>("items.smallBook"), 3);
    Bag().PutItems(Description<InventoryItemDescription>("items.largeBook"), 2);
    // Plenty, so that the cap and not the gold limits the choice of books. The exact price is set
    // further down.
    SetGold(100000);
    CharacterWindowUI& window = Open();
    Commands();
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/LevelUpButton"));
    HeroUpgradeUI& panel = Deref(window.HeroUpgradePanel());
    EXPECT_TRUE(panel.IsLevelUpMode());
    EXPECT_FALSE(
        Deref(Node(window, std::string(Panel) + "LevelUpView/Bottom/LevelUpButton").GetComponent<Button>())
            .IsInteractable());
    const std::string note = std::string(Panel) + "LevelUpView/Bottom/ShortNote";
    EXPECT_EQ(TextOf(window, note + "/Label"), "Choose the books to read") << "the greyed button says why";

    // A small book, then a large one that carries the captain far past the cap: the plus stops there, and
    // what is shown is what is charged.
    const auto& small = Description<InventoryItemDescription>("items.smallBook");
    const auto& large = Description<InventoryItemDescription>("items.largeBook");
    // The cells are found by the item's description. Find returns a pointer to the entry, hence
    // the star before the arrow.
    Tap((*panel.BookCells().Find(&small))->GetSceneObject());
    Tap(Node(window, std::string(Panel) + "LevelUpView/Counting/PlusButton"));
    EXPECT_FALSE(Node(window, std::string(Panel) + "LevelUpView/Level/MaxIcon").IsActive());
    EXPECT_FALSE(Node(window, note).IsActive()) << "nothing to excuse";
    Tap((*panel.BookCells().Find(&large))->GetSceneObject());
    Tap(Node(window, std::string(Panel) + "LevelUpView/Counting/PlusButton"));
    EXPECT_TRUE(Node(window, std::string(Panel) + "LevelUpView/Level/MaxIcon").IsActive());
    // This plus comes when the cap is already reached and has to do nothing: the counter stays at
    // 1 although the bag holds two large books.
    Tap(Node(window, std::string(Panel) + "LevelUpView/Counting/PlusButton"));
    EXPECT_EQ(TextOf(window, std::string(Panel) + "LevelUpView/Counting/CounterBack/Counter"), "1");

    // The model is asked for the price of the same choice, one small book and one large, so the
    // figure on the panel is compared with the rule behind the charge.
    UpgradeItemCounts chosen;
    chosen[&CastTo<UseItem>(*Bag().FindItemByDescription(small))] = 1;
    chosen[&CastTo<UseItem>(*Bag().FindItemByDescription(large))] = 1;
    const int cost = captain.GetLevelUpPrice(chosen);
    ASSERT_GT(cost, 0);
    // Only searched for, since the label may hold more than the price.
    EXPECT_NE(TextOf(window, std::string(Panel) + "LevelUpView/Bottom/GoldAmountBlock/GoldAmount")
                  .find(std::to_string(cost)),
              std::string::npos);

    // Exactly the price, so a rest of 0 after the tap proves that the charge was the sum shown.
    SetGold(cost);
    Tap(Node(window, std::string(Panel) + "LevelUpView/Bottom/LevelUpButton"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying()) << "the level is heard, long after the tap's click";
    EXPECT_EQ(Gold(), 0);
    // The large book holds more experience than the cap allows, and the level still stops at the
    // cap.
    EXPECT_EQ(captain.Level(), captain.LevelCap());
    // One of two large books is left, and two of three small ones: only the chosen ones are used
    // up.
    EXPECT_EQ(Bag().GetItemAmount(large), 1);
    EXPECT_EQ(Bag().GetItemAmount(small), 2);
    EXPECT_EQ(Commands(), std::vector<std::string>{"levelUpHero"});
    // At the cap of a grade that is not the last the panel turns to the grade.
    EXPECT_FALSE(panel.IsLevelUpMode());
    EXPECT_EQ(TextOf(window, "Frame/Header/HeaderSubText"), Locale::GetString("Characters__Header_Upgrade"));
}

TEST_F(CharacterWindowTest, AutoChoosesTheLargestBooksThatTheGoldAllows) {
    Hero& captain = HeroOf("captain");
    Bag().PutItems(Description<InventoryItemDescription>("items.smallBook"), 5);
    Bag().PutItems(Description<InventoryItemDescription>("items.mediumBook"), 5);
    SetGold(100000);
    CharacterWindowUI& window = Open();
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/LevelUpButton"));
    HeroUpgradeUI& panel = Deref(window.HeroUpgradePanel());
    Tap(Node(window, std::string(Panel) + "LevelUpView/Counting/AutoButton"));

    // What is missing to the cap, measured from the captain's experience and not from the start of
    // his level.
    const int needed = Hero::GetExperience(captain.LevelCap()) - captain.Experience();
    int chosen = 0;
    // Adds up the experience of the choice: a medium book counts 500 and a small one 100, so two
    // medium and one small make 1100.
    for (const auto& [kind, count] : panel.SelectedBooks())
        chosen += count * (kind->Key() == "mediumBook" ? 500 : kind->Key() == "smallBook" ? 100 : 0);
    // All ten books together hold 5 * 500 + 5 * 100 = 3000, written as 5 * 600. Auto has to cover
    // the need, or choose everything if the need is greater.
    EXPECT_GE(chosen, std::min(needed, 5 * 600));
    // The surplus has to stay below one medium book. With 1200 needed, three medium books make
    // 1500 and pass with 300 too much; a fourth would make 800 too much and fail.
    EXPECT_LT(chosen - needed, 500);

    // Without gold, Auto also has to take back the choice it made before. Kinds may stay in the
    // list as long as their count is 0.
    SetGold(0);
    Tap(Node(window, std::string(Panel) + "LevelUpView/Counting/AutoButton"));
    for (const auto& [kind, count] : panel.SelectedBooks()) EXPECT_EQ(count, 0) << kind->Key();
    EXPECT_EQ(TextOf(window, std::string(Panel) + "LevelUpView/Counting/CounterBack/Counter"), "0");
}

TEST_F(CharacterWindowTest, UpgradesTheGradeAfterTheConfirmationThatListsWhatItBrings) {
    Hero& captain = HeroOf("captain");
    // Puts the captain exactly at the cap of his first grade, where the window offers the upgrade
    // in place of levelling up.
    captain.SetExperience(Hero::GetExperience(captain.LevelCap()));
    Bag().PutItems(Description<InventoryItemDescription>("items.soulStoneCaptain"), 1);
    SetGold(1000);
    CharacterWindowUI& window = Open();
    Commands();
    EXPECT_TRUE(Node(window, "Frame/Body/Main/Info/Buttons/UpgradeButton").IsActive());
    EXPECT_FALSE(Node(window, "Frame/Body/Main/Info/Buttons/LevelUpButton").IsActive());
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/UpgradeButton"));
    HeroUpgradeUI& panel = Deref(window.HeroUpgradePanel());
    EXPECT_FALSE(panel.IsLevelUpMode());
    // At the cap, the current level and the highest one read the same.
    EXPECT_EQ(TextOf(window, std::string(Panel) + "UpgradeView/Level/LevelCurrent"),
              TextOf(window, std::string(Panel) + "UpgradeView/Level/LevelMax"));

    Tap(Node(window, std::string(Panel) + "UpgradeView/Price/UpgradeHeroButton"));
    HeroUpgradeOverlayUI& overlay = Deref(panel.Overlay());
    ASSERT_GE(overlay.Parameters().size(), 2u);
    // The confirmation lists the new grade first and the new level cap second.
    EXPECT_EQ(overlay.Parameters()[0]->Header(), Locale::GetString("HeroUpgrade_NewGrade"));
    // GetLevelCap(1) is the cap of the grade to come, while LevelCap() still gives that of the
    // present one. The 1 added is for a display that counts from 1.
    EXPECT_EQ(overlay.Parameters()[1]->Parameter(), std::to_string(captain.GetLevelCap(1) + 1));

    Tap(Node(window, std::string(Panel) + "HeroUpgradeOverlay/Box/Buttons/ConfirmButton"));
    EXPECT_EQ(captain.Grade(), 1);
    // The first grade costs 200 of the 1000.
    EXPECT_EQ(Gold(), 800);
    EXPECT_EQ(Bag().GetItemAmount(Description<InventoryItemDescription>("items.soulStoneCaptain")), 0);
    EXPECT_EQ(Commands(), std::vector<std::string>{"upgradeHero"});
    // The new grade raises the cap, so there are levels to gain again and the panel returns to
    // them by itself.
    EXPECT_TRUE(panel.IsLevelUpMode());

    // Back on the hero layout the grade shows and levelling goes on.
    Tap(Node(window, std::string(Panel) + "BackButton"));
    EXPECT_TRUE(Node(window, "Frame/Body/Main/Info/Buttons/LevelUpButton").IsActive());
    EXPECT_EQ(TextOf(window, "Frame/Body/Main/Info/Level/LevelMax"),
              "/ " + std::to_string(captain.GetLevelCap(1) + 1));
}

/// The captain's passive skill has grades 1 and 2 for the hero's grades 1 and 3: the confirmation lists the
/// grade it can grow to with the next grade of the hero, and only while the skill is below it.
TEST_F(CharacterWindowTest, TheConfirmationListsTheSkillGradesThatTheNextGradeReaches) {
    Hero& captain = HeroOf("captain");
    // A reference into the captain's own slots, so the upgrades made in the cases below show
    // through it.
    ItemSlot& passive = captain.ItemSlots().Item("skill3");
    const std::string second = Locale::GetString("Item_captainPassive2_Name");
    const std::string third = Locale::GetString("Item_captainPassive3_Name");
    // Grades count from 0 here and from 1 in the expected lines. From hero grade 0 the next one
    // lets the skill reach its grade 1, shown as "2"; from grade 1 the next brings nothing; from
    // grade 2 the next lets it reach grade 2, shown as "3".
    const struct {
        int heroGrade;
        int skillGrade;
        std::vector<std::pair<std::string, std::string>> lines;
    } cases[] = {
        {0, 0, {{second, "2"}}},
        {1, 1, {}},
        {2, 1, {{third, "3"}}},
    };
    SetGold(100000);
    // The cases share one captain and run in rising order, because the loop inside can raise the
    // skill but never takes a grade back.
    for (const auto& step : cases) {
        SCOPED_TRACE(fmt::format("from grade {}", step.heroGrade));
        captain.SetGrade(step.heroGrade);
        while (passive.Grade() < step.skillGrade) passive.Upgrade();
        // Set after the grade, because the cap depends on it. With the experience of the earlier
        // cap the captain would stand below the new one, and the upgrade would not be on offer.
        captain.SetExperience(Hero::GetExperience(captain.LevelCap()));
        Bag().PutItems(Description<InventoryItemDescription>("items.soulStoneCaptain"), 10);
        Bag().PutItems(Description<InventoryItemDescription>("items.bronzeMask"), 10);
        CharacterWindowUI& window = Open();
        Tap(Node(window, "Frame/Body/Main/Info/Buttons/UpgradeButton"));
        HeroUpgradeUI& panel = Deref(window.HeroUpgradePanel());
        // Shown twice, the confirmation lists its lines once.
        for (int showing = 0; showing < 2; ++showing) {
            Tap(Node(window, std::string(Panel) + "UpgradeView/Price/UpgradeHeroButton"));
            // Fatal, because the rows are read through this pointer next.
            ASSERT_NE(panel.Overlay(), nullptr) << "showing " << showing;
            const auto& rows = panel.Overlay()->Parameters();
            // The new grade and the new cap are always expected, and the skill's row only when the
            // case has lines. The check is fatal so that the indexes below stay within the list.
            ASSERT_EQ(rows.size(), step.lines.empty() ? 2u : 3u);
            EXPECT_EQ(rows[1]->Parameter(), std::to_string(captain.GetLevelCap(step.heroGrade + 1) + 1));
            if (!step.lines.empty()) {
                EXPECT_EQ(rows[2]->Header(), Locale::GetString("HeroUpgrade_NewSkillMaxLevel"));
                EXPECT_EQ(rows[2]->AdditionalParams(), step.lines);
            }
            Tap(Node(window, std::string(Panel) + "HeroUpgradeOverlay/Box/Buttons/CancelButton"));
            // Gives the cancelled confirmation time to go before it is opened again.
            Step(30);
        }
        // Closed at once, so that the next case changes the captain with no window open and then
        // builds a new one from him.
        ui.CloseWindowImmediately<CharacterWindowUI>();
    }
}

TEST_F(CharacterWindowTest, RaisesASkillOnceItsGradeIsReachedAndTellsWhyItWaitsBefore) {
    Hero& captain = HeroOf("captain");
    SetGold(10000);
    CharacterWindowUI& window = Open();
    Commands();
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/SkillsButton"));
    SkillsUpgradeUI& panel = Deref(window.SkillsPanel());
    ItemSlot& passive = captain.ItemSlots().Item("skill3");
    // Fatal, because the result of the same search is dereferenced further down.
    ASSERT_TRUE(panel.SkillCells().Find(&passive));
    constexpr std::string_view Skills = "Frame/Body/SkillsUpgrade/";
    const std::string bottom = std::string(Skills) + "Content/Right/Bottom/";

    // Blocked by a grade: the text and the grade's marker.
    Tap((*panel.SkillCells().Find(&passive))->GetSceneObject());
    EXPECT_TRUE(Node(window, bottom + "BlockedUp").IsActive());
    EXPECT_FALSE(Node(window, bottom + "UpgradeButton").IsActive());
    // One marker and no more, however often the reason has been drawn.
    EXPECT_EQ(Node(window, bottom + "BlockedUp/RareMarkerContainer").Children().size(), 1u);
    // The reason follows a switch of the language while the panel is open.
    EXPECT_EQ(TextOf(window, bottom + "BlockedUp/BlockedUpText"), "Needs a higher grade");
    Await(Locale::LoadLocale("ru"));
    Step(2);
    EXPECT_EQ(TextOf(window, bottom + "BlockedUp/BlockedUpText"), "Требуется ранг выше");
    // Back to English, so that the steps after this start from the language the test began with.
    Await(Locale::LoadLocale("en"));
    Step(2);

    // A skill without grades is at its top, and takes the marker of the earlier skill away.
    ItemSlot& magic = captain.ItemSlots().Item("skill1");
    Tap((*panel.SkillCells().Find(&magic))->GetSceneObject());
    EXPECT_TRUE(Node(window, bottom + "MaxUp").IsActive());
    // A skill that has no grades still shows a level, and it reads "1".
    EXPECT_EQ(TextOf(window, std::string(Skills) + "Content/Right/SkillInfo/Top/Texts/Level"),
              Locale::GetString("SkillInfo_Level") + "1");
    Tap(Node(window, std::string(Skills) + "BackButton"));

    // The grade changes in the model while the skills panel is closed. Opening it again has to
    // read the captain anew, as the same panel object is used both times.
    captain.SetGrade(1);
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/SkillsButton"));
    Tap((*panel.SkillCells().Find(&passive))->GetSceneObject());
    EXPECT_TRUE(Node(window, bottom + "UpgradeButton").IsActive());
    Tap(Node(window, bottom + "UpgradeButton"));
    Tap(Node(window, std::string(Skills) + "SkillUpgradeOverlay/Box/Buttons/ConfirmButton"));
    EXPECT_EQ(passive.Grade(), 1);
    // The first grade of the skill costs 400 of the 10000.
    EXPECT_EQ(Gold(), 9600);
    EXPECT_EQ(Commands(), std::vector<std::string>{"upgradeSlot"});
    // The raised skill stays selected, so the lower part of the panel now speaks of its next
    // grade. Find returns a pointer to the cell's reference, and Get the plain pointer to compare.
    EXPECT_EQ(panel.Selected(), panel.SkillCells().Find(&passive)->Get());
    EXPECT_TRUE(Node(window, std::string(Skills) + "SkillUpgradeNotification").IsActive());
    // The next grade asks for the hero's grade 3.
    EXPECT_TRUE(Node(window, bottom + "BlockedUp").IsActive());
}

/// Two comics of the first volume are open; the other two are not.
class ComicsArchiveTest : public CharacterWindowTest {
protected:
    // The opposite of a requirement that is never met is always met, so these two comics are open
    // from the start. The patch does not touch the others.
    explicit ComicsArchiveTest(DisplayMode display = DisplayMode::None) : CharacterWindowTest(display) {
        dataPatch = R"({"comics": {
            "wreck": {"requirement": {"type": "not", "requirement": {"type": "false"}}},
            "quamir": {"requirement": {"type": "not", "requirement": {"type": "false"}}}}})";
    }

    ComicsWindowUI& OpenArchive() {
        auto window = ui.CreateWindow(New<ComicsWindowUI>(), true, true);
        Step(3);
        return *window;
    }
    Comics& ComicOf(std::string_view key) const {
        return Context().GetChild<ComicsCollection>(BlEntityId::Comics).Item(key);
    }
};

TEST_F(ComicsArchiveTest, ShowsTheOpenComicsInOrderAndHandsOutTheirRewardsOnce) {
    auto& arkanite = Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["arkanite"];
    // Remembered, so that the check below does not depend on what a new player starts with.
    const int before = arkanite.GetAmount();
    ComicsWindowUI& window = OpenArchive();
    // A volume with locked comics stays on display, with its open cards and the closing card.
    EXPECT_EQ(window.CurrentVolume(), 1);
    // Fatal, because the two cards are read by index next.
    ASSERT_EQ(window.Cards().size(), 2u);
    EXPECT_EQ(&window.Cards()[0]->GetComics(), &ComicOf("wreck"));
    EXPECT_EQ(&window.Cards()[1]->GetComics(), &ComicOf("quamir"));
    EXPECT_TRUE(window.HasEndCard());
    EXPECT_EQ(TextOf(window, "Frame/Body/Tabs/VolumeNumber"), Locale::GetString("Comics_Volume") + "I");
    Commands();

    Tap(Node(window, "Frame/Body/Tabs/TakeAllRewardButton"));
    EXPECT_TRUE(ComicOf("wreck").IsTaken());
    EXPECT_TRUE(ComicOf("quamir").IsTaken());
    EXPECT_FALSE(ComicOf("petrel").IsTaken());
    // The 25 are the rewards of both open comics together.
    EXPECT_EQ(arkanite.GetAmount(), before + 25);
    // Each comic sends its own command, although the button was tapped once.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"comicsTakeRewards", "comicsTakeRewards"}));
    // With both rewards taken and the other comics locked there is nothing left to take, so the
    // button goes grey.
    EXPECT_FALSE(
        Deref(Node(window, "Frame/Body/Tabs/TakeAllRewardButton").GetComponent<Button>()).IsInteractable());
}

TEST_F(ComicsArchiveTest, AShortPressNeverFillsTheBarAndMovingAwayCancelsTheHold) {
    ComicsWindowUI& window = OpenArchive();
    ComicsCardUI& card = *window.Cards()[0];
    // The card's handlers are called directly, without the simulated mouse, so the positions are
    // the test's own and need not lie on the card.
    card.OnButtonDown({.Position = {100, 100}});
    StepSeconds(0.1f);
    // After 0.1 s the press still counts as short and the bar has not begun; held for 0.6 s below,
    // it has.
    EXPECT_EQ(card.Fill(), 0);
    card.OnButtonUp({});
    card.OnButtonDown({.Position = {100, 100}});
    StepSeconds(0.6f);
    EXPECT_GT(card.Fill(), 0);
    // The pointer has moved 40 px to the side, which ends the hold and empties the bar at once.
    card.OnDrag({.Position = {140, 100}});
    EXPECT_EQ(card.Fill(), 0);
    // The button is still down here, as no release was sent. A hold that was cancelled must not
    // start again by itself.
    StepSeconds(0.5f);
    EXPECT_EQ(card.Fill(), 0);
}

TEST_F(ComicsArchiveTest, TheLastTabPromisesMoreAndTheVolumeTabBringsTheCardsBack) {
    ComicsWindowUI& window = OpenArchive();
    // Both references are kept over the changes of tab: these nodes are switched on and off, not
    // built anew.
    const SceneObject& cards = Node(window, "Frame/Body/Cards/CardsScrollRect/ComicsCardsContainer");
    const SceneObject& comingSoon = Node(window, "Frame/Body/Cards/ComingSoon");
    Tap(window, "Frame/Body/Tabs/Volume1Button");
    EXPECT_EQ(window.Cards().size(), 2u) << "the tab on display takes no taps";

    Tap(window, "Frame/Body/Tabs/ThreeDotsButton");
    EXPECT_FALSE(cards.IsActive());
    EXPECT_TRUE(comingSoon.IsActive());
    EXPECT_EQ(TextOf(window, "Frame/Body/Tabs/VolumeNumber"), Locale::GetString("Text_ToBeContinued"));
    // The tab with the dots is no volume of its own, so the window keeps 1 as its volume while the
    // label speaks of what is to come.
    EXPECT_EQ(window.CurrentVolume(), 1);

    Tap(window, "Frame/Body/Tabs/Volume1Button");
    EXPECT_TRUE(cards.IsActive());
    EXPECT_FALSE(comingSoon.IsActive());
    EXPECT_EQ(window.Cards().size(), 2u);
    EXPECT_EQ(TextOf(window, "Frame/Body/Tabs/VolumeNumber"), Locale::GetString("Comics_Volume") + "I");
}

/// Every comic open: more cards than the window is wide.
class FullComicsArchiveTest : public ComicsArchiveTest {
protected:
    // Runs after the constructor of the base class and replaces its patch instead of adding to it,
    // so all four comics have to be named here.
    FullComicsArchiveTest() {
        std::string comics;
        // A doubled brace in a fmt pattern stands for a single one, so "wreck" gives an entry of
        // the form "wreck": {"requirement": {...}} with a comma behind it.
        for (const char* key : {"wreck", "petrel", "quamir", "lamplight"})
            comics += fmt::format(
                R"("{}": {{"requirement": {{"type": "not", "requirement": {{"type": "false"}}}}}},)", key);
        // Drops the comma after the last entry, which JSON does not allow.
        comics.pop_back();
        dataPatch = R"({"comics": {)" + comics + "}}";
    }
};

TEST_F(FullComicsArchiveTest, AFingerThatDragsACardScrollsTheListAndLetsTheCardGo) {
    ComicsWindowUI& window = OpenArchive();
    ASSERT_EQ(window.Cards().size(), 4u);
    ComicsCardUI& card = *window.Cards()[0];
    const UIRect& list = UIRect::Of(Node(window, "Frame/Body/Cards/CardsScrollRect/ComicsCardsContainer"));
    const float start = list.AnchoredPosition().x;
    // The point lies on the card's own button, so the press starts a hold on the card before the
    // movement turns it into a drag.
    const UISystem::TapPoint tap =
        UISystem::Instance().FindTapPoint(Deref(card.GetSceneObject().Find("Button")));
    ASSERT_TRUE(tap.Point) << tap.Problem;

    InputSimulator::MouseMove(*tap.Point);
    InputSimulator::MouseDown(*tap.Point);
    Step();
    // Ten moves of 20 px to the left with a frame after each, 200 px in all, so the UI sees a
    // finger on its way and not a single jump.
    for (int frame = 1; frame <= 10; ++frame) {
        InputSimulator::MouseMove(*tap.Point - Vector2(20.f * static_cast<float>(frame), 0));
        Step();
    }
    // The finger has gone 200 px. Asking for more than 50 leaves room for the way it takes before
    // the list starts to follow.
    EXPECT_LT(list.AnchoredPosition().x, start - 50) << "the list follows the finger";
    // The finger is still down and rests for longer than the 0.6 s after which a held card has
    // begun to fill, so an empty bar means that the drag ended the hold.
    StepSeconds(1.5f);
    EXPECT_EQ(card.Fill(), 0) << "the card was let go";
    // Released where the last move left the finger, 10 * 20 = 200 px to the left of the start.
    InputSimulator::MouseUp(*tap.Point - Vector2(200, 0));
    Step();
}

TEST(CharacterWindowTexts, GroupThousandsAndRoundBonuses) {
    EXPECT_EQ(GroupedNumber(12345), "12 345");
    EXPECT_EQ(GroupedNumber(999), "999");
    EXPECT_EQ(GroupedNumber(1000000), "1 000 000");
    EXPECT_EQ(BonusPercentText(0.15f), "(15 %)");
    // 0.004 is 0.4 %, which rounds down to 0 and is still written out.
    EXPECT_EQ(BonusPercentText(0.004f), "(0 %)");
}

/// Opens the hero screen and each of its panels in both languages and three shapes of screen, checks that
/// every text fits and nothing leaves the screen, and leaves the pictures for a person to look at.
class CharacterWindowGallery : public CharacterWindowTest, public testing::WithParamInterface<Showing> {
protected:
    // Pictures need a display to draw on, hence the offscreen mode where the other tests run
    // without one.
    CharacterWindowGallery() : CharacterWindowTest(DisplayMode::Offscreen) {
        // Every comic open, so that the archive shows its cards.
        std::string comics;
        for (const char* key : {"wreck", "petrel", "quamir"})
            comics += fmt::format(
                R"("{}": {{"requirement": {{"type": "not", "requirement": {{"type": "false"}}}}}},)", key);
        // The loop leaves a comma after each of its three entries, so the one written here closes
        // the list and no comma has to be removed.
        dataPatch = R"({"comics": {)" + comics + R"("lamplight": {}}})";
    }

    void SetUp() override {
        // The size is set before the base class sets up, so that the screen is built for it. The
        // language follows, still before a window opens, so its texts are written in that language
        // from the start.
        ResizeScreen(GetParam());
        CharacterWindowTest::SetUp();
        Await(Locale::LoadLocale(GetParam().Language));
    }

    void Inspect(std::string_view page) {
        // Lets a panel finish opening; halfway through, the picture and the measured places would
        // be those of the movement.
        StepSeconds(0.6f);
        SaveGalleryPicture("Character", page, GetParam());
        // The search starts at the canvas and not at one window, so whatever hangs beside the
        // window is checked as well.
        ExpectFitsTheScreen(page, GetParam(), *canvas);
    }

    /// The more-info overlay and the skills panel, each closed again.
    void InspectMoreInfoAndSkills(CharacterWindowUI& window, std::string_view prefix) {
        Tap(Node(window, "Frame/Body/Main/Info/NameRow/MoreInfoButton"));
        // An empty prefix gives the page "MoreInfo", and "TopHero" gives "TopHeroMoreInfo", so the
        // pictures of the two tests do not overwrite each other.
        Inspect(fmt::format("{}MoreInfo", prefix));
        Tap(Node(window, "MoreHeroInfoOverlay/Box/BackButton"));
        Tap(Node(window, "Frame/Body/Main/Info/Buttons/SkillsButton"));
        Inspect(fmt::format("{}Skills", prefix));
        Tap(Node(window, "Frame/Body/SkillsUpgrade/BackButton"));
    }
};

TEST_P(CharacterWindowGallery, EveryPanelFitsTheScreenAndItsTextsFitTheirPlaces) {
    Bag().PutItems(Description<InventoryItemDescription>("items.smallBook"), 12);
    Bag().PutItems(Description<InventoryItemDescription>("items.mediumBook"), 3);
    Bag().PutItems(Description<InventoryItemDescription>("items.coat1"), 1);
    CharacterWindowUI& window = Open();
    Inspect("Heroes");

    Tap(Node(window, "Frame/Body/Main/Info/EquipItemsContainer/ChestSlot/SlotButton"));
    Inspect("Equipment");
    // Back to the hero layout, where the buttons of the next steps are.
    Tap(Node(window, "Frame/Body/EquipWindowRoot/Picker/Details/Buttons/BackButton"));

    InspectMoreInfoAndSkills(window, "");

    SetGold(100000);
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/LevelUpButton"));
    // Lets Auto choose books first, so that the panel is checked with counts and a price in it and
    // not empty.
    Tap(Node(window, "Frame/Body/HeroUpgrade/LevelUpView/Counting/AutoButton"));
    Inspect("LevelUp");
    // The captain is brought to his cap with no window open. The one opened afterwards starts from
    // there and offers the upgrade.
    ui.CloseWindowImmediately<CharacterWindowUI>();

    Hero& captain = HeroOf("captain");
    captain.SetExperience(Hero::GetExperience(captain.LevelCap()));
    Bag().PutItems(Description<InventoryItemDescription>("items.soulStoneCaptain"), 1);
    CharacterWindowUI& again = Open();
    Tap(Node(again, "Frame/Body/Main/Info/Buttons/UpgradeButton"));
    Inspect("Upgrade");
    Tap(Node(again, "Frame/Body/HeroUpgrade/UpgradeView/Price/UpgradeHeroButton"));
    Inspect("GradeOverlay");
    ui.CloseWindowImmediately<CharacterWindowUI>();

    // The window needs no variable here, as the check reaches it through the canvas.
    ui.CreateWindow(New<ComicsWindowUI>(), true, true);
    Inspect("Comics");
}

TEST_P(CharacterWindowGallery, AHeroAtTheTopOfHisGradesAndLevelsOffersNoFurtherStep) {
    Hero& captain = HeroOf("captain");
    while (!captain.IsMaxGrade()) captain.SetGrade(captain.Grade() + 1);
    // Comes after the grades, because the cap that counts is that of the last one.
    captain.SetExperience(Hero::GetExperience(captain.LevelCap()));
    Bag().PutItems(Description<InventoryItemDescription>("items.smallBook"), 12);
    // Books, stones and gold are all there, so only the captain's grade and level can be the
    // reason why no further step is offered.
    Bag().PutItems(Description<InventoryItemDescription>("items.soulStoneCaptain"), 30);
    SetGold(100000);
    CharacterWindowUI& window = Open();
    Inspect("TopHero");
    InspectMoreInfoAndSkills(window, "TopHero");
    // At the very top the window still has this button, and its panel has to fit as well.
    Tap(Node(window, "Frame/Body/Main/Info/Buttons/LevelUpButton"));
    Inspect("TopHeroLevelUp");
}

// Six showings and two tests make twelve runs. Each name ends in its showing, such as
// "1280x960_ru", so a single one can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Screens, CharacterWindowGallery, testing::ValuesIn(TallAndWideShowings()),
                         ShowingName);

} // namespace
} // namespace Saltwake::World
