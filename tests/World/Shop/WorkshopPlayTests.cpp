/*
 * Plays the workshops' windows as a player would, by taps and presses, and checks the goods, the
 * slots, what is on screen and the commands sent. A test puts goods in the bag, opens a window
 * with Open, and acts on it through objects found by name. Time runs in two ways: StepSeconds and
 * Press run frames, for holds and overlays, while Wait moves the game's clock by minutes and ticks
 * a building's slots. Tests that compare SentCommands call AttachCommands before the taps they
 * mean to record, and the list keeps the order of sending.
 */
#include "Engine/Application.h"
#include "Engine/UI/Slider.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Workshop/CraftWindowUI.h"
#include "World/Game.World/UI/Workshop/ProductionWindowUI.h"
#include "World/Game.World/UI/Workshop/WorkshopUtil.h"
#include "tests/World/Shop/WorkshopTest.h"

namespace Saltwake::World {
namespace {

/// The smelter, the galley and the garden built on the deck, each at its first grade, and the forge in reach.
constexpr std::string_view Workshops = R"({"ship-buildings": {
    "Smelter": {"built": true, "installed": true, "x": 0, "y": 0, "grade": "0"},
    "Kitchen": {"built": true, "installed": true, "x": 3, "y": 0, "grade": "0"},
    "Garden": {"built": true, "installed": true, "x": 6, "y": 0, "grade": "0"}}})";

struct WorkshopPlay : WorkshopTest {
    void SetUp() override {
        // The default patch goes in only where the fixture's constructor has not set one of its
        // own, as SmelterAtItsLastGrade does. The constructor runs before SetUp, so its patch is
        // already here to be seen.
        if (statePatch == "{}") statePatch = Workshops;
        WorkshopTest::SetUp();
    }

    template <class T>
    T& Open(UiWindowType type, std::string_view path) {
        // A refusal is recorded as a failure but does not stop the test; the throw below does,
        // since there would be no window to return a reference to.
        EXPECT_TRUE(WorldWindows::Open(type, std::string(path)));
        StepSeconds(0.5f);
        T* window = Find<T>();
        if (!window) throw InvalidOperationError("The window did not open");
        return *window;
    }

    ShipBuilding& Building(std::string_view key) const {
        return Context().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding)[key];
    }
    // At the first grade slot "0" is the one open slot, so it is where a task started from the
    // window lands.
    ProductionSlot& FirstSlot(std::string_view building) const { return Building(building).Slots()["0"]; }

    int Held(std::string_view key) const {
        return Bag().GetItemAmount(Description<InventoryItemDescription>(fmt::format("items.{}", key)));
    }
    void Give(std::string_view key, int amount) const {
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), amount);
    }

    /// Lets the game's clock run on, and the slots see it.
    void Wait(std::string_view building, double seconds) {
        Application::Current().GetVirtualClock()->Advance(seconds);
        // Only this building's slots are ticked. They take the new time before the two frames run,
        // so the window draws amounts and times that are up to date.
        for (ProductionSlot& slot : Building(building).Slots().GetSortedCollection())
            slot.Tick(GetPlayer().UtcNow());
        Step(2);
    }

    /// A finger held on the object for so long, and lifted.
    void Press(SceneObject& object, float seconds) {
        const UISystem::TapPoint point = UISystem::Instance().FindTapPoint(object);
        // An object that cannot be tapped ends the test here, with its path and the reason in the
        // message.
        if (!point.Point) throw InvalidOperationError(fmt::format("{}: {}", object.Path(), point.Problem));
        InputSimulator::TouchDown(0, *point.Point);
        StepSeconds(seconds);
        // The finger lifts at the point found before the press, even if the hold has opened an
        // overlay or moved the button meanwhile.
        InputSimulator::TouchUp(0, *point.Point);
        Step(2);
    }

    bool IsShown(std::string_view name) const {
        // A hidden object of the same name does not end the search, since another one may be
        // active. False means hidden and absent alike, so a misspelt name would pass an
        // EXPECT_FALSE.
        for (UIRect* rect : Scenes::FindComponents<UIRect>(false)) {
            if (rect->GetSceneObject().Name() == name && rect->GetSceneObject().IsActiveInHierarchy())
                return true;
        }
        return false;
    }

    void ConfirmReward() {
        // The ASSERT leaves only this helper: with no overlay the tap is skipped, the failure is
        // recorded and the test goes on.
        ASSERT_TRUE(Find<RewardOverlayUI>());
        Tap("ConfirmButton");
        StepSeconds(0.3f);
    }

    // The cells are kept under the address of the product's description, so `key` names the item
    // made, not the recipe. The product has to be in the list, as the result is dereferenced at
    // once.
    SharedInventoryItemUIBase& RecipeCell(const InventoryItemDescriptionsUI& list,
                                          std::string_view key) const {
        return *list.GetItemSlots().At(&Description<InventoryItemDescription>(fmt::format("items.{}", key)));
    }
};

