#include "Base/Clock.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.WorldShip/Boiler/BoilerView.h"
#include "World/Game.WorldShip/Boiler/BoilerWindowUI.h"
#include "World/Game.WorldShip/Buildings/BuildingPanels.h"
#include "World/Game.WorldShip/Buildings/ShipBuildingWindowUI.h"
#include "World/Game.WorldShip/Cabin/AddWorkerUI.h"
#include "World/Game.WorldShip/Cabin/CabinWindowUI.h"
#include "World/Game.WorldShip/Cabin/JobItemUI.h"
#include "World/Game.WorldShip/Chart/UIStateUpdateShipService.h"
#include "World/Game.WorldShip/ShipModes.h"
#include "World/Game.WorldShip/ShipPartComponents.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/World/Support/ScreenGallery.h"

#include <algorithm>
#include <chrono>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The deck's editor, as far as the building window needs it: it selects what the test says.
class DeckEditorStandIn final : public ShipModeBase, public IShipEditorMode {
public:
    // Carries the model building and no view of its own: updating or dropping it does nothing, so
    // the window under test gets a selection without anything moving on the deck.
    struct Selection final : IShipBuildingView {
        explicit Selection(ShipBuilding& building) : building(&building) {}
        void UpdateComponents() override {}
        void Drop() override {}
        ShipBuilding& GetShipBuilding() const override { return *building; }
        Ref<ShipBuilding> building;
    };

    // As the deck's editor does, the HUD makes way.
    void Enter() override { UIManager::Instance().HideMainScreen(); }
    // Undoes Enter, so the main screen is back once the mode is left.
    void Exit() override { UIManager::Instance().ShowMainScreen(); }
    // Replaces the held selection first and reports it second, so a listener is handed the new
    // object. Each call makes a fresh Selection, even for the building already selected, so
    // selecting it again is reported again. Null clears the selection and reports null.
    void Select(ShipBuilding* building) {
        _selected = building ? New<Selection>(*building) : nullptr;
        BuildingSelected(_selected.Get());
    }
    bool HasIntersection() const override { return false; }
    // Needs a current selection. The model is uninstalled before the selection is cleared, so
    // whoever hears of the empty selection finds the building already off the deck.
    void UninstallBuilding() override {
        _selected->building->Uninstall();
        Select(nullptr);
    }
    // Counts the call and reports the building again; it neither raises the grade nor takes
    // payment. The test reads those from the model, so they must come from the game's own upgrade
    // command.
    void UpgradeBuilding(ShipBuilding& building) override {
        ++upgrades;
        Select(&building);
    }
    // Records the last request, which lets a test see that the panel turned the preview on and
    // later off again.
    void ShowNextGradeView(bool show) override { nextGradeShown = show; }
    // The zoom factor is ignored; the tests ask just whether the deck is zoomed.
    void EnableZoomInMode(float) override { zoomed = true; }
    // Leaving the zoom also drops the selection. A test that goes back from a panel therefore has
    // to select the building again before it uses the window's buttons.
    void DisableZoomInMode() override {
        zoomed = false;
        Select(nullptr);
    }

    int upgrades = 0;
    bool zoomed = false;
    bool nextGradeShown = false;

private:
    // Empty while nothing is selected. It holds the object whose bare pointer went out through
    // BuildingSelected, until the next Select replaces it.
    Ref<Selection> _selected;
};

