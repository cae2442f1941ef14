/*
 * Drives the party window by taps and compares three things: the nodes shown, the party model and
 * the commands sent. Tests prepare the model first, call Open(), tap by path, and then read
 * Commands(), which also empties the batch for the next check. The window has a main view, with
 * places, quick slots and ways of moving, and a chooser for heroes or supplies, whose one action
 * button depends on what is chosen. The gallery at the end walks through the same states in two
 * languages and three screen sizes, saves pictures and checks that the texts fit.
 */
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/ConsumableSlot.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "tests/World/Support/ScreenGallery.h"
#include "tests/World/UI/PartyWindowFixture.h"

namespace Saltwake::World {
namespace {

// The prefixes end in a slash so that a relative path can follow directly. Heroes lies below the
// chooser's Middle node, so hiding Middle hides the list of heroes as well.
constexpr std::string_view Main = "Frame/Body/TeamHeroRoot/";
constexpr std::string_view Chooser = "Frame/Body/SlotsRoot/";
constexpr std::string_view Heroes = "Frame/Body/SlotsRoot/Middle/HeroSlots/";

class PartyWindow : public PartyWindowTest {
protected:
    // Set in the constructor, so that the patch is in place before SetUp runs.
    PartyWindow() { statePatch = Crew; }

    void SetUp() override {
        PartyWindowTest::SetUp();
        // Each test starts as if no supply had ever been chosen. With the key left over from an
        // earlier run, the tutorial overlay would not come up where a test waits for it.
        Preferences::DeleteKey(CreatePartyWindowUI::ConsumablesTutorial);
    }

    CreatePartyWindowUI& Open() {
        // Whatever was queued before or during opening is dropped by Commands(), so later checks
        // see just what the taps caused. The returned reference relies on ui keeping the window
        // alive after the local handle is gone.
        auto window = ui.CreateWindow(New<CreatePartyWindowUI>(), true, true);
        Step(3);
        Commands();
        return *window;
    }

    HeroParty& Party(std::string_view key) const {
        return Context().GetChild<HeroPartyCollection>(BlEntityId::HeroParties).Item(key);
    }
    CurrentHeroParty& Current() const {
        return Context().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    }
    // Tests count places from 0, the node names from 1: Position(2) gives
    // "Frame/Body/TeamHeroRoot/Positions/Position3/".
    static std::string Position(int index) { return fmt::format("{}Positions/Position{}/", Main, index + 1); }
    // The same shift as for places: QuickSlot(0) ends in "Slot1/".
    static std::string QuickSlot(int index) {
        return fmt::format("{}Bottom/Supplies/Slots/Slot{}/", Main, index + 1);
    }
    HeroSlotUI& CellOf(const CreatePartyWindowUI& window, std::string_view hero) const {
        // The first star takes the entry found, the second the cell it refers to. A miss is not
        // checked for, so the hero must have a cell in the window.
        return **window.HeroCells().Find(&HeroOf(hero));
    }
    /// The names of the markers under the pager, in order.
    std::vector<std::string> Markers(const CreatePartyWindowUI& window) const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& marker :
             Node(window, std::string(Main) + "Pager/PartyStatusesRoot").Children())
            names.push_back(marker->Name());
        return names;
    }
    /// How many ways of moving the place shows.
    int ShownMoves(const CreatePartyWindowUI& window, int index) const {
        int shown = 0;
        // Adds 1 for an icon switched on and 0 for one switched off. The icon's own state is
        // asked, not whether its parents are shown, so an icon left on in a hidden container still
        // counts.
        for (const Ref<SceneObject>& icon : Node(window, Position(index) + "SkillsContainer").Children())
            shown += icon->IsActive();
        return shown;
    }
    // Starts counting an event and returns the number to pass to Count(): 0 for the first call in
    // a test, 1 for the second. Events raised before the call are not counted, so it belongs
    // before the taps.
    int Raised(Signal<CreatePartyWindowUI&>& event) {
        auto counter = New<Box<int>>(0);
        // The handler holds its own reference to the boxed number, so it stays valid when
        // _counters grows and moves its elements.
        event.Add([counter](CreatePartyWindowUI&) { ++counter->value; });
        _counters.push_back(counter);
        return static_cast<int>(_counters.size()) - 1;
    }
    // The overlay is a UI object of its own, outside the window's nodes, and is therefore looked
    // for in ui. Null means that none is up.
    QuickSlotsTutorialOverlay* QuickOverlay() const {
        for (const Ref<IUIObject>& object : ui.UIObjects()) {
            if (auto* overlay = As<QuickSlotsTutorialOverlay>(object.Get())) return overlay;
        }
        return nullptr;
    }
    int Count(int counter) const { return _counters[counter]->value; }

