/*
 * Plays through the party window and the lessons and notices around it, checking the screen
 * against the current party, the stored preferences and the commands sent. One fixture keeps a
 * server and opens the party window from the main menu; the tests of the lessons ashore and at the
 * warp gate write a save of their own instead. Several cases are about timing: what must appear
 * when a dialog, a curtain or a banner ends, and what must not appear a second time.
 */
#include "Engine/Platform/HttpClient.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/Chart/VoyageNotices.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/Shell/Support/StandInServer.h"

namespace Saltwake::Play {
namespace {

/// The player's crew on the ship, with a server that keeps what the game sends.
class PartyPlay : public GameTest {
protected:
    void SetUp() override {
        server.SetPlayer(
            GameDriver::Aboard(R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}}})").ToText());
        game.Configure(JsonObject{{"Server", server.Url(StandInServer::Game)}});
    }

    // The party that is set to fight, which need not be the one the window has paged to. The test
    // of the battle notice relies on that difference.
    HeroParty& Party() {
        return game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current();
    }
    Hero& HeroOf(std::string_view key) {
        return game.GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes).Item(key);
    }

    /// The ids of the commands that reached the server, once the next batch has gone.
    std::vector<std::string> Sent() {
        // Returns the commands since the start of the test, with no mark for those already read.
        // The tests therefore look for one id in the list and do not compare the whole of it.
        game.Wait(7);
        std::vector<std::string> ids;
        for (const Json& command : server.Commands()) ids.push_back(command["id"].AsString());
        return ids;
    }

    void LookAt(std::string_view name) {
        game.Wait(0.6f);
        game.ScreenshotOnEveryScreen(name);
    }

    /// Aboard, from the main menu.
    void OpenThePartyWindow() {
        // Starts and begins the game itself, so a test that uses it does not call Start first.
        game.Start();
        game.Begin();
        game.Tap("MainMenuButton");
        game.WaitFor("CreateTeamButton");
        game.Tap("CreateTeamButton");
        game.WaitFor("CreateTeam");
    }

    StandInServer server;
};

TEST_F(PartyPlay, APartyIsComposedAndSuppliedFromTheMainMenu) {
    OpenThePartyWindow();
    LookAt("Party/Opened_en");

    game.Tap("Position3/AddHeroButton");
    game.WaitFor("SlotsRoot/Bottom/AddButton");
    LookAt("Party/Chooser_en");
    game.Tap("SlotsRoot/Bottom/AddButton");
    game.Wait(0.3f);
    // Places are counted from one on screen and from zero in the model: "Position3" is index 2
    // here, and "Slot1" is index 0 further down.
    ASSERT_NE(Party().Characters()[2].Get(), nullptr);
    EXPECT_NE(Party().Characters()[2].Get(), &HeroOf("captain"));

    game.Tap("Slot1/Empty/Button");
    game.WaitFor("QuickSlotsTutorialOverlay");
    LookAt("Party/QuickSlotsLesson_en");
    // The lesson lies over the chooser of supplies, so it has to be gone before the Add button can
    // be tapped.
    game.Tap("QuickSlotsTutorialOverlay/Box/Buttons/ApproveButton");
    game.WaitUntilGone("QuickSlotsTutorialOverlay");
    game.Wait(0.5f);
    // The same name served the hero chooser above. What it adds depends on the place or slot that
    // was tapped before.
    game.Tap("SlotsRoot/Bottom/AddButton");
    game.Wait(0.3f);
    EXPECT_FALSE(Party().IsSlotEmpty(0));
    EXPECT_TRUE(game.IsShown("Slot1/Filled"));
    LookAt("Party/Supplied_en");

    const std::vector<std::string> sent = Sent();
    EXPECT_NE(std::ranges::find(sent, "setPartyMember"), sent.end());
    EXPECT_NE(std::ranges::find(sent, "equipConsumableItem"), sent.end());

    game.Tap("CreateTeam/Frame/CloseButton");
    game.WaitUntilGone("CreateTeam");
    // Leaving takes the ship down with what it made.
    game.Restart();
}

