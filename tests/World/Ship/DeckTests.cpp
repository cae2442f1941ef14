/*
 * Checks the ship's deck from both sides: the building models that hold cells, grades and
 * production, and the views and modes that show and move them. Most tests call Board to load a
 * player and the scene, then Stand to give a model its view, and then move a view or drive a mode
 * and compare model, tile map and scene objects. The views map is shared by reference with the
 * building modes, so a building approved in a mode turns up in the fixture's own map. Board has to
 * come before anything that uses the grid, the parent or the party.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tile.h"
#include "Engine/Render/TileLayer.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.WorldShip/Deck/NewBuildingUI.h"
#include "World/Game.WorldShip/Deck/ShipBuildingUtils.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/Deck/ShipEditorBuildingMode.h"
#include "World/Game.WorldShip/Deck/ShipNewBuildingMode.h"
#include "World/Game.WorldShip/GardenComponents.h"
#include "World/Game.WorldShip/Registration.h"
#include "World/Game.WorldShip/SeaBackgroundComponents.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::WorldShip {
namespace {

/// The ship's content scene with a deck of ten cells, the party on it and nothing built.
class Deck : public WorldTest {
protected:
    Deck() { RegisterShipComponents(); }
    // Runs before the base fixture is torn down, as a derived destructor does, so the views are
    // dropped while the test world is still there. Drop comes before Clear because clearing gives
    // up the map's references.
    ~Deck() override {
        for (const auto& [building, view] : views) view->Drop();
        views.Clear();
    }

    // Takes the state patch first and the data patch second, the reverse of StartPlayer, so the
    // two are easy to swap. An empty object changes nothing. Sets hull, grid, parent and party,
    // which are null until then.
    void Board(std::string_view statePatch = "{}", std::string_view dataPatch = "{}") {
        StartPlayer(dataPatch, statePatch);
        StartLevel("ShipContent");
        for (std::string_view address :
             {"Tiles/ShipBuildingRed", "Tiles/ShipBuildingRed1", "Tiles/ShipBuildingGreen",
              "Effects/BuildCreateVFX", "Effects/BuildDeleteVFX", "Effects/BuildUpgradeVFX",
              "SFX/UI/sfx_ui_move_build", "UIAtlases/UIAtlas0", "Ship/Buildings/Cabin",
              "Ship/Buildings/Garden", "Ship/Buildings/Kitchen", "Ship/Buildings/Smelter"})
            Preload(address);
        hull = Place("Ship/ShipMiddle1", {0, 0, 0});
        grid = Scenes::FindObject("_BuildingGrid");
        // Cells 0 to 9 then span -5 to 5 in x, level with the middle of the hull; the height given
        // by the scene is kept.
        grid->SetPosition({-5, grid->Position().y, 0});
        parent = Scenes::FindObject("_Ship")->Find("Buildings");
        party = &StartParty({0, 0.1f, 0});
    }

    ShipBuilding& Building(std::string_view key) {
        return GetPlayer().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(key);
    }
    // Needs a Board whose state has the building. The returned reference stays good as long as the
    // views map holds the view.
    ShipBuildingView& Stand(std::string_view key) {
        ShipBuilding& building = Building(key);
        const auto view = New<ShipBuildingView>(building, 10, *grid, *parent);
        views.Set(&building, view);
        Physics::Step(0);
        // Every view is updated, not just the new one, since a new neighbour can change the pipes
        // and posts of those already standing.
        for (const auto& [model, each] : views) each->UpdateComponents();
        return *view;
    }
    // Null means that the cell is unmarked.
    Tile* TileAt(int x, int y) {
        return grid->Find("SelectTilemap")->GetComponent<TileLayer>()->GetTile({x, y});
    }
    // Tiles are compared by pointer, so an expected tile must be the very asset that the mode
    // painted with.
    static Tile* Loaded(std::string_view address) { return AssetManager::GetAsset<Tile>(address).Get(); }

    Ref<SceneObject> hull;
    Ref<SceneObject> grid;
    Ref<SceneObject> parent;
    HeroPartyView* party = nullptr;
    ShipBuildingViews views;
};

// The cabin is built but not installed, which means it lies in store and has no cell; the galley
// stands in the left corner of the floor.
constexpr std::string_view GalleyOnDeck = R"({"ship-buildings": {
    "Cabin": {"built": true, "installed": false, "grade": "0"},
    "Kitchen": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"}}})";

TEST_F(Deck, ANewBuildingShowsWhereItOverlapsAndIsPutBackFromStoreForNothing) {
    Board(GalleyOnDeck);
    Stand("Kitchen");
    // The mode works on the fixture's views map itself, which is why the approved cabin can be
    // looked up in it further down.
    const auto mode = New<ShipNewBuildingMode>(*party, views);
    mode->Enter();
    EXPECT_TRUE(mode->IsLocked());
    mode->BuildStart("Cabin");
    // The cabin leaves 10 - 5 = 5 columns free. Half of that is 2.5, and the placement starts at
    // 3, so the cabin covers columns 3 to 7 and meets the galley in column 3.
    NewShipBuildingView& placing = *mode->NewBuilding();
    // Five wide on ten: the middle, on the floor.
    EXPECT_EQ(placing.CellX(), 3);
    EXPECT_EQ(placing.CellY(), 0);
    EXPECT_TRUE(mode->HasIntersection());
    // The map counts 10 for a cell of the building being moved and 1 for a standing one, so 11
    // marks a cell that both claim.
    EXPECT_EQ(mode->MapAt(3, 0), 11);
    EXPECT_EQ(TileAt(3, 0), Loaded(ShipBuildingModeBase::ShipBuildingRed));
    // While there is an overlap somewhere, the cells of the moved building that hit nothing get
    // the second red tile, and green appears once the whole footprint is free.
    EXPECT_EQ(TileAt(5, 2), Loaded(ShipBuildingModeBase::ShipBuildingRed1));
    EXPECT_EQ(TileAt(1, 1), nullptr) << "a resting building shows nothing";

    // The arguments are a shift, not a target: (3, 0) moved by (0, 4) gives (3, 4). The map has to
    // be rebuilt after a move before the overlap and the tiles are read.
    placing.ChangePosition(0, 4);
    mode->BuildIntersectionMap(placing);
    EXPECT_FALSE(mode->HasIntersection());
    EXPECT_EQ(TileAt(3, 4), Loaded(ShipBuildingModeBase::ShipBuildingGreen));
    // Rebuilding also wipes the marks of the place the building has left.
    EXPECT_EQ(TileAt(3, 0), nullptr);

    // Read before the approval, so that the later comparison proves that putting up a stored
    // building takes no gold.
    const int gold =
        GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources).Item("gold").GetAmount();
    // Approval does several things at once: the model gets its cell, the view joins the map, the
    // placement ends and the marks are wiped.
    mode->BuildApprove();
    ShipBuilding& cabin = Building("Cabin");
    EXPECT_TRUE(cabin.Installed());
    EXPECT_EQ(cabin.X(), 3);
    EXPECT_EQ(cabin.Y(), 4);
    EXPECT_EQ(
        GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources).Item("gold").GetAmount(),
        gold);
    EXPECT_TRUE(views.Contains(&cabin));
    EXPECT_EQ(mode->NewBuilding(), nullptr);
    EXPECT_EQ(TileAt(3, 4), nullptr);

    // The cabin stands half on the galley: the galley's pipe is under it, and the cabin's right post reaches
    // down to the deck.
    Physics::Step(0);
    for (const auto& [model, view] : views) view->UpdateComponents();
    SceneObject& galley = *ShipBuildingModeBase::ViewOf(*views.At(&Building("Kitchen"))).GameObject();
    // With the cabin on top, the pipe has no open end left to cap.
    EXPECT_FALSE(galley.Find("Pipe/Cap")->IsActive());
    SceneObject& raised = *ShipBuildingModeBase::ViewOf(*views.At(&cabin)).GameObject();
    // The left side rests on the galley and needs no post; the right side has nothing beneath it.
    EXPECT_TRUE(raised.Find("PostRight")->IsActive());
    EXPECT_FALSE(raised.Find("PostLeft")->IsActive());
    // The cabin's floor is four cells above the deck, so the post has to be about four units long.
    EXPECT_NEAR(raised.Find("PostRight")->GetComponent<SpriteRenderer>()->Size().y, 4.05f, 0.1f);
    EXPECT_TRUE(raised.Find("Braces")->IsActive());
    EXPECT_FALSE(galley.Find("Braces")->IsActive());
    mode->Exit();
    mode->Drop();
}

TEST_F(Deck, LeavingThePlacementBuildsNothing) {
    Board();
    const auto mode = New<ShipNewBuildingMode>(*party, views);
    mode->Enter();
    mode->BuildStart("Cabin");
    // Leaving without BuildApprove has to discard the placement: no model changes and no view is
    // left in the map.
    mode->Exit();
    EXPECT_FALSE(Building("Cabin").Built());
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(mode->NewBuilding(), nullptr);
    mode->Drop();
}

TEST_F(Deck, OnlyTheCellsOfAMaskCountAndAnyOverlapIsRefusedOnRelease) {
    // The smelter fills rows 0 to 4 and the garden starts at row 5 right above it, so the two
    // touch without overlapping.
    Board(R"({"ship-buildings": {
        "Cabin": {"built": true, "installed": true, "x": 5, "y": 0, "grade": "0"},
        "Smelter": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"},
        "Garden": {"built": true, "installed": true, "x": 0, "y": 5, "grade": "0"}}})");
    Stand("Cabin");
    Stand("Smelter");
    ShipBuildingView& garden = Stand("Garden");
    const auto editor = New<ShipEditorBuildingMode>(*party, views);
    // Points are measured from the grid's corner at one unit a cell, so (2.5, 4.5) is the middle
    // of cell (2, 4).
    const Vector3 origin = grid->Position();
    // The smelter's top row is empty but for its chimney on the right.
    const auto at = [&](float x, float y) { return Vector3(origin.x + x, origin.y + y, 0); };
    EXPECT_THAT(editor->FindUnderCursor(at(0.5f, 4.5f)), testing::IsEmpty());
    EXPECT_THAT(editor->FindUnderCursor(at(2.5f, 4.5f)),
                testing::ElementsAre(views.At(&Building("Smelter")).Get()));

    // One row down, from 5 to 4, the garden enters the smelter's top row. At (2, 4) it meets the
    // chimney and the map holds 11; at (0, 4) the smelter's mask is empty and the map holds 10 for
    // the garden alone.
    garden.ChangePosition(0, -1);
    editor->BuildIntersectionMap(garden);
    EXPECT_TRUE(editor->HasIntersection());
    EXPECT_EQ(editor->MapAt(2, 4), 11);
    EXPECT_EQ(editor->MapAt(0, 4), 10);
    // ApplyPosition offers the view's cell to the model. On a refusal the view stays where it was
    // dragged and counts as changed, until RevertPosition takes it back to the model's cell.
    garden.ApplyPosition();
    EXPECT_TRUE(garden.Changed()) << "the model refuses the overlap";
    EXPECT_EQ(Building("Garden").Y(), 5);
    garden.RevertPosition();
    EXPECT_FALSE(garden.Changed());
    EXPECT_EQ(garden.CellY(), 5);

    // Against the deck's edge the origin stays.
    garden.ChangePosition(-3, 20);
    // From (0, 5) the shift asks for (-3, 25). Each axis is held by itself, giving column 0 and
    // row 17.
    EXPECT_EQ(garden.CellX(), 0);
    EXPECT_EQ(garden.CellY(), 17);
    // A shift of 0 leaves the row at 17, and this time the cells are free, so the model takes both
    // values.
    garden.ChangePosition(2, 0);
    editor->BuildIntersectionMap(garden);
    EXPECT_FALSE(editor->HasIntersection());
    garden.ApplyPosition();
    EXPECT_EQ(Building("Garden").X(), 2);
    EXPECT_EQ(Building("Garden").Y(), 17);
    editor->Drop();
}

TEST_F(Deck, AViewKeepsOnlyTheLookAndPreviewOfItsGrade) {
    Board(
        R"({"ship-buildings": {"Cabin": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "2"}}})");
    ShipBuildingView& cabin = Stand("Cabin");
    SceneObject& looks = *cabin.GameObject()->Find("Looks");
    std::vector<std::string> kept;
    // Children are listed whether active or not, so this shows that the looks of other grades are
    // gone and not merely hidden.
    for (const Ref<SceneObject>& child : looks.Children()) kept.push_back(child->Name());
    EXPECT_THAT(kept, testing::ElementsAre("Grade2", "Preview3"));
    EXPECT_TRUE(looks.Find("Grade2")->IsActive());
    EXPECT_FALSE(looks.Find("Preview3")->IsActive());
    // Grade 2 shows its own look, and the preview is that of grade 3; the two are swapped, never
    // shown together.
    cabin.ShowNextGradeView(true);
    EXPECT_FALSE(looks.Find("Grade2")->IsActive());
    EXPECT_TRUE(looks.Find("Preview3")->IsActive());
    // On the floor the braces go, as do the posts.
    EXPECT_FALSE(cabin.GameObject()->Find("Braces")->IsActive());
    EXPECT_FALSE(cabin.GameObject()->Find("PostLeft")->IsActive());
}

// WholeCells cuts toward zero on both axes: -1.6 gives -1 and not -2, and -0.99 gives 0. Rounding
// down instead would make a slight drag to the left move a building at once. These helpers are
// static, so no Board is needed.
TEST_F(Deck, TheDragGoesByWholeCellsAndTheCameraStaysOverTheDeck) {
    for (const auto& [movement, cells] : std::vector<std::pair<Vector2, Vector2Int>>{{{0.7f, 0.2f}, {0, 0}},
                                                                                     {{1.4f, -0.99f}, {1, 0}},
                                                                                     {{-1.6f, 2.5f}, {-1, 2}},
                                                                                     {{-0.3f, -1}, {0, -1}}})
        EXPECT_EQ(ShipBuildingModeBase::WholeCells(movement), cells) << movement.x << ", " << movement.y;

    // Visible height 10 at 16:9. Decks of grades 0 and 1 keep x; from grade 2 it is held within the deck.
    const float aspect = 16.f / 9;
    const Vector3 at{1, 4, 0};
    // The wanted y of 2 is raised to a third of the visible height, 10 / 3. The wanted x of 3 is
    // ignored and the current 1 stays.
    EXPECT_EQ(ShipBuildingModeBase::ClampCameraPoint({3, 2}, at, 10, aspect, 10, 0), Vector3(1, 10.f / 3, 0));
    // At the upper end the point stops a sixth of the visible height below the limit: 20 - 10 / 6
    // is about 18.33, where 30 was asked for.
    EXPECT_EQ(ShipBuildingModeBase::ClampCameraPoint({-8, 30}, at, 10, aspect, 20, 1),
              Vector3(1, 20 - 10.f / 6, 0));
    // The sideways limit is 15 less a sixth of the visible width. The width is about 17.78, so x
    // stops near 12.04 on the right and, below, at the same distance on the left.
    EXPECT_EQ(ShipBuildingModeBase::ClampCameraPoint({20, 6}, at, 10, aspect, 30, 2),
              Vector3(15 - 10 * aspect / 6, 6, 0));
    EXPECT_EQ(ShipBuildingModeBase::ClampCameraPoint({-20, 6}, at, 10, aspect, 30, 2),
              Vector3(-15 + 10 * aspect / 6, 6, 0));
}

TEST_F(Deck, TheListPutsStoredThenBuildableThenDearThenLockedThenStandingBuildings) {
    Board(R"({"ship-buildings": {
        "Cabin": {"built": true, "installed": false, "grade": "0"},
        "Kitchen": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"}}})",
          R"({"ship-buildings": {
        "Garden": {"grades": {"0": {"price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 10}}}},
        "Smelter": {"grades": {"0": {"requirement": {"type": "shipUpgradeLevel", "path": "ship-upgrades.deck", "level": 3}}}}}})");
    // The cabin is in store, the garden has a price, the smelter asks for a deck level and the
    // kitchen already stands. They go in by key, so the sort has to move the kitchen behind the
    // smelter.
    std::vector<ShipBuilding*> all;
    for (const char* key : {"Cabin", "Garden", "Kitchen", "Smelter"}) all.push_back(&Building(key));
    std::vector<std::string> order;
    for (ShipBuilding* building : NewBuildingUI::SortBuildings(all)) order.push_back(building->Key());
    EXPECT_THAT(order, testing::ElementsAre("Cabin", "Garden", "Smelter", "Kitchen"));
}

TEST_F(Deck, TheGradesOpenRecipesAndSlotsOnceForEachOfTheirRequirements) {
    Board();
    ShipBuilding& garden = Building("Garden");
    std::vector<std::string> items;
    for (InventoryItemDescription* item : ShipBuildingUtils::GetAllRecipeItems(garden))
        items.push_back(item->Key());
    // Each item is listed once, over the recipes of all grades.
    EXPECT_THAT(items, testing::ElementsAre("coral", "herb", "kelp"));
    items.clear();
    for (InventoryItemDescription* item : ShipBuildingUtils::GetGradeRecipeItems(garden, 2))
        items.push_back(item->Key());
    // Asked for one grade, the helper gives what that grade adds, while GetRecipes counts
    // everything open up to it: two at grade 1, and coral makes three at grade 2.
    EXPECT_THAT(items, testing::ElementsAre("coral"));
    EXPECT_EQ(ShipBuildingUtils::GetRecipes(garden, 1).size(), 2u);
    EXPECT_EQ(ShipBuildingUtils::GetRecipes(garden, 2).size(), 3u);
    EXPECT_EQ(ShipBuildingUtils::GetAvailableSlots(garden, 0), 1);
    EXPECT_EQ(ShipBuildingUtils::GetAvailableSlots(garden, 2), 3);
}

TEST_F(Deck, TheGardensPotsGrowWhatItsSlotsMake) {
    Board(R"({"ship-buildings": {
        "Cabin": {"built": true, "installed": true, "x": 5, "y": 0, "grade": "0"},
        "Garden": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "1"}},
      "items": {"herb": {"c": {"1": {"amount": 5}}, "lid": 1}},
      "inventory": {"items": ["herb", "1"]}})");
    ShipBuildingView& view = Stand("Garden");
    Step(2);
    auto& garden = Deref(view.GameObject()->GetComponent<GardenComponent>());
    ASSERT_TRUE(garden.IsReady());
    // Only a pot that is active in the hierarchy will do. With none found the helper throws, since
    // it returns a reference and has no null to give.
    const auto potOf = [&](int level) -> SceneObject& {
        for (const Weak<GardenPotComponent>& pot : garden.Pots())
            if (pot->level == level && pot->GetSceneObject().IsActiveInHierarchy())
                return pot->GetSceneObject();
        throw std::runtime_error("no pot");
    };
    EXPECT_TRUE(potOf(1).Children().empty());

    ShipBuilding& building = Building("Garden");
    // Slot keys count from 0 and pot levels from 1, so slot "0" feeds the pot of level 1 and slot
    // "1" that of level 2.
    ProductionSlot& slot = building.Slots().Item("0");
    slot.AddTask(building.Description().Recipes->Item("herb"), 1);
    // No frame is stepped since the task was added, so the pot has to follow the slot's change at
    // once.
    ASSERT_EQ(potOf(1).Children().size(), 1u);
    SceneObject& sprout = *potOf(1).Children().front();
    EXPECT_NE(sprout.Find("Stem"), nullptr);
    EXPECT_EQ(sprout.Find("Sign/Icon")->GetComponent<SpriteRenderer>()->GetSprite(),
              AssetManager::GetAsset<SpriteAtlas>("UIAtlases/UIAtlas0")->Find("Icon_Herb"));
    EXPECT_TRUE(potOf(2).Children().empty()) << "slot 1 has no task";

    slot.Tick(GetPlayer().UtcNow() + 10'000'000);
    // Still one child: the grown plant takes the sprout's place. It is looked up afresh because
    // the earlier sprout reference belongs to the object that was replaced.
    ASSERT_EQ(potOf(1).Children().size(), 1u);
    EXPECT_NE(potOf(1).Children().front()->Find("Plant"), nullptr);

    slot.TakeItems();
    EXPECT_TRUE(potOf(1).Children().empty());
}

TEST_F(Deck, BackgroundsFadeStormsStrikeOncePerPeriodAndCalmWaterLiesStill) {
    Board();
    const auto background = Spawn(R"({"AlphaBackgroundComponent": {"time": 0},
        "+Far": {"SpriteRenderer": {"Sprite": "VFX/Shapes#Glow", "Color": "#ffffff80"}}})");
    SpriteRenderer& sprite = *background->Find("Far")->GetComponent<SpriteRenderer>();
    // The sprite starts clear and gets its own alpha back with the first step. That alpha is hex
    // 80, or 128 / 255, which is about 0.5.
    EXPECT_EQ(sprite.GetColor().a, 0);
    Step();
    EXPECT_NEAR(sprite.GetColor().a, 0.5f, 0.01f) << "a fade of no time is over at once";
    auto& alpha = *background->GetComponent<AlphaBackgroundComponent>();
    alpha.time = 1;
    // This call takes the alpha down: with a time of 1 it is at half of 0.5 after half a second
    // and at 0 once the second is over.
    alpha.FadeIn();
    StepSeconds(0.5f);
    EXPECT_NEAR(sprite.GetColor().a, 0.25f, 0.03f);
    StepSeconds(0.6f);
    EXPECT_EQ(sprite.GetColor().a, 0);

    const auto storm = Spawn(R"({"StormWatersBlockerComponent": {"randomTime": 2},
        "+Bolt1": {"SpriteRenderer": "VFX/Shapes#Streak"}, "+Bolt2": {"SpriteRenderer": "VFX/Shapes#Streak"}})");
    auto& blocker = *storm->GetComponent<StormWatersBlockerComponent>();
    const auto lit = [&] { return storm->Find("Bolt1")->IsActive() || storm->Find("Bolt2")->IsActive(); };
    // At 60 frames a second, 115 frames last about 1.92 seconds, just short of the first period of
    // 2.
    for (int frame = 0; frame < 115; ++frame) {
        Step();
        EXPECT_FALSE(lit()) << "nothing strikes in the first period";
    }
    int strikes = 0;
    bool wasStriking = false;
    // Eight seconds hold four periods of 2, which gives the upper bound of four strikes.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        // A strike lasts for several frames, so it is counted at the frame where it begins.
        if (blocker.IsStriking() && !wasStriking) ++strikes;
        wasStriking = blocker.IsStriking();
    }
    EXPECT_GE(strikes, 1);
    EXPECT_LE(strikes, 4);

    auto& water = *Scenes::FindComponent<WaterControllerComponent>();
    auto& reflection = *Scenes::FindComponent<WaterReflection>();
    // The speed stays the same in both checks, so the weather factor alone makes the difference
    // between still water and full strength.
    water.WaterSpeed = 3;
    water.WeatherMult = 0;
    Step();
    EXPECT_EQ(reflection.TurbulencesStrength, 0);
    EXPECT_EQ(reflection.WindStrength, 0);
    water.WeatherMult = 1;
    Step();
    EXPECT_EQ(reflection.TurbulencesStrength, water.TurbulencesStrengthMax);
    EXPECT_EQ(reflection.WindStrength, water.WindStrengthMax);
}

} // namespace
} // namespace Saltwake::WorldShip