// A unit of coal takes two wood and 60 s. Of the 10 wood, two units take 4 and leave 6; one unit
// is taken as coal, and stopping the other gives 2 back, which makes 8.
TEST_F(WorkshopPlay, CoalIsStartedTakenAndStoppedInTheSmelterByTaps) {
    Give("wood", 10);
    AttachCommands();
    auto& window = Open<ProductionWindowUI>(UiWindowType::ProductionWindowUI, "ship-buildings.Smelter");
    EXPECT_FALSE(window.IsQueueMode()) << "nothing is ready, so the recipes come first";
    ASSERT_FALSE(window.SortedRecipes().empty());
    EXPECT_EQ(window.SortedRecipes().front()->Key(), "coal") << "what can be started leads";
    EXPECT_EQ(window.MaxAmount(), 5) << "wood for five, and a cap of five";

    Tap("PlusButton");
    EXPECT_EQ(window.CurrentItemsCount(), 2);
    EXPECT_EQ(Node("Time").GetComponent<Engine::Text>()->GetText(), TimeFormatsUtil::DHMS(120));
    Tap("StartButton");
    ProductionSlot& slot = FirstSlot("Smelter");
    EXPECT_EQ(slot.GetAmount(), 2);
    EXPECT_EQ(Held("wood"), 6) << "the inputs are taken at the start";
    EXPECT_EQ(window.CurrentItemsCount(), 1) << "the chooser starts again";

    // One second past the first unit's 60 s, so one unit is ready and the other is still being
    // made.
    Wait("Smelter", 61);
    EXPECT_EQ(slot.ReadyItemsAmount(), 1);
    Tap("QueueButton");
    ASSERT_TRUE(window.IsQueueMode());
    EXPECT_TRUE(IsShown("TakeButton"));
    EXPECT_FALSE(IsShown("StopButton")) << "a slot with goods to take offers Take instead";
    Tap("TakeButton");
    EXPECT_EQ(Held("coal"), 1);
    EXPECT_EQ(slot.GetAmount(), 1) << "the other unit goes on";
    ConfirmReward();

    EXPECT_TRUE(IsShown("StopButton"));
    Tap("StopButton");
    Tap("StopOverlayCancelButton");
    EXPECT_EQ(slot.GetAmount(), 1) << "cancelling the question changes nothing";
    Tap("StopButton");
    Tap("StopOverlayApproveButton");
    EXPECT_EQ(slot.GetAmount(), 0);
    EXPECT_EQ(Held("wood"), 8) << "the wood of the unit not made comes back";
    // One productionCancel for two taps on Stop: the question that was cancelled sends nothing.
    EXPECT_EQ(SentCommands(),
              (std::vector<std::string>{"productionAddTask", "productionTakeItems", "productionCancel"}));
}