// The fixture joins three views of one running game: the model through Me and its shortcuts, the
// screen through names and taps, and the log through Queued. The model shortcuts change state
// directly, without a window or a walk, which makes them fit for setting a scene rather than for
// the step being tested.
class ShipRooms : public GameTest {
protected:
    Player& Me() { return game.GetPlayer(); }
    // The cast is unchecked, so this relies on the section registered under Ship being a
    // WorldShipSection.
    WorldShipSection& Section() {
        return static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship));
    }
    float HeroX() { return Section().View()->Party().Position().x; }
    Inventory& Hold() { return Me().GetChild<Inventory>(BlEntityId::Inventory); }
    // Takes the bare key and adds the "items." prefix, so "coal" is looked up as "items.coal". The
    // description found is dereferenced at once, so the key must exist.
    int Held(std::string_view item) {
        return Hold().GetItemAmount(
            *PathUtil::GetDescription<InventoryItemDescription>(Me(), "items." + std::string(item)));
    }
    // Adds to what is held instead of setting it. In the upgrade test four logs are given and
    // spent on building, then ten more are given, and ten are held.
    void Give(std::string_view item, int amount) {
        Hold().PutItems(
            *PathUtil::GetDescription<InventoryItemDescription>(Me(), "items." + std::string(item)), amount);
    }
    // The boiler is kept as one of the ship's upgrades, so it is fetched by its key there and cast
    // to its own type.
    Boiler& TheBoiler() {
        return CastTo<Boiler>(
            Me().GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades).Item(ShipGradeInfo::BoilerKey));
    }
    // Returns the description itself, not a copy, because its address is the key under which a
    // window files the item's slot.
    const InventoryItemDescription& Item(std::string_view key) {
        return *PathUtil::GetDescription<InventoryItemDescription>(Me(), "items." + std::string(key));
    }
    // Gives the text as shown, in the language loaded at the moment. The object found must carry
    // the text component itself, so name the label and not its parent.
    std::string Text(std::string_view name) {
        return game.Find(name).GetComponent<Engine::Text>()->GetText();
    }
    // Returns the first open window that is a T and throws when there is none, so callers need no
    // null check. The reference is good for as long as that window stays open; ask again after a
    // reopening.
    template <class T>
    T& Window() {
        for (const Ref<WindowInfo>& window : UIManager::Instance().Windows())
            if (T* found = As<T>(window->Window.Get())) return *found;
        throw KeyNotFoundError("no such window");
    }
    // For entries that are reached through the model or a list rather than by a name. A failed
    // assertion leaves just this helper: the test goes on without the tap, and the message tells
    // why the object could not be tapped.
    void TapObject(SceneObject& object) {
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(object);
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
    }
    // Tells whether the button can be used, not whether it is visible; a greyed button is still
    // shown. Checks on visibility go through IsShown.
    bool Interactable(std::string_view button) {
        return Deref(game.Find(button).GetComponent<Button>()).IsInteractable();
    }
    /// The commands that the game queued since the last call, by class.
    std::vector<std::string> Queued() {
        // Taking the lines also empties the capture, so a bare call to this method serves to
        // forget what came before the step under test.
        std::vector<std::string> commands;
        // Keeps what follows the last colon: "command: A::B" gives "B". With no further colon,
        // "command: B" gives " B" with its space, so the checks look for a substring rather than
        // for an equal name.
        for (const std::string& line : log.TakeInfos())
            if (line.starts_with("command: ")) commands.push_back(line.substr(line.rfind(':') + 1));
        return commands;
    }
    /// A picture in each language, and a failure for each text that does not fit. The window is opened again
    /// in each, as a player who chose the language would open it.
    void LookAt(std::string_view name, FunctionRef<void()> reopen) {
        // The reopening function runs three times in all, in English, in Russian and in English
        // again, so it must be able to start from the state that its own last run left.
        for (const std::string_view language : {"en", "ru"}) {
            // The texts have to be loaded before the window is opened, or it would be filled in
            // the former language.
            const Ref<IFuture> load = Locale::LoadLocale(std::string(language))->Run();
            game.Await("the texts", [&] { return load->IsDone(); });
            reopen();
            game.Wait(0.5f);
            game.Screenshot(fmt::format("ShipRooms/{}_{}", name, language));
            // The size is the one last set by LookOnEveryScreen. Taking data() of the view is
            // sound because both languages are literals, which end in a null character.
            World::ExpectFitsTheScreen(fmt::format("{} {}", name, language),
                                       {_screen.x, _screen.y, language.data()}, game.Find("ShipCanvas"));
        }
        // The tests compare English captions, so the language is put back and the window opened
        // once more. The caller carries on with an English window in the state that the reopening
        // function leaves.
        const Ref<IFuture> back = Locale::LoadLocale("en")->Run();
        game.Await("the texts", [&] { return back->IsDone(); });
        reopen();
    }
    /// The same on the usual screen, an old squarer one and a very wide one.
    void LookOnEveryScreen(std::string_view name, FunctionRef<void()> reopen) {
        // The usual screen comes last, so the test goes on at the default size. With three screens
        // and three openings on each, the reopening function runs nine times.
        for (const Vector2Int& screen :
             {Vector2Int{1024, 768}, Vector2Int{2560, 1080}, PlayDriver::DefaultScreen}) {
            game.Resize(screen);
            // Kept in step with the resize, since LookAt checks the fit against this value.
            _screen = screen;
            // Just the unusual sizes go into the name: "Boiler" gives "Boiler_1024x768_en" on the
            // first screen and plain "Boiler_en" on the default one.
            LookAt(screen == PlayDriver::DefaultScreen ? std::string(name)
                                                       : fmt::format("{}_{}x{}", name, screen.x, screen.y),
                   reopen);
        }
    }
    // Closes the window if it is open, then runs the opener and waits until the window exists. The
    // opener is usually a tap on a deck button, so the hero must already stand where that button
    // is shown.
    template <class T>
    void Reopen(FunctionRef<void()> open) {
        if (UIManager::Instance().CheckWindowExists<T>()) UIManager::Instance().CloseWindow<T>(true, true);
        // The wait is 1.2 seconds against a lock of one; a tap made sooner would be swallowed and
        // the wait for the window would run out.
        WaitOutDeckButtonLock();
        open();
        game.WaitUntil("the window", [] { return UIManager::Instance().CheckWindowExists<T>(); });
        // Existing is not enough for a picture or a tap, so the window gets a moment to settle.
        game.Wait(0.4f);
    }
    /// A deck button takes one tap a second.
    void WaitOutDeckButtonLock() { game.Wait(1.2f); }
    ShipBuilding& Building(std::string_view key) {
        return Me().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(key);
    }
    SimpleResource& Gold() {
        return Me().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
    }
    /// Before `Begin`: the deck's editor selects what the test says.
    void StandInForTheDeckEditor() {
        // The factory keeps what it makes in `editor`, through which a test then drives the
        // selection. Until the ship has called the factory, `editor` is empty and must not be
        // used.
        ShipLinks::Instance().EditorMode = [this](ShipView&, HeroPartyView&, ShipBuildingViews&) {
            editor = New<DeckEditorStandIn>();
            return Ref<ShipModeBase>(editor);
        };
    }
    /// Walks to the deck editor's sign; `open` then opens the building window with the building selected.
    void WalkToTheEditor() {
        // The key is held until the sign's button appears and then released, so the hero stops
        // within reach of it. Later openings tap that same button without walking again.
        InputSimulator::KeyDown("D");
        game.WaitUntil("the deck editor's sign", [&] { return game.IsShown("EditModeButton/Button"); }, 8);
        InputSimulator::KeyUp("D");
    }
    void OpenEditorWith(ShipBuilding& building) {
        if (UIManager::Instance().CheckWindowExists<ShipBuildingWindowUI>())
            UIManager::Instance().CloseWindow<ShipBuildingWindowUI>(true, true);
        WaitOutDeckButtonLock();
        game.Tap("EditModeButton/Button");
        game.WaitUntil("the window",
                       [] { return UIManager::Instance().CheckWindowExists<ShipBuildingWindowUI>(); });
        game.Wait(0.3f);
        // Selected after the window exists, so that the window is there to be told of the
        // building.
        editor->Select(&building);
        game.Wait(0.2f);
    }
    // Searches the objects that depend on the building window and gives the last living match, or
    // null. A panel that was closed may still be listed, which is why Alive is asked. The building
    // window itself must be open.
    template <class T>
    T* PanelOfTheBuildingWindow() {
        T* found = nullptr;
        for (const auto& child :
             UIManager::Instance().DependentUIObjects().at(Ref<IUIObject>(&Window<ShipBuildingWindowUI>())))
            if (auto* panel = As<T>(&*child); panel && panel->Alive()) found = panel;
        return found;
    }

    // Captures the game's log for the whole test; Queued reads the commands out of it.
    LogCapture log;
    Ref<DeckEditorStandIn> editor;
    // The size that LookAt checks texts against. It changes together with the real screen in
    // LookOnEveryScreen.
    Vector2Int _screen = PlayDriver::DefaultScreen;
};