// Searches depth first, testing a child before what lies below it, and returns the first match or
// null. The root itself is not tested. Hidden objects are found too, so the caller can ask whether
// the object is active.
SceneObject* FindBelow(const SceneObject& root, std::string_view name) {
    for (const Ref<SceneObject>& child : root.Children()) {
        if (child->Name() == name) return child.Get();
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Pages away from the newly chosen party and back, to see that the notice belongs to the moment of
// choosing and not to the page that happens to be open.
TEST_F(PartyPlay, TheNoticeThatAPartyGoesIntoBattleStaysWithThatParty) {
    OpenThePartyWindow();
    game.Tap("NextPartyButton");
    game.WaitFor("Position1/AddHeroButton");
    game.Tap("Position1/AddHeroButton");
    game.WaitFor("SlotsRoot/Bottom/AddButton");
    game.Tap("SlotsRoot/Bottom/AddButton");
    game.WaitFor("GoFightButton");
    game.Tap("GoFightButton");
    game.Wait(0.5f);
    // Remembered by address after the tap on GoFightButton has made this the current party.
    HeroParty& second = Party();
    // The notice blocks no tap, so it is looked for among the window's objects.
    const auto noticeShown = [&] {
        // False when the window is not open. When it is, the popup must exist below it, hidden or
        // not, because the result of the search is dereferenced.
        for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
            if (auto* window = As<World::CreatePartyWindowUI>(entry->Window.Get()))
                return Deref(FindBelow(window->GetSceneObject(), "PartyActivationPopup"))
                    .IsActiveInHierarchy();
        return false;
    };
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(game.IsShown("AlreadyInFightButton"));

    // Back on the first party, which stays behind, nothing says that it goes.
    game.Tap("PrevPartyButton");
    game.Wait(0.5f);
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(game.IsShown("GoFightButton"));
    // Turning the page changes what is shown but not which party goes to fight.
    EXPECT_EQ(&Party(), &second);
    game.Tap("NextPartyButton");
    game.Wait(0.5f);
    // This party is still the one that fights, as the button says, yet the notice is not repeated
    // on coming back to it.
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(game.IsShown("AlreadyInFightButton"));
    game.Tap("CreateTeam/Frame/CloseButton");
    game.WaitUntilGone("CreateTeam");
    game.Restart();
}

TEST_F(PartyPlay, AHeroWhoJoinsIsGreetedWhenTheNextDialogEnds) {
    game.Start();
    game.Begin();
    // The hero joins through the model, with no window involved. The greeting is expected after
    // the event below.
    HeroOf("samurai").Enable(Inventory::Of(game.GetPlayer()));
    // What a scripted dialog announces as it ends.
    GEvent::Call(World::HudLinks::DialogFinish());
    game.WaitFor("OpenNewHeroOverlay");
    game.WaitFor("OpenNewHeroOverlay/CloseButton");
    LookAt("Party/NewHero_en");
    game.Tap("OpenNewHeroOverlay/CloseButton");
    game.WaitUntilGone("OpenNewHeroOverlay");
    // A second dialog end must stay quiet, because the new hero has already been greeted.
    GEvent::Call(World::HudLinks::DialogFinish());
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsShown("OpenNewHeroOverlay"));
    game.Restart();
}

TEST_F(PartyPlay, AFallenPartyIsShownTheWayToTheSummoningBoard) {
    game.Start();
    // Set before Begin, so that the game finds the flag as it comes in and shows the lesson.
    Preferences::SetInt("partyIsDead", 1);
    game.Begin();
    game.WaitFor("DeathTutorialOverlay");
    LookAt("Party/DeathLesson_en");
    game.ExpectDarkens("DeathTutorialOverlay/Dim");
    // Cleared while the lesson is still on screen, so it does not wait for the player to close it.
    EXPECT_EQ(Preferences::GetInt("partyIsDead"), 0);
    game.Tap("DeathTutorialOverlay/Box/Buttons/Extra/GachaButton");
    game.WaitUntilGone("DeathTutorialOverlay");
    game.WaitFor("ShopWindow");
    // Stays null if no open window is a shop; the assertion stops the test before the pointer is
    // used.
    World::ShopWindowUI* shop = nullptr;
    for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
        if (auto* window = As<World::ShopWindowUI>(entry->Window.Get())) shop = window;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentCategory(), CardCategory::Summoning);
    game.Restart();
}

/// The ship lying off the Driftwood strand, with the tutorial behind it.
class FallAshore : public GameTest {
protected:
    // Resolves the level data at each call, so the position comes from the hero of the level in
    // play at that moment and not from one left behind.
    float HeroX() { return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()).View()->Position().x; }
};

TEST_F(FallAshore, TheLessonOfTheFallAwaitsTheCrewOnDeckOnceTheCurtainHasRisen) {
    game.WriteSave(
        GameDriver::Aboard(R"({"traveling": {"x": 19.5, "y": 9.5, "epx": 19.5, "epy": 9.5, "f": true}})")
            .ToText());
    game.Start();
    game.Begin();
    game.TakeTheBoat(SectionName::Location);
    // Takes the full maximum from each member of the party, so nobody is left standing whatever
    // their health was: a hero with a maximum of 120 loses 120.
    for (Hero* hero :
         game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current().GetAll())
        hero->ChangeHealth(-hero->MaxHealth());
    game.WaitForSection(SectionName::Ship);
    // The lesson is meant for the deck, so the test first makes sure that the fall has brought the
    // crew back there.
    ASSERT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "ship");

    // The lesson was made behind the curtain, and it is what the player finds once the curtain has gone.
    EXPECT_TRUE(game.IsShown("DeathTutorialOverlay/Box/Buttons/ApproveButton"));
    EXPECT_EQ(Preferences::GetInt("partyIsDead"), 0);
    game.Wait(0.6f);
    game.Screenshot("Party/DeathLessonOnDeck_en");
    game.ExpectDarkens("DeathTutorialOverlay/Dim");
    const float x = HeroX();
    game.PressKey("D", 1);
    // Exact equality is intended: a whole second of the walking key must not move the hero at all.
    EXPECT_EQ(HeroX(), x) << "the hero stands still under the lesson";
    game.SwitchLanguage("ru");
    game.Screenshot("Party/DeathLessonOnDeck_ru");

    game.Tap("DeathTutorialOverlay/Box/Buttons/ApproveButton");
    game.WaitUntilGone("DeathTutorialOverlay");
    // The same key for the same time as before, so the closed lesson is what makes the difference.
    // The margin of 0.5 asks for a real walk and not a slight shift.
    game.PressKey("D", 1);
    EXPECT_GT(HeroX(), x + 0.5f) << "and walks once it is closed";
}