TEST_F(WorkshopPlay, WithTooLittleOrNoFreeSlotNothingIsTakenOrStarted) {
    Give("wood", 4);
    Give("ironOre", 1);
    AttachCommands();
    auto& window = Open<ProductionWindowUI>(UiWindowType::ProductionWindowUI, "ship-buildings.Smelter");
    // One ore and no coal do not make an ingot. The cell is greyed but can still be tapped, which
    // is how the player gets to read what is short.
    SharedInventoryItemUIBase& ingot = RecipeCell(window.RecipeList(), "ironIngot");
    EXPECT_TRUE(ingot.IsGrayedOut());
    Tap(ingot.GetSceneObject());
    EXPECT_FALSE(Node("StartButton").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(Deref(Node("ShortNote").Find("Label")).GetComponent<Engine::Text>()->GetText(),
              "Not enough materials")
        << "the greyed button says why";
    // The queue has no Start, so nothing there is short of materials; back in the recipes it is again.
    Tap("QueueButton");
    EXPECT_FALSE(IsShown("ShortNote")) << "beside the queue's buttons";
    Tap("RecipesButton");
    EXPECT_TRUE(IsShown("ShortNote"));
    EXPECT_FALSE(IsShown("ProgressBarPanel")) << "no amount to choose";
    EXPECT_EQ(Node("ItemsCount").GetComponent<Engine::Text>()->GetText(), "<color=#FF7070>0</color>");
    // A tap on the disabled button has to do nothing, so the ore is still there afterwards.
    Tap("StartButton");
    EXPECT_EQ(Held("ironOre"), 1);

    // The one open slot taken, Start says so and takes nothing more.
    Tap(RecipeCell(window.RecipeList(), "coal").GetSceneObject());
    Tap("StartButton");
    EXPECT_EQ(FirstSlot("Smelter").GetAmount(), 1);
    // The 2 wood left would pay for another unit, so it is the full queue that refuses this Start,
    // not a shortage. The wood stays at 2 and no second command is sent.
    Tap("StartButton");
    EXPECT_TRUE(IsShown("FullQueueProduction"));
    EXPECT_EQ(Held("wood"), 2);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"productionAddTask"});
}

TEST_F(WorkshopPlay, AHeldPlusSweepsToTheLimitAndTheSliderRoundsHalvesToEven) {
    Give("herb", 40);
    auto& window = Open<KitchenWindowUI>(UiWindowType::KitchenWindowUI, "ship-buildings.Kitchen");
    ASSERT_EQ(window.SelectedRecipe()->Description().Key(), "healthPotion");
    ASSERT_EQ(window.MaxAmount(), 5) << "the galley's cap at its first grade, not the herbs";
    // The amount starts at 1, and 0.3 s is too short for the sweep to begin, so the press counts
    // as one click. The next press, of 2.5 s, is long enough to run from 2 up to the limit of 5.
    Press(Node("PlusButton"), 0.3f);
    EXPECT_EQ(window.CurrentItemsCount(), 2) << "a short press is one click";
    Press(Node("PlusButton"), 2.5f);
    EXPECT_EQ(window.CurrentItemsCount(), 5);
    EXPECT_FALSE(Node("PlusButton").GetComponent<Button>()->IsInteractable());

    Slider& slider = *Node("ItemsCountSlider").GetComponent<Slider>();
    // The amount is 1 + value * (max - 1), rounded with halves going to the even number. Here 1 +
    // 0.375 * 4 = 2.5 gives 2, and below 1 + 0.625 * 4 = 3.5 gives 4. Both values are exact in
    // binary, so the halves really are halves. Rounding before adding the 1 would give 3 for each.
    slider.SetValue(0.375f); // 2.5 of the four steps
    EXPECT_EQ(window.CurrentItemsCount(), 2);
    slider.SetValue(0.625f); // 3.5
    EXPECT_EQ(window.CurrentItemsCount(), 4);

    struct Case {
        float Value;
        int Max;
        int Amount;
    };
    // With a limit of 4 the middle is 2.5 and gives 2; with a limit of 2 it is 1.5 and gives 2 as
    // well. With a limit of 1 both ends of the slider give 1.
    for (const Case& c :
         {Case{0.5f, 4, 2}, Case{0.5f, 2, 2}, Case{0.f, 1, 1}, Case{1.f, 1, 1}, Case{1.f, 7, 7}})
        EXPECT_EQ(WorkshopUtil::AmountOfSliderValue(c.Value, c.Max), c.Amount) << c.Value << " of " << c.Max;
}

