/*
 * Plays comics in the running game and checks what the reader sees and what happens to the game
 * beneath. A comic comes up at launch, through a SequenceLoader, or from a SequenceStartComponent
 * in a scene. The tests wait until its player component exists, scroll the strip by dragging, hold
 * the close button and wait until the component is gone. Meanwhile the Timer and Update loops
 * stand still, and they must run again afterwards, with cameras, music and buttons as they were.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Screens/StartScreenWindowUI.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldTown/WorldTownSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

class TheComic : public GameTest {
protected:
    // Null before a comic has loaded and after it has closed, which is how the tests tell that one
    // is there. It is looked up at each call, since every comic brings its own.
    static SequenceMainComponent* Player() { return Scenes::FindComponent<SequenceMainComponent>(); }

    void WaitForComic() {
        game.WaitUntil("the comic", [] { return Player() != nullptr; });
        // The player exists as soon as its scene does; the extra second lets the comic get going
        // before anything is looked at.
        game.Wait(1);
    }

    // Needs a comic that is playing. Panels out of view are still in the scene, so it is their
    // state that counts and not whether they can be found.
    static bool IsPanelShown(std::string_view name) {
        const SceneObject* panel = Player()->GetSceneObject().Find(name);
        return Deref(panel).GetComponent<SequenceImageComponent>()->IsShowed();
    }

    /// Drags the strip leftwards until the panel appears, as a reader would.
    void ReadUpTo(std::string_view panel) {
        // A panel that is already in view needs no stroke, and after eight strokes the search is
        // given up.
        for (int stroke = 0; stroke < 8 && !IsPanelShown(panel); ++stroke) {
            game.Drag({1000, 360}, {300, 360}, 0.4f);
            game.Wait(0.6f);
        }
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
        // line.
        ASSERT_TRUE(IsPanelShown(panel)) << "The panel \"" << panel << "\" never came into view";
    }

    /// In the town of Port Quamir, where the ship lies.
    void BeginInTown() {
        // Component types stay registered from one test to the next, so this is done only the
        // first time.
        if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
        // A bare section takes the place of the real ship, for the test that sails there.
        game.WriteContent("Scenes/Ship.scene.json", R"({"+Ship": {"TestSection": {"Section": "Ship"}}})");
        game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 13.5, "y": 12.5}})").ToText());
        game.Start();
        // The town is entered in the model between Start and Begin, so that it is the section that
        // opens when play begins.
        EnterMapPointCommand::Create(
            game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["1"]);
        game.Begin();
        ASSERT_TRUE(ActiveSections::FindSection(SectionName::Town));
    }

    void CloseByHolding() {
        // First a press that is too short, with a few frames for the comic to react, and then one
        // 0.3 s longer than the button asks for. Every test that closes a comic this way checks
        // both.
        game.Hold("_CloseButton", 0.4f);
        game.Step(5);
        EXPECT_FALSE(Player()->IsClosed()) << "A short press closes nothing";
        game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
        game.WaitUntil("the comic to go", [] { return Player() == nullptr; });
    }

    /// Fingers down on a point, held there for a while and lifted.
    void Press(std::initializer_list<int> fingers, Vector2 point, float seconds) {
        // Finger 0 goes exactly to the point and each further one 6 pixels to the right, so two
        // fingers still land on the same button.
        for (const int finger : fingers) InputSimulator::TouchDown(finger, point + Vector2(finger * 6, 0));
        game.Wait(seconds);
        for (const int finger : fingers) InputSimulator::TouchUp(finger, point + Vector2(finger * 6, 0));
        game.Step();
    }

    void Swipe(Vector2 from, Vector2 to) {
        InputSimulator::TouchDown(0, from);
        game.Step();
        // The finger moves a 24th of the way in each frame, so the comic sees a drag and not a
        // jump.
        for (int frame = 1; frame <= 24; ++frame) {
            InputSimulator::TouchMove(0, Math::Lerp(from, to, static_cast<float>(frame) / 24));
            game.Step();
        }
        InputSimulator::TouchUp(0, to);
        game.Wait(0.6f);
    }

    static float MusicVolume() {
        // Reads the mixer's parameter, so it tells what has been set and not what can be heard.
        return AssetManager::GetAsset<AudioMixer>(AudioMixerGroups::MixerAddress)->Parameter("MusicVolume");
    }
};

TEST_F(TheComic, PlaysAtStartScrollsAndClosesWhenItsButtonIsHeld) {
    // This has to come before the launch, because the comic starts with the game.
    game.KeepComic();
    game.LaunchGame();
    WaitForComic();
    // While the comic plays, the start screen must not offer its button.
    EXPECT_FALSE(game.IsShown("BeginButton"));
    // The comic covers the screen: none of the start screen's lines stands over its pictures.
    StartLoadingScreenComponent& screens = StartLoadingScreenComponent::Instance();
    EXPECT_FALSE(screens.IsStartScreenShown());
    EXPECT_FALSE(screens.StartScreen().GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(IsPanelShown("Storm"));
    EXPECT_FALSE(IsPanelShown("Shore"));
    game.Screenshot("Comics/Wreck_Start");
    // Left alone, the strip shows a hand that drags it; a drag puts the hand away.
    const Image& finger = *Deref(Scenes::FindObject("ComicCanvas/Finger")).GetComponent<Image>();
    // The hint fades in, so the test waits until the finger is nearly opaque.
    game.WaitUntil("the hint", [&] { return finger.GetColor().a > 0.8f; }, 6);
    game.Screenshot("Comics/Wreck_Hint");

    const float before = Player()->GetSceneObject().Position().x;
    ReadUpTo("Crash");
    // Dragging to the left moves the strip towards lower x; more than 3 units rules out a mere
    // twitch.
    EXPECT_LT(Player()->GetSceneObject().Position().x, before - 3);
    EXPECT_FALSE(IsPanelShown("Storm")) << "A panel far behind is hidden";
    game.Screenshot("Comics/Wreck_Crash");
    ReadUpTo("Shore");
    game.Wait(1);
    game.Screenshot("Comics/Wreck_Shore");
    // The language changes while the comic is open, so the pictures that follow show whether its
    // texts change with it.
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.Await("the Russian texts", [&] { return russian->IsDone(); });
    game.Wait(0.5f);
    game.Screenshot("Comics/Wreck_Shore_ru");
    // A stroke to the right goes back along the strip.
    game.Drag({300, 360}, {1200, 360}, 0.4f);
    game.Wait(1);
    game.Screenshot("Comics/Wreck_Wheel_ru");

    CloseByHolding();
    game.WaitForStartScreen();
    EXPECT_TRUE(game.IsShown("GameVersion")) << "the start screen is back once the comic has closed";
    game.Wait(1); // as it fades in
    game.Screenshot("Comics/StartScreenAfterComic");
}

TEST_F(TheComic, FreezesTheRunningSectionsAndResumesThemAsTheyWere) {
    BeginInTown();
    const Scene& scene = Deref(Scenes::Find(WorldTown::WorldTownSection::ContentName));
    // A sound that was off stays off; the cameras that ran come back.
    std::vector<Weak<SceneObject>> cameras;
    // Only cameras that are active now are noted, since one that was already off should not be
    // expected to come back. The weak pointers do not keep the section's objects alive.
    for (Camera* camera : scene.FindComponents<Camera>()) {
        if (camera->GetSceneObject().IsActive()) cameras.emplace_back(&camera->GetSceneObject());
    }
    Weak<AudioSource> silent =
        &Deref(cameras.empty() ? nullptr : cameras.front().Get()).AddComponent<AudioSource>();
    silent->SetEnabled(false);
    ASSERT_FALSE(cameras.empty());

    // A wait of the section's own, which stands still while the comic plays.
    const Ref<IFuture> errand = New<WaitFuture>(1.5f, Loops::Timer)->Run();
    game.Wait(0.5f);
    // Taken before the comic mutes the music, to compare with the volume after it.
    const float music = MusicVolume();

    const auto loader = New<SequenceLoader>("Sequences/Prologue1");
    loader->Load();
    WaitForComic();
    // With the second in WaitForComic this makes three, more than the errand still needs. Had the
    // Timer loop gone on, the errand would be done by now.
    game.Wait(2);
    EXPECT_FALSE(errand->IsDone());
    EXPECT_EQ(MusicVolume(), AudioMixerGroups::MuteVolume);
    EXPECT_FALSE(EngineLoopManager::GetEngineLoop(Loops::Timer).Enabled());
    EXPECT_FALSE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    for (const auto& camera : cameras) EXPECT_FALSE(camera->IsActive()) << camera->Path();
    bool finished = false;
    double finishedAt = 0, doneAt = 0;
    // Both handlers write to locals of this test; the comic's end and the wait for the errand
    // below make sure that they have run before it returns.
    loader->Finished.Add([&] {
        finished = true;
        finishedAt = Time::Now();
    });
    errand->AddListener(FutureCompletionState::Done, [&](IFuture&) { doneAt = Time::Now(); });
    EXPECT_FALSE(finished);

    CloseByHolding();
    // Finished has been raised by the time the player is gone, without a further frame.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(EngineLoopManager::GetEngineLoop(Loops::Timer).Enabled());
    EXPECT_TRUE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    for (const auto& camera : cameras) EXPECT_TRUE(camera->IsActive()) << camera->Path();
    EXPECT_FALSE(silent->IsEnabled());
    EXPECT_EQ(MusicVolume(), music);
    game.WaitUntil("the section's wait", [&] { return errand->IsDone(); });
    // The second that was left of the errand is counted from the end of the comic: 1.5 - 0.5 = 1.
    EXPECT_NEAR(doneAt - finishedAt, 1, 0.05f) << "It goes on from where it stood";
    game.Screenshot("Comics/SectionAfterComic");
}

TEST_F(TheComic, PutsOutTheGlowOfTheButtonsThatItClosesAndTheNewButtonsLightItAgain) {
    BeginInTown();
    // Up to the enchanter on the quay, whose button lights up the place where he stands.
    const auto heroX = [] {
        return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()).View()->Position().x;
    };
    // The key stays down until the hero is within 0.8 of the enchanter's place, and must be let go
    // or he would walk on past him.
    InputSimulator::KeyDown("D");
    game.WaitUntil("the enchanter", [&] { return std::abs(heroX() - 11.3f) < 0.8f; }, 12);
    InputSimulator::KeyUp("D");
    game.WaitFor("Use/Button");
    World::InteractiveObjectBase* enchanter = nullptr;
    // The button on the screen does not say whose it is, so the object that has one is searched
    // for.
    for (World::InteractiveObjectBase* object : Scenes::FindComponents<World::InteractiveObjectBase>())
        if (object->HasButton()) enchanter = object;
    ASSERT_NE(enchanter, nullptr);
    // The emitter is looked up each time, and having none counts as not glowing, so the check also
    // holds if the glow is removed together with the button.
    const auto glows = [&] {
        const auto* particles = enchanter->GetSceneObject().GetComponentInChildren<ParticleEmitter>();
        return particles && particles->IsPlaying();
    };
    // Without a glow to begin with, the check during the comic would prove nothing.
    ASSERT_TRUE(glows());

    const auto loader = New<SequenceLoader>("Sequences/Prologue6");
    loader->Load();
    WaitForComic();
    EXPECT_FALSE(enchanter->HasButton());
    EXPECT_FALSE(glows()) << "nothing of a closed button plays on through the comic";
    CloseByHolding();
    // The hero has not moved, so the button has to come back by itself.
    game.WaitFor("Use/Button");
    EXPECT_TRUE(enchanter->HasButton());
    EXPECT_TRUE(glows());
    game.Wait(0.5f);
    game.Screenshot("Comics/EnchanterAfterComic");
}

TEST_F(TheComic, AFingerScrollsTheComicAndClosesItByHoldingItsButton) {
    game.KeepComic();
    game.LaunchGame();
    WaitForComic();
    const float before = Player()->GetSceneObject().Position().x;
    // The same way as the mouse drag in ReadUpTo, but with a finger.
    Swipe({1000, 360}, {300, 360});
    EXPECT_LT(Player()->GetSceneObject().Position().x, before - 3);

    const Vector2 button = game.PointOf("_CloseButton");
    Press({0}, button, 0.4f);
    game.Step(5);
    EXPECT_FALSE(Player()->IsClosed()) << "A short touch closes nothing";
    // Two fingers are held as long as the single one that closes the comic next, so only their
    // number makes the difference.
    Press({0, 1}, button, SequenceCloseButton::HoldSeconds + 0.3f);
    EXPECT_FALSE(Player()->IsClosed()) << "Two fingers are a pinch, not a hold";
    Press({0}, button, SequenceCloseButton::HoldSeconds + 0.3f);
    game.WaitUntil("the comic to go", [] { return Player() == nullptr; });
    game.WaitForStartScreen();
}

TEST_F(TheComic, OneThatCannotBePlayedIsLoggedAndTheSectionsGoOnAsIfItHadBeenClosed) {
    // The first of these scenes has a picture but no player. The second has a player with a canvas
    // and a camera but no close button. Sequences/Missing is not written at all.
    game.WriteContent("Sequences/Nobody.scene.json",
                      R"({"+Strip": {"SpriteRenderer": "VFX/Shapes#Square"}})");
    game.WriteContent(
        "Sequences/Broken.scene.json",
        R"({"+Comic": {"SequenceMainComponent": {"canvasScaler": "Canvas", "content": "Canvas", "cam": "Camera"}},
                          "+Camera": {"Camera": {}}, "+Canvas": {"use": "UI/Kit#Canvas"}})");
    BeginInTown();
    const struct {
        std::string_view address;
        std::string_view problem;
    } comics[] = {{"Sequences/Missing", "the scene is not there"},
                  {"Sequences/Nobody", "the scene has no player"},
                  {"Sequences/Broken", "the player has no close button"}};
    for (const auto& [address, problem] : comics) {
        SCOPED_TRACE(problem);
        // A new capture for each comic, so that an error from one cannot stand in for the next.
        LogCapture log;
        const auto loader = New<SequenceLoader>(std::string(address));
        const Ref<IFuture> load = loader->Load();
        game.WaitUntil("the load to end", [&] { return load->HasEnded(); });
        // The load is done rather than failed: whoever waits for it goes on, and the problem is
        // only logged.
        EXPECT_TRUE(load->IsDone());
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("cannot be played")));
        // The loops and the music must be as if no comic had been tried.
        EXPECT_TRUE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
        EXPECT_EQ(MusicVolume(), AudioMixerGroups::DefaultMusicVolume());

        bool finished = false;
        // Attached only after the load has ended, so the handler has to be called from within Add.
        loader->Finished.Add([&] { finished = true; });
        EXPECT_TRUE(finished) << "A late subscriber hears it at once";
        const Ref<IFuture> wait = loader->WaitFinish();
        EXPECT_TRUE(wait->IsDone());
        game.Wait(0.5f);
        // Scenes are found by the name after the slash, "Nobody" for "Sequences/Nobody".
        EXPECT_EQ(Scenes::Find(address.substr(address.find('/') + 1)), nullptr) << "nor is the scene kept";
        log.TakeErrors();
    }
    game.WaitForSection(SectionName::Town);
}

/// One panel, the button and the strip: what every comic needs.
constexpr std::string_view SmallComic = R"({
  "+Comic": {"SequenceMainComponent": {"canvasScaler": "ComicCanvas", "content": "Content", "cam": "ComicCamera"},
    "+Only": {"SpriteRenderer": {"Sprite": "Sequences/Art/Wreck#Storm"}, "SequenceImageComponent": {}}},
  "+ComicCamera": {"Camera": {"Size": 5.625, "Depth": 50, "Background": "#0f1a33"}},
  "+ComicCanvas": {"use": "UI/Kit#Canvas", "Canvas": 2000,
    "+Scroll": {"Rect": "fill", "ScrollView": {"Direction": "Horizontal", "Content": "Content"},
      "+Content": {"Rect": "left 1280x200 pivot 0,0.5"}},
    "+_CloseButton": {"Rect": "bottom-right 96 inset 24", "Image": {"Style": "Circle", "Color": "ink"},
      "+_Image": {"Rect": "fill", "Image": {"Style": "Ring", "Fill": 0, "FillFrom": "Clockwise", "Blocks": false}}}}
})";

TEST_F(TheComic, AStoryStartPlaysItsComicWhenTheLevelStartsAndThenActivatesItsQuest) {
    // The comic's scene is replaced by a strip of a single panel, so there is nothing to scroll
    // before it is closed.
    game.WriteContent("Sequences/Prologue1.scene.json", SmallComic);
    game.WriteContent("Scenes/StoryStart.scene.json",
                      R"({"+StoryStart": {"SequenceStartComponent": {"comics": "wreck", "wait": 0.5,
                                            "questKey": "Quamir_1", "activate": true}}})");
    BeginInTown();
    const Trigger& quest = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["Quamir_1"];
    ASSERT_FALSE(quest.Activated());

    Scenes::LoadAsync("Scenes/StoryStart");
    // Shorter than the component's wait of 0.5 s, so no comic may be there yet.
    game.Wait(0.2f);
    EXPECT_EQ(Player(), nullptr) << "It waits before it plays";
    WaitForComic();
    EXPECT_FALSE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    // The quest is activated by the end of the comic and not by its start.
    EXPECT_FALSE(quest.Activated());
    game.Screenshot("Comics/SmallComic");

    CloseByHolding();
    game.WaitForSection(SectionName::Town);
    EXPECT_TRUE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    EXPECT_TRUE(quest.Activated());
}

TEST_F(TheComic, AStoryStartWaitsForTheWindowsToCloseAndMaySailAfterwards) {
    game.WriteContent("Sequences/Prologue1.scene.json", SmallComic);
    game.WriteContent(
        "Scenes/StoryStart.scene.json",
        R"({"+StoryStart": {"SequenceStartComponent": {"comics": "wreck", "afterEnterMapPoint": "ship"}}})");
    BeginInTown();
    // The window is opened before the story's scene is loaded, so that the component finds it open
    // from the start.
    game.Tap("QuestsButtonGO");
    game.WaitFor("QuestsListWindow/CloseButton");
    Scenes::LoadAsync("Scenes/StoryStart");
    // Long enough for a comic to come up if the open window did not hold it back.
    game.Wait(1.5f);
    EXPECT_EQ(Player(), nullptr) << "not while a window is open";
    game.Tap("QuestsListWindow/CloseButton");
    WaitForComic();

    CloseByHolding();
    // Waits for the bare ship scene that BeginInTown wrote, and then checks that the model has
    // arrived at the same point.
    game.WaitUntil("the ship", [] { return Scenes::IsLoaded("Ship"); });
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "ship");
}

TEST_F(TheComic, TheStoryComicsAreReadToTheirEnds) {
    // Over a running section, where the story plays them.
    BeginInTown();
    // The scene of each comic, its last panel, and the name for its pictures.
    const std::tuple<std::string_view, std::string_view, std::string_view> comics[] = {
        {"Sequences/Prologue6", "Afloat", "Petrel"},
        {"Sequences/Prologue8", "Tower", "Quamir"},
        {"Sequences/Lamplight", "Beam", "Lamplight"}};
    for (const auto& [address, last, name] : comics) {
        // The round before ends in Russian, so each comic is set back to English first.
        Locale::LoadLocale("en")->Run();
        const auto loader = New<SequenceLoader>(std::string(address));
        loader->Load();
        WaitForComic();
        game.Screenshot(fmt::format("Comics/{}_Start", name));
        ReadUpTo(last);
        game.Wait(1);
        game.Screenshot(fmt::format("Comics/{}_End", name));
        const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
        game.Await("the Russian texts", [&] { return russian->IsDone(); });
        // One stroke back from the end, so the picture shows the strip at that place in Russian.
        game.Drag({300, 360}, {1200, 360}, 0.4f);
        game.Wait(1);
        game.Screenshot(fmt::format("Comics/{}_Start_ru", name));
        // Each comic must be gone before the next is loaded, or WaitForComic would find the old
        // player.
        CloseByHolding();
    }
}

} // namespace
} // namespace Saltwake::Play