    std::vector<Ref<Box<int>>> _counters;
};

TEST_F(PartyWindow, PagesThroughThePartiesWithTheirMarkersAndNames) {
    CreatePartyWindowUI& window = Open();
    // The window opens on the party in battle, which is party 0 here. Its name is the localized
    // word followed by the key plus one, so key "0" reads as 1.
    EXPECT_EQ(&window.EditedParty(), &Party("0"));
    EXPECT_EQ(TextOf(window, std::string(Main) + "Pager/TeamNameText"),
              Locale::GetString("CreateParty_PartyName") + "1");
    // PartyCurrent marks the page being looked at and takes the place of PartyActive, the mark of
    // the party in battle. Party 0 is both at this point, so PartyActive appears once the page has
    // moved on.
    EXPECT_EQ(Markers(window), (std::vector<std::string>{"PartyCurrent", "PartyEmpty", "PartyEmpty"}));
    EXPECT_TRUE(Shown(window, Position(0) + "HeroInfo"));
    EXPECT_TRUE(Shown(window, Position(2) + "AddHeroButton"));

    // Paging wraps round: back from party 0 leads to party 2, and forward from party 2 to party 0.
    Tap(window, std::string(Main) + "Pager/PrevPartyButton");
    EXPECT_EQ(&window.EditedParty(), &Party("2"));
    EXPECT_EQ(TextOf(window, std::string(Main) + "Pager/TeamNameText"),
              Locale::GetString("CreateParty_PartyName") + "3");
    EXPECT_EQ(Markers(window), (std::vector<std::string>{"PartyActive", "PartyEmpty", "PartyCurrent"}));
    // An empty party that is not in battle offers neither fight button.
    EXPECT_FALSE(Shown(window, std::string(Main) + "Bottom/Fight/GoFightButton"));
    EXPECT_FALSE(Shown(window, std::string(Main) + "Bottom/Fight/AlreadyInFightButton"));
    EXPECT_FALSE(Shown(window, Position(0) + "HeroInfo"));
    EXPECT_EQ(ShownMoves(window, 0), 0) << "the way of moving of the first party's hero is left behind";

    Tap(window, std::string(Main) + "Pager/NextPartyButton");
    EXPECT_EQ(&window.EditedParty(), &Party("0"));
    EXPECT_TRUE(Shown(window, std::string(Main) + "Bottom/Fight/AlreadyInFightButton"));
    // Looking through the parties must not tell the server anything.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(PartyWindow, ShowsLevelHealthAndTheWayOfMovingOfEachHero) {
    Hero& archer = HeroOf("archer");
    // Experience and health are set before the window opens, so its first drawing has them. Levels
    // count from 0 in the model and from 1 in the text, hence level 4 is expected to read as 5.
    archer.SetExperience(Hero::GetExperience(4));
    archer.SetHealth(archer.MaxHealth() / 2);
    CreatePartyWindowUI& window = Open();
    EXPECT_EQ(TextOf(window, Position(1) + "HeroInfo/Row/Level"),
              "5" + Locale::GetString("CreateParty_HeroLevel"));
    const float fill =
        Deref(Node(window, Position(1) + "HeroInfo/Row/Bar/HelthBar").GetComponent<Image>()).FillAmount();
    EXPECT_NEAR(fill, static_cast<float>(archer.Health()) / static_cast<float>(archer.MaxHealth()), 1e-4f);
    // The check above compares the bar with the model and would pass for a hero at full health
    // too. This one makes sure that the health really was halved; the tolerance leaves room for
    // rounding.
    EXPECT_NEAR(fill, 0.5f, 0.02f);
    EXPECT_EQ(ShownMoves(window, 1), 1);
}

/// The archer's last passive skill carries no way of moving.
struct PartyWithoutMoves : PartyWindow {
    // The base constructor has already set statePatch, so this hero data comes on top of the usual
    // crew.
    PartyWithoutMoves() {
        dataPatch = R"({"heroes": {"archer": {"slots": {"skill4": {"default": "items.archerPassive2"}}}}})";
    }
};