TEST_F(WorkshopPlay, TheGalleyListsWhatCanBeCookedFirstThenTheShortThenTheLocked) {
    Give("kelp", 2);
    Give("herb", 1);
    auto& window = Open<KitchenWindowUI>(UiWindowType::KitchenWindowUI, "ship-buildings.Kitchen");
    std::vector<std::string> order;
    for (const InventoryItemDescription* product : window.SortedRecipes()) order.push_back(product->Key());
    EXPECT_EQ(order, (std::vector<std::string>{"staminaTonic", "healthPotion", "fishStew", "rumRation",
                                               "bigHealthPotion", "phoenixFeather"}))
        << "the tonic can be cooked, the potion and the stew are short (the commoner first), the rest wait "
           "for a better galley";
    // The first recipe of the list is the one selected when the window opens.
    EXPECT_EQ(window.SelectedRecipe()->Description().Key(), "staminaTonic");
    // Locked and greyed are two separate marks: a recipe that waits for a better grade is locked,
    // while one that is merely short of materials is greyed and not locked.
    EXPECT_TRUE(RecipeCell(window.RecipeList(), "rumRation").IsLocked());
    EXPECT_FALSE(RecipeCell(window.RecipeList(), "healthPotion").IsLocked());
    EXPECT_TRUE(RecipeCell(window.RecipeList(), "healthPotion").IsGrayedOut());
    EXPECT_FALSE(RecipeCell(window.RecipeList(), "staminaTonic").IsGrayedOut());
}

// One sowing takes one herb and 120 s and yields three herbs. Two sowings leave 2 of the 4 herbs
// and need 240 s together, and nothing can be taken before that.
TEST_F(WorkshopPlay, TheGardenGivesItsCropOnlyWhenAllOfItHasGrown) {
    Give("herb", 4);
    AttachCommands();
    auto& window =
        Open<GardenProductionWindowUI>(UiWindowType::GardenProductionWindowUI, "ship-buildings.Garden");
    Tap(RecipeCell(window.RecipeList(), "herb").GetSceneObject());
    Tap("PlusButton");
    Tap("StartButton");
    ProductionSlot& bed = FirstSlot("Garden");
    ASSERT_EQ(bed.GetAmount(), 2);

    Tap("QueueButton");
    // Looks the label up inside this slot's own widget, because "Time" is also the name of a label
    // in the amount chooser. The text is read anew at each call, so the same lambda serves before
    // and after the wait.
    const auto timeLeft = [&] {
        return Within(*window.SlotWidgets().At(&bed), "Time").GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(timeLeft(), TimeFormatsUtil::DHMS(240));
    // 130 s is past the first sowing's 120 s, where the smelter would already offer one unit. The
    // bed offers none, and 240 - 130 leaves 110 s on the label.
    Wait("Garden", 130);
    EXPECT_EQ(bed.ReadyItemsAmount(), 0) << "half grown is not grown";
    EXPECT_EQ(timeLeft(), TimeFormatsUtil::DHMS(110)) << "the slot counts down while it is on screen";
    EXPECT_TRUE(IsShown("StopButton"));
    EXPECT_FALSE(IsShown("TakeButton"));
    EXPECT_FALSE(IsShown("TakeAllButton"));

    // 250 s in all, past the 240 s needed, so both sowings ripen together.
    Wait("Garden", 120);
    EXPECT_EQ(bed.ReadyItemsAmount(), 2);
    EXPECT_FALSE(IsShown("StopButton"));
    Tap("TakeAllButton");
    EXPECT_EQ(Held("herb"), 2 + 6) << "two sowings of three herbs each";
    ConfirmReward();
    Tap("LegendButton");
    EXPECT_TRUE(IsShown("LegendOverlay"));
    Tap("CloseLegendButton");
    EXPECT_FALSE(IsShown("LegendOverlay"));
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"productionAddTask", "productionTakeItems"}));
}