// Follows the fuel through three states: limited by what is held, limited by the room left in the
// boiler, and full. Each time the window's count and buttons are compared with the inventory and
// the boiler's time.
TEST_F(ShipRooms, TheBoilerOnDeckTakesFuelThroughItsWindowAndNothingWithoutIt) {
    game.Start();
    game.Begin();
    // The amounts bring out both limits. Two pieces of coal are fewer than the three that would
    // fill the boiler, so the stock stops the count; five logs are more than fit afterwards, so
    // the room does.
    Give("wood", 5);
    Give("coal", 2);
    // No cabin stands in this game, so the first Use button on this way is the boiler's. With a
    // cabin aboard, its door would come first.
    InputSimulator::KeyDown("A");
    game.WaitUntil("the boiler", [&] { return game.IsShown("Use/Button"); }, 8);
    InputSimulator::KeyUp("A");
    game.Tap("Use/Button");
    game.WaitFor("BoilerWindow");
    const auto openBoiler = [&] { Reopen<BoilerWindowUI>([&] { game.Tap("Use/Button"); }); };
    LookOnEveryScreen("Boiler", openBoiler);
    LookAt("Boiler_Help", [&] {
        // Opened anew in each language, because the question button is to be tapped on a window
        // without the help over it.
        openBoiler();
        game.Tap("QuestionButton");
    });
    // Closes the help that the last picture left open; it would otherwise lie over the buttons
    // tapped next.
    game.Tap("BoilerInfoOverlayButton");
    EXPECT_FALSE(game.IsShown("BoilerInfoOverlay"));

    // Held fuels come first; coal fills the boiler in three and two are held.
    EXPECT_EQ(Text("ResourceName"), "Coal");
    EXPECT_EQ(Text("ItemsCount"), "1");
    EXPECT_FALSE(Interactable("MinusButton"));
    // The count starts at one, so the first tap reaches two and the second has nothing left to
    // add.
    game.Tap("PlusButton");
    game.Tap("PlusButton");
    EXPECT_EQ(Text("ItemsCount"), "2") << "no more than are held";
    EXPECT_TRUE(game.IsShown("PlusTimePanel"));
    // Forgets earlier commands, so the one found below belongs to this tap.
    Queued();
    game.Tap("AddButton");
    EXPECT_EQ(Held("coal"), 0);
    // Two pieces at 60000 ms each give 120000 ms.
    EXPECT_EQ(TheBoiler().TimeMs(), 2 * 60000);
    EXPECT_THAT(Queued(), Contains(HasSubstr("BoilerConsumeCommand")));
    // The last of a fuel greys it out, and its button burns nothing.
    EXPECT_EQ(Text("ItemsCount"), "0");
    EXPECT_FALSE(Interactable("AddButton"));
    EXPECT_FALSE(Interactable("PlusButton"));
    game.Screenshot("ShipRooms/Boiler_BurntOut");
    // Tapped although it is greyed: the time must stay at 120000 ms and no command may follow. The
    // log was drained by the check after the first tap, so the earlier burning does not count
    // here.
    game.Tap("AddButton");
    EXPECT_EQ(TheBoiler().TimeMs(), 2 * 60000);
    EXPECT_THAT(Queued(), Not(Contains(HasSubstr("BoilerConsumeCommand"))));

    // Wood: one minute is left, which three of them fill; the third already overflows.
    TapObject(Window<BoilerWindowUI>().Items().GetItemSlots().At(&Item("wood"))->GetSceneObject());
    // The caption is the item's display name, which differs from its key "wood".
    EXPECT_EQ(Text("ResourceName"), "Timber");
    // Four taps from a count of one would reach five, just as many as are held. The count stopping
    // at three therefore shows the limit of time, not of stock.
    for (int tap = 0; tap < 4; ++tap) game.Tap("PlusButton");
    EXPECT_EQ(Text("ItemsCount"), "3");
    EXPECT_FALSE(Interactable("PlusButton"));
    EXPECT_FALSE(game.IsShown("InfoLimitTimePanel"));
    game.Screenshot("ShipRooms/Boiler_Wood");
    game.Tap("AddButton");
    // Three of the five logs are burnt. The third brings more than there is room for, and the time
    // is cut off at the maximum instead of passing it.
    EXPECT_EQ(Held("wood"), 2);
    EXPECT_EQ(TheBoiler().TimeMs(), ShipGradeInfo::GetBoilerMaxTime(Me()));
    // A full boiler swaps the button for a notice, where a missing fuel leaves the button in place
    // but greyed.
    EXPECT_TRUE(game.IsShown("MaxBoilerResourcePanel"));
    EXPECT_FALSE(game.IsShown("AddButton"));
    LookAt("Boiler_Full", openBoiler);

    game.Tap("CloseButton");
    game.WaitUntilGone("BoilerWindow");
    // In port the boiler stands still with its fuel, and works once the ship sails.
    BoilerView& boiler = Deref(Section().View()->GetBoilerView());
    EXPECT_FALSE(boiler.IsWorking());
    Traveling& ship = Me().GetChild<Traveling>(BlEntityId::Traveling);
    // The voyage is started in the model, from where the ship is to a point six units along X; the
    // boiler needs just the fact that the ship is under way.
    ship.Start(ship.PosX(), ship.PosY(), ship.PosX() + 6, ship.PosY());
    // Gives the view time to follow the model before it is asked.
    game.Wait(0.5f);
    EXPECT_TRUE(boiler.IsWorking());
    game.Screenshot("ShipRooms/Boiler_AtSea");
    game.Restart();
}