/// The ship a little way off the western warp gate.
class PortalLesson : public GameTest {};

TEST_F(PortalLesson, TheShipThatReachesAWarpGateIsToldOfThemOnce) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 7.5, "y": 21.5}})").ToText());
    game.Start();
    game.Begin();
    Traveling& ship = game.GetPlayer().GetChild<Traveling>(BlEntityId::Traveling);
    // Sails from where the ship lies, at 7.5 and 21.5, to 9.5 and 21.5: two units along x with y
    // unchanged.
    ship.Start(ship.PosX(), ship.PosY(), 9.5f, 21.5f);
    game.WaitUntil("the arrival", [&] { return ship.IsFinished(); }, 30);
    // The voyage's banner tells of the arrival first; the lesson comes once it has gone, never over it.
    const auto bannerUp = [] {
        // Looks at the banner's content and not just for the banner, since the object can still be
        // there while its content is hidden.
        for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects())
            if (auto* banner = As<WorldShip::ShipTravelingProgressUI>(object.Get()))
                return Deref(banner->GetSceneObject().Find("ContentContainer")).IsActiveInHierarchy();
        return false;
    };
    const auto lessonMade = [] {
        // Reports the lesson as soon as its object exists, even before it can be seen, so that an
        // overlap is caught from its first moment.
        for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects())
            if (As<World::PortalTutorialOverlay>(object.Get())) return true;
        return false;
    };
    EXPECT_TRUE(bannerUp());
    bool overlapped = false;
    game.WaitUntil(
        "the lesson",
        [&] {
            // The condition is evaluated repeatedly during the wait, and |= keeps any overlap that
            // was seen. Checking once after the wait would miss a banner that had gone in the
            // meantime.
            const bool lesson = lessonMade();
            overlapped |= lesson && bannerUp();
            return lesson && game.IsShown("PortalTutorialOverlay/Box");
        },
        5);
    EXPECT_FALSE(overlapped);
    game.Wait(0.6f);
    game.Screenshot("Party/PortalLesson_en");
    game.ExpectDarkens("PortalTutorialOverlay/Dim");
    // The key is what records that the lesson has been given.
    EXPECT_TRUE(Preferences::HasKey("PortalTutorialOverlay"));
    game.Tap("PortalTutorialOverlay/Box/Buttons/ApproveButton");
    game.WaitUntilGone("PortalTutorialOverlay");
    game.Restart();
}

/// The same crew in the vault's hall, away from the ship and the towns, in each language.
class PartyPlayInTheHall : public PartyPlay, public testing::WithParamInterface<std::string_view> {
protected:
    // Replaces the setup of PartyPlay without calling it, so the crew begins in the hall and not
    // aboard.
    void SetUp() override {
        server.SetPlayer(
            GameDriver::InTheVaultsHall(R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}}})")
                .ToText());
        game.Configure(JsonObject{{"Server", server.Url(StandInServer::Game)}});
    }
};

TEST_P(PartyPlayInTheHall, AHeroAddedAwayFromTheShipIsRefusedWithTheReason) {
    OpenThePartyWindow();
    ASSERT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "vault");
    if (GetParam() != "en") {
        const Ref<IFuture> language = Locale::LoadLocale(std::string(GetParam()))->Run();
        game.Await("the texts", [&] { return language->IsDone(); });
    }
    game.Tap("Position3/AddHeroButton");
    game.WaitFor("SlotsRoot/Bottom/AddButton");
    game.Tap("SlotsRoot/Bottom/AddButton");
    game.Wait(0.3f);
    // The third place must still be empty in the model, whatever the window shows.
    EXPECT_EQ(Party().Characters()[2].Get(), nullptr);
    ASSERT_TRUE(game.IsShown("Bottom/HeroErrorDescription")) << "the refusal says nothing";
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_ui_error")) << "the refusal is heard";
    EXPECT_EQ(Deref(game.Find("HeroErrorDescription/Label").GetComponent<Engine::Text>()).GetText(),
              Locale::GetString("CreateParty_NotInSafePlace"));
    EXPECT_TRUE(game.IsShown("SlotsRoot/Bottom/AddButton")) << "the chooser stays open";
    LookAt(fmt::format("Party/HallRefusal_{}", GetParam()));
    // Waits for a batch to go before looking, so a command that was merely late would still be
    // found.
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::ranges::find(sent, "setPartyMember"), sent.end());
    game.Restart();
}

// The generator names the runs by language, giving "en" and "ru" in place of numbers.
INSTANTIATE_TEST_SUITE_P(Languages, PartyPlayInTheHall, testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Saltwake::Play
