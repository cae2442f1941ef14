/*
 * Places interactive objects in a small test world, walks the hero up to them and checks which
 * buttons the HUD row offers, what a tap on one does and when it goes away. The shared fixture
 * opens the row and parks the hero out of the way. A test then puts its objects, moves the hero,
 * steps some frames so that the row can react, and finds or taps the button through the row.
 * Outcomes are read from the objects, the hero, the cameras or the player's data. Window openers
 * and event handlers capture a test's locals by reference, so they have to be removed when that
 * test is over.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/InteractiveObjects/BuildingDoorInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/InteractiveObjects/DialogInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/QuestMarkerInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "tests/World/HudObjects/HudObjectsTest.h"

namespace Saltwake::World {
namespace {

/// Stands in for an NPC's dialog, and notes where each was started.
struct NotedDialog final : DialogComponentBase {
    // Keeps the states in call order. Comparing the whole vector therefore checks how often a
    // dialog was started as well as with which state.
    std::vector<std::string> Started;
    void StartDialog(std::string_view state) override { Started.emplace_back(state); }
};

// Eighteen units from the hero's parking place at x = 6, so an object put here meets the hero only
// when a test moves him.
constexpr Vector3 Stand{-12, 0, 0};

struct InteractiveObjects : HudObjectsTest {
    InteractiveObjects() {
        // Has to come before any Put whose text names "NotedDialog", because the component is
        // created from that name.
        RegisterComponent<NotedDialog>("NotedDialog");
        // The quest marker tests refer to this trigger by its key, hudFerry, and its nameId is
        // what gives their button the label "Quest".
        StartHud(R"({"triggers": {"hudFerry": {"auto": false}},
                     "^triggers": {"hudFerry": {"type": "Other", "nameId": "IO_Quest"}}})");
        // The hero leaves before the row opens and before anything is put down, so each test
        // decides itself when he comes within reach.
        MoveHero({6, 0, 0});
        Row = Open<InteractiveObjectsUI>();
        Step();
    }
    // Runs for every test, whether or not it registered an opener. The openers hold references to
    // locals of the test body, which are gone by now, so none may stay behind for the next test.
    ~InteractiveObjects() override {
        for (const UiWindowType type : {UiWindowType::CraftWindowUI, UiWindowType::EnchantmentWindowUI})
            WorldWindows::Unregister(type);
    }

    /// An object at the stand; `kind` is a component and its fields.
    template <class T>
    T& Put(std::string_view kind, Vector3 position = Stand) {
        // The doubled braces are fmt escapes and `kind` goes in as it stands, so it may carry
        // several keys, children included. With the stand and "PortalInteractiveObject": {} the
        // text becomes {"position": [-12, 0], "PortalInteractiveObject": {}}. The z of the
        // position is not passed on.
        const Ref<SceneObject> object =
            Spawn(fmt::format(R"({{"position": [{}, {}], {}}})", position.x, position.y, kind));
        // The object lives through a frame before its component is handed out. The caller gets a
        // plain reference, which must not be used once the object has been destroyed.
        Step();
        return Deref(object->GetComponent<T>());
    }

    // Call it only while the object has a button, since FindButton gives null otherwise. The
    // button is looked up anew each time, so a test gets the current one even after an earlier one
    // was closed.
    SceneObject& ButtonOf(const InteractiveObjectBase& object) const {
        return Deref(Row->FindButton(object)).GetSceneObject();
    }

    // Follows the order of the container's children, so comparing the result checks the line-up as
    // well as the texts. Each child needs a Plate/Name with a Text on it.
    std::vector<std::string> ShownLabels() const {
        std::vector<std::string> labels;
        for (const Ref<SceneObject>& child : Row->GetSceneObject().Find("Container")->Children())
            labels.push_back(Deref(child->Find("Plate/Name")->GetComponent<Text>()).GetText());
        return labels;
    }

    Ref<InteractiveObjectsUI> Row;
};

TEST_F(InteractiveObjects, AButtonComesWithinReachAndGoesBeyondIt) {
    // A distance of 2 puts the edge of reach at x = -10. The test tries 2.01, then 2, then 2.2
    // units from the object, so the limit itself counts as within reach.
    auto& portal = Put<PortalInteractiveObject>(R"("PortalInteractiveObject": {"distance": 2})");
    int reached = 0;
    portal.PortalActivated.Add([&] { ++reached; });

    MoveHero(Stand + Vector3(2.01f, 0, 0));
    Step(2);
    EXPECT_EQ(Row->FindButton(portal), nullptr) << "just out of reach";
    // The horizontal offset alone would be in reach, but with the 0.5 upwards the distance is
    // about 2.06, the root of 4.25. This catches a check that looks at x only.
    MoveHero(Stand + Vector3(2, 0.5f, 0));
    Step(2);
    EXPECT_EQ(Row->FindButton(portal), nullptr) << "the distance is measured in the plane";
    MoveHero(Stand + Vector3(2, 0, 0));
    Step(2);
    ASSERT_NE(Row->FindButton(portal), nullptr) << "exactly at its distance";
    EXPECT_TRUE(portal.HasButton());
    // The hero has been in reach for two steps by now, yet the event was raised once: it marks the
    // arrival, not each frame spent there.
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(Deref(portal.GetSceneObject().GetComponentInChildren<ParticleEmitter>()).IsPlaying());

    MoveHero(Stand + Vector3(2.2f, 0, 0));
    Step(2);
    EXPECT_EQ(Row->FindButton(portal), nullptr);
    EXPECT_FALSE(portal.HasButton());
    EXPECT_FALSE(Deref(portal.GetSceneObject().GetComponentInChildren<ParticleEmitter>()).IsPlaying());
}

TEST_F(InteractiveObjects, AnObjectOutsideItsActiveZoneNeverOffersItsButton) {
    // The offset places the zone relative to its object. With 5 the zone is centred on x = -7 and
    // spans -8 to -6, so a hero right at the object at -12 is still outside it. With 0, around the
    // object at -16, it spans -17 to -15 and the hero there is inside.
    const auto zoned = [](int offset) {
        return R"("PortalInteractiveObject": {"activeZone": "Zone"}, "+Zone": {"position": [)" +
               std::to_string(offset) + R"(, 0], "BoxCollider": {"Size": [2, 2], "IsTrigger": true}})";
    };
    auto& outside = Put<PortalInteractiveObject>(zoned(5), Stand);
    auto& inside = Put<PortalInteractiveObject>(zoned(0), {-16, 0, 0});
    MoveHero(Stand);
    Step(2);
    EXPECT_EQ(Row->FindButton(outside), nullptr);
    MoveHero({-16, 0, 0});
    Step(2);
    EXPECT_NE(Row->FindButton(inside), nullptr);
}

TEST_F(InteractiveObjects, ButtonsLineUpByTheirOrder) {
    WorldWindows::Register(UiWindowType::CraftWindowUI, [](const std::string&) {});
    Put<MapPointInteractiveObject>(R"("MapPointInteractiveObject": {"mapPointKey": "ship"})");
    Put<UiWindowInteractiveObject>(
        R"("UiWindowInteractiveObject": {"windowType": "CraftWindowUI", "nameId": "IO_Forge"})");
    Put<UiWindowInteractiveObject>(R"("UiWindowInteractiveObject": {"windowType": "EnchantmentWindowUI"})");
    Put<PortalInteractiveObject>(R"("PortalInteractiveObject": {})");
    Put<QuestMarkerInteractiveObject>(
        R"("QuestMarkerInteractiveObject": {"questId": "hudFerry", "activate": true})");
    MoveHero(Stand);
    Step(2);
    // The labels run opposite to the order in which the objects were put down: the map point came
    // first and stands last as "Go", the quest marker came last and stands first. A row that
    // simply appended each new button would fail here.
    EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"Quest", "Step in", "Use", "Forge", "Go"}));
    Inspect("ActionButtons");
}

TEST_F(InteractiveObjects, ATapActsOnceASecond) {
    int opened = 0;
    std::string workbench;
    // Records the parameter along with the count, which shows that the object's param1 reaches the
    // opener unchanged.
    WorldWindows::Register(UiWindowType::CraftWindowUI, [&](const std::string& param) {
        ++opened;
        workbench = param;
    });
    auto& bench = Put<UiWindowInteractiveObject>(
        R"("UiWindowInteractiveObject": {"windowType": "CraftWindowUI", "param1": "workbenches.forge"})");
    auto& portal = Put<PortalInteractiveObject>(R"("PortalInteractiveObject": {})");
    int stepsThrough = 0;
    // The event is shared by all portal buttons, so the handler compares the argument's address
    // and counts only clicks for this portal.
    GEvent::Attach(PortalInteractiveObjectButtonUI::Clicked,
                   [&](Object* argument) { stepsThrough += argument == &portal; });
    MoveHero(Stand);
    Step(2);

    Tap(ButtonOf(bench));
    // Comes with no time in between and must be swallowed, so the count stays at 1. After a full
    // second the next tap counts again and makes it 2.
    Tap(ButtonOf(bench));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(workbench, "workbenches.forge");
    StepSeconds(1);
    Tap(ButtonOf(bench));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Deref(ButtonOf(bench).Find("Button/Icon")->GetComponent<Image>()).GetSprite()->Name(),
              "IconCross")
        << "a window object without a sprite of its own";

    Tap(ButtonOf(portal));
    Tap(ButtonOf(portal));
    EXPECT_EQ(stepsThrough, 2) << "a portal can be taken again at once";
    // The handler refers to `stepsThrough` and `portal`, so it must not outlive this body, or a
    // portal click in a later test would reach dead locals.
    GEvent::DetachCategory(PortalInteractiveObjectButtonUI::Clicked);
}

TEST_F(InteractiveObjects, AWindowThatNothingOpensStaysShutQuietly) {
    // No opener is registered for this window type, so the tap has nothing to call. The boiler
    // below takes another path and raises an event of its own.
    auto& hold =
        Put<UiWindowInteractiveObject>(R"("UiWindowInteractiveObject": {"windowType": "ShipyardWindowUI"})");
    auto& boiler =
        Put<UiWindowInteractiveObject>(R"("UiWindowInteractiveObject": {"windowType": "BoilerWindow"})");
    bool boilerAsked = false;
    GEvent::Attach(UiWindowInteractiveObjectButtonUI::BoilerWindow, [&] { boilerAsked = true; });
    MoveHero(Stand);
    Step(2);
    // Starts only after the objects and buttons are set up, so what it collects comes from the two
    // taps.
    LogCapture log;
    Tap(ButtonOf(hold));
    Tap(ButtonOf(boiler));
    EXPECT_TRUE(boilerAsked);
    EXPECT_TRUE(log.TakeErrors().empty());
    EXPECT_TRUE(log.TakeWarnings().empty());
    GEvent::DetachCategory(UiWindowInteractiveObjectButtonUI::BoilerWindow);
}

TEST_F(InteractiveObjects, ButtonsComeBackAfterACutSceneClosedThem) {
    // With checkWhenStayInZone the object keeps asking for a button while the hero stands still.
    // The portal below lacks the flag, and the two are compared after the buttons were closed.
    auto& dialogObject = Put<DialogInteractiveObject>(
        R"("NotedDialog": {}, "DialogInteractiveObject": {"checkWhenStayInZone": true, "buttonTextId": "IO_Boat"})");
    auto& portal =
        Put<PortalInteractiveObject>(R"("PortalInteractiveObject": {})", Stand + Vector3(0.5f, 0, 0));
    MoveHero(Stand);
    Step(2);
    ASSERT_NE(Row->FindButton(dialogObject), nullptr);
    EXPECT_TRUE(dialogObject.HasButton()) << "a shown button keeps its mark while the hero stays";

    // Closes both buttons without the hero moving. Two steps later the dialog object has a new
    // one, while the portal waits until the hero has left and come back.
    WorldExtensions::Instance().Suspended();
    Step(2);
    ASSERT_NE(Row->FindButton(dialogObject), nullptr) << "an object that asks every frame gets a new one";
    EXPECT_EQ(Row->FindButton(portal), nullptr);
    MoveHero({6, 0, 0});
    Step(2);
    MoveHero(Stand);
    Step(2);
    ASSERT_NE(Row->FindButton(portal), nullptr) << "and one that comes into reach again";

    Tap(ButtonOf(dialogObject));
    // The double sits on the same object as the interactive component, so the tap reaches it
    // there. One entry, "Start", means a single start in that state.
    const auto& dialog = Deref(dialogObject.GetSceneObject().GetComponent<NotedDialog>());
    EXPECT_EQ(dialog.Started, std::vector<std::string>{"Start"});
    EXPECT_EQ(Deref(ButtonOf(dialogObject).Find("Plate/Name")->GetComponent<Text>()).GetText(), "Boat");

    // The dialog events are raised by hand, since the double only takes notes and announces
    // nothing itself.
    GEvent::Call(DialogComponentBase::Start);
    Step();
    EXPECT_FALSE(Deref(dialogObject.GetSceneObject().GetComponentInChildren<ParticleEmitter>()).IsPlaying());
    GEvent::Call(DialogComponentBase::Finish);
    Step();
    EXPECT_TRUE(Deref(dialogObject.GetSceneObject().GetComponentInChildren<ParticleEmitter>()).IsPlaying())
        << "the particles of an object with a button play again after the dialog";

    portal.GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(Row->FindButton(portal), nullptr) << "a disabled object takes its button away";
}

TEST_F(InteractiveObjects, AnObjectHasAButtonExactlyWhileItsButtonIsOpen) {
    auto& portal = Put<PortalInteractiveObject>(R"("PortalInteractiveObject": {})");
    // Looks the emitter up on each call, so every check below sees the state of that moment.
    const auto particlesPlay = [&] {
        return Deref(portal.GetSceneObject().GetComponentInChildren<ParticleEmitter>()).IsPlaying();
    };
    MoveHero(Stand);
    Step(2);
    ASSERT_NE(Row->FindButton(portal), nullptr);
    EXPECT_TRUE(portal.HasButton());

    // The row is switched off and on again as it stands.
    Row->OnActivate(false);
    // Switching the row off hides the button but keeps it: ButtonOf still finds it. HasButton
    // therefore follows the button's existence, not its visibility.
    EXPECT_FALSE(ButtonOf(portal).IsActive());
    EXPECT_TRUE(portal.HasButton());
    Row->OnActivate(true);
    EXPECT_TRUE(ButtonOf(portal).IsActive());

    // A cut-scene closes the buttons and puts the particles out, and a dialog meanwhile does not light the
    // object up again.
    EXPECT_TRUE(particlesPlay());
    WorldExtensions::Instance().Suspended();
    Step();
    EXPECT_EQ(Row->FindButton(portal), nullptr);
    EXPECT_FALSE(portal.HasButton());
    EXPECT_FALSE(particlesPlay()) << "they would glow on through the comic, and after it without a button";
    // The end of a dialog relights an object that has a button. This one has lost its button, so
    // the same pair of events must leave it dark.
    GEvent::Call(DialogComponentBase::Start);
    GEvent::Call(DialogComponentBase::Finish);
    Step();
    EXPECT_FALSE(particlesPlay());

    // Resuming brings the button back within a step although the hero has not moved, so no leaving
    // and returning is needed here.
    WorldExtensions::Instance().Resumed();
    Step();
    ASSERT_NE(Row->FindButton(portal), nullptr);
    EXPECT_TRUE(portal.HasButton());
    EXPECT_TRUE(particlesPlay()) << "the new button lights them again";

    // The row goes with the HUD.
    Row->Close();
    Step();
    // Closing the row has to clear the mark on the object as well, or it would go on claiming a
    // button that no longer exists.
    EXPECT_FALSE(portal.HasButton());
}

TEST_F(InteractiveObjects, ADoorSwingsOpenAndChangesTheCameras) {
    // Starts at 6, the lower of the two priorities. The door must raise it to 15 and leave the
    // outside camera at 6.
    Spawn(R"({"name": "InsideVirtualCamera", "VirtualCamera": {"Priority": 6}})");
    auto& door = Put<BuildingDoorInteractiveObject>(
        R"("BuildingDoorInteractiveObject": {"hide": "Street", "show": "Hall", "scaleObject": "Leaf"},
           "+Leaf": {"scale": [2, 1]}, "+Hall": {"active": false}, "+Street": {})");
    SceneObject& leaf = *door.GetSceneObject().Find("Leaf");
    MoveHero(Stand);
    Step(2);
    Tap(ButtonOf(door));
    StepSeconds(0.1f - 1.f / 60);
    // The leaf starts at a width of 2, so three quarters is 1.5. The tolerance accepts 1.4 to 1.6,
    // as the value depends on the exact frame; the height must not change at all.
    EXPECT_NEAR(leaf.LocalScale().x, 1.5f, 0.1f) << "three quarters of its width halfway";
    EXPECT_EQ(leaf.LocalScale().y, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(leaf.LocalScale().x, 2) << "restored once open";

    // Gives -1 when no camera has the name, which matches neither of the expected priorities, so a
    // missing camera fails the check.
    const auto priority = [](std::string_view name) {
        for (VirtualCamera* camera : Scenes::FindComponents<VirtualCamera>(true))
            if (camera->GetSceneObject().Name() == name) return camera->Priority();
        return -1;
    };
    EXPECT_EQ(priority("InsideVirtualCamera"), 15);
    EXPECT_EQ(priority("VirtualCamera"), 6);
    // Hall was spawned inactive and Street active, so both checks fail unless the door has
    // switched each of them.
    EXPECT_TRUE(door.GetSceneObject().Find("Hall")->IsActive());
    EXPECT_FALSE(door.GetSceneObject().Find("Street")->IsActive());
}

TEST_F(InteractiveObjects, ADoorOfTheNextLevelTurnsThatLevelsCameras) {
    const auto cameras = [&](int inside, int outside) {
        return std::pair{
            Spawn(fmt::format(R"({{"name": "InsideVirtualCamera", "VirtualCamera": {{"Priority": {}}}}})",
                              inside)),
            Spawn(
                fmt::format(R"({{"name": "VirtualCamera", "VirtualCamera": {{"Priority": {}}}}})", outside))};
    };
    // Takes the object instead of a name, because the cameras of both levels share their names and
    // the test has to tell them apart.
    const auto priority = [](const Ref<SceneObject>& camera) {
        return Deref(camera->GetComponent<VirtualCamera>()).Priority();
    };
    auto [inside, outside] = cameras(6, 15);
    auto& door = Put<BuildingDoorInteractiveObject>(R"("BuildingDoorInteractiveObject": {})");
    MoveHero(Stand);
    Step(2);
    Tap(ButtonOf(door));
    StepSeconds(0.3f);
    ASSERT_EQ(priority(inside), 15);

    // The level ends with its cameras; the next one brings its own.
    for (VirtualCamera* camera : Scenes::FindComponents<VirtualCamera>(true)) {
        const std::string& name = camera->GetSceneObject().Name();
        if (name == "InsideVirtualCamera" || name == "VirtualCamera") camera->GetSceneObject().Destroy();
    }
    // Lets the old cameras go before others of the same names appear. A door that held on to the
    // first pair would then leave the new priorities untouched.
    Step();
    // Inside, where the last door led.
    auto [nextInside, nextOutside] = cameras(15, 6);
    // Stands six units from the first door, which is still there, so the hero is moved to this
    // one. With "exit" set the change runs the other way: inside falls from 15 to 6 and outside
    // rises from 6 to 15.
    auto& exit = Put<BuildingDoorInteractiveObject>(R"("BuildingDoorInteractiveObject": {"exit": true})",
                                                    Stand + Vector3(-6, 0, 0));
    MoveHero(Stand + Vector3(-6, 0, 0));
    Step(2);
    Tap(ButtonOf(exit));
    StepSeconds(0.3f);
    EXPECT_EQ(priority(nextInside), 6);
    EXPECT_EQ(priority(nextOutside), 15);
}

TEST_F(InteractiveObjects, TheHeroWalksInAndOutThroughADoorByItsButtonWithTheInputOff) {
    for (const auto& [exit, state] :
         {std::pair{false, HeroStateNames::EnterIn}, {true, HeroStateNames::EnterOut}}) {
        auto& door = Put<BuildingDoorInteractiveObject>(fmt::format(
            R"("BuildingDoorInteractiveObject": {{"exit": {}, "scaleObject": "Leaf"}}, "+Leaf": {{}})",
            exit));
        MoveHero(Stand);
        Step(2);
        Tap(ButtonOf(door));
        // Checked straight after the tap, before further time is stepped: the state and the lock
        // on the controls must both be in place at once.
        EXPECT_TRUE(IsIn(state)) << "exit " << exit;
        EXPECT_TRUE(HeroControl().CheckDisabledControlCause(DisableControlCauseEnum::WalkThroughTheDoor));
        StepSeconds(0.7f);
        EXPECT_TRUE(IsIn(HeroStateNames::Idle)) << "through, exit " << exit;
        EXPECT_FALSE(HeroControl().CheckDisabledControlCause(DisableControlCauseEnum::WalkThroughTheDoor));
        // The next round puts its door on the same spot, so the old one has to be gone first, and
        // the step lets that take effect.
        door.GetSceneObject().Destroy();
        Step();
    }
}

TEST_F(InteractiveObjects, TheBoatRowsAshoreAfterASecondInWhichTheHeroStandsStill) {
    // Here the text names no component; the object comes from "Level/Jetty", which has to bring
    // the boat component, the Animator and the "Hull" child used below.
    auto& jetty = Put<BoatMapPointInteractiveObject>(R"("use": "Level/Jetty")");
    SceneObject& hull = Deref(jetty.GetSceneObject().Find("Hull"));
    MoveHero(Stand);
    Step(2);
    ASSERT_NE(Row->FindButton(jetty), nullptr);
    Animator& boat = Deref(jetty.BoatAnimator());
    EXPECT_EQ(&boat, jetty.GetSceneObject().GetComponent<Animator>()) << "the boat's own, by its component";
    // Taken before the tap as the base for the later check that the hull has moved by more than
    // 0.3.
    const float moored = hull.LocalPosition().x;
    EXPECT_EQ(PartOf<Text>(ButtonOf(jetty), "Name").GetText(), "Ashore") << "the party is on the ship";
    // Reads the current map point afresh on each call, because the second trip is expected to
    // change it.
    const auto here = [&] {
        return Deref(GetPlayer().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current())
            .Description()
            .Key();
    };
    EXPECT_FALSE(boat.GetBool("On"));
    Tap(ButtonOf(jetty));
    EXPECT_TRUE(boat.GetBool("On"));
    EXPECT_TRUE(HeroControl().CheckDisabledControlCause(DisableControlCauseEnum::Boating));
    StepSeconds(0.6f);
    EXPECT_GT(hull.LocalPosition().x, moored + 0.3f) << "the boat pulls away";
    // Together with the 0.6 seconds above this makes 1.1, just past the second for which the hero
    // is held, so his controls must be free again.
    StepSeconds(0.5f);
    EXPECT_FALSE(HeroControl().CheckDisabledControlCause(DisableControlCauseEnum::Boating));
    EXPECT_EQ(here(), "ship") << "out at sea the boat has nowhere to go";

    LogCapture log;
    MapPoint& driftwood = GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["driftwood"];
    // Puts the ship exactly on the driftwood's coordinates. The same tap that led nowhere before
    // now has a place to land.
    GetPlayer().GetChild<Traveling>(BlEntityId::Traveling).SetPosition(driftwood.X(), driftwood.Y());
    Tap(ButtonOf(jetty));
    StepSeconds(1.1f);
    EXPECT_EQ(here(), "driftwood");
    // The test has no play sections to switch between.
    for (const std::string& error : log.TakeErrors())
        EXPECT_NE(error.find("is not running"), std::string::npos) << error;
}

TEST_F(InteractiveObjects, AQuestGiverHandsOutItsQuestOnce) {
    // "spr" names the child whose SpriteRenderer shows the mark; Mark() is expected to return that
    // renderer.
    auto& giver = Put<QuestMarkerInteractiveObject>(
        R"("QuestMarkerInteractiveObject": {"questId": "hudFerry", "activate": true, "spr": "Mark"},
           "+Mark": {"position": [0, 2.5], "SpriteRenderer": {}})");
    Trigger& quest = giver.GetTrigger();
    // The hero is still far away, so the marker has to reach its state and show its sprite without
    // him.
    StepSeconds(0.3f);
    EXPECT_EQ(giver.State(), MarkerInteractiveObject::Activated);
    EXPECT_TRUE(giver.Mark()->IsEnabled());
    EXPECT_EQ(giver.Mark()->GetSprite()->Name(), "Quest2");
    EXPECT_EQ(giver.Mark()->GetColor(), MarkerInteractiveObject::ActiveColor);

    MoveHero(Stand);
    Step(2);
    Tap(ButtonOf(giver));
    EXPECT_TRUE(quest.Activated());
    // No step lies between the tap and this check, so the button must go as part of the
    // activation. The marker's own state may follow later, hence the wait before it is read.
    EXPECT_EQ(Row->FindButton(giver), nullptr) << "taken down when the quest is activated";
    StepSeconds(0.3f);
    EXPECT_NE(giver.State(), MarkerInteractiveObject::Activated);
}

TEST_F(InteractiveObjects, AQuestBoardOffersNoButton) {
    auto& board =
        Put<QuestBoardInteractiveObject>(R"("QuestBoardInteractiveObject": {"questBoardId": "Quamir"})");
    MoveHero(Stand);
    Step(3);
    EXPECT_EQ(Row->FindButton(board), nullptr);
    // The board is the only object put down, so an empty row also rules out a button filed under
    // something else.
    EXPECT_EQ(Row->ButtonCount(), 0u);
}

} // namespace
} // namespace Saltwake::World
