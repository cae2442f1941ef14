#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Tutorial/TutorialState.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestHudUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/TaskQuestHudUI.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.WorldShip/Chart/MapPointInfoPanelUI.h"
#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "World/Game.WorldShip/Chart/UIStateUpdateShipService.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/ChartDrag.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/PooledSounds.h"

#include <fmt/format.h>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

class OnTheChart : public GameTest {
public:
    Traveling& Ship() { return game.GetPlayer().GetChild<Traveling>(BlEntityId::Traveling); }
    MapPoint& Point(std::string_view key) {
        return game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[key];
    }
    std::string Here() {
        return std::string(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key());
    }
    ShipView& View() {
        return *static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship)).View();
    }
    ShipMapMode& Chart() { return dynamic_cast<ShipMapMode&>(Deref(View().CurrentMode())); }

    void OpenChart() {
        game.WaitFor("ShipMapButton");
        game.Tap("ShipMapButton");
        game.WaitFor("ShipMapWindow/CloseButton");
        game.Wait(0.5f);
    }

    /// Starts the game aboard, with the waters around each cell of `sailed` free of fog.
    void BeginWithSailedWaters(std::initializer_list<Vector2Int> sailed);
    /// Opens the chart far below the town, with the waters between sailed and the quest home followed, so
    /// that its pin waits at the screen's edge.
    void OpenTheChartFarFromTheQuestHome();

    /// Closes the chart and waits on the deck until its buttons take a tap again.
    void CloseChart() {
        game.Tap("ShipMapWindow/CloseButton");
        game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
        game.Wait(1.2f);
    }

    void DragTo(Vector2 target) { DragChartTo(game, Chart(), target); }

    void LookAt(std::string_view name) {
        game.Screenshot(name);
        for (const Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << name << ": " << text->GetSceneObject().Path() << " overflows";
    }

    /// A save aboard with the quest that leads to the town taken, and the ship at `at` where given.
    static Json WithTheQuestHome(std::optional<Vector2> at = {}) {
        std::string patch = R"({"active-triggers": {"triggers": ["triggers.tutorialToHome"]},
                                "triggers": {"tutorialToHome": {"state": 3}})";
        if (at) patch += fmt::format(R"(, "traveling": {{"x": {}, "y": {}}})", at->x, at->y);
        return GameDriver::Aboard(patch + "}");
    }

    /// Follows the quest home, as the quests window lets the player.
    void FollowTheQuestHome() {
        Locator::Resolve<QuestTrackingService>()->TrackQuest(
            game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["tutorialToHome"], true);
    }

    /// On the usual screen, then on an old squarer one and a very wide one, where `shown` must still be
    /// shown.
    void LookOnEveryScreen(std::string_view name, std::string_view shown) {
        LookAt(name);
        for (const Vector2Int& screen : {Vector2Int{1024, 768}, Vector2Int{2560, 1080}}) {
            game.Resize(screen);
            game.Wait(0.5f);
            EXPECT_TRUE(game.IsShown(shown)) << shown << " on " << screen.x << "x" << screen.y;
            LookAt(fmt::format("{}_{}x{}", name, screen.x, screen.y));
        }
        game.Resize(PlayDriver::DefaultScreen);
        game.Wait(0.5f);
    }

    /// Sets a course from beside the reefs into them, in `language`.
    void SailIntoTheReefs(std::string_view language);

    void InRussian() {
        const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
        game.Await("the Russian texts", [&] { return russian->IsDone(); });
        game.Wait(0.3f);
    }
};

/// The chart's fog, packed as the save keeps it, with the waters around each cell sailed.
Json SailedWaters(std::initializer_list<Vector2Int> around) {
    std::vector<int> cells(50 * 50, 0);
    for (const Vector2Int& cell : around)
        for (int y = cell.y - 4; y <= cell.y + 4; ++y)
            for (int x = cell.x - 4; x <= cell.x + 4; ++x)
                if (x >= 0 && y >= 0 && x < 50 && y < 50) cells[static_cast<size_t>(x + 50 * y)] = 1;
    JsonArray runs;
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        while (j < cells.size() && cells[j] == cells[i]) ++j;
        runs.push_back(static_cast<int64_t>(j - i));
        runs.push_back(cells[i]);
        i = j;
    }
    return runs;
}

void OnTheChart::BeginWithSailedWaters(std::initializer_list<Vector2Int> sailed) {
    Json save = GameDriver::Aboard();
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters(sailed);
    game.WriteSave(save.ToText());
    game.Start();
    game.Begin();
}

void OnTheChart::OpenTheChartFarFromTheQuestHome() {
    Json save = WithTheQuestHome(Vector2{9.5f, 21.5f});
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters({{9, 21}, {13, 12}});
    game.WriteSave(save.ToText());
    game.Start();
    game.Begin();
    FollowTheQuestHome();
    OpenChart();
}