// Takes one job through its whole life: offered, refused without a hero, staffed, running, done
// and rewarded. The job is checked in the model after each step, and the window in both languages.
TEST_F(ShipRooms, TheCabinSendsAHeroOnAJobAndHandsOverItsReward) {
    // A cabin of the first grade and a single offered job. The other entries of the window stay
    // without a job, which the test needs for the locked one.
    game.WriteSave(GameDriver::Aboard(R"({"ship-buildings": {
        "Cabin": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"}},
        "active-jobs": {"jobs": ["tutorial"]}})")
                       .ToText());
    game.Start();
    game.Begin();
    ActiveJobs& offer = Me().GetChild<ActiveJobs>(BlEntityId::ActiveJobs);
    ASSERT_EQ(offer.Jobs().size(), 1u);
    // This is the model's job, not a part of the window, so the reference stays usable while the
    // cabin window is closed and opened again.
    Job& job = *offer.Jobs()[0];
    ASSERT_EQ(job.Key(), Job::TutorialKey);

    // The cabin's door is on the way to the boiler.
    InputSimulator::KeyDown("A");
    game.WaitUntil("the cabin's door", [&] { return game.IsShown("Use/Button"); }, 8);
    InputSimulator::KeyUp("A");
    game.Wait(0.5f);
    game.Screenshot("ShipRooms/CabinDoor");
    const auto openCabin = [&] { Reopen<CabinWindowUI>([&] { game.Tap("Use/Button"); }); };
    openCabin();
    LookOnEveryScreen("Cabin", openCabin);
    // A function and not a stored reference, because the window is reopened many times below and
    // each use must reach the one that is open.
    const auto window = [&]() -> CabinWindowUI& { return Window<CabinWindowUI>(); };
    ASSERT_EQ(window().JobItems().size(), 3u) << "one entry for each slot of the cabin";
    EXPECT_EQ(window().SelectedJobSlot(), window().JobItems()[0].Get());
    EXPECT_EQ(window().JobItems()[1]->GetJob(), nullptr);

    // Without a hero the job cannot start.
    EXPECT_FALSE(Interactable("StartJobButton"));
    // Cleared before tapping the disabled button, so that the missing command is about this tap
    // alone.
    Queued();
    game.Tap("StartJobButton");
    EXPECT_FALSE(job.Pending());
    EXPECT_THAT(Queued(), Not(Contains(HasSubstr("StartJobCommand"))));

    // A locked entry tells what opens it.
    TapObject(window().JobItems()[1]->GetSceneObject());
    EXPECT_TRUE(game.IsShown("LockedJobInfoPanel"));
    // Reopening goes back to the first entry, so the locked one has to be tapped again in each
    // language.
    LookAt("Cabin_Locked", [&] {
        openCabin();
        TapObject(window().JobItems()[1]->GetSceneObject());
    });
    // The legend, and the panel of a failed job as it would stand over the list.
    LookAt("Cabin_Legend", [&] {
        openCabin();
        game.Tap("LegendButton");
    });
    LookAt("Cabin_Fail", [&] {
        openCabin();
        // Switched on by hand, as no job fails in this test; it is the panel's layout and texts
        // that are looked at.
        window().GetSceneObject().Find("JobFailWindow")->SetActive(true);
    });
    // Starts from a window without the failure panel, which would cover the entries tapped next.
    openCabin();

    ASSERT_EQ(window().AddWorkers().size(), 1u);
    TapObject(window().AddWorkers()[0]->GetSceneObject());
    ASSERT_TRUE(window().IsSelectHeroMode());
    ASSERT_FALSE(window().HeroSlots().empty());
    // Compared by address: tapping the empty place highlights the first hero of the list, and that
    // very hero is already assigned, without a confirming tap.
    EXPECT_EQ(window().AddWorkers()[0]->FixedHero(), &window().HeroSlots()[0]->GetHero())
        << "highlighting assigns";
    EXPECT_EQ(Text("ChanceText"), "100%");
    EXPECT_TRUE(game.IsShown("FullChance"));
    // The last reopening again ends with the first hero assigned, and the start button below
    // depends on it.
    LookOnEveryScreen("Cabin_Heroes", [&] {
        openCabin();
        TapObject(Window<CabinWindowUI>().AddWorkers()[0]->GetSceneObject());
    });
    EXPECT_TRUE(Interactable("StartJobButton"));
    game.Tap("StartJobButton");
    EXPECT_TRUE(job.IsJobRunning());
    EXPECT_THAT(Queued(), Contains(HasSubstr("StartJobCommand")));
    EXPECT_FALSE(window().IsSelectHeroMode());
    EXPECT_TRUE(game.IsShown("StopJobButton"));
    EXPECT_FALSE(Interactable("StopJobButton")) << "the tutorial's job cannot be called back";
    LookAt("Cabin_Running", openCabin);

    // The reward is taken in Russian, so that its panel is seen in the second language.
    game.SkipAhead(std::chrono::seconds(11));
    // Done: the entry and the panel say so, and the reward waits to be collected.
    LookAt("Cabin_Done", [&] {
        openCabin();
        game.WaitFor("FinishJobButton", 3);
    });
    EXPECT_TRUE(game.IsShown("JobDone"));
    // LookAt left the texts in English, so Russian is loaded once more before the reward is taken.
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.Await("the texts", [&] { return russian->IsDone(); });
    openCabin();
    game.WaitFor("FinishJobButton", 3);
    // Read right before the tap, so the difference of 50 is what this reward alone brought.
    const int gold = Gold().GetAmount();
    game.Tap("FinishJobButton");
    EXPECT_THAT(Queued(), Contains(HasSubstr("GetJobRewardCommand")));
    EXPECT_FALSE(job.Pending());
    EXPECT_GT(Held("soulStoneSamurai"), 0);
    EXPECT_EQ(Gold().GetAmount(), gold + 50) << "a certain success also brings the bonus";
    EXPECT_TRUE(game.IsShown("JobSuccessWindow"));
    game.Wait(0.4f);
    game.Screenshot("ShipRooms/Cabin_Success_ru");
    // The success panel comes with taking the reward, which can be done just once, so it cannot be
    // reopened for LookAt. Its texts are checked here for overflow instead.
    for (const Engine::Text* text : UISystem::Instance().FindOverflowingTexts())
        ADD_FAILURE() << text->GetSceneObject().Path() << " overflows";
    game.Tap("SuccessWindowButton");
    EXPECT_FALSE(game.IsShown("JobSuccessWindow"));
    EXPECT_NE(window().JobItems()[0]->GetJob(), nullptr) << "the slot offers its next job";
    game.Restart();
}