TEST_F(WorkshopPlay, AWindowWithGoodsToTakeOpensOnTheQueue) {
    Give("wood", 2);
    // The task goes straight into the slot, past the window, so that the coal is ready before the
    // window first opens and chooses its page.
    FirstSlot("Smelter").AddTask(Description<RecipeDescription>("ship-buildings.Smelter.recipes.coal"), 1);
    Wait("Smelter", 61);
    auto& window = Open<ProductionWindowUI>(UiWindowType::ProductionWindowUI, "ship-buildings.Smelter");
    EXPECT_TRUE(window.IsQueueMode());
    ASSERT_TRUE(window.SelectedSlot());
    // Compares addresses: the window has to point at the building's own slot, not at one that
    // merely looks the same.
    EXPECT_EQ(&window.SelectedSlot()->Slot(), &FirstSlot("Smelter"));
    EXPECT_TRUE(IsShown("QueueButtonNotification"));
}

/// The smelter at its last grade, with all three slots open.
struct SmelterAtItsLastGrade : WorkshopPlay {
    // Set in the constructor because WorkshopPlay::SetUp puts in its own patch when it finds "{}".
    // This patch builds the smelter alone, so the kitchen and the garden are not set up by it.
    SmelterAtItsLastGrade() {
        statePatch = R"({"ship-buildings": {"Smelter": {"built": true, "installed": true, "x": 0, "y": 0,
                                                        "grade": "2"}}})";
    }
};

TEST_F(SmelterAtItsLastGrade, TakeAllGathersTheReadyCoalOfTwoSlotsIntoOneOverlay) {
    Give("wood", 10);
    Give("ironOre", 2);
    Give("coal", 1);
    ShipBuilding& smelter = Building("Smelter");
    auto& coal = Description<RecipeDescription>("ship-buildings.Smelter.recipes.coal");
    // Three units of coal take 6 of the 10 wood, and the ingot uses up the one coal in the bag.
    // Coal held at the end can therefore come only from the slots.
    smelter.Slots()["0"].AddTask(coal, 1);
    smelter.Slots()["1"].AddTask(coal, 2);
    smelter.Slots()["2"].AddTask(Description<RecipeDescription>("ship-buildings.Smelter.recipes.ironIngot"),
                                 1);
    // The last grade works faster: 50 s would not finish a unit at the first grade's 60 s. Here it
    // finishes one in each coal slot, but neither the second unit of slot "1" nor the ingot.
    Wait("Smelter", 50);
    ASSERT_EQ(smelter.Slots()["0"].ReadyItemsAmount(), 1);
    ASSERT_EQ(smelter.Slots()["1"].ReadyItemsAmount(), 1);
    ASSERT_EQ(smelter.Slots()["2"].ReadyItemsAmount(), 0);
    // Attached after the tasks are put in by hand, so the list begins with what the window itself
    // does.
    AttachCommands();
    auto& window = Open<ProductionWindowUI>(UiWindowType::ProductionWindowUI, "ship-buildings.Smelter");
    ASSERT_TRUE(window.IsQueueMode());
    EXPECT_EQ(Node("QueueActiveTabText").GetComponent<Engine::Text>()->GetText(),
              StringUtil::FormatString(Locale::GetString("Production_WorkingQueue"), 3, 3));

    Tap("TakeAllButton");
    EXPECT_EQ(Held("coal"), 0 + 2) << "the coal of both slots; the one put in went into the ingot";
    EXPECT_EQ(smelter.Slots()["1"].GetAmount(), 1) << "the second unit goes on";
    EXPECT_EQ(smelter.Slots()["2"].GetAmount(), 1) << "the slot with nothing ready is left as it is";
    int overlays = 0;
    // Counts every reward overlay among the UI's objects, since Find would stop at the first and
    // could not tell one from two.
    for (const Ref<IUIObject>& object : ui.UIObjects())
        overlays += As<RewardOverlayUI>(object.Get()) != nullptr;
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(Node("ItemsContent").Children().size(), 1u) << "one cell of coal, the amounts summed";
    ConfirmReward();
    // One command for each slot that had goods, though the player sees a single overlay; the
    // ingot's slot sends none.
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"productionTakeItems", "productionTakeItems"}));
}