TEST_F(OnTheChart, AnIslandIsPickedSailedToLandedOnAndLeftByBoat) {
    game.Start();
    game.Begin();
    OpenChart();
    EXPECT_EQ(View().LastModeType(), ShipViewMode::MapMode);
    LookAt("Chart/Open_en");

    // The strand is in sight from the start: dragging onto it snaps the cross-hair and tells of it.
    DragTo({Point("driftwood").X(), Point("driftwood").Y()});
    game.WaitUntil("the strand's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_EQ(&Chart().Window()->InfoPanel()->GetMapPoint(), &Point("driftwood"));
    EXPECT_TRUE(game.IsShown("InfoIsland/Body/Scroll/Content/EnemiesBlock"));
    LookAt("Chart/Location_en");

    game.Tap("InfoIsland/Body/GoToButton");
    game.Wait(0.5f);
    ASSERT_FALSE(Ship().IsFinished());
    EXPECT_EQ(static_cast<int>(Ship().EndPointX()), static_cast<int>(Point("driftwood").X()));
    LookAt("Chart/Sailing_en");
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.Wait(1);
    LookAt("Chart/Voyage_en");
    game.WaitUntil("the strand's cell", [&] { return Ship().IsFinished(); }, 300);
    EXPECT_EQ(Ship().FindMapPoint(), &Point("driftwood"));
    game.Wait(0.3f);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_chart_arrive")) << "the bell rings with the strand's name";
    game.Wait(0.5f);
    LookAt("Chart/Arrived_en");

    // The boat is at the stern: walk to it and row ashore.
    game.TakeTheBoat(SectionName::Location);
    EXPECT_EQ(Here(), "driftwood");
    game.Wait(0.5f);
    game.Screenshot("Chart/Ashore_en");

    // And back by the boat at the jetty, which bobs at its mooring and pulls away with the party.
    game.WalkUntilShown("BoatButton/Button", "A", 20);
    game.Wait(0.3f);
    game.Screenshot("Chart/Jetty_en");
    game.Tap("BoatButton/Button");
    game.Wait(0.5f);
    game.Screenshot("Chart/JettyRowing_en");
    game.WaitForSection(SectionName::Ship);
    EXPECT_EQ(Here(), "ship");
    game.Restart();
}

TEST_F(OnTheChart, TheTownsPanelTheQuestPanelAndTheHeroWindowFollowALiveChangeOfLanguage) {
    game.Start();
    game.Begin();
    Trigger& quest = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["Quamir_1"];
    quest.Enable();
    quest.Activate();
    Locator::Resolve<QuestTrackingService>()->TrackQuest(quest, true);
    game.WaitUntil("the followed quest", [] {
        const auto* panel = Scenes::FindComponent<QuestHudUIView>();
        return panel && panel->QuestName->GetText() != "" && Scenes::FindComponent<TaskQuestHudUIBaseView>();
    });
    OpenChart();
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });

    const auto shown = [] {
        const auto& panel = Deref(Scenes::FindComponent<MapPointInfoPanelUIView>());
        const auto& hud = Deref(Scenes::FindComponent<QuestHudUIView>());
        const auto& task = Deref(Scenes::FindComponent<TaskQuestHudUIBaseView>());
        return std::vector<std::string>{panel.MapPointName->GetText(), panel.IslandDescription->GetText(),
                                        panel.ReputationLevel->GetText(), hud.QuestName->GetText(),
                                        task.TaskText->GetText()};
    };
    const auto expected = [&] {
        const auto& point = ViewBag::Get<MapPointViewDescription>(Point("1").Description());
        return std::vector<std::string>{point.Name(), point.Info(),
                                        Locale::GetString("Reputation_LevelName_Colorized_0"),
                                        ViewBag::Get<TriggerViewDescription>(quest.Description()).Name()};
    };
    const std::vector<std::string> english = shown();
    InRussian();
    const std::vector<std::string> russian = shown();
    for (size_t index = 0; index < russian.size(); ++index) {
        EXPECT_NE(russian[index], english[index]) << index << ": stays " << english[index];
        if (index < expected().size()) EXPECT_EQ(russian[index], expected()[index]) << index;
    }
    LookAt("Chart/Town_live_ru");

    // The hero's window, opened in Russian, goes back to English with the language.
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.WaitFor("MainMenuButton");
    game.Tap("MainMenuButton");
    game.WaitFor("MainMenu/CharacterButton");
    game.Tap("MainMenu/CharacterButton");
    game.WaitFor("CharacterWindow");
    game.Wait(0.5f);
    const auto heroTexts = [] {
        const auto& window = Deref(Scenes::FindComponent<CharacterWindowUIView>());
        const auto& slot = Deref(Scenes::FindComponent<HeroSlotUIView>());
        return std::vector<std::string>{window.HeroName->GetText(), window.HeaderText->GetText(),
                                        slot.LevelText->GetText(), window.WeaponType->GetText(),
                                        window.ArmorType->GetText()};
    };
    const std::vector<std::string> before = heroTexts();
    const Ref<IFuture> backToEnglish = Locale::LoadLocale("en")->Run();
    game.Await("the English texts", [&] { return backToEnglish->IsDone(); });
    game.Wait(0.3f);
    const std::vector<std::string> after = heroTexts();
    const Hero& shownHero =
        Deref(game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero());
    EXPECT_EQ(after[0], ViewBag::Get<CharacterViewDescription>(shownHero.Description()).Name());
    for (size_t index = 0; index < after.size(); ++index)
        EXPECT_NE(after[index], before[index]) << index << ": stays " << before[index];
    game.Screenshot("Chart/HeroWindow_live_en");
}