// Needs a job with two places and two heroes to fill them. The crew is chosen, sent, and called
// back through the question that comes before it.
TEST_F(ShipRooms, ACrewOfTwoIsSentAndCalledBackWhileTheOfferWaitsForItsNewJobs) {
    // The braces are doubled because the text passes through fmt::format. The offer's time is the
    // clock's own start, so the offer is brand new and its refresh is still counting down. The
    // samurai's entry provides the second hero.
    game.WriteSave(GameDriver::Aboard(fmt::format(R"({{"ship-buildings": {{
        "Cabin": {{"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"}}}},
        "heroes": {{"samurai": {{"status": 1}}}},
        "active-jobs": {{"ts": {}, "jobs": ["mining"]}}}})",
                                                  VirtualClock::DefaultStartMs))
                       .ToText());
    game.Start();
    game.Begin();
    Job& job = *Me().GetChild<ActiveJobs>(BlEntityId::ActiveJobs).Jobs().at(0);
    ASSERT_EQ(job.Description().Slots, 2);
    InputSimulator::KeyDown("A");
    game.WaitUntil("the cabin's door", [&] { return game.IsShown("Use/Button"); }, 8);
    InputSimulator::KeyUp("A");
    const auto openCabin = [&] { Reopen<CabinWindowUI>([&] { game.Tap("Use/Button"); }); };
    openCabin();
    const auto window = [&]() -> CabinWindowUI& { return Window<CabinWindowUI>(); };
    // The offer is new: its next jobs are counted down, and the entry has a frame for each hero.
    EXPECT_TRUE(game.IsShown("DisableRefreshButton/UpdateTimerText"));
    EXPECT_FALSE(game.IsShown("JobsRoot/Refresh/RefreshButton"));
    EXPECT_TRUE(window()
                    .JobItems()[0]
                    ->GetSceneObject()
                    .Find("ContentRoot/Right/Workers/Worker2")
                    ->IsActiveInHierarchy());
    ASSERT_EQ(window().AddWorkers().size(), 2u);

    // Choosing for the first place moves on to the second, which offers the other hero.
    const auto chooseBoth = [&] {
        // Reopening drops an earlier choice, so each run begins with both places empty. The tap
        // assigns the first hero, the button confirms him, and the second place is then filled by
        // highlighting alone.
        openCabin();
        TapObject(window().AddWorkers()[0]->GetSceneObject());
        game.Tap("AddWorkerButton");
    };
    chooseBoth();
    ASSERT_NE(window().AddWorkers()[0]->FixedHero(), nullptr);
    ASSERT_NE(window().AddWorkers()[1]->FixedHero(), nullptr);
    // The hero taken for the first place must not be offered for the second.
    EXPECT_NE(window().AddWorkers()[0]->FixedHero(), window().AddWorkers()[1]->FixedHero());
    EXPECT_TRUE(Interactable("StartJobButton"));
    LookAt("Cabin_Crew", chooseBoth);
    chooseBoth();
    game.Tap("StartJobButton");
    ASSERT_TRUE(job.IsJobRunning());

    // Calling them back is asked first, and frees both.
    const auto askToCallBack = [&] {
        // Reopening also puts away a question left unanswered, so this can be called while the
        // last one is still on the screen.
        openCabin();
        game.Tap("StopJobButton");
    };
    askToCallBack();
    EXPECT_TRUE(game.IsShown("CancelWindow/Panel/Buttons/CancelWindowApproveButton"));
    LookAt("Cabin_CallBack", askToCallBack);
    askToCallBack();
    // Just asking must not be mistaken for cancelling: the log is cleared after the question, so
    // the command found comes from the approval.
    Queued();
    game.Tap("CancelWindowApproveButton");
    EXPECT_FALSE(job.Pending());
    EXPECT_THAT(Queued(), Contains(HasSubstr("CancelJobCommand")));
    EXPECT_FALSE(game.IsShown("CancelWindow/Panel"));
    // Both places have to be empty again, not just the first.
    EXPECT_EQ(window().AddWorkers()[0]->GetHeroSlotUI(), nullptr);
    EXPECT_EQ(window().AddWorkers()[1]->GetHeroSlotUI(), nullptr);
    game.Restart();
}

