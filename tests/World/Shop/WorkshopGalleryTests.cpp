/*
 * Walks through the windows of the smelter, the kitchen, the garden and the forge by taps, saving
 * pictures on the way and checking that the pages fit the screen. Both tests run anew for every
 * Showing, which gives the screen's size and the language. The first test fills the bag and the
 * smelter's slots beforehand, while the second gives nothing. A page is reached from the state
 * that the taps before it left, so moving or dropping a tap changes the pictures after it.
 */
#include "Engine/Application.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Workshop/CraftWindowUI.h"
#include "World/Game.World/UI/Workshop/ProductionWindowUI.h"
#include "tests/World/Shop/WorkshopTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

/// Opens the workshops' windows with real content, in both languages and three shapes of screen, and leaves
/// the pictures in the build folder's "screenshots" for a person to look at.
class WorkshopGallery : public WorkshopTest, public testing::WithParamInterface<Showing> {
protected:
    void SetUp() override {
        ResizeScreen(GetParam());
        // Set before the base SetUp, which prepares the game. Grade 2 opens all three of the
        // smelter's slots, while grade 0 leaves the kitchen a locked slot to picture.
        statePatch = R"({"ship-buildings": {
            "Smelter": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "2"},
            "Kitchen": {"built": true, "installed": true, "x": 3, "y": 0, "grade": "0"},
            "Garden": {"built": true, "installed": true, "x": 6, "y": 0, "grade": "0"}}})";
        WorkshopTest::SetUp();
        Await(Locale::LoadLocale(GetParam().Language));
    }

    void Inspect(std::string_view page) {
        // The last tap's effects get 0.6 s to play out. The picture is saved before the check, so
        // a page that does not fit still has one to look at.
        StepSeconds(0.6f);
        SaveGalleryPicture("Workshop", page, GetParam());
        ExpectFitsTheScreen(page, GetParam(), *canvas);
    }

    void Give(std::string_view key, int amount) const {
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), amount);
    }

    ShipBuilding& Building(std::string_view key) const {
        return Context().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding)[key];
    }

    template <class T>
    T* Find() const {
        // Gives the first open window of type T, or null. The tests here dereference the result at
        // once, so the window has to be open by then.
        for (const Ref<WindowInfo>& entry : ui.Windows()) {
            if (auto* found = As<T>(entry->Window.Get())) return found;
        }
        return nullptr;
    }

    void Cell(const InventoryItemDescriptionsUI& list, std::string_view key) {
        Tap(list.GetItemSlots()
                .At(&Description<InventoryItemDescription>(fmt::format("items.{}", key)))
                ->GetSceneObject());
    }
};

TEST_P(WorkshopGallery, EveryWindowFitsTheScreenAndItsTextsFitTheirPlaces) {
    for (const char* key : {"wood", "ironOre", "coal", "herb", "kelp", "fish", "sailcloth", "rope"})
        Give(key, 12);

    // The smelter at its last grade: one slot done, one working, one free.
    ShipBuilding& smelter = Building("Smelter");
    smelter.Slots()["0"].AddTask(Description<RecipeDescription>("ship-buildings.Smelter.recipes.coal"), 2);
    // The clock moves between the two tasks: the coal has 90 s behind it, while the ingots start
    // at the new time. The Tick below brings the slots up to date before the window opens.
    Application::Current().GetVirtualClock()->Advance(90);
    smelter.Slots()["1"].AddTask(Description<RecipeDescription>("ship-buildings.Smelter.recipes.ironIngot"),
                                 3);
    for (ProductionSlot& slot : smelter.Slots().GetSortedCollection()) slot.Tick(GetPlayer().UtcNow());

    WorldWindows::Open(UiWindowType::ProductionWindowUI, "ship-buildings.Smelter");
    Inspect("Queue");
    Tap("TakeButton");
    Inspect("Taken");
    Tap("ConfirmButton");
    Tap("RecipesButton");
    Inspect("Recipes");
    Tap("QueueButton");
    // Index 1 is the slot still working, which can be stopped; index 2, further down, is the free
    // one.
    Tap(Find<ProductionWindowUI>()->SlotWidgets().Values().at(1)->GetSceneObject());
    Tap("StopButton");
    Inspect("Stop");
    Tap("StopOverlayCancelButton");
    Tap(Find<ProductionWindowUI>()->SlotWidgets().Values().at(2)->GetSceneObject());
    Inspect("FreeSlot");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    WorldWindows::Open(UiWindowType::KitchenWindowUI, "ship-buildings.Kitchen");
    StepSeconds(0.3f);
    Tap("PlusButton");
    Inspect("Kitchen");
    Tap("StartButton");
    // The first Start fills the galley's one open slot, so the second meets a full queue.
    Tap("StartButton");
    Inspect("KitchenFull");
    Tap("QueueButton");
    Tap(Find<KitchenWindowUI>()->SlotWidgets().Values().at(1)->GetSceneObject());
    Inspect("KitchenLocked");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    WorldWindows::Open(UiWindowType::GardenProductionWindowUI, "ship-buildings.Garden");
    StepSeconds(0.3f);
    Inspect("Garden");
    Tap("LegendButton");
    Inspect("GardenLegend");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    WorldWindows::Open(UiWindowType::CraftWindowUI, "workbenches.forge");
    Inspect("Craft");
    Cell(Find<CraftWindowUI>()->RecipeList(), "sailcloth");
    Tap("PlusButton");
    Inspect("CraftStacked");
    const Vector2 point = *UISystem::Instance().FindTapPoint(Node("CreateButton")).Point;
    InputSimulator::TouchDown(0, point);
    StepSeconds(0.5f);
    // Not Inspect, whose 0.6 s on top of the 0.5 s already held would pass the second that a craft
    // takes. The 0.7 s below then completes the hold, at 1.2 s in all.
    SaveGalleryPicture("Workshop", "CraftHold", GetParam());
    StepSeconds(0.7f);
    InputSimulator::TouchUp(0, point);
    Inspect("CraftReward");
    Tap("ConfirmButton");
    Cell(Find<CraftWindowUI>()->RecipeList(), "necklace1");
    Inspect("CraftShort");
}

TEST_P(WorkshopGallery, WithNothingInTheHoldEveryWorkshopShowsWhatIsShort) {
    WorldWindows::Open(UiWindowType::ProductionWindowUI, "ship-buildings.Smelter");
    Inspect("EmptyQueue");
    Tap("RecipesButton");
    Inspect("EmptyRecipes");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    WorldWindows::Open(UiWindowType::KitchenWindowUI, "ship-buildings.Kitchen");
    Inspect("EmptyKitchen");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    WorldWindows::Open(UiWindowType::GardenProductionWindowUI, "ship-buildings.Garden");
    Inspect("EmptyGarden");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    WorldWindows::Open(UiWindowType::CraftWindowUI, "workbenches.forge");
    Inspect("EmptyCraft");
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkshopGallery, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