TEST_F(OnTheChart, TheTownsPanelAndClosedWaterReadInRussian) {
    Json save = GameDriver::Aboard();
    // Home waters, and the reefs to the north-east of them.
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters({{8, 9}, {13, 12}, {21, 19}});
    game.WriteSave(save.ToText());
    game.Start();
    Locale::SaveLocale("ru");
    InRussian();
    game.Begin();
    OpenChart();
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("InfoIsland/Body/Scroll/Content/TradersBlock"));
    LookAt("Chart/Town_ru");
    // The port's places go on below the panel's foot; a drag up brings the last of them into view.
    const Vector2 list = game.PointOf("InfoIsland/Body/Scroll");
    game.Drag(list, list + Vector2(0, 300), 0.4f);
    game.Wait(1);
    LookAt("Chart/Town_ru_end");
    for (const auto& [name, size] :
         {std::pair{"4x3", Vector2Int{1024, 768}}, std::pair{"21x9", Vector2Int{1680, 720}}}) {
        game.Resize(size);
        game.Wait(0.5f);
        LookAt(std::string("Chart/Town_ru_") + name);
    }
    game.Resize(PlayDriver::DefaultScreen);
    game.Wait(0.5f);

    // Onto the reefs: the panel goes, and the water says what would open it.
    DragTo({21.5f, 19.5f});
    game.WaitUntil("the reefs' notice", [&] { return game.IsShown("ReefWaters"); });
    game.Wait(0.5f);
    EXPECT_FALSE(Chart().Window()->InfoPanel()->IsPanelShowed());
    LookAt("Chart/Reef_ru");
    // Into the fog, and the notice goes.
    DragTo({13.5f, 26.5f});
    game.WaitUntilGone("ReefWaters");
    LookAt("Chart/Fog_ru");

    // Back to the town, and there.
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Tap("InfoIsland/Body/GoToButton");
    game.Wait(0.3f);
    LookAt("Chart/Sailing_ru");
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.Wait(1);
    LookAt("Chart/Voyage_ru");
    game.WaitUntil("the town", [&] { return Ship().IsFinished(); }, 200);
    game.Wait(0.8f);
    LookAt("Chart/Arrived_ru");
    game.Restart();
}

TEST_F(OnTheChart, EachClosedWaterTellsWhatOpensItInBothLanguages) {
    const std::pair<std::string_view, Vector2Int> waters[] = {{"IcyWaters", {4, 33}},
                                                              {"FoggyWaters", {26, 28}},
                                                              {"ReefWaters", {23, 2}},
                                                              {"StormyWaters", {46, 18}}};
    BeginWithSailedWaters({waters[0].second, waters[1].second, waters[2].second, waters[3].second});
    for (const std::string_view language : {"en", "ru"}) {
        if (language == "ru") InRussian();
        OpenChart();
        for (const auto& [popup, cell] : waters) {
            DragTo({static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f});
            game.WaitUntil(popup, [&, name = popup] { return game.IsShown(name); });
            game.Wait(0.5f);
            for (const auto& [other, unused] : waters)
                if (other != popup) EXPECT_FALSE(game.IsShown(other)) << other << " stays over " << popup;
            LookOnEveryScreen(fmt::format("Chart/{}_{}", popup, language), popup);
        }
        CloseChart();
    }
    game.Restart();
}

TEST_F(OnTheChart, TheGuildsQuestsAreListedOnThePanelOfTheirPlaceOnEveryScreen) {
    game.WriteSave(GameDriver::Aboard().ToText());
    game.Start();
    game.Begin();
    // Two of the guild's quests lead to the strand, one of them followed, and a third is done and waits at
    // the board.
    for (const char* key : {"boardDeckhands", "boardGrotto", "boardWood"})
        ActivateTriggerCommand::Create(
            PathUtil::GetModel<Trigger>(game.GetPlayer(), std::string("triggers.") + key));
    Locator::Resolve<QuestTrackingService>()->TrackQuest(
        PathUtil::GetModel<Trigger>(game.GetPlayer(), "triggers.boardGrotto"), true);
    game.GetPlayer()
        .GetChild<Inventory>(BlEntityId::Inventory)
        .PutItems(*PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(), "items.wood"), 8);
    for (const std::string_view language : {"en", "ru"}) {
        if (language == "ru") InRussian();
        OpenChart();
        for (const char* place : {"driftwood", "1"}) {
            DragTo({Point(place).X(), Point(place).Y()});
            game.WaitUntil("the place's quests", [&] { return game.IsShown("QuestsBlock"); });
            game.Wait(0.5f);
            LookOnEveryScreen(fmt::format("Chart/GuildQuests_{}_{}", place, language), "QuestsBlock");
        }
        CloseChart();
    }
    game.Restart();
}