TEST_F(ShipRooms, TheBuildingWindowUpgradesTheSelectedBuildingAndTakesNothingWhenItIsShort) {
    game.Start();
    StandInForTheDeckEditor();
    game.Begin();
    // Enough for both buildings, which are put up straight in the model. The garden uses the four
    // logs.
    Gold().Set(1000);
    Give("wood", 4);
    Building("Cabin").Build(0, 0);
    Building("Garden").Build(5, 0);
    // Set rather than added to, so the prices of the two buildings do not matter to the sums
    // below. The upgrade then takes 450 of the 480 gold and all ten logs.
    Gold().Set(480);
    Give("wood", 10);

    WalkToTheEditor();
    const auto openEditor = [&] { OpenEditorWith(Building("Garden")); };
    openEditor();
    EXPECT_EQ(Section().View()->LastModeType(), ShipViewMode::EditorMode);
    LookAt("Editor", openEditor);
    // The shown level is one above the grade: grade "0" reads "1 lvl", and after the upgrade grade
    // "1" reads "2 lvl".
    EXPECT_EQ(Text("LevelText"), "1 lvl");
    EXPECT_TRUE(game.IsShown("UpgradeButton"));
    EXPECT_FALSE(game.IsShown("InfoButton"));
    EXPECT_TRUE(game.IsShown("UpgradeButtonNotification"));

    // Short of gold, the panel's button cannot be used and nothing is taken.
    Gold().Set(100);
    // This button opens the panel and buys nothing, so it works even without the gold. The button
    // that pays is the one inside the panel.
    game.Tap("UpgradeButton");
    game.WaitFor("UpgradeBuilding");
    game.Wait(0.5f);
    EXPECT_TRUE(editor->zoomed);
    EXPECT_TRUE(editor->nextGradeShown);
    UpgradeBuildingUI* found = PanelOfTheBuildingWindow<UpgradeBuildingUI>();
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->Parameters().size(), 2u) << "one more slot and a faster garden";
    EXPECT_EQ(found->Parameters()[1]->Value(), "100%");
    EXPECT_EQ(found->Parameters()[1]->NewValue(), "125%");
    game.Screenshot("ShipRooms/Upgrade_Short");
    // Its level and its captions follow a switch of the language while it is open.
    const auto caption = [&] {
        // Looked up on each call, so it gives the caption as it stands after the latest switch of
        // language.
        return Deref(found->Parameters()[0]->GetSceneObject().Find("Name"))
            .GetComponent<Engine::Text>()
            ->GetText();
    };
    const std::string level = Text("UpgradeBuilding/UpgradePanel/Top/Titles/BuildingLevel");
    const std::string slots = caption();
    // Russian first and English second, so the texts must change and then come back. The panel is
    // not reopened in between; it has to refresh itself.
    for (const std::string_view language : {"ru", "en"}) {
        const Ref<IFuture> texts = Locale::LoadLocale(std::string(language))->Run();
        game.Await("the texts", [&] { return texts->IsDone(); });
        // One frame lets the panel take up the new texts before they are compared.
        game.Step();
        // Both sides are truth values: in Russian the text must differ from the first reading, in
        // English it must equal it again.
        EXPECT_EQ(Text("UpgradeBuilding/UpgradePanel/Top/Titles/BuildingLevel") == level, language == "en");
        EXPECT_EQ(caption() == slots, language == "en");
    }
    // The full path tells this button from the one of the same name in the window behind the
    // panel.
    const std::string upgrade = "UpgradeBuilding/UpgradePanel/Bottom/UpgradeButton";
    EXPECT_FALSE(Interactable(upgrade));
    Queued();
    game.Tap(upgrade);
    EXPECT_EQ(Building("Garden").CurrentGrade(), "0");
    EXPECT_EQ(Gold().GetAmount(), 100);
    EXPECT_EQ(Held("wood"), 10);
    game.Tap("BackButton");
    game.WaitUntilGone("UpgradeBuilding");
    EXPECT_FALSE(editor->nextGradeShown);
    // Going back cleared the selection, so the garden is selected again before its notification is
    // read.
    editor->Select(&Building("Garden"));
    EXPECT_FALSE(game.IsShown("UpgradeButtonNotification"));

    Gold().Set(480);
    // The garden is let go and selected anew after the gold has changed, and the notification is
    // read from that fresh selection.
    editor->Select(nullptr);
    editor->Select(&Building("Garden"));
    EXPECT_TRUE(game.IsShown("UpgradeButtonNotification"));
    game.Tap("UpgradeButton");
    game.WaitFor("UpgradeBuilding");
    game.Wait(0.5f);
    // Leaves the window open and just steps back from the panel and in again. The garden is
    // selected in between because the way back clears the selection. When no panel is shown, it
    // simply waits for one.
    const auto openUpgrade = [&] {
        if (game.IsShown("UpgradeBuilding")) {
            game.Tap("BackButton");
            game.WaitUntilGone("UpgradeBuilding");
            editor->Select(&Building("Garden"));
            game.Tap("UpgradeButton");
            game.WaitFor("UpgradeBuilding");
        }
        game.WaitFor("UpgradeBuilding");
        game.Wait(0.4f);
    };
    LookOnEveryScreen("Upgrade", openUpgrade);
    EXPECT_TRUE(Interactable(upgrade));
    game.Tap(upgrade);
    EXPECT_EQ(Building("Garden").CurrentGrade(), "1");
    // 480 less 450 leaves 30.
    EXPECT_EQ(Gold().GetAmount(), 30);
    EXPECT_EQ(Held("wood"), 0);
    EXPECT_EQ(editor->upgrades, 1);
    EXPECT_THAT(Queued(), Contains(HasSubstr("UpgradeBuildingCommand")));
    game.Wait(0.3f);
    EXPECT_TRUE(game.IsShown("UpgradeBuilding")) << "the next grade's panel follows at once";
    // The next grade wants a longer deck, and opens the coral.
    EXPECT_TRUE(game.IsShown("UpgradeBuilding/UpgradePanel/Bottom/LockPanel"));
    EXPECT_FALSE(game.IsShown(upgrade));
    EXPECT_THAT(Text("LockText"), HasSubstr("2"));
    // Asked for again, since the panel found earlier belonged to the former grade.
    UpgradeBuildingUI* next = PanelOfTheBuildingWindow<UpgradeBuildingUI>();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->NewRecipes().size(), 1u);
    EXPECT_EQ(next->NewRecipes()[0]->Description().Key(), "coral");
    LookAt("Upgrade_Next", openUpgrade);

    game.Tap("BackButton");
    game.WaitUntilGone("UpgradeBuilding");
    EXPECT_FALSE(editor->zoomed);
    editor->Select(&Building("Garden"));
    EXPECT_EQ(Text("LevelText"), "2 lvl");

    // The cabin's next grade offers rarer jobs: its row shows the rarity now, an arrow, and the rarity then.
    const auto openCabinUpgrade = [&] {
        // Goes the whole way through the deck button, which closes the window along with any
        // panel, so this also works while the cabin's panel is open.
        OpenEditorWith(Building("Cabin"));
        game.Tap("UpgradeButton");
        game.WaitFor("UpgradeBuilding");
        game.Wait(0.5f);
    };
    openCabinUpgrade();
    UpgradeBuildingUI* cabin = PanelOfTheBuildingWindow<UpgradeBuildingUI>();
    ASSERT_NE(cabin, nullptr);
    ASSERT_EQ(cabin->Parameters().size(), 2u) << "one more place, and rarer jobs";
    EXPECT_EQ(cabin->Parameters()[0]->Value(), "1");
    EXPECT_EQ(cabin->Parameters()[0]->NewValue(), "2");
    SceneObject& rarity = *cabin->Parameters()[1]->GetSceneObject().Find("Rarity");
    EXPECT_TRUE(rarity.IsActive());
    // One mark on each side of the arrow: the containers must not gather marks from earlier
    // fillings.
    EXPECT_EQ(rarity.Find("PrevRarityContainer")->Children().size(), 1u);
    EXPECT_TRUE(rarity.Find("RaritySeparator")->IsActive());
    EXPECT_EQ(rarity.Find("NextRarityContainer")->Children().size(), 1u);
    EXPECT_FALSE(game.IsShown("UpgradeBuilding/UpgradePanel/NewRecipesPanel")) << "a cabin makes nothing";
    LookAt("Upgrade_Cabin", openCabinUpgrade);
    game.Tap("BackButton");
    game.WaitUntilGone("UpgradeBuilding");
    game.Tap("WindowContent/CloseButton");
    // The ship's view changes its mode some time after the tap, so the mode is waited for.
    game.WaitUntil("play mode", [&] { return Section().View()->LastModeType() == ShipViewMode::PlayMode; });
    game.Restart();
}