TEST_F(PartyWithoutMoves, AHeroWithoutAWayOfMovingShowsNoIcon) {
    CreatePartyWindowUI& window = Open();
    for (const Ref<SceneObject>& icon : Node(window, Position(1) + "SkillsContainer").Children())
        EXPECT_FALSE(icon->IsActive());
    // The hero must still be drawn, otherwise the missing icons could simply mean an empty place.
    EXPECT_TRUE(Shown(window, Position(1) + "HeroInfo"));
    EXPECT_EQ(TextOf(window, Position(1) + "HeroInfo/Name"), "Wren");
}

TEST_F(PartyWindow, TheChooserOffersWhatSuitsTheHeroAtThePlace) {
    CreatePartyWindowUI& window = Open();
    // On an occupied place the hero standing there is chosen, and can be taken out.
    Tap(window, Position(1) + "CharacterUiAnimation");
    ASSERT_TRUE(Shown(window, std::string(Heroes) + "List"));
    EXPECT_EQ(&Deref(window.SelectedHeroCell()).GetHero(), &HeroOf("archer"));
    // The action button follows the choice: Delete for the hero standing at this place, none for a
    // member standing at another place, Change for an outsider when the place is taken, and Add
    // for an outsider when it is empty.
    EXPECT_EQ(window.ActionButton(),
              Node(window, std::string(Chooser) + "Bottom/DeleteButton").GetComponent<Button>());
    EXPECT_EQ(TextOf(window, std::string(Heroes) + "Detail/HeroName"), "Wren");
    // Members come first, then the higher level.
    std::vector<int> order;
    for (Hero* hero : {&HeroOf("captain"), &HeroOf("archer"), &HeroOf("mage"), &HeroOf("samurai")})
        order.push_back((*window.HeroCells().Find(hero))->GetSceneObject().SiblingIndex());
    // Entries 0 and 1 are the members, 2 and 3 the others. The later of the members must come
    // before the earlier of the others, which leaves the order inside each pair open.
    EXPECT_LT(std::max(order[0], order[1]), std::min(order[2], order[3]));

    // The captain already stands at place 0 of this party, so place 1 has no action to offer for
    // him.
    Tap(CellOf(window, "captain").GetSceneObject());
    EXPECT_EQ(window.ActionButton(), nullptr);
    Tap(CellOf(window, "mage").GetSceneObject());
    EXPECT_EQ(window.ActionButton(),
              Node(window, std::string(Chooser) + "Bottom/ChangeButton").GetComponent<Button>());

    Tap(window, std::string(Chooser) + "Bottom/ChangeButton");
    // The party is read before the test flushes anything: the tap itself changes the model, and
    // the command tells of it.
    EXPECT_EQ(Party("0").Characters()[1].Get(), &HeroOf("mage"));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"setPartyMember"}));
    EXPECT_EQ(LastCommands()[0]["heroPath"].AsString(), "heroes.mage");
    // The command counts places from 0, so the node named Position2 is sent as 1.
    EXPECT_EQ(LastCommands()[0]["slotIdx"].AsInteger(), 1);
    // A successful change leads back to the main view without a tap on Back.
    EXPECT_TRUE(Shown(window, std::string(Main) + "Positions"));
    EXPECT_FALSE(Shown(window, std::string(Chooser) + "Middle"));
}