TEST_F(OnTheChart, TheVaultAndTheBeaconTellOfTheDungeonsBehindThemInBothLanguages) {
    BeginWithSailedWaters({{34, 13}, {26, 34}});
    for (const std::string_view language : {"en", "ru"}) {
        if (language == "ru") InRussian();
        OpenChart();
        // The world's dungeon: its halls, and nothing said of who waits in them.
        DragTo({Point("vault").X(), Point("vault").Y()});
        game.WaitUntil("the vault's panel", [&] {
            return game.IsShown("DungeonsBlock") &&
                   &Chart().Window()->InfoPanel()->GetMapPoint() == &Point("vault");
        });
        game.Wait(0.5f);
        EXPECT_EQ(game.Find("DungeonsContainer/DungeonPanel/Name").GetComponent<Text>()->GetText(),
                  Locale::GetString("MapPoint_Name_WorldDungeon"));
        EXPECT_TRUE(game.IsShown("DungeonPanel/Icon2"));
        EXPECT_FALSE(game.IsShown("DungeonPanel/Icon1"));
        EXPECT_FALSE(game.IsShown("EnemiesBlock"));
        EXPECT_TRUE(game.IsShown("DungeonIcons/DungeonIcon2"));
        LookAt(fmt::format("Chart/Vault_{}", language));
        // The beacon's island, with the lighthouse's dungeon under it and who is met on the way.
        DragTo({Point("beacon").X(), Point("beacon").Y()});
        game.WaitUntil("the beacon's panel", [&] {
            return game.IsShown("DungeonsBlock") &&
                   &Chart().Window()->InfoPanel()->GetMapPoint() == &Point("beacon");
        });
        game.Wait(0.5f);
        EXPECT_TRUE(game.IsShown("DungeonPanel/Icon1"));
        EXPECT_FALSE(game.IsShown("DungeonPanel/Icon2"));
        LookAt(fmt::format("Chart/Beacon_{}", language));
        CloseChart();
    }
    game.Restart();
}

TEST_F(OnTheChart, TheChartAndTheStrandsPanelReadInRussian) {
    game.WriteSave(WithTheQuestHome().ToText());
    game.Start();
    Locale::SaveLocale("ru");
    InRussian();
    game.Begin();
    FollowTheQuestHome();
    OpenChart();
    LookAt("Chart/Open_ru");
    DragTo({Point("driftwood").X(), Point("driftwood").Y()});
    game.WaitUntil("the strand's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("InfoIsland/Body/Scroll/Content/EnemiesBlock"));
    LookAt("Chart/Location_ru");
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("QuestsBlock"); });
    game.Wait(0.5f);
    LookAt("Chart/Quest_ru");
    game.Restart();
}

TEST_F(OnTheChart, TheDecksPicturesShowAtOnceWhenTheChartClosesAfterLongerThanTheyAreKeptUndrawn) {
    game.Start();
    game.Begin();
    OpenChart();
    // No frame draws the deck while the chart shows; the test draws few of its frames, so the rest of them
    // are counted by hand.
    for (std::int64_t frame = 0; frame <= Texture::IdleFrames; ++frame) Texture::CountFrame();
    Texture::ReleaseIdle();
    // Whatever keeps ready is squeezed by a worker as it goes idle, long before a player closes the chart.
    game.Wait(0.5f);
    const std::int64_t decodes = Texture::MainThreadDecodes();
    CloseChart();
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes)
        << "a picture of the deck or the HUD was decoded as it showed";
    LookAt("Chart/ClosedAfterALongLook");
}

TEST_F(OnTheChart, TheShipWarpsFromOneWokenGateToAnother) {
    Json save = GameDriver::Aboard(R"({"map-points": {"gateWest": {"a": true}, "gateEast": {"a": true}},
                                          "traveling": {"x": 9.5, "y": 21.5}})");
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters({{9, 21}, {37, 26}, {13, 12}});
    game.WriteSave(save.ToText());
    game.Start();
    Locale::SaveLocale("ru");
    InRussian();
    game.Begin();
    ASSERT_EQ(Ship().FindMapPoint(), &Point("gateWest"));

    // The gates' chart is opened at the bow.
    game.WalkUntilShown("WarpModeButton/Button", "D", 30);
    game.Tap("WarpModeButton/Button");
    game.WaitFor("ShipMapWindow/CloseButton");
    game.Wait(0.5f);
    EXPECT_EQ(View().LastModeType(), ShipViewMode::WarpMapMode);
    EXPECT_FALSE(game.IsShown("ShipMapWindow/GoButton"));
    LookAt("Chart/Warp_ru");

    DragTo({Point("gateEast").X(), Point("gateEast").Y()});
    game.WaitUntil("the east gate's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    LookAt("Chart/WarpTarget_ru");
    // The gate under the ship cannot be chosen; the other one can.
    EXPECT_TRUE(game.Find("InfoIsland/Body/GoToButton").GetComponent<Button>()->IsInteractable());

    // The same in English, opened again as a player who switched the language would.
    const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
    game.Await("the English texts", [&] { return english->IsDone(); });
    CloseChart();
    game.Tap("WarpModeButton/Button");
    game.WaitFor("ShipMapWindow/CloseButton");
    game.Wait(0.5f);
    game.WaitUntil("the west gate's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_FALSE(game.Find("InfoIsland/Body/GoToButton").GetComponent<Button>()->IsInteractable())
        << "the ship already lies at the west gate";
    LookAt("Chart/Warp_en");
    EXPECT_TRUE(game.IsShown("Content/HereNote"));

    // A town cannot be warped to, and the panel does not say that the ship lies there.
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] {
        return game.IsShown("InfoIsland/Body/GoToButton") &&
               &Chart().Window()->InfoPanel()->GetMapPoint() == &Point("1");
    });
    game.Wait(0.5f);
    EXPECT_FALSE(game.Find("InfoIsland/Body/GoToButton").GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(game.IsShown("Content/HereNote"));
    LookAt("Chart/WarpTown_en");
    DragTo({Point("gateEast").X(), Point("gateEast").Y()});
    game.WaitUntil("the east gate's panel", [&] {
        return game.IsShown("InfoIsland/Body/GoToButton") &&
               &Chart().Window()->InfoPanel()->GetMapPoint() == &Point("gateEast");
    });
    game.Wait(0.5f);
    LookAt("Chart/WarpTarget_en");
    game.Tap("InfoIsland/Body/GoToButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    EXPECT_EQ(Ship().FindMapPoint(), &Point("gateEast"));
    game.Wait(1.2f);
    LookAt("Chart/AfterWarp_en");
    // A moment after the flash the gate that the ship came out of is named, once.
    game.WaitUntil("the gate's name", [&] { return game.IsShown("IslandNameNotification/Name"); }, 3);
    game.Wait(0.5f);
    EXPECT_EQ(game.Find("IslandNameNotification/Name").GetComponent<Text>()->GetText(), "East Gate");
    LookAt("Chart/AfterWarpName_en");
    game.WaitUntilGone("IslandNameNotification", 4);
    OpenChart();
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("IslandNameNotification"));
    game.Restart();
}

