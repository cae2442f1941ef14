#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Workshop/ProductionWindowUI.h"
#include "World/Game.WorldShip/Buildings/ShipBuildingWindowUI.h"
#include "World/Game.WorldShip/Deck/NewBuildingUI.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/Deck/ShipEditorBuildingMode.h"
#include "World/Game.WorldShip/Deck/ShipNewBuildingMode.h"
#include "World/Game.WorldShip/ShipLinks.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/StandInServer.h"
#include "tests/World/Support/ScreenGallery.h"

#include <chrono>
#include <thread>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

// The game driver comes from GameTest, while this class adds the server and the deck's own
// helpers. StartWith has to run before any helper that reads the view or the player.
class OnTheDeck : public GameTest {
protected:
    // The server's address has to be in the configuration before StartWith starts the game.
    void SetUp() override { game.Configure({{"Server", server.Url(StandInServer::Game)}}); }

    // Gives the server its player before the start. Another language is saved and then followed by
    // a restart, so that Begin already runs in it. For "en" the saved locale is left as it is,
    // which is why a test in another language must save "en" again before it ends.
    void StartWith(std::string_view patch, std::string_view locale = "en") {
        server.SetPlayer(GameDriver::Aboard(patch).ToText());
        game.Start();
        if (locale != "en") {
            Locale::SaveLocale(locale);
            game.Restart();
        }
        game.Begin();
    }

    // The cast is unchecked and the view is dereferenced directly, so this may be called only
    // while the ship section is loaded.
    ShipView& View() {
        return *static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship)).View();
    }
    // Looks the view up by its building at each call. An upgrade replaces the view object, so call
    // this again after one instead of keeping the reference. The building must be standing on the
    // deck, since a stored one has no view.
    ShipBuildingViewBase& ViewOf(ShipBuilding& building) {
        return CastTo<ShipBuildingViewBase>(*View().Buildings().At(&building));
    }
    // Finds buildings that are not built yet as well: a test can ask for the cabin and check that
    // Built is false.
    ShipBuilding& Building(std::string_view key) {
        return game.GetPlayer().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(key);
    }
    SimpleResource& Gold() {
        return game.GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources).Item("gold");
    }
    /// Where a point of the deck is on the screen.
    static Vector2 OnScreen(Vector2 world) {
        // The point is taken on the plane z = 0 and seen through the main camera as it stands now,
        // so work it out just before the tap or drag that uses it.
        const Vector3 screen = CameraHelper::Find(CameraHelper::Main)->WorldToScreen({world, 0});
        return {screen.x, screen.y};
    }

    void OpenEditor() {
        InputSimulator::KeyDown("D");
        // The hero walks for as long as the key is held. The key is released only once the post is
        // reached, and the button is awaited after that.
        game.WaitUntil("the editor's post", [&] { return View().Party().Position().x > 0.8f; }, 5);
        InputSimulator::KeyUp("D");
        game.WaitFor("EditModeButton/Button");
        game.Tap("EditModeButton/Button");
        game.WaitUntil("the building window",
                       [] { return UIManager::Instance().CheckWindowExists<ShipBuildingWindowUI>(); });
        // The window exists before it has settled, so a pause follows before anything in it is
        // tapped or pictured.
        game.Wait(1.5f);
    }
    /// The new-building panel, once it has come.
    NewBuildingUI& Panel() {
        // Waits for the Build button and then for the panel to settle. Some callers ignore the
        // result and call this for the waiting alone.
        game.WaitFor("NewBuilding/BuildButton");
        game.Wait(0.5f);
        // Goes through the dependent objects of every parent, skipping other types and panels that
        // are no longer alive. A panel closed earlier is therefore not returned in place of the
        // one that has just opened.
        for (const auto& [parent, children] : UIManager::Instance().DependentUIObjects())
            for (const auto& child : children)
                if (auto* panel = As<NewBuildingUI>(&*child); panel && panel->Alive()) return *panel;
        throw KeyNotFoundError("no new-building panel");
    }

    /// From the deck to the placing of the building that the new-building panel offers first.
    ShipNewBuildingMode* PlaceTheFirstOffered() {
        // The panel comes up with its first cell selected, so Build is pressed without choosing
        // one. The result is null if the view is in some other mode, and callers assert on it
        // before use.
        OpenEditor();
        game.Tap("Actions/BuildButton");
        Panel();
        game.Tap("NewBuilding/BuildButton");
        game.WaitFor("ApplyBuildingPosition/ApproveButton");
        return As<ShipNewBuildingMode>(View().CurrentMode());
    }

    /// The commands that reached the server, once the game has been told to send them.
    JsonArray SentCommands() {
        // Pausing is what makes the game send its commands. The loop steps no frames, so HTTP has
        // to be polled by hand for the requests to get through.
        Application::Current().SetPaused(true);
        // Stops at four commands or after 3000 rounds of 10 ms, about 30 seconds. Whatever has
        // arrived by then is returned, so a shortfall shows up in the caller's own check. A test
        // that expects more than four needs a higher number here.
        for (int attempt = 0; attempt < 3000 && server.Commands().size() < 4; ++attempt) {
            HttpClient::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Resumed before returning, so that the caller can go on playing.
        Application::Current().SetPaused(false);
        return server.Commands();
    }

    /// A picture of the deck and its windows, each of which must fit the screen and the player's fingers.
    void Look(std::string_view name, std::string_view language = "en",
              Vector2Int screen = PlayDriver::DefaultScreen) {
        // The screen size given here must be the one the game was last resized to, because the fit
        // is judged against it.
        game.Screenshot(fmt::format("Ship/{}", name));
        // The language is passed on by its bare pointer, so it has to be a null-terminated string
        // such as a literal, not a slice of a longer one.
        World::ExpectFitsTheScreen(name, {screen.x, screen.y, language.data()}, game.Find("ShipCanvas"));
    }

    // GoogleTest builds a new fixture for each test, so each one has its own server and its own
    // list of commands.
    StandInServer server;
};