TEST_F(PartyWindow, AddingToTheThirdPlaceRaisesTheTutorialStepsInTheirOrder) {
    CreatePartyWindowUI& window = Open();
    // The counters are attached before the first tap, since the steps are raised during the taps.
    const int third = Raised(window.AddHeroButton3Clicked);
    const int add = Raised(window.AddButtonClicked);
    const int back = Raised(window.BackButtonClicked);
    int tutorial = 0;
    CreatePartyTutorialEvents::Instance().AddButtonClicked.Add([&] { ++tutorial; });

    Tap(window, Position(2) + "AddHeroButton");
    EXPECT_EQ(Count(third), 1);
    // The first hero outside the party is offered at an empty place.
    HeroSlotUI* chosen = window.SelectedHeroCell();
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(Party("0").Characters()[0].Get() == &chosen->GetHero());
    EXPECT_EQ(window.ActionButton(),
              Node(window, std::string(Chooser) + "Bottom/AddButton").GetComponent<Button>());
    // The hero is remembered before the tap, so the check afterwards does not depend on what the
    // chooser's cell holds by then.
    Hero& hero = chosen->GetHero();
    Tap(window, std::string(Chooser) + "Bottom/AddButton");
    EXPECT_EQ(Party("0").Characters()[2].Get(), &hero);
    EXPECT_EQ(Count(add), 1);
    EXPECT_EQ(tutorial, 1);
    // Adding returns to the main view by itself, and this return raises BackButtonClicked although
    // Back was not tapped.
    EXPECT_EQ(Count(back), 1);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"setPartyMember"}));
    // The handler refers to a local variable of this test while the event belongs to a shared
    // instance, so it has to be removed before the body ends.
    CreatePartyTutorialEvents::Instance().AddButtonClicked.Clear();

    // With every ready hero in the party an empty place offers none.
    Tap(window, std::string(Main) + "Pager/NextPartyButton");
    Tap(window, std::string(Main) + "Pager/PrevPartyButton");
    // Unset changes the model directly. Paging away and back then draws the party afresh, with the
    // AddHeroButton at its third place for the next tap.
    Party("0").Unset(2);
    Tap(window, std::string(Main) + "Pager/NextPartyButton");
    Tap(window, std::string(Main) + "Pager/PrevPartyButton");
    Tap(window, Position(2) + "AddHeroButton");
    // One press of Back shows the main view twice over.
    Tap(window, std::string(Chooser) + "Bottom/BackButton");
    // Three in all: one from the return after adding, and two from this single press.
    EXPECT_EQ(Count(back), 3);
}

TEST_F(PartyWindow, TheLastHeroOfThePartyInBattleStays) {
    // Leaves the captain alone in the party in battle and makes the mage the only hero of party 1.
    // The same tap on Delete is then refused for the first and allowed for the second.
    Party("0").Unset(1);
    Party("1").Set(0, HeroOf("mage"));
    CreatePartyWindowUI& window = Open();
    Tap(window, Position(0) + "CharacterUiAnimation");
    Tap(window, std::string(Chooser) + "Bottom/DeleteButton");
    // The refusal is made on the client: the reason appears, the chooser stays open, the party
    // keeps its hero and no command is queued.
    EXPECT_TRUE(Shown(window, std::string(Chooser) + "Bottom/HeroErrorDescription"));
    EXPECT_TRUE(Shown(window, std::string(Heroes) + "List"));
    EXPECT_EQ(Party("0").Count(), 1);
    EXPECT_TRUE(Commands().empty());
    Tap(window, std::string(Chooser) + "Bottom/BackButton");

    // Another party may lose its only hero, and then has nobody to send.
    Tap(window, std::string(Main) + "Pager/NextPartyButton");
    // Party 1 has a hero and is not in battle, the two conditions under which this button appears.
    // Once the hero is taken out below, it goes again.
    EXPECT_TRUE(Shown(window, std::string(Main) + "Bottom/Fight/GoFightButton"));
    Tap(window, Position(0) + "CharacterUiAnimation");
    Tap(window, std::string(Chooser) + "Bottom/DeleteButton");
    EXPECT_EQ(Party("1").Count(), 0);
    EXPECT_EQ(ShownMoves(window, 0), 0) << "the emptied place keeps the way of moving of who left";
    EXPECT_EQ(Commands(), (std::vector<std::string>{"unsetPartyMember"}));
    EXPECT_FALSE(Shown(window, std::string(Main) + "Bottom/Fight/GoFightButton"));
}

TEST_F(PartyWindow, SendingAPartyIntoBattleMakesItTheCurrentOne) {
    // The party needs a hero first, because an empty one shows no GoFightButton to tap.
    Party("1").Set(0, HeroOf("samurai"));
    CreatePartyWindowUI& window = Open();
    Tap(window, std::string(Main) + "Pager/NextPartyButton");
    Tap(window, std::string(Main) + "Bottom/Fight/GoFightButton");
    EXPECT_EQ(&Current().Current(), &Party("1"));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"setCurrentParty"}));
    // The party is named by its key, as a string, and not by a number.
    EXPECT_EQ(LastCommands()[0]["party"].AsString(), "1");
    // Party 0 has left the battle but keeps its heroes, so its mark becomes PartyNotEmpty. Party 1
    // is now in battle and also the page shown, and the latter decides its mark.
    EXPECT_EQ(Markers(window), (std::vector<std::string>{"PartyNotEmpty", "PartyCurrent", "PartyEmpty"}));
    EXPECT_FALSE(Shown(window, std::string(Main) + "Bottom/Fight/GoFightButton"));
    EXPECT_TRUE(Shown(window, std::string(Main) + "Bottom/Fight/AlreadyInFightButton"));
    EXPECT_TRUE(Shown(window, std::string(Main) + "PartyActivationPopup"));
}