TEST_F(WorkshopPlay, RopeIsCraftedByAHoldOfASecondAndOnlyOnce) {
    Give("kelp", 6);
    AttachCommands();
    auto& window = Open<CraftWindowUI>(UiWindowType::CraftWindowUI, "workbenches.forge");
    Tap(RecipeCell(window.RecipeList(), "rope").GetSceneObject());
    // A rope takes two kelp and two gold, so 6 kelp make at most 3.
    ASSERT_EQ(window.MaxAmount(), 3);
    Tap("PlusButton");
    ASSERT_EQ(window.CurrentItemsCount(), 2);

    Press(Node("CreateButton"), 0.8f);
    EXPECT_EQ(Held("rope"), 0) << "a hold let go too soon makes nothing";
    // The progress falls back to zero on release, so two short holds cannot add up to a craft.
    EXPECT_EQ(Node("CreateButtonProgress").GetComponent<Image>()->FillAmount(), 0.f);

    // Twice the second that is needed. The 2 kelp left over would pay for another rope, so a hold
    // that repeated itself would show here.
    Press(Node("CreateButton"), 2.f);
    EXPECT_EQ(Held("rope"), 2) << "one hold crafts once, however long";
    EXPECT_EQ(Held("kelp"), 2);
    EXPECT_EQ(Resource("gold").GetAmount(), 100 - 2 * 2);
    ConfirmReward();
    EXPECT_EQ(window.CurrentItemsCount(), 1) << "the window starts again after the overlay";
    EXPECT_EQ(window.MaxAmount(), 1);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"createItem"});
}