// Both buildings start at their last grade, where the window offers a description in place of an
// upgrade.
TEST_F(ShipRooms, ABuildingAtItsLastGradeIsDescribedWithItsFiguresAndWhatItMakes) {
    game.WriteSave(GameDriver::Aboard(R"({"ship-buildings": {
        "Cabin": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "2"},
        "Garden": {"built": true, "installed": true, "x": 5, "y": 0, "grade": "2"}}})")
                       .ToText());
    game.Start();
    StandInForTheDeckEditor();
    game.Begin();
    WalkToTheEditor();
    // Returns a function, so the same steps can be run at once, as openInfo("Garden")(), or handed
    // over for reopening. The key is kept as a view, so it must outlive the function; the callers
    // pass literals.
    const auto openInfo = [&](std::string_view key) {
        return [this, key] {
            OpenEditorWith(Building(key));
            game.Tap("InfoButton");
            game.WaitFor("InfoBuilding");
            game.Wait(0.5f);
        };
    };

    // The garden: its slots, its speed, and what it grows from the rarest down.
    OpenEditorWith(Building("Garden"));
    EXPECT_EQ(Text("LevelText"), "3 lvl");
    EXPECT_TRUE(game.IsShown("MaxPanel"));
    EXPECT_FALSE(game.IsShown("UpgradeButton"));
    LookOnEveryScreen("Editor_Top", [&] { OpenEditorWith(Building("Garden")); });
    openInfo("Garden")();
    EXPECT_TRUE(editor->zoomed);
    // The window's own content is hidden while the panel is up, and returns on the way back.
    EXPECT_FALSE(game.IsShown("WindowContent"));
    InfoBuildingUI* garden = PanelOfTheBuildingWindow<InfoBuildingUI>();
    ASSERT_NE(garden, nullptr);
    ASSERT_EQ(garden->Parameters().size(), 2u);
    EXPECT_EQ(garden->Parameters()[0]->Value(), "3");
    EXPECT_EQ(garden->Parameters()[1]->Value(), "160%");
    ASSERT_NE(garden->Recipes(), nullptr);
    // Refers into the open panel, so it is used just until the window is next closed.
    const auto& made = garden->Recipes()->GetItemSlots();
    ASSERT_GE(made.size(), 2u);
    // Five is the most that the first item may have; after that no item may be rarer than the one
    // before. Rarities 4, 3, 3 would pass, and 3, 4 would fail at the second.
    int rarity = 5;
    for (const auto& [item, cell] : made) {
        EXPECT_LE(item->Rarity, rarity) << item->Key() << " is listed after a commoner one";
        rarity = item->Rarity;
    }
    // Closes and opens the window many times, so the `garden` pointer and `made` are out of date
    // afterwards. The returned function is a temporary that lives until this call ends, which is
    // as long as it is needed.
    LookOnEveryScreen("Info_Garden", openInfo("Garden"));

    // A tap on what it makes describes that item over the panel.
    garden = PanelOfTheBuildingWindow<InfoBuildingUI>();
    TapObject(garden->Recipes()->GetItemSlots().begin()->second->GetSceneObject());
    game.WaitUntil("the item's description",
                   [] { return UIManager::Instance().CheckWindowExists<ItemInfoOverlayUI>(); });
    // Closed directly, so that it does not lie over the panel's back button.
    UIManager::Instance().CloseWindow<ItemInfoOverlayUI>(false, true);

    // Back, the deck is whole again and the window's own buttons return.
    game.Tap("InfoBuilding/UpgradePanel/Top/BackButton");
    game.WaitUntilGone("InfoBuilding");
    EXPECT_FALSE(editor->zoomed);
    EXPECT_TRUE(game.IsShown("WindowContent"));

    // The cabin: its places and the rarest job it offers, a single mark; it makes nothing.
    openInfo("Cabin")();
    InfoBuildingUI* cabin = PanelOfTheBuildingWindow<InfoBuildingUI>();
    ASSERT_NE(cabin, nullptr);
    ASSERT_EQ(cabin->Parameters().size(), 2u);
    EXPECT_EQ(cabin->Parameters()[0]->Value(), "3");
    SceneObject& row = cabin->Parameters()[1]->GetSceneObject();
    EXPECT_TRUE(row.Find("Rarity")->IsActive());
    EXPECT_FALSE(row.Find("Values")->IsActive());
    // With no further grade there is nothing to compare, so the single mark stands in the "Next"
    // container and the "Prev" one is switched off.
    EXPECT_FALSE(row.Find("Rarity/PrevRarityContainer")->IsActive());
    EXPECT_EQ(row.Find("Rarity/NextRarityContainer")->Children().size(), 1u);
    EXPECT_FALSE(game.IsShown("InfoBuilding/UpgradePanel/NewRecipes"));
    LookOnEveryScreen("Info_Cabin", openInfo("Cabin"));
    game.Restart();
}

TEST_F(ShipRooms, TheTutorialLeadsTheFirstBuildingFromTheBuildButtonToTheCloseButton) {
    game.Start();
    game.Begin();
    Gold().Set(100);
    constexpr std::string_view Flag = "EditorBuildingModeNewBuildingButtonHighlightShow";
    // The key in the save keeps the step open, and the event below announces it to the interface;
    // the test sets both before the editor is first entered.
    SaveDataService::CreateKey("Global", UIStateUpdateShipService::Tutorial, Flag);
    using Pairs = std::vector<std::pair<std::string, bool>>;
    GEvent::Call(UIManager::UIStateUpdate, New<Box<Pairs>>(Pairs{{std::string(Flag), true}}));
    const auto lit = [&](std::string_view path) { return game.Find(path).IsActive(); };
    const auto stillToDo = [&] {
        // The step counts as open for as long as its key exists.
        return SaveDataService::CheckKey("Global", UIStateUpdateShipService::Tutorial, Flag);
    };

    WalkToTheEditor();
    game.Tap("EditModeButton/Button");
    game.WaitFor("Actions/BuildButton");
    game.Wait(1);
    EXPECT_TRUE(lit("Actions/BuildButton/Highlight"));
    EXPECT_FALSE(game.IsShown("WindowContent/CloseButton/Highlight"));
    game.Screenshot("ShipRooms/Tutorial_Build");

    game.Tap("Actions/BuildButton");
    game.WaitFor("NewBuilding/BuildButton");
    game.Wait(0.5f);
    // The light must leave the former button as well as reach the next.
    EXPECT_FALSE(game.IsShown("Actions/BuildButton/Highlight"));
    EXPECT_TRUE(lit("NewBuilding/Buttons/BuildButton/Highlight"));
    game.Screenshot("ShipRooms/Tutorial_NewBuilding");

    game.Tap("NewBuilding/BuildButton");
    game.WaitFor("ApplyBuildingPosition/ApproveButton");
    game.Wait(0.5f);
    EXPECT_TRUE(lit("ApplyBuildingPosition/ApproveButton/Highlight"));
    EXPECT_TRUE(stillToDo()) << "the step is done only once the building stands";

    game.Tap("ApplyBuildingPosition/ApproveButton");
    game.WaitUntilGone("ApplyBuildingPosition/ApproveButton");
    game.Wait(0.5f);
    EXPECT_TRUE(Building("Cabin").Installed());
    EXPECT_TRUE(lit("WindowContent/CloseButton/Highlight"));
    // Installing the building removes the key, while the close button is lit as the last part of
    // the lesson.
    EXPECT_FALSE(stillToDo());
    game.Screenshot("ShipRooms/Tutorial_Close");
    game.Restart();
}