TEST_F(PartyWindow, TheWaysOfMovingShowWhatThePartyLacks) {
    CreatePartyWindowUI& window = Open();
    ASSERT_EQ(window.PartySkillSlots().size(), 5u);
    const std::string moves = std::string(Main) + "Bottom/Moves/Icons/";
    // The captain lands heavily and the archer dashes through the air; nobody of them soars.
    EXPECT_TRUE(Shown(window, moves + "SoaringSkill/Locked"));
    const int dash = Raised(window.AirDashClicked);
    Tap(window, moves + "SoaringSkill/Button");
    EXPECT_TRUE(Shown(window, std::string(Main) + "SkillInfo"));
    // The warning belongs to a way of moving that the party lacks; the Locked mark on the same
    // icon says so beforehand.
    EXPECT_TRUE(Shown(window, std::string(Main) + "SkillInfo/SkillInfoWarning"));
    EXPECT_TRUE(Shown(window, moves + "SoaringSkill/Selected"));

    // Tapping another icon moves the selection while the panel may stay. Tapping the selected icon
    // again closes the panel.
    Tap(window, moves + "AirDashSkill/Button");
    EXPECT_FALSE(Shown(window, moves + "SoaringSkill/Selected"));
    Tap(window, moves + "AirDashSkill/Button");
    EXPECT_FALSE(Shown(window, std::string(Main) + "SkillInfo"));
    // The tap that opens and the tap that closes both raise the event.
    EXPECT_EQ(Count(dash), 2);
}

TEST_F(PartyWindow, ALockedQuickSlotTellsWhyAndOpensNothing) {
    CreatePartyWindowUI& window = Open();
    EXPECT_TRUE(Shown(window, QuickSlot(2) + "Empty/Button/Locked"));
    // This is the first slot's event, as the next test shows; a tap on the locked third slot must
    // leave it alone.
    const int first = Raised(window.Consumable1Clicked);
    Tap(window, QuickSlot(2) + "Empty/Button");
    EXPECT_TRUE(Shown(window, std::string(Main) + "ConsumableLockedNotification"));
    EXPECT_FALSE(
        TextOf(window, std::string(Main) + "ConsumableLockedNotification/ConsumableLockedText").empty());
    // Of the two things a tap on a slot can lead to, the notification and the chooser, a locked
    // slot gives just the notification.
    EXPECT_FALSE(Shown(window, std::string(Chooser) + "Middle"));
    EXPECT_EQ(Count(first), 0);
}

