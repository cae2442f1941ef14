#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "World/Game.WorldTown/WorldTownSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

class TheComic : public GameTest {
protected:
    static SequenceMainComponent* Player() { return Scenes::FindComponent<SequenceMainComponent>(); }

    void WaitForComic() {
        game.WaitUntil("the comic", [] { return Player() != nullptr; });
        game.Wait(1);
    }

    static bool IsPanelShown(std::string_view name) {
        const SceneObject* panel = Player()->GetSceneObject().Find(name);
        return Deref(panel).GetComponent<SequenceImageComponent>()->IsShowed();
    }

    /// Drags the strip leftwards until the panel appears, as a reader would.
    void ReadUpTo(std::string_view panel) {
        for (int stroke = 0; stroke < 8 && !IsPanelShown(panel); ++stroke) {
            game.Drag({1000, 360}, {300, 360}, 0.4f);
            game.Wait(0.6f);
        }
        ASSERT_TRUE(IsPanelShown(panel)) << "The panel \"" << panel << "\" never came into view";
    }

    /// In the town of Port Quamir, where the ship lies.
    void BeginInTown() {
        if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
        game.WriteContent("Scenes/Ship.scene.json", R"({"+Ship": {"TestSection": {"Section": "Ship"}}})");
        game.WriteSave(GameDriver::NewPlayer(R"({"traveling": {"x": 13.5, "y": 12.5}})").ToText());
        game.Start();
        EnterMapPointCommand::Create(
            game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["1"]);
        game.Begin();
        ASSERT_TRUE(ActiveSections::FindSection(SectionName::Town));
    }

    void CloseByHolding() {
        game.Hold("_CloseButton", 0.4f);
        game.Step(5);
        EXPECT_FALSE(Player()->IsClosed()) << "A short press closes nothing";
        game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
        game.WaitUntil("the comic to go", [] { return Player() == nullptr; });
    }
};

TEST_F(TheComic, PlaysAtStartScrollsAndClosesWhenItsButtonIsHeld) {
    game.KeepComic();
    game.LaunchGame();
    WaitForComic();
    EXPECT_FALSE(game.IsShown("BeginButton"));
    EXPECT_TRUE(IsPanelShown("Storm"));
    EXPECT_FALSE(IsPanelShown("Shore"));
    game.Screenshot("Comics/Wreck_Start");
    // Left alone, the strip shows a hand that drags it; a drag puts the hand away.
    const Image& finger = *Deref(Scenes::FindObject("ComicCanvas/Finger")).GetComponent<Image>();
    game.WaitUntil("the hint", [&] { return finger.GetColor().a > 0.8f; }, 6);
    game.Screenshot("Comics/Wreck_Hint");

    const float before = Player()->GetSceneObject().Position().x;
    ReadUpTo("Crash");
    EXPECT_LT(Player()->GetSceneObject().Position().x, before - 3);
    EXPECT_FALSE(IsPanelShown("Storm")) << "A panel far behind is hidden";
    game.Screenshot("Comics/Wreck_Crash");
    ReadUpTo("Shore");
    game.Wait(1);
    game.Screenshot("Comics/Wreck_Shore");
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.Await("the Russian texts", [&] { return russian->IsDone(); });
    game.Wait(0.5f);
    game.Screenshot("Comics/Wreck_Shore_ru");
    game.Drag({300, 360}, {1200, 360}, 0.4f);
    game.Wait(1);
    game.Screenshot("Comics/Wreck_Wheel_ru");

    CloseByHolding();
    game.WaitForStartScreen();
    game.Screenshot("Comics/StartScreenAfterComic");
}

TEST_F(TheComic, FreezesTheRunningSectionsAndResumesThemAsTheyWere) {
    BeginInTown();
    const Scene& scene = Deref(Scenes::Find(WorldTown::WorldTownSection::ContentName));
    // A sound that was off stays off; the cameras that ran come back.
    std::vector<Weak<SceneObject>> cameras;
    for (Camera* camera : scene.FindComponents<Camera>()) {
        if (camera->GetSceneObject().IsActive()) cameras.emplace_back(&camera->GetSceneObject());
    }
    Weak<AudioSource> silent =
        &Deref(cameras.empty() ? nullptr : cameras.front().Get()).AddComponent<AudioSource>();
    silent->SetEnabled(false);
    ASSERT_FALSE(cameras.empty());

    const auto loader = New<SequenceLoader>("Sequences/Prologue1");
    loader->Load();
    WaitForComic();
    EXPECT_FALSE(EngineLoopManager::GetEngineLoop(Loops::Timer).Enabled());
    EXPECT_FALSE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    for (const auto& camera : cameras) EXPECT_FALSE(camera->IsActive()) << camera->Path();
    bool finished = false;
    loader->Finished.Add([&] { finished = true; });
    EXPECT_FALSE(finished);

    CloseByHolding();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(EngineLoopManager::GetEngineLoop(Loops::Timer).Enabled());
    EXPECT_TRUE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    for (const auto& camera : cameras) EXPECT_TRUE(camera->IsActive()) << camera->Path();
    EXPECT_FALSE(silent->IsEnabled());
    game.Wait(1);
    game.Screenshot("Comics/SectionAfterComic");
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
    game.WriteContent("Sequences/Prologue1.scene.json", SmallComic);
    game.WriteContent("Scenes/StoryStart.scene.json",
                      R"({"+StoryStart": {"SequenceStartComponent": {"comics": "wreck", "wait": 0.5,
                                            "questKey": "Quamir_1", "activate": true}}})");
    BeginInTown();
    const Trigger& quest = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["Quamir_1"];
    ASSERT_FALSE(quest.Activated());

    Scenes::LoadAsync("Scenes/StoryStart");
    game.Wait(0.2f);
    EXPECT_EQ(Player(), nullptr) << "It waits before it plays";
    WaitForComic();
    EXPECT_FALSE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    EXPECT_FALSE(quest.Activated());
    game.Screenshot("Comics/SmallComic");

    CloseByHolding();
    game.WaitForSection(SectionName::Town);
    EXPECT_TRUE(EngineLoopManager::GetEngineLoop(Loops::Update).Enabled());
    EXPECT_TRUE(quest.Activated());
}

TEST_F(TheComic, TheStoryComicsAreReadToTheirEnds) {
    game.Start();
    const std::tuple<std::string_view, std::string_view, std::string_view> comics[] = {
        {"Sequences/Prologue6", "Afloat", "Petrel"},
        {"Sequences/Prologue8", "Tower", "Quamir"},
        {"Sequences/Lamplight", "Beam", "Lamplight"}};
    for (const auto& [address, last, name] : comics) {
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
        game.Drag({300, 360}, {1200, 360}, 0.4f);
        game.Wait(1);
        game.Screenshot(fmt::format("Comics/{}_Start_ru", name));
        CloseByHolding();
    }
}

} // namespace
} // namespace Saltwake::Play