TEST_F(OnTheChart, TheTutorialLightsTheWayThereThenTheCloseButtonAndIsDoneWithIt) {
    game.Start();
    game.Begin();
    // A tutorial step sets the flag and tells the interface.
    SaveDataService::CreateKey("Global", UIStateUpdateShipService::Tutorial,
                               "ShipMapGoToButtonHighlightShow");
    using Pairs = std::vector<std::pair<std::string, bool>>;
    GEvent::Call(UIManager::UIStateUpdate, New<Box<Pairs>>(Pairs{{"ShipMapGoToButtonHighlightShow", true}}));
    OpenChart();
    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find("Body/GoToGlow").IsActive());
    EXPECT_FALSE(game.IsShown("ShipMapWindow/CloseGlow"));
    LookAt("Chart/Tutorial_en");

    game.Tap("InfoIsland/Body/GoToButton");
    game.Wait(0.2f);
    EXPECT_FALSE(Ship().IsFinished());
    EXPECT_TRUE(game.Find("ShipMapWindow/CloseGlow").IsActive());
    EXPECT_FALSE(SaveDataService::CheckKey("Global", UIStateUpdateShipService::Tutorial,
                                           "ShipMapGoToButtonHighlightShow"));
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });

    // Done with: the chart opens without a light.
    OpenChart();
    EXPECT_FALSE(game.IsShown("ShipMapWindow/CloseGlow"));
    game.Restart();
}

