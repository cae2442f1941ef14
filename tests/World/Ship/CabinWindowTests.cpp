/*
 * Takes the cabin window through choosing heroes, starting, refreshing and calling back jobs, and
 * checks the model and the commands sent as well as the screen. A tap on a place starts the choice
 * of a hero, a tap on a hero's entry changes the candidate, and the start button opens up once
 * both places are filled. Commands pass through the communication service into a provider that
 * keeps them. Tests empty it just before the step they are interested in, so that the count
 * afterwards belongs to that step alone.
 */
#include "Engine/Application.h"
#include "Engine/UI/Button.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.WorldShip/Cabin/AddWorkerUI.h"
#include "World/Game.WorldShip/Cabin/CabinWindowUI.h"
#include "World/Game.WorldShip/Cabin/JobItemUI.h"
#include "World/Game.WorldShip/Chart/UIStateUpdateShipService.h"
#include "World/Game.WorldShip/Registration.h"
#include "tests/World/UI/KeepingProvider.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

namespace Saltwake::World {
namespace {

using WorldShip::AddWorkerUI;
using WorldShip::CabinWindowUI;

/// A cabin whose only slot offers one of two jobs for two heroes, with three heroes ready for them.
class CabinWindowTest : public SharedWidgetsTest {
protected:
    // Writes the patch before the shared set-up and opens no window; the tests arrange the rest of
    // the model first and then call Open.
    void SetUp() override {
        // The two jobs have the same numbers and reward and differ in name, description and
        // rarity. Each of the three offers lists both, so a refresh has another job to turn to.
        // The refresh requirement is the negation of false and therefore always met. The duration
        // of 60000 ms is what the last test lets run out.
        dataPatch = R"({
            "jobs": {
                "haul": {"duration": 60000, "slots": 2, "successLevel": 40, "kSimplicity": 5,
                         "reward": {"type": "simpleResource", "path": "simple-resources.gold", "amount": {"type": "simple", "amount": 5}}},
                "row": {"duration": 60000, "slots": 2, "successLevel": 40, "kSimplicity": 5,
                        "reward": {"type": "simpleResource", "path": "simple-resources.gold", "amount": {"type": "simple", "amount": 5}}}
            },
            "^jobs": {"haul": {"nameId": "Job_fishing_Name", "descriptionId": "Job_fishing_Description", "icon": "Icon_Wood", "rarity": 0},
                      "row": {"nameId": "Job_mining_Name", "descriptionId": "Job_mining_Description", "icon": "Icon_Wood", "rarity": 1}},
            "active-jobs": {"refreshTimeMs": 0, "refreshRequirement": {"type": "not", "requirement": {"type": "false"}},
                            "jobs": [[["haul", 10], ["row", 10]], [["haul", 10], ["row", 10]], [["haul", 10], ["row", 10]]]}
        })";
        SharedWidgetsTest::SetUp();
        WorldShip::RegisterShipComponents();
        for (const std::string& address : UIRegistry::PrefabPaths("Game.WorldShip")) Preload(address);
        const auto services = Locator::Get(WorldSetup::Container);
        services->Register(New<ViewSynchronizationService>());
        // Kept as a member besides being handed to the service, so that a test can read what was
        // sent.
        _provider = New<KeepingProvider>();
        _service = New<CommunicationService>("cabin", _provider);
        _service->Attach(GetPlayer());
        services->Register(_service);