TEST_F(PartyWindow, QuickSlotsTakeSwapAndGiveBackSupplies) {
    // The potions go into the bag before the window opens. Two of them are what the filled slot
    // later shows as its amount.
    Bag().PutItems(Description<InventoryItemDescription>("items.bigHealthPotion"), 2);
    CreatePartyWindowUI& window = Open();
    const int first = Raised(window.Consumable1Clicked);
    HeroParty& party = Party("0");
    // Searches the offered supplies anew at each call and throws if the key is not among them.
    // Some calls come after the chooser has closed, so they rely on the list still being filled
    // then.
    auto item = [&](std::string_view key) {
        for (UseItem* offered : window.OfferedConsumables())
            if (offered->Description().Key() == key) return offered;
        throw InvalidOperationError("not offered");
    };

    Tap(window, QuickSlot(0) + "Empty/Button");
    EXPECT_EQ(Count(first), 1);
    // The rarest comes first and is chosen; the tutorial overlay comes with the first choice ever.
    EXPECT_EQ(Deref(window.SelectedItemCell()).Item(), item("bigHealthPotion"));
    EXPECT_NE(window.ItemInfo(), nullptr);
    // The key is already there while the overlay is up, so it records that the tutorial was shown
    // and not that it was approved.
    EXPECT_TRUE(Preferences::HasKey(CreatePartyWindowUI::ConsumablesTutorial));
    ASSERT_NE(QuickOverlay(), nullptr);
    Tap(Node(*QuickOverlay(), "Box/Buttons/ApproveButton"));
    // The overlay does not vanish with the tap, so time passes before its absence is checked.
    StepSeconds(0.5f);
    EXPECT_EQ(QuickOverlay(), nullptr);
    Tap(window, std::string(Chooser) + "Bottom/AddButton");
    EXPECT_EQ(party.GetSlotItem(0), item("bigHealthPotion"));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"equipConsumableItem"}));
    EXPECT_TRUE(Shown(window, QuickSlot(0) + "Filled"));
    EXPECT_EQ(TextOf(window, QuickSlot(0) + "Filled/Button/Amount"), "2");

    // Slot 1 takes what slot 0 holds: they swap, and slot 0, empty before, is emptied.
    Tap(window, QuickSlot(1) + "Empty/Button");
    // The preference was set by the first choice, so this second visit must bring no overlay.
    EXPECT_EQ(QuickOverlay(), nullptr);
    EXPECT_EQ(Deref(window.SelectedItemCell()).Item(), item("bigHealthPotion"));
    // Slot 1 is empty, yet the button is Change and not Add, because the chosen potion already
    // lies in slot 0 and would move from there.
    EXPECT_EQ(window.ActionButton(),
              Node(window, std::string(Chooser) + "Bottom/ChangeButton").GetComponent<Button>());
    Tap(window, std::string(Chooser) + "Bottom/ChangeButton");
    EXPECT_EQ(party.GetSlotItem(1), item("bigHealthPotion"));
    EXPECT_EQ(party.GetSlotItem(0), nullptr);
    // A swap sends one command for each slot, the target first. Slot 0 receives what slot 1 held,
    // which is nothing, so its command is an unequip and not a second equip.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"equipConsumableItem", "unEquipConsumableItem"}));

    // A full slot reopens the chooser on its own item, which can be taken out.
    Tap(window, QuickSlot(1) + "Filled/Button");
    EXPECT_EQ(window.ActionButton(),
              Node(window, std::string(Chooser) + "Bottom/DeleteButton").GetComponent<Button>());
    Tap(window, std::string(Chooser) + "Bottom/DeleteButton");
    EXPECT_TRUE(party.IsSlotEmpty(1));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"unEquipConsumableItem"}));
}

TEST_F(PartyWindow, ASlotWhoseSupplyIsUsedUpIsDrawnOpen) {
    // Takes the first consumable of the starting bag, so the shipped state has to contain at least
    // one.
    UseItem& potion = CastTo<UseItem>(*Bag().GetItemsByCategory(ItemCategory::Consumable)[0]);
    // The supply is equipped first and used up afterwards, which is how a slot runs out in play.
    // Its item is known but its amount is 0, and the window must draw it like an empty slot.
    Party("0").GetSlot(0).EquipItem(potion);
    potion.SetAmount(0);
    CreatePartyWindowUI& window = Open();
    EXPECT_TRUE(Shown(window, QuickSlot(0) + "Empty/Button/Icon"));
    EXPECT_FALSE(Shown(window, QuickSlot(0) + "Filled"));
}

/// The captain's first skill waits for a level, its third for a grade; the other two are at their highest.
struct PartySkillRow : PartyWindow {
    // Grade 1 names the same skill as grade 0 and adds a demand for level 9. The first skill thus
    // has a next grade that is held back by the hero's level, for which the popup shows text
    // without a marker.
    PartySkillRow() {
        dataPatch = R"({"heroes": {"captain": {"slots": {"skill1": {"grades": {
            "0": {"default": "items.captainSkill"},
            "1": {"default": "items.captainSkill", "requirement": {"type": "level", "heroPath": "heroes.captain", "level": 9}}}}}}}})";
    }
};

