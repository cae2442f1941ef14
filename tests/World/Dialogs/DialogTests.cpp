/*
 * Runs dialogs through the real HUD, from the tap on the talk button through the answers to the
 * clean-up, and checks that control, HUD, cameras, figures and scales are given back. Dialogs
 * supplies the net-mender, the taps and bounded waits, and Tally counts global events. Staging
 * builds a small stage and writes a graph for it, so that single dialog actions can be tried. A
 * dialog must have loaded its graph, shown by its being disabled, before a test starts it, which
 * is why placing one is followed by a few steps.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/FSM.Runtime/FsmState.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"
#include "World/Game.World/Characters/Npcs/DialogEvents.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Dialogs/CameraShuttersUI.h"
#include "World/Game.World/Dialogs/DialogAnswersUI.h"
#include "World/Game.World/Dialogs/DialogComponent.h"
#include "World/Game.World/FsmActions/QuestActions.h"
#include "World/Game.World/InteractiveObjects/DialogInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "tests/Shell/Support/FingerSizes.h"
#include "tests/Shell/Support/TextSizes.h"
#include "tests/World/HudObjects/HudObjectsTest.h"

namespace Saltwake::World {
namespace {

/// Counts the raisings of a global category.
struct Tally final : Object {
    explicit Tally(std::string_view category) : Category(category) {
        GEvent::Attach(Category, {this, &Tally::Add});
    }
    ~Tally() override = default;
    // Must name the same object and method as the constructor did. The destructor does not call
    // it, so whoever creates a tally has to.
    void Detach() { GEvent::Detach(Category, {this, &Tally::Add}); }
    void Add() { ++Count; }
    std::string Category;
    int Count = 0;
};

struct Dialogs : HudObjectsTest {
    void SetUp() override {
        StartHud();
        OpenWorldScreen();
    }

    void TearDown() override {
        // The categories are global, so a tally still attached would go on being called by
        // whatever raises them after this test.
        for (const Ref<Tally>& tally : _tallies) tally->Detach();
    }

    // The reference stays valid when the vector grows, because the vector moves its Refs and not
    // the tallies they point to.
    Tally& Count(std::string_view category) { return *_tallies.emplace_back(New<Tally>(category)); }

    /// The net-mender on the quay, with the hero beside her and her button on the HUD.
    DialogComponent& PlaceNetmender() {
        _npc = Place("Characters/Npcs/Netmender", NpcSpot);
        // The hero stands one unit to the left, close enough for the talk button. The steps after
        // it give the button time to appear and the dialog time to take its graph.
        MoveHero(NpcSpot - Vector3(1, 0, 0));
        Step(3);
        return Deref(_npc->GetComponent<DialogComponent>());
    }

    SceneObject& Npc() const { return *_npc; }
    SceneObject& NpcPart(std::string_view path) const { return Deref(_npc->Find(path)); }

    void TapTalk() {
        auto& row = ScreenPart<InteractiveObjectsUI>(WorldScreenTypes::InteractiveObjects);
        const auto* button = row.FindButton(Deref(_npc->GetComponent<DialogInteractiveObject>()));
        // ASSERT_NE leaves the function with a plain return, so this helper has to return void.
        ASSERT_NE(button, nullptr) << "no talk button";
        Tap(button->GetSceneObject());
    }

    /// Steps until the answers are on the screen, for at most ten seconds.
    SceneObject* WaitForAnswers() {
        for (int frame = 0; frame < 600; ++frame) {
            // An answer row can exist before it is shown, so it must also be active in the
            // hierarchy. On a timeout the result is null, which the tests assert on.
            if (SceneObject* row = FindAnswer(1); row && row->IsActiveInHierarchy()) return row;
            Step();
        }
        return nullptr;
    }

    SceneObject* FindAnswer(int number) const {
        SceneObject* answers = WorldCanvas().Find("DialogAnswers");
        return answers ? answers->Find(fmt::format("Answers/_Answer{}", number)) : nullptr;
    }

    // Asks about the UI cause alone; control withheld for another cause does not count here.
    bool HeroObeys() { return !HeroControl().CheckDisabledControlCause(DisableControlCauseEnum::UI); }

    bool HudShown() const {
        return Deref(UIManager::Instance().GetScreenUIObject<UIObjectBase>(WorldScreenTypes::MainButtons))
            .IsShowed();
    }

    void StepUntilFinished(const DialogComponent& dialog) {
        // Gives up after 600 frames without reporting it, so the tests check afterwards what the
        // dialog has done. The two further steps let the end of the run take effect.
        for (int frame = 0; frame < 600 && dialog.IsStarted(); ++frame) Step();
        Step(2);
    }

    static constexpr Vector3 NpcSpot{-40, 0, 0};

private:
    Ref<SceneObject> _npc;
    std::vector<Ref<Tally>> _tallies;
};

TEST_F(Dialogs, ADialogWithAnswersTakesControlFramesItsSpeakersStartsAQuestAndGivesEverythingBack) {
    DialogComponent& dialog = PlaceNetmender();
    const Tally& started = Count(DialogComponentBase::Start);
    const Tally& finished = Count(DialogComponentBase::Finish);
    const Tally& shuttersClosed = Count(DialogEvents::DialogStart);
    const Tally& shuttersGone = Count(DialogEvents::DialogFinish);
    const Tally& talks = Count("NPCTalk");
    ASSERT_FALSE(dialog.IsEnabled()) << "it disables itself once it has its graph";

    TapTalk();
    EXPECT_TRUE(dialog.IsStarted());
    EXPECT_EQ(started.Count, 1);
    EXPECT_EQ(talks.Count, 1);
    EXPECT_FALSE(HeroObeys()) << "the dialog takes the hero's control";
    // The run is still going on, so this call must neither restart the graph nor raise the start
    // event again.
    dialog.StartDialog("Start");
    EXPECT_EQ(started.Count, 1) << "a second start during the run changes nothing";

    ASSERT_NE(WaitForAnswers(), nullptr) << "the question never came";
    EXPECT_FALSE(HudShown()) << "the HUD is hidden but for its bubbles";
    EXPECT_EQ(shuttersClosed.Count, 1);
    ASSERT_NE(dialog.GetCameraShuttersUI(), nullptr);
    EXPECT_FALSE(NpcPart("Figure").IsActive()) << "her copy stands in for her";
    EXPECT_EQ(NpcPart("Places/NpcPlace").ChildCount(), 1);
    EXPECT_EQ(NpcPart("Places/HeroPlace").ChildCount(), 1) << "the current hero is framed beside her";
    EXPECT_EQ(NpcPart("Places/NpcPlace").Child(0).LocalScale().x, -1) << "her place turns her to the hero";
    // Kept as a reference, since the same camera is read again after the dialog, when its priority
    // must have fallen from 1000 to 0.
    auto& shot = Deref(NpcPart("Places/Shot/Camera").GetComponent<VirtualCamera>());
    EXPECT_EQ(shot.Priority(), 1000) << "the close shot is raised";
    EXPECT_TRUE(Shows(Deref(FindAnswer(1)), "I'll clear the quay."));
    EXPECT_TRUE(Shows(Deref(FindAnswer(2)), "Not now."));
    EXPECT_FALSE(FindAnswer(3)->IsActive());

    Tap(Deref(FindAnswer(1)->Find("_Button1")));
    StepUntilFinished(dialog);
    EXPECT_TRUE(FindQuest("townNets").Activated()) << "taking it on starts the quest";
    EXPECT_FALSE(dialog.IsStarted());
    EXPECT_EQ(finished.Count, 1);
    EXPECT_EQ(shuttersGone.Count, 1);
    EXPECT_TRUE(HeroObeys()) << "control comes back";
    // The HUD, the shutters and the copied figures are checked after another half second, whereas
    // control has to be back as soon as the dialog ends.
    Step(30);
    EXPECT_TRUE(HudShown()) << "and the HUD";
    EXPECT_EQ(dialog.GetCameraShuttersUI(), nullptr);
    EXPECT_EQ(WorldCanvas().Find("CameraShutters"), nullptr);
    EXPECT_EQ(NpcPart("Places/NpcPlace").ChildCount(), 0) << "the copies go";
    EXPECT_EQ(NpcPart("Places/HeroPlace").ChildCount(), 0);
    EXPECT_EQ(shot.Priority(), 0);
    EXPECT_TRUE(dialog.LoadedAssets.empty());
    EXPECT_TRUE(NpcPart("Figure").IsActive());
    EXPECT_TRUE(Npc().IsActive());

    TapTalk();
    EXPECT_TRUE(dialog.IsStarted()) << "she can be asked again";
    // Ends the run halfway, before an answer is given. Control must come back on this path too.
    dialog.FinishDialog();
    EXPECT_TRUE(HeroObeys());
}

TEST_F(Dialogs, DecliningStartsNoQuest) {
    DialogComponent& dialog = PlaceNetmender();
    TapTalk();
    ASSERT_NE(WaitForAnswers(), nullptr);
    Tap(Deref(FindAnswer(2)->Find("_Button2")));
    StepUntilFinished(dialog);
    EXPECT_FALSE(dialog.IsStarted());
    EXPECT_FALSE(FindQuest("townNets").Activated());
    EXPECT_TRUE(HeroObeys());
}

TEST_F(Dialogs, TheNetmenderUrgesTheHeroOnAndTakesTheQuestBackOnceTheQuayIsClear) {
    DialogComponent& dialog = PlaceNetmender();
    Trigger& quest = FindQuest("townNets");
    // Activated directly instead of through the first answer, so the talk meets a quest that is
    // already running.
    quest.Activate();
    TapTalk();
    StepUntilFinished(dialog);
    EXPECT_TRUE(quest.Activated()) << "with the drowned still about she only urges the hero on";
    EXPECT_FALSE(quest.Completed());

    // Three kills fulfil the quest's condition but do not complete it; that takes the next talk.
    for (int kill = 0; kill < 3; ++kill)
        SpawnEnemy("deckhand", NpcSpot + Vector3(8, 0, 0)).Model().Kill(false);
    ASSERT_TRUE(quest.CheckTriggerForCompletion());
    TapTalk();
    StepUntilFinished(dialog);
    EXPECT_TRUE(quest.Completed()) << "she takes the quest back";
    EXPECT_TRUE(HeroObeys());

    TapTalk();
    EXPECT_TRUE(dialog.IsStarted()) << "and still has a word afterwards";
    StepUntilFinished(dialog);
    EXPECT_TRUE(HeroObeys());
}

TEST_F(Dialogs, ASecondCloseKeepsTheFirstScaleAndAnUnlinkedAnswerEndsTheLine) {
    const Ref<SceneObject> stage = Place("Dialogs/Rehearsal", NpcSpot);
    Step(3);
    auto& dialog = Deref(stage->GetComponent<DialogComponent>());
    SceneObject& prop = Deref(stage->Find("Stage/Prop"));
    dialog.StartDialog("Start");
    ASSERT_NE(WaitForAnswers(), nullptr);
    // The figure's own scale is 2 and the place gives it 0.5. Had the second close recorded the
    // scale again, it would have stored 0.5, and the figure would stay at that size after the
    // dialog.
    EXPECT_EQ(prop.LocalScale().x, 0.5f) << "the place gives the dialog's scale";
    ASSERT_EQ(dialog.InitScales.size(), 1u);
    EXPECT_EQ(dialog.InitScales[0].Scale.x, 2) << "the second close keeps the first record";
    EXPECT_FALSE(FindAnswer(2)->IsActive());
    // An answer with text but no link is still shown, with this notice in place of its text, and
    // pressing it ends the line like a linked one.
    EXPECT_TRUE(Shows(Deref(FindAnswer(3)), "<Answer3 Is Not Linked!>"));

    Tap(Deref(FindAnswer(3)->Find("_Button3")));
    StepUntilFinished(dialog);
    EXPECT_FALSE(dialog.IsStarted()) << "the line finished normally and the graph went on to its end";
    EXPECT_EQ(prop.LocalScale().x, 2) << "the figure is back at its own scale";
    EXPECT_FALSE(stage->IsActive()) << "the finish with \"hide\" puts the dialog away";
}

/// A stage whose places a graph fills: "Left" gives its figures half scale, "Right" takes the hero's figure,
/// "Shot" holds one virtual camera, "Lone" nothing and "Pair" two objects.
struct Staging : Dialogs {
    void SetUp() override {
        // The HUD and its world screen are set up by the base; what is added here is the template
        // that Stage spawns.
        Dialogs::SetUp();
        // The binding ties the keys that actions use as places to the children of the same names.
        // Stage replaces fsmAsset with the numbered graph it has just written.
        Write("Staging.template.json",
              R"({"DialogComponent": {}, "FsmComponent": {"fsmAsset": "StagingGraph"},
            "FsmSceneObjectBinding": {"keyValues": [{"key": "Left", "value": "Left"}, {"key": "Right", "value": "Right"},
                {"key": "Shot", "value": "Shot"}, {"key": "Lone", "value": "Lone"}, {"key": "Pair", "value": "Pair"}]},
            "+Left": {"DialogSetPlaceScaleComponent": {"initScale": [0.5, 0.5, 1]}},
            "+Right": {"position": [2, 0]},
            "+Shot": {"+Camera": {"position": [1, 1.5, -10], "VirtualCamera": {}}},
            "+Lone": {}, "+Pair": {"+A": {}, "+B": {}}})");
    }

    /// The stage with a graph of one state "Act" of those actions, which leads to the empty state "Done".
    DialogComponent& Stage(std::string_view actions) {
        // The counter goes up before the name is formed, and the spawn below reads it again, so
        // the first call writes and uses StagingGraph1. A new number for each call keeps the
        // graphs of one test apart.
        Write(fmt::format("StagingGraph{}.json", ++_graphs),
              Strings::Fill(
                  R"({{"type": "fsm-runtime", "inputs": {{"start": {{"title": "Start", "to": "Act"}}}},
                  "states": {{"Act": {{"finish": "Done", "actions": [{0}]}}, "Done": {{"actions": []}}}}}})",
                  actions));
        _stage = Spawn(fmt::format(R"({{"use": "Staging", "position": [-40, 0],
                                        "FsmComponent": {{"fsmAsset": "StagingGraph{}"}}}})",
                                   _graphs));
        Step(3);
        return Deref(_stage->GetComponent<DialogComponent>());
    }

    SceneObject& StagePart(std::string_view path) const { return Deref(_stage->Find(path)); }
    std::string StateOf() const {
        const FsmState* state = _stage->GetComponent<FsmComponent>()->GetFsm()->Current();
        // With no current state the result is empty, which never equals "Done", so StepUntilDone
        // keeps waiting.
        return state ? state->Id() : "";
    }
    void StepUntilDone() {
        for (int frame = 0; frame < 300 && StateOf() != "Done"; ++frame) Step();
    }
    static float AlphaOf(SceneObject& figure) {
        return Deref(figure.GetComponentInChildren<MaterialInstanceComponent>()).GetColor().a;
    }

private:
    Ref<SceneObject> _stage;
    int _graphs = 0;
};

TEST_F(Staging, AGraphSpawnsTurnsShowsAndFramesItsFigures) {
    // The list of places has leading, trailing and doubled spaces and names Lone, which holds no
    // figure. Neither may stop the fade, or the graph would not reach "Done".
    DialogComponent& dialog = Stage(R"({"type": "_dscanload_"},
        {"type": "_daspawn_", "a": "Characters/Npcs/NetmenderFigure", "p": "Left"},
        {"type": "_dpaspawn_", "p": "Right"},
        {"type": "_dturn_", "p": "Right", "t": true},
        {"type": "_dalpha_", "sh": true, "ps": " Left  Right Lone ", "t": 0.3},
        {"type": "_dcam_", "p": "Shot"})");
    dialog.StartDialog("Start");
    SceneObject& left = StagePart("Left");
    SceneObject& right = StagePart("Right");
    // Waits for the right place because its figure is spawned by the later action, then both
    // places are asserted.
    for (int frame = 0; frame < 120 && right.ChildCount() == 0; ++frame) Step();
    ASSERT_EQ(left.ChildCount(), 1u);
    ASSERT_EQ(right.ChildCount(), 1u);
    // The figure is already there, but the fade of 0.3 seconds has hardly begun. A figure that
    // came in at full alpha would flash up before it.
    EXPECT_LT(AlphaOf(left.Child(0)), 0.5f) << "a spawned figure waits hidden for its fade";
    EXPECT_EQ(left.Child(0).LocalScale().x, 0.5f) << "the marked place gives its scale";
    EXPECT_EQ(right.Child(0).LocalScale().x, -1.f) << "the hero's figure is turned";
    EXPECT_EQ(right.Child(0).LocalScale().y, 1.f) << "a turn keeps the height";
    // Right is named by several actions yet listed once, and Lone is left out, as nothing was
    // spawned there.
    EXPECT_EQ(dialog.UsedPlaces, (std::vector<std::string>{"Left", "Right"}));

    StepUntilDone();
    EXPECT_EQ(StateOf(), "Done") << "the fade ended and the camera arrived";
    auto& camera = Deref(StagePart("Shot/Camera").GetComponent<VirtualCamera>());
    EXPECT_EQ(camera.Priority(), 1000) << "the camera keeps its priority until the run's clean-up";
    EXPECT_EQ(dialog.Cameras.size(), 1u);
    EXPECT_EQ(AlphaOf(left.Child(0)), 1.f);
    EXPECT_EQ(AlphaOf(right.Child(0)), 1.f);
    dialog.FinishDialog();
}

TEST_F(Staging, AFalseAnimatorFlagEndsAtOnceAndLeavesTheFigureIdle) {
    DialogComponent& dialog = Stage(R"({"type": "_dscanload_"},
        {"type": "_daspawn_", "a": "Characters/Npcs/NetmenderFigure", "p": "Left"},
        {"type": "_dsetanimbool_", "p": "Left", "n": "Talk", "v": false})");
    dialog.StartDialog("Start");
    // Two steps are enough because setting the flag to false has no animation to wait for.
    Step(2);
    EXPECT_EQ(StateOf(), "Done");
    const Animator& animator = Deref(StagePart("Left").GetComponentInChildren<Animator>());
    EXPECT_FALSE(animator.GetBool(Animator::Hash("Talk")));
    EXPECT_TRUE(animator.GetBool(Animator::Hash("Idle")));
    dialog.FinishDialog();
}

TEST_F(Staging, BadPlacesFailWithTheirMessages) {
    // The messages are compared in full. Lone has no child and Pair has two, and the camera action
    // turns both down with the same words.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"type": "_dturn_", "t": true})", "FsmTurnAssetAction::OnEnter/Place is empty"},
        {R"({"type": "_dsetanimbool_", "n": "Talk", "v": true})",
         "FsmDialogSetAnimatorBoolAction::OnEnter/Place is empty"},
        {R"({"type": "_dalpha_", "sh": true})", "FsmSetAssetAlphaAction::OnEnter/Places is empty"},
        {R"({"type": "_dcam_", "p": "Lone"})", "FsmDialogCameraAction::OnEnter/Only one child possible"},
        {R"({"type": "_dcam_", "p": "Pair"})", "FsmDialogCameraAction::OnEnter/Only one child possible"},
    };
    for (const auto& [action, message] : cases) {
        DialogComponent& dialog = Stage(action);
        try {
            // The first state is entered within this call, so the exception from OnEnter comes out
            // here. The next line is reached when nothing was thrown, and so marks the failure.
            dialog.StartDialog("Start");
            ADD_FAILURE() << action << " started";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string_view(error.what()), message) << action;
        }
        // Ends the run that the exception broke off, so the next case does not start with a dialog
        // still open.
        dialog.FinishDialog();
    }
}

TEST_F(Dialogs, ADialogThatStartsWhenEnabledWaitsForItsLevel) {
    const Ref<SceneObject> eager =
        Spawn(R"({"use": "Dialogs/Rehearsal", "DialogComponent": {"startOnEnable": true}})");
    auto& eagerDialog = Deref(eager->GetComponent<DialogComponent>());
    EXPECT_FALSE(eagerDialog.IsStarted()) << "the enabling of the load comes before the level is ready";
    Step(3);
    // The dialog has its graph by now and has disabled itself, but the early enabling was not
    // stored up to start it later.
    ASSERT_FALSE(eagerDialog.IsEnabled());
    EXPECT_FALSE(eagerDialog.IsStarted());
    eagerDialog.SetEnabled(true);
    EXPECT_TRUE(eagerDialog.IsStarted()) << "a later enabling starts a run";
    EXPECT_FALSE(HeroObeys());
    eagerDialog.FinishDialog();
    EXPECT_TRUE(HeroObeys());
}

TEST_F(Dialogs, TheShuttersSlideOnceAtATimeAndAnnounceTheirRemovalAtItsEnd) {
    const Ref<CameraShuttersUI> shutters = New<CameraShuttersUI>(WorldCanvas());
    shutters->Create();
    const Tally& closed = Count(DialogEvents::DialogStart);
    const Tally& gone = Count(DialogEvents::DialogFinish);
    shutters->Open();
    // Opening has started a slide, and while it runs a close is dropped, not queued. The same call
    // counts once the slide is over.
    shutters->Hide();
    EXPECT_EQ(closed.Count, 0) << "a close during a slide does nothing";
    EXPECT_FALSE(shutters->Finished());
    StepSeconds(0.4f);
    EXPECT_TRUE(shutters->Finished());
    shutters->Hide();
    EXPECT_EQ(closed.Count, 1) << "a close is at once";
    shutters->Remove();
    // After 0.15 seconds the shutters are still sliding out, so the event must not have come yet.
    // By 0.45 seconds it must have come exactly once.
    StepSeconds(0.15f);
    EXPECT_EQ(gone.Count, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(gone.Count, 1);
    EXPECT_TRUE(shutters->Finished());
    shutters->Drop();
}

TEST_F(Dialogs, ADroppedAnswerRowIgnoresALatePress) {
    // An empty text hides its answer without moving the others up, so "Maybe" keeps the number 3.
    const Ref<DialogAnswersUI> answers = New<DialogAnswersUI>("Yes", "", "Maybe", "", WorldCanvas());
    answers->Create();
    EXPECT_TRUE(answers->IsShown(1));
    EXPECT_FALSE(answers->IsShown(2));
    answers->AnswerButton(3).Click();
    answers->AnswerButton(1).Click();
    EXPECT_EQ(answers->ButtonChoice(), 1) << "a later press replaces the first";
    Button& button = answers->AnswerButton(3);
    // Keeps the button alive past the drop, so the late click reaches a valid object. Had the row
    // still listened, the choice would have changed from 1 to 3.
    const Ref<Button> kept = &button;
    answers->Drop();
    kept->Click();
    EXPECT_EQ(answers->ButtonChoice(), 1);
}

TEST_F(Dialogs, AtSixteenByNineAndFourByThreeInBothLanguages) {
    for (const std::string_view language : {"en", "ru"}) {
        UseLanguage(language);
        DialogComponent& dialog = PlaceNetmender();
        TapTalk();
        ASSERT_NE(WaitForAnswers(), nullptr);
        // The pictures are taken well after the answers appear, when the shutters have finished
        // their slide.
        StepSeconds(2);
        // The width stays at 1280 while the height goes from 720 to 960, which gives 16:9 and then
        // 4:3. The steps after resizing let the layout follow before it is measured.
        for (const Vector2Int& size : {Vector2Int{1280, 720}, Vector2Int{1280, 960}}) {
            Deref(Window::Current()).Resize(size.x, size.y);
            Step(3);
            Screenshot(fmt::format("Dialogs/Netmender_{}x{}_{}", size.x, size.y, language));
            for (const Text* text : UISystem::Instance().FindOverflowingTexts())
                ADD_FAILURE() << text->GetSceneObject().Path() << " overflows in " << language;
            const std::string page = fmt::format("the dialog at {}x{} in {}", size.x, size.y, language);
            Game::ExpectReadableTexts(page, WorldCanvas());
            Game::ExpectFingerSizedControls(page, WorldCanvas());
        }
        // The window goes back to its first size before the tap, so the next language starts from
        // the same layout.
        Deref(Window::Current()).Resize(1280, 720);
        Tap(Deref(FindAnswer(2)->Find("_Button2")));
        StepUntilFinished(dialog);
        // The net-mender is removed before the next pass places another on the same spot; with two
        // of them, the hero would have two people to talk to.
        Npc().Destroy();
        Step(2);
    }
    // The loop ends in Russian, so the language is set back.
    UseLanguage("en");
}

} // namespace
} // namespace Saltwake::World