        auto& heroes = Context().GetChild<HeroCollection>(BlEntityId::Heroes);
        for (const char* key : {"captain", "archer", "mage"})
            heroes.Item(key).SetReadyStatus(Hero::StatusReady);
        Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].Change(100);
        // A cabin just built has one offer; the test that needs a second raises the cabin with
        // Upgrade.
        Context().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item("Cabin").Build(0, 0);
    }

    void TearDown() override { ui.DropAllUI(); }

    CabinWindowUI& Open() {
        _window = ui.CreateWindow(New<CabinWindowUI>(), true, true);
        Step(3);
        return *_window;
    }
    // Looks up the first offer afresh on every call, so after a refresh it gives the new job. A
    // reference taken earlier does not follow. With no offer at all, `at` throws.
    Job& Offered() const { return *Context().GetChild<ActiveJobs>(BlEntityId::ActiveJobs).Jobs().at(0); }

    // Pushes out what the service still holds, steps a frame, then takes the list and leaves an
    // empty one behind. Each call thus returns only what came since the last one; a call whose
    // result is ignored serves to discard.
    std::vector<Json> Commands() {
        _service->Flush();
        Step();
        return std::exchange(_provider->Sent, {});
    }
    using SharedWidgetsTest::Tap;
    // Declaring Tap here would hide the overloads of the base class, and this one relies on them;
    // the using declaration above keeps them in reach.
    void Tap(const IUIObject& object) { Tap(object.GetSceneObject()); }
    // Takes a full path from the root of the window, so a node moved to another parent is no
    // longer found.
    SceneObject& Node(std::string_view path) const { return Deref(_window->GetSceneObject().Find(path)); }
    Button& ButtonAt(std::string_view path) const { return Deref(Node(path).GetComponent<Button>()); }
    // Compares heroes by address. The entry is looked up anew each time instead of being kept, so
    // the result is right even if the list has been built again since.
    HeroSlotUI& EntryOf(const Hero* hero) const {
        for (const Ref<HeroSlotUI>& slot : _window->HeroSlots())
            if (&slot->GetHero() == hero) return *slot;
        throw KeyNotFoundError("no entry of that hero");
    }

    // Both paths end in a slash so that a name can follow directly. They are string views, hence
    // the conversion to std::string before each `+`.
    static constexpr std::string_view Heroes = "Frame/Body/Main/Left/HeroesRoot/Buttons/";
    static constexpr std::string_view Crew = "Frame/Body/Main/Right/JobInfoPanel/Crew/";

    Ref<CabinWindowUI> _window;
    Ref<KeepingProvider> _provider;
    Ref<CommunicationService> _service;
};

TEST_F(CabinWindowTest, TheTwoPlacesOfAJobNeverTakeOneHeroTwice) {
    CabinWindowUI& window = Open();
    ASSERT_EQ(window.AddWorkers().size(), 2u);
    AddWorkerUI& first = *window.AddWorkers()[0];
    AddWorkerUI& second = *window.AddWorkers()[1];

    // CurrentHero is the hero a place is showing, FixedHero the one it has really taken. For a
    // free hero the two go together; for a busy one only the first is set, as the steps below
    // show.
    Tap(first);
    ASSERT_TRUE(window.IsSelectHeroMode());
    Hero* firstHero = first.FixedHero();
    ASSERT_NE(firstHero, nullptr) << "highlighting a free hero assigns it";

    // The next place passes over the hero who already holds the first.
    Tap(second);
    EXPECT_EQ(first.FixedHero(), firstHero);
    ASSERT_NE(second.FixedHero(), nullptr);
    EXPECT_NE(second.FixedHero(), firstHero);
    Hero* secondHero = second.FixedHero();

    // Chosen for the second place too, that hero is shown as busy and takes nothing.
    Tap(EntryOf(firstHero));
    EXPECT_EQ(second.CurrentHero(), firstHero);
    EXPECT_EQ(second.FixedHero(), nullptr);
    EXPECT_TRUE(Node(std::string(Crew) + "BlockedWorker").IsActive());
    EXPECT_FALSE(ButtonAt(std::string(Crew) + "Buttons/StartJobButton").IsInteractable());
    // Both buttons are tried one after the other on the same busy hero, and neither may fix him or
    // mark his entry as selected.
    for (const char* button : {"AddWorkerButton", "ChangeWorkerButton"}) {
        Tap(Node(std::string(Heroes) + button));
        EXPECT_EQ(second.FixedHero(), nullptr) << button << " does nothing for a busy hero";
        EXPECT_FALSE(EntryOf(firstHero).IsSelected()) << button;
    }

    // Going back to a free hero assigns him at once, without the add button. Both places are then
    // filled, which is what enables the start.
    Tap(EntryOf(secondHero));
    EXPECT_FALSE(Node(std::string(Crew) + "BlockedWorker").IsActive());
    EXPECT_EQ(second.FixedHero(), secondHero);
    ASSERT_TRUE(ButtonAt(std::string(Crew) + "Buttons/StartJobButton").IsInteractable());
    // Discards earlier commands, so that the single one counted below is the start.
    Commands();
    Tap(Node(std::string(Crew) + "Buttons/StartJobButton"));
    Job& job = Offered();
    EXPECT_TRUE(job.IsJobRunning());
    const std::vector<Ref<Hero>> sent = job.Heroes();
    ASSERT_EQ(sent.size(), 2u);
    // The heroes reach the job in the order of the places, not in that of the list.
    EXPECT_EQ(sent[0].Get(), firstHero);
    EXPECT_EQ(sent[1].Get(), secondHero);
    const std::vector<Json> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]["id"].AsString(), "startJob");
    EXPECT_FALSE(window.IsSelectHeroMode());
}