// The 500 gold covers the cabin's price of 30 with plenty left, and the wood is there for the
// upgrade, which asks for both.
constexpr std::string_view WithWood = R"({
  "simple-resources": {"gold": {"amount": 500}},
  "items": {"wood": {"c": {"1": {"amount": 40}}, "lid": 1}},
  "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "wood", "1"]}
})";

// One long session in which each part needs the state left by the one before: the cabin is built,
// moved, upgraded and stored, and at the end the commands sent are compared with those steps.
TEST_F(OnTheDeck, ABuildingIsBuiltMovedAndStoredWithTheMouse) {
    StartWith(WithWood);
    OpenEditor();
    EXPECT_EQ(View().LastModeType(), ShipViewMode::EditorMode);
    Look("DeckEditor");

    game.Tap("Actions/BuildButton");
    NewBuildingUI& panel = Panel();
    Look("NewBuilding");
    ASSERT_FALSE(panel.Cells().empty());
    EXPECT_EQ(panel.SelectedCell()->Building().Key(), "Cabin");
    EXPECT_TRUE(game.Find("NewBuilding/BuildButton").GetComponent<Button>()->IsInteractable());
    // The cabin asks for gold alone, which the panel shows where the materials would stand.
    EXPECT_FALSE(panel.GetSceneObject().Find("Slide/FreePanel")->IsActive());
    EXPECT_TRUE(panel.GetSceneObject().Find("Slide/MaterialsPanel")->IsActive());
    EXPECT_TRUE(panel.GetSceneObject().Find("Slide/MaterialsPanel/Costs/GoldPrice")->IsActive());
    EXPECT_EQ(game.Find("NewBuilding/GoldAmount").GetComponent<Text>()->GetText(), "30");

    // A building that the ship is not ready for says what it waits for, and offers no Build.
    const auto locked = UISystem::Instance().FindTapPoint(panel.Cells()[1]->GetSceneObject());
    // The point is empty when the cell cannot be tapped, and Problem then says why. The assert has
    // to come before the dereference.
    ASSERT_TRUE(locked.Point) << locked.Problem;
    game.TapAt(*locked.Point);
    ASSERT_TRUE(panel.Cells()[1]->Locked());
    EXPECT_TRUE(panel.GetSceneObject().Find("Slide/LockPanel")->IsActive());
    EXPECT_FALSE(game.IsShown("NewBuilding/BuildButton"));
    Look("NewBuildingLocked");
    // Back to the cabin's cell, because the locked one hides the Build button that is pressed
    // next.
    const auto first = UISystem::Instance().FindTapPoint(panel.Cells()[0]->GetSceneObject());
    ASSERT_TRUE(first.Point) << first.Problem;
    game.TapAt(*first.Point);

    // The panel is not awaited here on purpose: the next tap has to land on another cell while the
    // panel is still leaving.
    game.Tap("NewBuilding/BuildButton");
    // What was chosen when Build was pressed is built, whatever is tapped while the panel slides away.
    const auto other = UISystem::Instance().FindTapPoint(panel.Cells()[1]->GetSceneObject());
    ASSERT_TRUE(other.Point) << other.Problem;
    game.TapAt(*other.Point);
    game.WaitFor("ApplyBuildingPosition/ApproveButton");
    game.WaitUntilGone("NewBuilding/BuildButton");
    auto* placing = As<ShipNewBuildingMode>(View().CurrentMode());
    ASSERT_NE(placing, nullptr);
    ASSERT_NE(placing->NewBuilding(), nullptr);
    EXPECT_EQ(placing->NewBuilding()->GetShipBuilding().Key(), "Cabin");
    // The column where the new cabin first appears, from which the drag below is counted.
    EXPECT_EQ(placing->NewBuilding()->CellX(), 3);
    game.Wait(1);
    Look("Placing");

    // One cell and a half to the left is one whole cell.
    const Vector2 centre = placing->NewBuilding()->Rect().Center();
    // A cell is one unit wide and the unfinished part of a move is dropped: 1.6 to the left takes
    // the cabin from column 3 to column 2, not to 1.
    game.Drag(OnScreen(centre), OnScreen(centre - Vector2(1.6f, 0)), 0.4f);
    EXPECT_EQ(placing->NewBuilding()->CellX(), 2);
    // Dragging costs nothing. The 30 gold is taken only on approval, which leaves 470.
    EXPECT_EQ(Gold().GetAmount(), 500);
    game.Tap("ApplyBuildingPosition/ApproveButton");
    game.Step();
    ShipBuilding& cabin = Building("Cabin");
    EXPECT_TRUE(cabin.Built() && cabin.Installed());
    EXPECT_EQ(cabin.X(), 2);
    EXPECT_EQ(Gold().GetAmount(), 470);
    EXPECT_EQ(View().LastModeType(), ShipViewMode::EditorMode);
    ASSERT_TRUE(View().Buildings().Contains(&cabin));
    game.Wait(1.5f);

    // A tap selects it; a press on it drags it, and the release moves it in the model.
    auto& editor = *As<ShipEditorBuildingMode>(View().CurrentMode());
    const Vector2 placed = ViewOf(cabin).Rect().Center();
    game.TapAt(OnScreen(placed));
    ASSERT_NE(editor.Selected(), nullptr);
    Look("Selected");
    // From column 2, a drag of 2.3 to the right ends in column 4, with the remaining 0.3 dropped.
    game.Drag(OnScreen(placed), OnScreen(placed + Vector2(2.3f, 1.2f)), 0.4f);
    EXPECT_EQ(cabin.X(), 4);
    EXPECT_EQ(cabin.Y(), 1);
    // The release has already put the move into the model, so the view holds no change still
    // waiting.
    EXPECT_FALSE(editor.Selected()->Changed());
    game.Wait(1);
    Look("Moved");

    // The building window's upgrade panel raises the model's grade and hands the building back; a view of
    // the new grade stands in the old one's place, still selected.
    Gold().Change(1000);
    // Kept for comparison after the upgrade panel has closed, since the camera point has to return
    // to exactly this place.
    const Vector3 editorView = Scenes::FindObject("EditorCameraPoint")->Position();
    game.WaitFor("Actions/UpgradeButton");
    game.Tap("Actions/UpgradeButton");
    game.WaitFor("UpgradeBuilding/UpgradePanel/Bottom/UpgradeButton");
    game.Wait(0.5f);
    // The next grade's gold stands beside its wood.
    EXPECT_EQ(game.Find("UpgradeBuilding/UpgradePanel/MaterialsPanel/Costs/GoldPrice/GoldAmount")
                  .GetComponent<Text>()
                  ->GetText(),
              "500");
    Look("UpgradePanel");
    // Back is the player's last word: the panel takes no upgrade while it slides away.
    game.Tap("BackButton");
    game.Tap("UpgradeBuilding/UpgradePanel/Bottom/UpgradeButton");
    game.WaitUntilGone("UpgradeBuilding");
    EXPECT_EQ(cabin.CurrentGrade(), "0");
    EXPECT_TRUE(game.IsShown("Actions/BuildButton"));
    // Leaving the panel brings the Build action back, so the cabin is tapped again to get its
    // Upgrade action.
    game.TapAt(OnScreen(ViewOf(cabin).Rect().Center()));
    game.WaitFor("Actions/UpgradeButton");
    game.Tap("Actions/UpgradeButton");
    game.WaitFor("UpgradeBuilding/UpgradePanel/Bottom/UpgradeButton");
    game.Wait(0.5f);
    game.Tap("UpgradeBuilding/UpgradePanel/Bottom/UpgradeButton");
    EXPECT_EQ(cabin.CurrentGrade(), "1");
    // Read from the editor again, because the view selected before the upgrade belonged to the old
    // grade.
    ShipBuildingViewBase* upgraded = editor.Selected();
    ASSERT_NE(upgraded, nullptr);
    // The editor's selection and the deck's collection must both point to the new view. If only
    // one were updated, later taps and lookups would work on different objects.
    EXPECT_EQ(View().Buildings().At(&cabin).Get(), upgraded);
    EXPECT_EQ(upgraded->GameObject()->Find("Looks/Grade0"), nullptr);
    // While the panel is open, either the new grade or the preview of the one after it may be
    // showing. Once the panel has closed, only Grade1 is accepted.
    EXPECT_TRUE(upgraded->GameObject()->Find("Looks/Grade1")->IsActiveInHierarchy() ||
                upgraded->GameObject()->Find("Looks/Preview2")->IsActiveInHierarchy());
    // The new view keeps the column that the drag gave the cabin.
    EXPECT_EQ(upgraded->CellX(), 4);
    game.Wait(1);
    Look("Upgraded");
    game.Tap("BackButton");
    game.WaitUntilGone("UpgradeBuilding");
    EXPECT_EQ(Scenes::FindObject("EditorCameraPoint")->Position(), editorView)
        << "the deck is seen again as it was before the upgrade panel came";
    EXPECT_TRUE(upgraded->GameObject()->Find("Looks/Grade1")->IsActiveInHierarchy());
    game.Wait(0.5f);
    game.TapAt(OnScreen(ViewOf(cabin).Rect().Center()));
    ASSERT_NE(editor.Selected(), nullptr);

    game.WaitFor("Actions/DeleteButton");
    game.Tap("Actions/DeleteButton");
    game.Step();
    // Storing is not demolishing: the building stays built in the model, but it is no longer
    // installed, has no view and is not selected.
    EXPECT_TRUE(cabin.Built());
    EXPECT_FALSE(cabin.Installed());
    EXPECT_FALSE(View().Buildings().Contains(&cabin));
    EXPECT_EQ(editor.Selected(), nullptr);
    game.Wait(1);
    Look("Stored");

    game.Tap("WindowContent/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; }, 3);

    std::vector<std::string> ids;
    // Other commands may be sent too, so only ids containing "uilding" are kept; leaving out the
    // first letter matches it in either case. Two drags and two taps on Upgrade must give just one
    // position command and one upgrade command, in the order played.
    for (const Json& command : SentCommands())
        if (command["id"].AsString().find("uilding") != std::string::npos)
            ids.push_back(command["id"].AsString());
    EXPECT_THAT(ids, testing::ElementsAre("addBuilding", "setBuildingPosition", "upgradeBuilding",
                                          "uninstallBuilding"));
    game.Restart();
}

TEST_F(OnTheDeck, AStoredBuildingGoesBackOnlyWhereItOverlapsNothingAndCostsNothing) {
    // The cabin is built but stored, and the kitchen already stands at the corner of the deck. The
    // 40 gold would cover the cabin's price of 30, so a wrongful charge would show as 10 left.
    StartWith(R"({"simple-resources": {"gold": {"amount": 40}}, "ship-buildings": {
        "Cabin": {"built": true, "installed": false, "grade": "0"},
        "Kitchen": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"}}})",
              "ru");
    OpenEditor();
    game.Tap("Actions/BuildButton");
    NewBuildingUI& panel = Panel();
    Look("NewBuilding_ru", "ru");
    for (const auto& [name, size] :
         {std::pair{"4x3", Vector2Int{1024, 768}}, std::pair{"21x9", Vector2Int{1680, 720}}}) {
        // The new size is given time to lay out, and the same size is passed to Look so that the
        // check matches the screen.
        game.Resize(size);
        game.Wait(0.3f);
        Look(std::string("NewBuilding_ru_") + name, "ru", size);
    }
    // The checks below assume the default screen again.
    game.Resize(PlayDriver::DefaultScreen);
    game.Wait(0.3f);
    EXPECT_EQ(panel.SelectedCell()->Building().Key(), "Cabin");
    EXPECT_TRUE(panel.SelectedCell()->ReadyToAdd());
    EXPECT_FALSE(panel.GetSceneObject().Find("Slide/MaterialsPanel")->IsActive());
    EXPECT_FALSE(panel.GetSceneObject().Find("Slide/FreePanel")->IsActive()) << "it is built already";
    // The building already on the deck is listed last, and the stored one comes first.
    EXPECT_EQ(panel.Cells().back()->Building().Key(), "Kitchen");

    // The galley stands on the deck already; the smelter is beyond the purse.
    const auto last = UISystem::Instance().FindTapPoint(panel.Cells().back()->GetSceneObject());
    ASSERT_TRUE(last.Point) << last.Problem;
    game.TapAt(*last.Point);
    EXPECT_TRUE(panel.GetSceneObject().Find("Slide/InstallPanel")->IsActive());
    EXPECT_FALSE(panel.GetSceneObject().Find("Slide/Buttons/BuildButton")->IsActive());
    Look("NewBuildingInstalled_ru", "ru");

    // A building beyond the purse shows its gold in red.
    const auto dear = UISystem::Instance().FindTapPoint(panel.Cells()[1]->GetSceneObject());
    ASSERT_TRUE(dear.Point) << dear.Problem;
    game.TapAt(*dear.Point);
    ASSERT_TRUE(panel.GetSceneObject().Find("Slide/MaterialsPanel/Costs/GoldPrice")->IsActive());
    // Only the colour tag is checked, so the test does not depend on this building's price.
    EXPECT_THAT(game.Find("NewBuilding/GoldAmount").GetComponent<Text>()->GetText(),
                testing::StartsWith("<color=#FF7070>"));
    Look("NewBuildingPrice_ru", "ru");

    // Back leaves the panel and the placement.
    game.Tap("NewBuilding/BackButton");
    game.WaitUntil("the editor", [&] { return View().LastModeType() == ShipViewMode::EditorMode; }, 3);
    game.WaitUntilGone("NewBuilding/BackButton");

    game.WaitFor("Actions/BuildButton");
    // The panel was closed by Back, so it is opened anew and the earlier reference to it is not
    // used again.
    game.Tap("Actions/BuildButton");
    Panel();
    game.Tap("NewBuilding/BuildButton");
    game.WaitFor("ApplyBuildingPosition/CancelButton");
    auto* placing = As<ShipNewBuildingMode>(View().CurrentMode());
    ASSERT_NE(placing, nullptr);
    // Gives the mode frames in which to test for overlap and update the button and the hint before
    // they are read.
    game.Step(2);
    EXPECT_TRUE(placing->HasIntersection());
    EXPECT_FALSE(game.Find("ApplyBuildingPosition/ApproveButton").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(game.Find("ApplyBuildingPosition/Hint").GetComponent<Engine::Text>()->GetText(),
              "Мешает другая постройка")
        << "the bar says why it cannot be placed";
    game.Wait(1);
    Look("PlacingBlocked_ru", "ru");

    const Vector2 centre = placing->NewBuilding()->Rect().Center();
    // Moving 4.3 up ends in row 4, clear of the kitchen, with the 0.3 dropped.
    game.Drag(OnScreen(centre), OnScreen(centre + Vector2(0, 4.3f)), 0.5f);
    game.Step(2);
    EXPECT_FALSE(placing->HasIntersection());
    EXPECT_TRUE(game.Find("ApplyBuildingPosition/ApproveButton").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(game.Find("ApplyBuildingPosition/Hint").GetComponent<Engine::Text>()->GetText(),
              "Перетащите постройку на место");
    game.Tap("ApplyBuildingPosition/ApproveButton");
    game.Step();
    ShipBuilding& cabin = Building("Cabin");
    EXPECT_TRUE(cabin.Installed());
    EXPECT_EQ(cabin.Y(), 4);
    // Putting a stored building back is free, so all 40 gold is still there.
    EXPECT_EQ(Gold().GetAmount(), 40);
    game.Wait(1.5f);
    Look("PutBack_ru", "ru");

    // The cabin's next grade asks for more gold than is held, and the upgrade panel shows it in red.
    game.TapAt(OnScreen(ViewOf(cabin).Rect().Center()));
    game.WaitFor("Actions/UpgradeButton");
    game.Tap("Actions/UpgradeButton");
    game.WaitFor("UpgradeBuilding/UpgradePanel/MaterialsPanel/Costs/GoldPrice");
    game.Wait(0.5f);
    // The text is compared whole: 500 is asked, 40 is held, and so the number is wrapped in the
    // red tag.
    EXPECT_EQ(game.Find("UpgradeBuilding/GoldAmount").GetComponent<Text>()->GetText(),
              "<color=#FF7070>500</color>");
    Look("UpgradePanel_ru", "ru");
    // A test started in English does not save its locale, so without this it could come up in
    // Russian.
    Locale::SaveLocale("en");
    game.Restart();
}

/// The deck in each language.
class OnTheDeckIn : public OnTheDeck, public testing::WithParamInterface<std::string_view> {};

/// Gold that runs short while the building is being placed: Place is greyed and the bar says why, and a tap
/// on it builds and pays nothing, where the tap used to end in the editor with nothing said.
TEST_P(OnTheDeckIn, APlacementWhosePriceIsNoLongerHeldSaysSoAndBuildsNothing) {
    // There is enough gold at first, 500 against a price of 30, so the placement can begin. The
    // shortage comes only afterwards.
    StartWith(WithWood, GetParam());
    ShipNewBuildingMode* placing = PlaceTheFirstOffered();
    ASSERT_NE(placing, nullptr);
    game.Wait(1);
    // Noted while the button can still be pressed. The later tap then goes to that spot on the
    // screen whatever state the button is in.
    const Vector2 place = game.PointOf("ApplyBuildingPosition/ApproveButton");
    // Below the price of 30, and not zero, so that any payment would show in the amount checked at
    // the end.
    Gold().Set(10);
    game.Step(2);
    EXPECT_FALSE(game.Find("ApplyBuildingPosition/ApproveButton").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(game.Find("ApplyBuildingPosition/Hint").GetComponent<Engine::Text>()->GetText(),
              Locale::GetString("Resource_gold_Short"));
    game.TapAt(place);
    game.Step(2);
    // The same mode object must still be current: a new placement, or a return to the editor,
    // would fail here.
    EXPECT_EQ(As<ShipNewBuildingMode>(View().CurrentMode()), placing) << "the bar stays to say why";
    EXPECT_FALSE(game.Find("ApplyBuildingPosition/ApproveButton").GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Building("Cabin").Built());
    EXPECT_EQ(Gold().GetAmount(), 10);
    Look(fmt::format("PlacingUnafforded_{}", GetParam()), GetParam());
    Locale::SaveLocale("en");
    game.Restart();
}

// The parameter itself becomes the end of the test's name, such as "/en". GoogleTest needs these
// names to be unique and made of letters, digits or underscores, so a locale written with a hyphen
// would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, OnTheDeckIn, testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(OnTheDeck, ABuildingBesideTheEditorsPostOpensItsWindowByItsButton) {
    // The smelter's door stands right at the post: both offer their buttons at once, side by side.
    StartWith(
        R"({"ship-buildings": {"Smelter": {"built": true, "installed": true, "x": 5, "y": 0, "grade": "0"}}})");
    const Vector3 door = Deref(Deref(ViewOf(Building("Smelter")).GameObject()).Find("Use")).Position();
    // Checks that the layout suits the test: unless the door is within half a unit of the post,
    // the two buttons need not be offered together.
    ASSERT_LT(std::abs(door.x - game.Find("EditMode").Position().x), 0.5f);
    InputSimulator::KeyDown("D");
    game.WaitUntil("the door", [&] { return View().Party().Position().x > door.x; }, 8);
    InputSimulator::KeyUp("D");
    // Both buttons must be up before the tap, or the test would not show that the right one of two
    // was pressed.
    game.WaitFor("Use/Button");
    game.WaitFor("EditModeButton/Button");
    game.Wait(0.5f);
    game.Screenshot("Ship/BesideThePost");
    game.Tap("Use/Button");
    game.WaitUntil(
        "the smelter's window",
        [] { return UIManager::Instance().CheckWindowExists<World::ProductionWindowUI>(); }, 3);
    EXPECT_EQ(View().LastModeType(), ShipViewMode::PlayMode) << "the post's button was not the one tapped";
    game.Restart();
}

TEST_F(OnTheDeck, ACabinPutOnTheGardensRoofOffersItsOwnButtonToAHeroWhoClimbsToItsDoor) {
    // The garden stands at column 15, and the stored cabin has to land on top of it at row 3.
    StartWith(R"({"ship-upgrades": {"deck": {"level": 2}}, "ship-buildings": {
        "Garden": {"built": true, "installed": true, "x": 15, "y": 0, "grade": "0"},
        "Cabin": {"built": true, "installed": false, "grade": "0"}}})");
    ShipNewBuildingMode* placing = PlaceTheFirstOffered();
    ASSERT_NE(placing, nullptr);
    // Onto the garden's roof, three cells up: a drag, and another where the first fell short.
    for (int drag = 0; drag < 4; ++drag) {
        // The cell and the centre are read again each round, so every drag covers only the
        // distance still left.
        const ShipBuildingViewBase& moving = *placing->NewBuilding();
        if (moving.CellX() == 15 && moving.CellY() == 3) break;
        const Vector2 centre = moving.Rect().Center();
        // The extra 0.3 keeps a move from ending just short of the cell's edge. From column 10,
        // for example, the drag is 5.3 long, and five whole cells are counted.
        const Vector2 by(float(15 - moving.CellX()) + 0.3f, float(3 - moving.CellY()) + 0.3f);
        game.Drag(OnScreen(centre), OnScreen(centre + by), 0.6f);
        game.Step(2);
    }
    // The loop may also end after its four drags, so the position is confirmed before approval.
    ASSERT_EQ(placing->NewBuilding()->CellX(), 15);
    ASSERT_EQ(placing->NewBuilding()->CellY(), 3);
    game.Tap("ApplyBuildingPosition/ApproveButton");
    game.Step();
    ShipBuilding& cabin = Building("Cabin");
    ASSERT_TRUE(cabin.Installed());
    game.Wait(1);
    game.Tap("WindowContent/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; }, 3);

    const auto& door = Deref(Deref(Deref(ViewOf(cabin).GameObject()).Find("Use"))
                                 .GetComponent<World::UiWindowInteractiveObject>());
    const Vector3 at = door.GetSceneObject().Position();
    // True only when the row of buttons is on screen and holds one for this very door, so a button
    // belonging to another object does not count.
    const auto offered = [&] {
        const auto* row = UIManager::Instance().GetScreenUIObject<World::InteractiveObjectsUI>(
            World::WorldScreenTypes::InteractiveObjects);
        return row != nullptr && row->FindButton(door) != nullptr;
    };
    InputSimulator::KeyDown("D");
    // Stops just below the door. Only the height still separates the hero from it, which is what
    // the next check relies on.
    game.WaitUntil("the cabin's door", [&] { return View().Party().Position().x > at.x - 0.3f; }, 20);
    InputSimulator::KeyUp("D");
    game.Wait(0.5f);
    game.Screenshot("Ship/UnderTheCabin");
    EXPECT_FALSE(offered()) << "the door stands a floor up";
    // Up onto the garden's roof, on which the cabin stands.
    for (int jump = 0; jump < 4 && !offered(); ++jump) {
        game.PressKey("Space", 0.4f);
        game.Wait(1);
    }
    game.Screenshot("Ship/AtTheCabinsDoor");
    ASSERT_TRUE(offered()) << "the hero stands at " << View().Party().Position().x << ", "
                           << View().Party().Position().y << "; the door at " << at.x << ", " << at.y;
    game.Restart();
}

TEST_F(OnTheDeck, TheGatesPortalLightsUpWhenTheWarpButtonActivatesIt) {
    StartWith(R"({"traveling": {"x": 9.5, "y": 21.5}})");
    ASSERT_NE(View().BackgroundObject(), nullptr);
    // The portal is part of the view's background, so it is looked up only after the background is
    // known to exist.
    SceneObject& portal = *View().BackgroundObject()->Find("Far/Portal");
    game.Wait(1);
    // The portal has to be dark to begin with, or finding it lit later would prove nothing about
    // the button.
    EXPECT_FALSE(portal.Find("Glow")->IsActive());
    EXPECT_FALSE(portal.Find("Light")->IsActive());

    InputSimulator::KeyDown("D");
    game.WaitUntil("the gates' post", [&] { return View().Party().Position().x > 7.6f; }, 8);
    InputSimulator::KeyUp("D");
    game.WaitFor("WarpModeButton/Button");
    game.Tap("WarpModeButton/Button");
    // One step is enough: the portal must light up at once when the button is tapped, not after a
    // delay.
    game.Step();
    EXPECT_TRUE(portal.Find("Glow")->IsActive());
    EXPECT_TRUE(portal.Find("Waves")->IsActive());
    game.Wait(1);
    game.Screenshot("Ship/GateLit");
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