TEST_F(PartySkillRow, TellsOfTheTappedSkillAndWhatItsNextLevelWaitsFor) {
    CreatePartyWindowUI& window = Open();
    Tap(window, Position(0) + "CharacterUiAnimation");
    HeroSkillRow& row = window.SkillRow();
    ASSERT_EQ(row.Widgets().size(), 4u);
    const std::string detail = std::string(Heroes) + "Detail/";
    const std::string popup = detail + "SkillInfoPopup/";
    const std::string popupNode = detail + "SkillInfoPopup";
    // Counts from 1 to 4, as the node names do.
    auto place = [&](int n) { return fmt::format("{}SkillButtonsPanel/Places/Place{}/Button", detail, n); };

    Tap(window, place(3));
    ASSERT_TRUE(Shown(window, popupNode));
    EXPECT_EQ(TextOf(window, popup + "Top/Texts/SkillInfoPopupLevel"),
              Locale::GetString("CreateParty_SkillLevel") + "1");
    // Locked and MaxLevel exclude each other: the first tells what a further level waits for, the
    // second that there is none.
    EXPECT_TRUE(Shown(window, popup + "SkillInfoLocked"));
    EXPECT_FALSE(Shown(window, popup + "SkillInfoPopupMaxLevel"));
    ASSERT_NE(row.RareMarker(), nullptr);
    // Exactly one marker, so a tap must not add a second beside an older one.
    EXPECT_EQ(Node(window, popup + "SkillInfoLocked/RareMarkerContainer").Children().size(), 1u);

    // A level stands in the way of the first: the grade's marker goes with the text it stood beside.
    Tap(window, place(1));
    EXPECT_TRUE(Shown(window, popup + "SkillInfoLocked"));
    EXPECT_FALSE(TextOf(window, popup + "SkillInfoLocked/SkillInfoPopupLockedText").empty());
    EXPECT_EQ(row.RareMarker(), nullptr);
    // The row lets go of its marker at once, while the node may stay in the container a little
    // longer. The children are therefore counted after half a second.
    StepSeconds(0.5f);
    EXPECT_TRUE(Node(window, popup + "SkillInfoLocked/RareMarkerContainer").Children().empty());

    Tap(window, place(2));
    EXPECT_TRUE(Shown(window, popup + "SkillInfoPopupMaxLevel"));
    EXPECT_FALSE(Shown(window, popup + "SkillInfoLocked"));

    // Tapping the chosen skill again, or beside the popup, closes it.
    Tap(window, place(2));
    EXPECT_FALSE(Shown(window, popupNode));
    EXPECT_EQ(row.Selected(), nullptr);
    // Opens the popup once more, on another skill, to try the second way of closing it.
    Tap(window, place(4));
    Tap(window, detail + "TransparentAreaButton");
    EXPECT_FALSE(Shown(window, popupNode));
    EXPECT_EQ(row.Selected(), nullptr);

    // Another hero refills the same four widgets and closes the popup.
    const std::vector<Ref<SkillUI>> before = row.Widgets();
    // The popup has to be open before the other hero is tapped, or its being closed afterwards
    // would prove nothing.
    Tap(window, place(1));
    Tap(CellOf(window, "archer").GetSceneObject());
    EXPECT_FALSE(Shown(window, popupNode));
    // The copy holds references to the widgets themselves, so equality means that the same objects
    // are still in use and were not made anew.
    EXPECT_EQ(row.Widgets(), before);
    bool isArchers = false;
    // Compares addresses, so the widget must refer to one of the archer's own slots and not to an
    // equal one. Which of them it is stays open.
    for (ItemSlot& slot : HeroOf("archer").ItemSlots().GetSortedCollection())
        isArchers |= &slot == &row.Widgets()[0]->GetItemSlot();
    EXPECT_TRUE(isArchers);
}

// One run of the gallery: the language to load and whether the bag holds supplies.
struct Look {
    const char* Language;
    bool FullBag;
};

// Test names may hold letters, digits and underscores, which this form keeps to: Look{"ru", true}
// becomes "ru_full".
std::string NameOf(const Look& look) {
    return fmt::format("{}_{}", look.Language, look.FullBag ? "full" : "empty");
}

/// The party window in each state, in both languages, with an empty and with a full bag: every text fits,
/// and the pictures are left for a person to look at.
class PartyWindowGallery : public PartyWindowTest, public testing::WithParamInterface<Look> {
protected:
    // Pictures are to be saved, so this fixture asks for an offscreen display in place of the
    // default None.
    PartyWindowGallery() : PartyWindowTest(DisplayMode::Offscreen) {
        // Position 1 is just behind the opening brace of Crew. The inserted text ends in a comma,
        // so the patch then begins with the inventory, goes on with "heroes" and stays valid JSON.
        statePatch = Crew;
        // An empty bag holds nothing at all.
        if (!GetParam().FullBag) statePatch.insert(1, R"("inventory": {"items": []}, )");
    }