TEST_F(CabinWindowTest, AHeroOnAnotherJobIsListedLastAndCannotBeAdded) {
    // Gold and wood are put in before the upgrade, which brings the second offer that this test
    // needs.
    Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].Change(500);
    Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 12);
    Context().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item("Cabin").Upgrade();
    ActiveJobs& offer = Context().GetChild<ActiveJobs>(BlEntityId::ActiveJobs);
    ASSERT_EQ(offer.Jobs().size(), 2u);
    auto& heroes = Context().GetChild<HeroCollection>(BlEntityId::Heroes);
    Hero& busy = heroes.Item("captain");
    // Started on the model before the window opens. Two of the three heroes are now away, and the
    // mage is the only one free.
    offer.Jobs()[0]->StartJob({&busy, &heroes.Item("archer")});

    CabinWindowUI& window = Open();
    // The first offer is already running, so the second is chosen to get places that can be
    // filled.
    Tap(*window.JobItems()[1]);
    Tap(*window.AddWorkers()[0]);
    ASSERT_EQ(window.HeroSlots().size(), 3u);
    // The free hero comes first and the two on the job follow, locked.
    EXPECT_FALSE(window.HeroSlots()[0]->IsLocked());
    EXPECT_TRUE(window.HeroSlots()[1]->IsLocked());
    EXPECT_TRUE(window.HeroSlots()[2]->IsLocked());

    AddWorkerUI& place = *window.AddWorkers()[0];
    // A locked entry can still be tapped and looked at. The place shows the blocked sign and stays
    // without a fixed hero, so the start remains closed.
    Tap(EntryOf(&busy));
    EXPECT_TRUE(Node(std::string(Crew) + "BlockedWorker").IsActive());
    EXPECT_EQ(place.FixedHero(), nullptr);
    for (const char* button : {"AddWorkerButton", "ChangeWorkerButton"}) {
        Tap(Node(std::string(Heroes) + button));
        EXPECT_EQ(place.FixedHero(), nullptr) << button << " does nothing for a hero on a job";
    }
    EXPECT_FALSE(ButtonAt(std::string(Crew) + "Buttons/StartJobButton").IsInteractable());
}

TEST_F(CabinWindowTest, ARefreshRedrawsTheListEvenWithALockedSlotSelected) {
    CabinWindowUI& window = Open();
    // The list has three entries although the cabin has one offer; the second is a locked slot,
    // which the test selects next.
    ASSERT_EQ(window.JobItems().size(), 3u);
    // Serves only for the comparison of addresses further down. The refresh replaces the job, so
    // this pointer must not be followed afterwards.
    Job* before = window.JobItems()[0]->GetJob();
    ASSERT_NE(before, nullptr);
    Tap(*window.JobItems()[1]);
    ASSERT_EQ(window.SelectedJobSlot(), window.JobItems()[1].Get());
    EXPECT_TRUE(Node("Frame/Body/Main/Right/LockedJobInfoPanel").IsActive());

    Commands();
    Tap(Node("Frame/Body/Main/Left/JobsRoot/Refresh/RefreshButton"));
    // Read from the window again, since the point is that the list was redrawn. It must agree with
    // the model even though the selected slot is a locked one.
    Job* after = window.JobItems()[0]->GetJob();
    EXPECT_EQ(after, &Offered());
    EXPECT_NE(after, before) << "the other job of the list is offered now";
    const std::vector<Json> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]["id"].AsString(), "activeJobsRefreshJobs");
}