// A cabin with a hero away and a garden with something growing ask with different words. One
// question is declined and the other approved, and the building is checked after each.
TEST_F(ShipRooms, RemovingABuildingAtWorkIsAskedFirstInTheWordsOfItsKind) {
    game.WriteSave(GameDriver::Aboard(R"({"ship-buildings": {
        "Cabin": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"},
        "Garden": {"built": true, "installed": true, "x": 5, "y": 0, "grade": "0"}},
        "active-jobs": {"jobs": ["tutorial"]}})")
                       .ToText());
    game.Start();
    StandInForTheDeckEditor();
    game.Begin();
    // A hero is out on the cabin's job, and the garden grows a herb.
    Me().GetChild<ActiveJobs>(BlEntityId::ActiveJobs)
        .Jobs()[0]
        ->StartJob({&Me().GetChild<HeroCollection>(BlEntityId::Heroes).Item("captain")});
    Give("herb", 1);
    ShipBuilding& garden = Building("Garden");
    // The task goes straight into a free slot of the model, without opening the garden's own
    // window.
    Deref(garden.FindFreeProductionSlot()).AddTask(garden.Description().Recipes->Item("herb"), 1);
    WalkToTheEditor();

    // Opens the window afresh, which also puts away a question still on the screen. The delete
    // button just asks, so the building is still installed when this returns.
    const auto askToRemove = [&](std::string_view key) {
        OpenEditorWith(Building(key));
        game.Tap("DeleteButton");
        game.WaitFor("ApproveOverlay");
        game.Wait(0.3f);
    };
    askToRemove("Cabin");
    EXPECT_TRUE(Building("Cabin").Installed());
    EXPECT_TRUE(game.IsShown("CabinApproveText"));
    EXPECT_FALSE(game.IsShown("ProductionApproveText"));
    LookOnEveryScreen("Remove_Cabin", [&] { askToRemove("Cabin"); });
    // Kept: the building stands, still selected.
    game.Tap("DeleteCancelButton");
    EXPECT_FALSE(game.IsShown("ApproveOverlay"));
    EXPECT_TRUE(Building("Cabin").Installed());
    // Compared by address: declining must leave this very building selected, not just some cabin.
    EXPECT_EQ(Window<ShipBuildingWindowUI>().SelectedBuilding(), &Building("Cabin"));

    askToRemove("Garden");
    EXPECT_TRUE(game.IsShown("ProductionApproveText"));
    EXPECT_FALSE(game.IsShown("CabinApproveText"));
    LookAt("Remove_Garden", [&] { askToRemove("Garden"); });
    Queued();
    game.Tap("DeleteApproveButton");
    EXPECT_FALSE(game.IsShown("ApproveOverlay"));
    EXPECT_FALSE(garden.Installed());
    EXPECT_EQ(Window<ShipBuildingWindowUI>().SelectedBuilding(), nullptr);
    EXPECT_FALSE(game.IsShown("DeleteButton"));
    game.Restart();
}

// The save holds 60 gold and the four logs, so gold is all that is missing. The job's 50 brings it
// to 110, over the 100 that the garden costs, and the sign must follow.
TEST_F(ShipRooms, TheDraftingTablesSignLightsWhenAJobsGoldPaysForTheNextBuilding) {
    // The garden asks for 100 gold and four logs; the tutorial's job brings 50 gold after its items.
    game.WriteSave(GameDriver::Aboard(R"({"ship-buildings": {
        "Cabin": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"}},
        "simple-resources": {"gold": {"amount": 60}},
        "items": {"wood": {"c": {"1": {"amount": 4}}, "lid": 1}},
        "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "wood", "1"]},
        "active-jobs": {"jobs": ["tutorial"]}})")
                       .ToText());
    game.Start();
    game.Begin();
    // Searches inactive objects too, since the sign is unlit at this point and would otherwise not
    // be found.
    SceneObject& sign = Deref(game.Find("_Ship").GetComponentInChildren<KuhlmanRootComponent>(true))
                            .GetSceneObject()
                            .GetComponentInChildren<UpgradeSignComponent>(true)
                            ->GetSceneObject();
    Me().GetChild<ActiveJobs>(BlEntityId::ActiveJobs)
        .Jobs()[0]
        ->StartJob({&Me().GetChild<HeroCollection>(BlEntityId::Heroes).Item("captain")});
    // The job is over after this, but its reward has not been taken, so there are still 60 gold
    // and the sign must stay dark.
    game.SkipAhead(std::chrono::seconds(11));
    EXPECT_FALSE(sign.IsActive()) << "60 gold builds nothing";

    InputSimulator::KeyDown("A");
    game.WaitUntil("the cabin's door", [&] { return game.IsShown("Use/Button"); }, 8);
    InputSimulator::KeyUp("A");
    game.Tap("Use/Button");
    game.WaitFor("FinishJobButton", 3);
    game.Tap("FinishJobButton");
    // 60 and 50 make 110. An assertion, because the sign's state would mean nothing with another
    // amount.
    ASSERT_EQ(Gold().GetAmount(), 110);
    // Read with no wait after the tap, so the sign has to react to the reward itself and not to a
    // later visit.
    EXPECT_TRUE(sign.IsActive()) << "the garden can be built";
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
