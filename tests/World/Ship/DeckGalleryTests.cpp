/*
 * Draws the deck offscreen and saves one screenshot for each of three building grades. Show does
 * the work for each test: it patches the player's state, loads the scene, gives the garden and
 * kitchen their tasks through the model, and only then builds a view for each building. The views
 * read the same models that the tasks changed, so the picture shows growing, finished and idle
 * buildings side by side. No expectation is stated in Show itself; its product is the image.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/Registration.h"
#include "World/Game.WorldShip/ShipLinks.h"
#include "tests/World/Support/WorldTest.h"

#include <fmt/format.h>

namespace Saltwake::WorldShip {
namespace {

/// Every building at every grade on one deck, working, with goods ready and crops in the garden.
class DeckGallery : public WorldTest {
protected:
    DeckGallery() : WorldTest(DisplayMode::Offscreen) { RegisterShipComponents(); }
    void Show(int grade);
};

TEST_F(DeckGallery, EveryBuildingAtGrade0) {
    Show(0);
}
TEST_F(DeckGallery, EveryBuildingAtGrade1) {
    Show(1);
}
TEST_F(DeckGallery, EveryBuildingAtGrade2) {
    Show(2);
}

void DeckGallery::Show(int grade) {
    {
        // Doubled braces come out of fmt as single ones, and {0} puts the same grade into all four
        // buildings. The cabin is five cells wide, so at x 5 it fills columns 5 to 9, the last of
        // the ten.
        const std::string state = fmt::format(R"({{"ship-buildings": {{
            "Kitchen": {{"built": true, "installed": true, "x": 0, "y": 0, "grade": "{0}"}},
            "Smelter": {{"built": true, "installed": true, "x": 4, "y": 0, "grade": "{0}"}},
            "Garden": {{"built": true, "installed": true, "x": 0, "y": 4, "grade": "{0}"}},
            "Cabin": {{"built": true, "installed": true, "x": 5, "y": 5, "grade": "{0}"}}}},
          "items": {{"herb": {{"c": {{"1": {{"amount": 20}}}}, "lid": 1}}, "kelp": {{"c": {{"1": {{"amount": 9}}}}, "lid": 1}}}},
          "inventory": {{"items": ["herb", "1", "kelp", "1"]}}}})",
                                              grade);
        StartPlayer("{}", state);
        StartLevel("ShipContent");
        for (std::string_view address :
             {"UIAtlases/UIAtlas0", "Ship/Buildings/Cabin", "Ship/Buildings/Garden", "Ship/Buildings/Kitchen",
              "Ship/Buildings/Smelter"})
            Preload(address);
        const Ref<SceneObject> hull = Place("Ship/ShipMiddle1", {0, 0, 0});
        SceneObject& grid = *Scenes::FindObject("_BuildingGrid");
        // With its corner at -5, a grid ten cells wide lies evenly about x 0, where the hull
        // stands.
        grid.SetPosition({-5, grid.Position().y, 0});
        SceneObject& parent = *Scenes::FindObject("_Ship")->Find("Buildings");
        StartParty({-3, 0.1f, 0});

        auto& buildings = GetPlayer().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding);
        ShipBuilding& garden = buildings.Item("Garden");
        garden.Slots().Item("0").AddTask(garden.Description().Recipes->Item("herb"), 2);
        // The garden has one open slot at grade 0, so slot "1" gets its kelp from grade 1 on. Its
        // tick lies far ahead to finish the crop, while the herb in slot "0" gets no such tick and
        // is shown growing.
        if (grade > 0) {
            ProductionSlot& kelp = garden.Slots().Item("1");
            kelp.AddTask(garden.Description().Recipes->Item("kelp"), 1);
            kelp.Tick(GetPlayer().UtcNow() + 10'000'000);
        }
        ShipBuilding& kitchen = buildings.Item("Kitchen");
        ProductionSlot& stew = kitchen.Slots().Item("0");
        stew.AddTask(kitchen.Description().Recipes->Item("healthPotion"), 3);
        stew.Tick(GetPlayer().UtcNow() + 70'000);

        ShipBuildingViews views;
        for (const char* key : {"Kitchen", "Smelter", "Garden", "Cabin"})
            views.Set(&buildings.Item(key), New<ShipBuildingView>(buildings.Item(key), 10, grid, parent));
        // Pipes, posts and braces depend on what stands around a building, so the views update
        // after all four are in place and physics has taken a step.
        Physics::Step(0);
        for (const auto& [building, view] : views) view->UpdateComponents();
        StepSeconds(1.5f);
        Screenshot(fmt::format("Ship/Buildings_Grade{}", grade), {0, 4.6f}, 5.2f);
        // Views are dropped while the map still holds them, and before the hull goes.
        for (const auto& [building, view] : views) view->Drop();
        hull->Destroy();
    }
}

} // namespace
} // namespace Saltwake::WorldShip