TEST_F(CabinWindowTest, TheTutorialLightsAPlaceThenTheStartThenTheCloseButton) {
    constexpr std::string_view Flag = "CabinPlusHeroButtonHighlightShow";
    // Created before the event is raised, so that it is there to receive it.
    const auto tutorial = New<WorldShip::UIStateUpdateShipService>();
    SaveDataService::CreateKey("Global", WorldShip::UIStateUpdateShipService::Tutorial, Flag);
    using Pairs = std::vector<std::pair<std::string, bool>>;
    // The event carries a boxed list of pairs, each a flag and whether it is to be shown. The
    // window opens only after this, so the state has to be remembered until then.
    GEvent::Call(UIManager::UIStateUpdate, New<Box<Pairs>>(Pairs{{std::string(Flag), true}}));

    CabinWindowUI& window = Open();
    const std::string start = std::string(Crew) + "Buttons/StartJobButton/Highlight";
    ASSERT_EQ(window.AddWorkers().size(), 2u);
    EXPECT_TRUE(window.AddWorkers()[0]->GetSceneObject().Find("Highlight")->IsActive());
    EXPECT_FALSE(Node(start).IsActive());

    // One hero is enough to move the light from the place to the start button, although the job
    // needs two before it can begin.
    Tap(*window.AddWorkers()[0]);
    EXPECT_FALSE(window.AddWorkers()[0]->GetSceneObject().Find("Highlight")->IsActive());
    EXPECT_TRUE(Node(start).IsActive());
    EXPECT_TRUE(SaveDataService::CheckKey("Global", WorldShip::UIStateUpdateShipService::Tutorial, Flag))
        << "the step is not done until a job starts";

    // Fills the second place, without which the start button would not react.
    Tap(*window.AddWorkers()[1]);
    Tap(Node(std::string(Crew) + "Buttons/StartJobButton"));
    ASSERT_TRUE(Offered().IsJobRunning());
    EXPECT_FALSE(Node(start).IsActive());
    EXPECT_TRUE(Node("Frame/CloseButton/Highlight").IsActive());
    // Starting the job is what removes the saved key, and the light passes on to the close button.
    EXPECT_FALSE(SaveDataService::CheckKey("Global", WorldShip::UIStateUpdateShipService::Tutorial, Flag));
    tutorial->Drop();
}

TEST_F(CabinWindowTest, ACallBackIsAskedFirstAndSendsNothingOnceTheJobIsDone) {
    CabinWindowUI& window = Open();
    const std::string buttons = std::string(Crew) + "Buttons/";
    // Fills both places and starts the job. ASSERT_TRUE returns from the function it stands in, so
    // a failure here leaves only the lambda and the test goes on.
    const auto send = [&] {
        Tap(*window.AddWorkers()[0]);
        Tap(*window.AddWorkers()[1]);
        Tap(Node(buttons + "StartJobButton"));
        ASSERT_TRUE(Offered().IsJobRunning());
    };
    send();
    ASSERT_TRUE(Node(buttons + "StopJobButton").IsActive());
    ASSERT_TRUE(ButtonAt(buttons + "StopJobButton").IsInteractable());
    // Drops the start command, so that only the call back is counted later.
    Commands();

    // Asked, and kept at it.
    Tap(Node(buttons + "StopJobButton"));
    EXPECT_TRUE(Node("CancelWindow").IsActive());
    // Refusing closes the question and leaves the job running.
    Tap(Node("CancelWindow/Panel/Buttons/CancelWindowCancelButton"));
    EXPECT_FALSE(Node("CancelWindow").IsActive());
    EXPECT_TRUE(Offered().IsJobRunning());

    // Asked, and called back: the heroes are free and the job can be sent again.
    Tap(Node(buttons + "StopJobButton"));
    Tap(Node("CancelWindow/Panel/Buttons/CancelWindowApproveButton"));
    EXPECT_FALSE(Node("CancelWindow").IsActive());
    // A job called back is no longer pending, unlike one that has run to its end, which the last
    // part of this test checks.
    EXPECT_FALSE(Offered().Pending());
    std::vector<Json> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]["id"].AsString(), "cancelJob");
    EXPECT_TRUE(Node(buttons + "StartJobButton").IsActive());
    // The places are empty again, which is why `send` can choose heroes from the beginning a
    // second time.
    EXPECT_EQ(window.AddWorkers()[0]->CurrentHero(), nullptr);

    // The job ends while the question stands: the answer closes it and calls nobody back.
    send();
    Commands();
    Tap(Node(buttons + "StopJobButton"));
    // 61 seconds, one more than the job lasts. The question is left open meanwhile, so the
    // approval that follows meets a finished job.
    Application::Current().GetVirtualClock()->Advance(61);
    Step(2);
    ASSERT_TRUE(Offered().IsCompleted());
    Tap(Node("CancelWindow/Panel/Buttons/CancelWindowApproveButton"));
    EXPECT_FALSE(Node("CancelWindow").IsActive());
    // The finished job stays pending and the window offers the finish button, so the late answer
    // has taken nothing away.
    EXPECT_TRUE(Offered().Pending());
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(Node(buttons + "FinishJobButton").IsActive());
}

} // namespace
} // namespace Saltwake::World