    void SetUp() override {
        PartyWindowTest::SetUp();
        Preferences::DeleteKey(CreatePartyWindowUI::ConsumablesTutorial);
        // The language is loaded before a window exists, so its texts are made in that language
        // from the start.
        Await(Locale::LoadLocale(GetParam().Language));
        Inventory& bag = Bag();
        if (GetParam().FullBag) {
            for (const char* key : {"items.bigHealthPotion", "items.phoenixFeather", "items.fishStew",
                                    "items.rumRation", "items.staminaTonic", "items.healthPotion"})
                bag.PutItems(Description<InventoryItemDescription>(key), 40);
        }
    }

    /// On the usual screen, an old squarer one and a very wide one, back on the usual one at the end.
    void Inspect(std::string_view page) {
        // Lets the state just reached come to rest before it is measured.
        StepSeconds(0.7f);
        const std::string name = fmt::format("{}_{}", page, GetParam().FullBag ? "full" : "empty");
        for (const auto& [width, height] :
             {std::pair{1024, 768}, std::pair{2560, 1080}, std::pair{1280, 720}}) {
            const Showing showing{width, height, GetParam().Language};
            ResizeScreen(showing);
            StepSeconds(0.3f);
            // The picture is saved before the check, so it is there to look at even when a text
            // does not fit. The check covers the whole canvas and with it the overlays outside the
            // window.
            SaveGalleryPicture("Party", name, showing);
            ExpectFitsTheScreen(name, showing, *canvas);
        }
    }
};

TEST_P(PartyWindowGallery, EveryStateFitsItsTexts) {
    auto window = ui.CreateWindow(New<CreatePartyWindowUI>(), true, true);
    if (GetParam().FullBag) {
        // Fills quick slots 0 and 1 with two different supplies; the third slot stays locked.
        HeroParty& party = window->EditedParty();
        for (int i = 0; i < 2; ++i)
            party.GetSlot(i).EquipItem(
                CastTo<UseItem>(*Bag().GetItemsByCategory(ItemCategory::Consumable)[i]));
        // The slots were filled in the model, not by taps, so the window is closed and created
        // again to show them. The handle is reassigned because the taps below must reach the new
        // window.
        ui.CloseWindowImmediately<CreatePartyWindowUI>();
        window = ui.CreateWindow(New<CreatePartyWindowUI>(), true, true);
    }
    // From here the states build on each other: a tap starts from the view that the previous step
    // left, so the steps cannot be reordered freely.
    Inspect("Main");
    Tap(*window, std::string(Main) + "Bottom/Moves/Icons/SoaringSkill/Button");
    Inspect("Moves");
    Tap(*window, std::string(Main) + "Bottom/Supplies/Slots/Slot3/Empty/Button");
    Inspect("LockedSlot");
    Tap(*window, std::string(Main) + "Positions/Position1/CharacterUiAnimation");
    Tap(*window, std::string(Heroes) + "Detail/SkillButtonsPanel/Places/Place1/Button");
    Inspect("Heroes");
    // The captain's third skill waits for a higher grade: the reason stands beside the grade's marker.
    Tap(*window, std::string(Heroes) + "Detail/SkillButtonsPanel/Places/Place3/Button");
    Inspect("HeroesLockedSkill");
    Tap(*window, std::string(Chooser) + "Bottom/BackButton");
    // Slot 1 was filled above when the bag is full, so its button lies below another node than in
    // the run with an empty bag.
    Tap(*window, std::string(Main) + "Bottom/Supplies/Slots/Slot1/" +
                     (GetParam().FullBag ? "Filled" : "Empty") + "/Button");
    Inspect("Supplies");
    // The overlay belongs to the first choice of a supply. If none came up, as may be with nothing
    // to choose, the loop taps nothing and the chooser is inspected as it stands.
    for (const Ref<IUIObject>& object : ui.UIObjects()) {
        if (As<QuickSlotsTutorialOverlay>(object.Get())) Tap(*object, "Box/Buttons/ApproveButton");
    }
    Inspect("SuppliesChosen");
}

// Each language is run with an empty and with a full bag, and NameOf names the four runs.
INSTANTIATE_TEST_SUITE_P(Looks, PartyWindowGallery,
                         testing::Values(Look{"en", false}, Look{"en", true}, Look{"ru", false},
                                         Look{"ru", true}),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
} // namespace Saltwake::World