TEST_F(WorkshopPlay, WithoutTheGoldTheHoldCraftsNothing) {
    Give("ironOre", 3);
    Give("wood", 2);
    Resource("gold").Set(49);
    AttachCommands();
    auto& window = Open<CraftWindowUI>(UiWindowType::CraftWindowUI, "workbenches.forge");
    SharedInventoryItemUIBase& cutlass = RecipeCell(window.RecipeList(), "cutlass1");
    // The cell is greyed for materials alone. The gold is judged at the button, which is disabled
    // at 49 of the 50 needed.
    EXPECT_FALSE(cutlass.IsGrayedOut());
    Tap(cutlass.GetSceneObject());
    EXPECT_EQ(window.RecipeGoldPrice(), 50);
    EXPECT_FALSE(Node("CreateButton").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(Node("CoinsPriceAmount").GetComponent<Engine::Text>()->GetText(), "<color=#FF7070>50</color>");
    // 1.5 s would be long enough to craft, so it is the disabled button that keeps the ore and the
    // gold in place.
    Press(Node("CreateButton"), 1.5f);
    EXPECT_EQ(Held("ironOre"), 3);
    EXPECT_EQ(Resource("gold").GetAmount(), 49);

    // Short of kelp, rope cannot be made, however long the hold.
    SharedInventoryItemUIBase& rope = RecipeCell(window.RecipeList(), "rope");
    EXPECT_TRUE(rope.IsGrayedOut());
    Tap(rope.GetSceneObject());
    EXPECT_FALSE(Node("CreateButton").GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(IsShown("ProgressBarPanel"));
    Press(Node("CreateButton"), 1.5f);
    EXPECT_EQ(Held("rope"), 0);
    EXPECT_EQ(Resource("gold").GetAmount(), 49);

    Resource("gold").Set(50);
    // The window stays open while the gold changes, and two frames are enough for its label to
    // follow.
    Step(2);
    EXPECT_EQ(Node("CoinsAmount").GetComponent<Engine::Text>()->GetText(), "50")
        << "gold is shown as it changes";
    EXPECT_TRUE(SentCommands().empty());
}

// At two kelp and two gold each, 10 kelp allow five ropes and 6 gold pay for three. The amount may
// go past what the gold covers; the price then turns red and the button is disabled.
TEST_F(WorkshopPlay, KelpForFiveAndGoldForThreeLetTheChooserReachFiveButCraftOnlyThree) {
    Give("kelp", 10);
    Resource("gold").Set(6);
    auto& window = Open<CraftWindowUI>(UiWindowType::CraftWindowUI, "workbenches.forge");
    Tap(RecipeCell(window.RecipeList(), "rope").GetSceneObject());
    ASSERT_EQ(window.MaxAmount(), 5) << "gold does not bound the chooser";
    const auto price = [] { return Node("CoinsPriceAmount").GetComponent<Engine::Text>()->GetText(); };
    const auto craftable = [] { return Node("CreateButton").GetComponent<Button>()->IsInteractable(); };
    // Inside this test the name hides the fixture's Step(), so frames cannot be run by that name
    // below.
    struct Step {
        const char* Button;
        int Amount;
        std::string Price;
        bool Craftable;
    };
    // Each row starts from the amount the row before it left, beginning at 1. At 3 the price
    // equals the 6 gold held, which is still enough. The Minus rows show that the red price and
    // the disabled button are undone on the way back.
    for (const Step& step :
         {Step{"PlusButton", 2, "4", true}, Step{"PlusButton", 3, "6", true},
          Step{"PlusButton", 4, "<color=#FF7070>8</color>", false},
          Step{"PlusButton", 5, "<color=#FF7070>10</color>", false},
          Step{"MinusButton", 4, "<color=#FF7070>8</color>", false}, Step{"MinusButton", 3, "6", true}}) {
        Tap(step.Button);
        // An ASSERT, because after one wrong amount every later row would be compared with the
        // wrong state.
        ASSERT_EQ(window.CurrentItemsCount(), step.Amount);
        EXPECT_EQ(price(), step.Price) << step.Amount;
        EXPECT_EQ(craftable(), step.Craftable) << step.Amount;
    }

    // Another product shows only its own stats.
    Tap(RecipeCell(window.RecipeList(), "axe1").GetSceneObject());
    const size_t axeRows = window.HeaderEffects().size();
    ASSERT_GT(axeRows, 0u);
    Tap(RecipeCell(window.RecipeList(), "rope").GetSceneObject());
    EXPECT_TRUE(window.HeaderEffects().empty()) << "rope has no stats";
    Tap(RecipeCell(window.RecipeList(), "axe1").GetSceneObject());
    EXPECT_EQ(window.HeaderEffects().size(), axeRows);
    // Rows left over from the first visit to the axe would make the container hold more children
    // than the window lists.
    EXPECT_EQ(Node("HeaderEffectsContainer").Children().size(), axeRows) << "the old rows are gone";
}

TEST_F(WorkshopPlay, TheForgeListsWhatCanBeMadeFirstAndHidesWhatIsNotOpen) {
    Give("ironOre", 3);
    Give("wood", 2);
    auto& window = Open<CraftWindowUI>(UiWindowType::CraftWindowUI, "workbenches.forge");
    std::vector<std::string> order;
    for (const InventoryItemDescription* product : window.SortedRecipes()) order.push_back(product->Key());
    // Gives a product's place in the list. For a key that is not there it gives the list's length,
    // which is what the check for "cutlass3" relies on.
    const auto at = [&order](std::string_view key) { return std::ranges::find(order, key) - order.begin(); };
    EXPECT_EQ(at("cutlass3"), std::ssize(order)) << "a recipe whose blueprint is missing is not listed";
    EXPECT_LT(at("greatsword1"), at("cutlass1")) << "two-handed before one-handed";
    // Three ore and two wood are in the bag but no kelp, so the rope is short and has to come
    // after the axe.
    EXPECT_LT(at("axe1"), at("rope")) << "what can be made before what is short";
    EXPECT_EQ(window.SelectedRecipe()->Description().Key(), order.front());
    EXPECT_FALSE(window.HeaderEffects().empty()) << "a weapon shows its stats";
}

} // namespace
} // namespace Saltwake::World