TEST_F(OnTheChart, AQuestThatLeadsToTheTownMarksItAndPinsTheWayFromAfar) {
    OpenTheChartFarFromTheQuestHome();
    EXPECT_EQ(Chart().GetLocationQuests().size(), 1u);
    ASSERT_EQ(Chart().TrackingUIs().size(), 1u);
    const QuestTrackingNavigationUI& pin = *Chart().TrackingUIs()[0];
    EXPECT_EQ(&pin.GetMapPoint(), &Point("1"));
    // The town lies below the screen: the pin waits at the bottom edge, faint with the distance.
    const Vector3 placed = pin.GetSceneObject().Position();
    EXPECT_NEAR(placed.y, 71, 2);
    EXPECT_GT(pin.Distance(), 1);
    // Back hides the gate's panel, which stays hidden while the cross-hair rests there.
    game.WaitUntil("the gate's panel", [&] { return game.IsShown("InfoIsland/Body/Banner/BackButton"); });
    game.Tap("InfoIsland/Body/Banner/BackButton");
    game.Wait(0.5f);
    EXPECT_FALSE(Chart().Window()->InfoPanel()->IsPanelShowed());
    LookAt("Chart/Pin_en");
    // Where the panel stood, a drag moves the chart again.
    const Vector3 before = Chart().CameraPoint().LocalPosition();
    game.Drag({1100, 400}, {1000, 400}, 0.3f);
    game.Wait(0.2f);
    EXPECT_GT(Chart().CameraPoint().LocalPosition().x, before.x + 0.5f);

    DragTo({Point("1").X(), Point("1").Y()});
    game.WaitUntil("the town's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("QuestsBlock"));
    EXPECT_TRUE(game.IsShown("Marks/Story/DeliveryTrackingIcon"));
    EXPECT_TRUE(game.Find("InfoIsland/Body/GoToButton").GetComponent<Button>()->IsInteractable());
    // The tutorial wants this voyage, so it lights the way there.
    EXPECT_TRUE(game.Find("Body/GoToGlow").IsActive());
    EXPECT_EQ(Chart().Window()->InfoPanel()->QuestTasks().size(), 1u);
    LookAt("Chart/Quest_en");
    game.Restart();
}

TEST_F(OnTheChart, WhileTheTutorialWantsPortQuamirACourseElsewhereIsRefusedWithItsNotice) {
    game.WriteSave(WithTheQuestHome().ToText());
    game.Start();
    game.Begin();
    OpenChart();
    ASSERT_TRUE(TutorialState::CheckTownPositionClick) << "the tutorial's course step is on";
    Trigger& quest = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["tutorialToHome"];
    for (const std::string_view language : {"en", "ru"}) {
        if (language == "ru") InRussian();
        Chart().MoveCameraPointTo(Ship().PosX() + 1.5f, Ship().PosY() + 1);
        game.Tap("ShipMapWindow/GoButton");
        game.Wait(0.3f);
        EXPECT_TRUE(Ship().IsFinished());
        EXPECT_TRUE(game.Find("Notices/TutorialNotification").IsActive());
        EXPECT_FALSE(quest.Completed());
        LookAt(fmt::format("Chart/TutorialCourse_{}", language));
    }
    // The town's cell is the one course it takes, and that course is the step's end.
    Chart().MoveCameraPointTo(Point("1").X() + 0.2f, Point("1").Y() - 0.2f);
    game.Tap("ShipMapWindow/GoButton");
    game.Wait(0.3f);
    EXPECT_FALSE(Ship().IsFinished());
    EXPECT_TRUE(quest.Completed());
    game.WaitUntil("the chart let go", [] { return !TutorialState::CheckTownPositionClick; }, 2);
    game.Restart();
}

TEST_F(OnTheChart, TheBoilersFuelIsCountedInMinutesAndInSecondsForItsLastMinute) {
    game.WriteSave(GameDriver::Aboard(R"({"ship-upgrades": {"boiler": {"time": 60400}}})").ToText());
    game.Start();
    game.Begin();
    const Boiler& boiler = Ship().GetBoiler();
    const auto shown = [&] { return game.Find("BoilerPanel/BoilerTimer").GetComponent<Text>()->GetText(); };
    for (const std::string_view language : {"en", "ru"}) {
        if (language == "ru") InRussian();
        OpenChart();
        // In port the fuel lasts; a little over a minute reads as the minute it runs in.
        EXPECT_EQ(shown(), TimeFormatsUtil::M(boiler.TimeMs(), true));
        if (language == "en") EXPECT_EQ(shown(), "2 min");
        LookAt(fmt::format("Chart/Boiler_{}", language));
        CloseChart();
    }
    // Under way it burns, and its last minute is counted in seconds.
    OpenChart();
    Chart().MoveCameraPointTo(Ship().PosX() + 3, Ship().PosY());
    game.Tap("ShipMapWindow/GoButton");
    game.WaitUntil("the last minute of fuel", [&] { return boiler.TimeMs() <= 60'000; }, 5);
    game.Wait(0.2f);
    EXPECT_EQ(shown(), TimeFormatsUtil::S(boiler.TimeMs(), true));
    LookAt("Chart/BoilerSeconds_ru");
    game.Restart();
}

TEST_F(OnTheChart, ACourseTooShortToSailLeavesNoRouteAndHiddenPointsHaveNoChartObject) {
    game.Start();
    game.Begin();
    OpenChart();
    // A roaming island that has not come up is not on the chart, and asking for it finds nothing.
    EXPECT_EQ(Chart().GetMapPointGo(Point("ghost1")), nullptr);
    EXPECT_NE(Chart().GetMapPointGo(Point("1")), nullptr);

    // Under a tenth of a cell on both axes, though more than a tenth away: no voyage, and no route.
    Chart().MoveCameraPointTo(Ship().PosX() + 0.08f, Ship().PosY() + 0.08f);
    game.Tap("ShipMapWindow/GoButton");
    game.Wait(0.2f);
    EXPECT_TRUE(Ship().IsFinished());
    EXPECT_FALSE(Chart().MapObject().Find("Line")->IsActive());

    // A real course shows its route, which goes when the voyage ends.
    Chart().MoveCameraPointTo(Ship().PosX() + 0.6f, Ship().PosY());
    game.Tap("ShipMapWindow/GoButton");
    game.Wait(0.2f);
    EXPECT_FALSE(Ship().IsFinished());
    EXPECT_TRUE(Chart().MapObject().Find("Line")->IsActive());
    game.WaitUntil("the end of the short voyage", [&] { return Ship().IsFinished(); }, 30);
    EXPECT_FALSE(Chart().MapObject().Find("Line")->IsActive());
    game.Restart();
}

TEST_F(OnTheChart, AHoldFullToTheBrimSailsAndOneItemMoreKeepsTheShipInPort) {
    game.Start();
    game.Begin();
    Inventory& hold = game.GetPlayer().GetChild<Inventory>(BlEntityId::Inventory);
    const int room = ShipGradeInfo::GetStockCapacity(game.GetPlayer()) - hold.CountItems();
    ASSERT_GT(room, 0);
    hold.PutItems(*PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(), "items.wood"),
                  room + 1);
    OpenChart();
    Chart().MoveCameraPointTo(Ship().PosX() + 2, Ship().PosY());
    game.Tap("ShipMapWindow/GoButton");
    game.Wait(0.2f);
    EXPECT_TRUE(Ship().IsFinished());
    EXPECT_TRUE(game.Find("ShipMapWindow/FullInventoryNotification").IsActive());
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_ui_error")) << "the refusal is heard";
    LookAt("Chart/FullHold_en");
    InRussian();
    CloseChart();
    OpenChart();
    Chart().MoveCameraPointTo(Ship().PosX() + 2, Ship().PosY());
    game.Tap("ShipMapWindow/GoButton");
    game.Wait(0.3f);
    LookAt("Chart/FullHold_ru");

    hold.TakeItems(Deref(hold.FindItemByDescription(
                       *PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(), "items.wood"))),
                   1);
    game.Tap("ShipMapWindow/GoButton");
    game.Wait(0.2f);
    EXPECT_FALSE(Ship().IsFinished()) << "exactly a full hold may sail";
    game.Restart();
}

/// Sets a course from beside the reefs into them: the chart warns of them at once, and the deck's panel
/// shows the way closed, and by what, when the ship comes to their edge.
void OnTheChart::SailIntoTheReefs(std::string_view language) {
    Json save = GameDriver::Aboard(R"({"traveling": {"x": 18.5, "y": 17.5}})");
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters({{20, 18}});
    game.WriteSave(save.ToText());
    game.Start();
    if (language == "ru") {
        Locale::SaveLocale("ru");
        InRussian();
    }
    game.Begin();
    OpenChart();
    DragTo({21.5f, 19.5f});
    game.WaitUntil("the reefs' notice", [&] { return game.IsShown("ReefWaters"); });
    game.Tap("ShipMapWindow/GoButton");
    game.Wait(0.3f);
    EXPECT_FALSE(Ship().IsFinished());
    EXPECT_TRUE(game.Find("Notices/ObstacleNotification").IsActive());
    LookAt(fmt::format("Chart/Obstacle_{}", language));

    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.WaitUntil("the reefs' edge", [&] { return Ship().IsFinished(); }, 60);
    game.Wait(0.3f);
    EXPECT_TRUE(game.IsShown("ContentContainer/LockedShipWay/Label"));
    EXPECT_TRUE(game.IsShown("ReefWaters"));
    EXPECT_LT(Ship().PosX(), 20.f);
    LookAt(fmt::format("Chart/WayBlocked_{}", language));
    // The panel goes two seconds later, and the reefs' notice two seconds after it.
    game.WaitUntilGone("ContentContainer/Head", 3);
    game.WaitUntilGone("ReefWaters", 3);
    game.Restart();
}

TEST_F(OnTheChart, ACourseIntoTheReefsIsWarnedOfAndStopsAtTheirEdge) {
    SailIntoTheReefs("en");
}

TEST_F(OnTheChart, ACourseIntoTheReefsIsWarnedOfAndStopsAtTheirEdgeInRussian) {
    SailIntoTheReefs("ru");
}

TEST_F(OnTheChart, AVoyageBegunSoonAfterTheLastOneEndedKeepsItsPanel) {
    game.Start();
    game.Begin();
    Ship().Start(Ship().PosX(), Ship().PosY(), Ship().PosX() + 0.4f, Ship().PosY());
    game.WaitUntil("the end of the first voyage", [&] { return Ship().IsFinished(); }, 30);
    game.Wait(0.5f);
    Ship().Start(Ship().PosX(), Ship().PosY(), Ship().PosX() + 6, Ship().PosY());
    game.Wait(3);
    EXPECT_FALSE(Ship().IsFinished());
    EXPECT_TRUE(game.IsShown("ShipTravelingProgress/ContentContainer"));
    game.Restart();
}

TEST_F(OnTheChart, ThePinKeepsItsDistanceWhileTheChartIsZoomed) {
    game.WriteSave(WithTheQuestHome(Vector2{9.5f, 21.5f}).ToText());
    game.Start();
    game.Begin();
    FollowTheQuestHome();
    OpenChart();
    ASSERT_EQ(Chart().TrackingUIs().size(), 1u);
    const QuestTrackingNavigationUI& pin = *Chart().TrackingUIs()[0];
    const float before = pin.Distance();
    const OpacityGroup& body = Deref(pin.GetSceneObject().Find("Pin")->GetComponent<OpacityGroup>());
    const float faint = body.Alpha();
    ASSERT_GT(faint, 0);
    auto& camera = *Chart().MapObject().Find("MapVirtualCamera")->GetComponent<VirtualCamera>();
    for (int frame = 0; frame < 10; ++frame) {
        camera.SetOrthographicSize(4 + 0.2f * static_cast<float>(frame + 1));
        game.Step();
        // The pin keeps measuring in the world while the size changes: it neither vanishes nor jumps away.
        EXPECT_GT(pin.Distance(), 1) << frame;
        EXPECT_LT(pin.Distance(), before + 1) << frame;
        EXPECT_GE(body.Alpha(), faint - 0.05f) << frame;
    }
    EXPECT_LT(pin.Distance(), before);
    game.Restart();
}

/// On a screen of more pixels the UI is drawn larger, and the pin that waits at the screen's edge with it: it
/// stays whole there, its arrow with it.
TEST_F(OnTheChart, ThePinAtTheEdgeStaysWholeOnLargerScreens) {
    OpenTheChartFarFromTheQuestHome();
    ASSERT_EQ(Chart().TrackingUIs().size(), 1u);
    const SceneObject& pin = Deref(Chart().TrackingUIs()[0]->GetSceneObject().Find("Pin"));
    // The gate's panel, which comes up where the cross-hair rests, is put away for the picture.
    game.WaitUntil("the gate's panel", [&] { return game.IsShown("InfoIsland/Body/Banner/BackButton"); });
    game.Tap("InfoIsland/Body/Banner/BackButton");
    for (const Vector2Int& screen :
         {Vector2Int{1920, 1080}, Vector2Int{2560, 1440}, Vector2Int{3840, 2160}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        game.Resize(screen);
        game.Wait(0.3f);
        LookAt(fmt::format("Chart/Pin_{}x{}", screen.x, screen.y));
        for (const char* part : {"Body", "Arrow"}) {
            const Bounds drawn = UIRect::Of(Deref(pin.Find(part))).WorldBounds();
            EXPECT_GE(drawn.min.x, 0) << part;
            EXPECT_GE(drawn.min.y, 0) << part;
            EXPECT_LE(drawn.max.x, float(screen.x)) << part;
            EXPECT_LE(drawn.max.y, float(screen.y)) << part;
        }
    }
    game.Resize(PlayDriver::DefaultScreen);
    game.Restart();
}

TEST_F(OnTheChart, AVoyageGoesOnWhileTheGameIsClosed) {
    game.Start();
    game.Begin();
    OpenChart();
    DragTo({Point("driftwood").X(), Point("driftwood").Y()});
    game.WaitUntil("the strand's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Tap("InfoIsland/Body/GoToButton");
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    game.Wait(2);
    const float before = Ship().PosX();
    game.Restart();
    game.Quit();

    // Twenty seconds with the game closed, at about a fifth of a cell a second.
    game.SkipAhead(std::chrono::seconds(20));
    game.Start();
    EXPECT_GT(Ship().PosX(), before + 2);
    game.Begin();
    ASSERT_FALSE(Ship().IsFinished());
    game.WaitUntil("the strand", [&] { return Ship().IsFinished(); }, 120);
    EXPECT_EQ(Ship().FindMapPoint(), &Point("driftwood"));
    game.Restart();
}

/// Sails from home toward the strand past a roaming island that lies a cell off the course in the fog between
/// them, and looks at the notice that calls it out.
void SightTheRoamingIsland(OnTheChart& test, GameDriver& game, std::string_view language) {
    Json save = GameDriver::Aboard(
        R"({"map-points": {"ghost1": {"x": 15.5, "y": 10.5, "vis": true, "path": "locations.ghost1"}}})");
    save.EditObject()["traveling"].EditObject()["fog"] = SailedWaters({{8, 9}, {21, 9}});
    game.WriteSave(save.ToText());
    game.Start();
    if (language == "ru") {
        Locale::SaveLocale("ru");
        test.InRussian();
    }
    game.Begin();
    test.OpenChart();
    test.DragTo({test.Point("driftwood").X(), test.Point("driftwood").Y()});
    game.WaitUntil("the strand's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
    game.Tap("InfoIsland/Body/GoToButton");
    game.Tap("ShipMapWindow/CloseButton");
    game.WaitUntil("the deck", [&] { return test.View().LastModeType() == ShipViewMode::PlayMode; });
    EXPECT_FALSE(game.IsShown("IslandNameNotification"));
    game.WaitUntil("the sighting", [&] { return game.IsShown("IslandNameNotification/Name"); }, 90);
    const float sightedAt = test.Ship().PosX();
    EXPECT_GT(sightedAt, 12);
    EXPECT_LT(sightedAt, 16);
    game.Wait(0.6f);
    const std::string said = game.Find("IslandNameNotification/Name").GetComponent<Text>()->GetText();
    EXPECT_TRUE(said.starts_with(language == "ru" ? "Земля! " : "Land ho! ")) << said;
    test.LookAt(fmt::format("Chart/LandHo_{}", language));
    // It goes by itself, and the island is not called out twice.
    game.WaitUntilGone("IslandNameNotification", 4);
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("IslandNameNotification"));
    game.Restart();
}

TEST_F(OnTheChart, ARoamingIslandInSightIsCalledOut) {
    SightTheRoamingIsland(*this, game, "en");
}

TEST_F(OnTheChart, ARoamingIslandInSightIsCalledOutInRussian) {
    SightTheRoamingIsland(*this, game, "ru");
}

TEST_F(OnTheChart, TheTutorialLeadsFromTheBoilersBurnToItsCloseButton) {
    game.Start();
    game.Begin();
    Inventory& hold = game.GetPlayer().GetChild<Inventory>(BlEntityId::Inventory);
    hold.PutItems(*PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(), "items.coal"), 2);
    SaveDataService::CreateKey("Global", UIStateUpdateShipService::Tutorial, "BoilerAddButtonHighlightShow");
    using Pairs = std::vector<std::pair<std::string, bool>>;
    GEvent::Call(UIManager::UIStateUpdate, New<Box<Pairs>>(Pairs{{"BoilerAddButtonHighlightShow", true}}));

    InputSimulator::KeyDown("A");
    game.WaitUntil("the boiler", [&] { return game.IsShown("Use/Button"); }, 8);
    InputSimulator::KeyUp("A");
    game.Tap("Use/Button");
    game.WaitFor("BoilerWindow");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find("AddButton/Highlight").IsActive());
    game.Tap("AddButton");
    game.Wait(0.2f);
    EXPECT_FALSE(game.IsShown("AddButton/Highlight"));
    EXPECT_TRUE(game.Find("BoilerWindow/Frame/CloseButton/Highlight").IsActive());
    EXPECT_FALSE(SaveDataService::CheckKey("Global", UIStateUpdateShipService::Tutorial,
                                           "BoilerAddButtonHighlightShow"));
    game.Restart();
}

} // namespace
} // namespace Saltwake::Play
