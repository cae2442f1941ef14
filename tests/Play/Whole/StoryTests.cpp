#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Services.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/UISystem.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/Kinds/HealingEffects.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Model/Game.Models/WorldDungeons/DungeonSlot.h"
#include "Model/Game.Models/WorldDungeons/WorldDungeon.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Character/ComicsWindowUI.h"
#include "World/Game.World/UI/Character/HeroUpgradeUI.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"
#include "World/Game.World/UI/Enchant/EnchantmentWindowUI.h"
#include "World/Game.World/UI/Hud/HeroSelectUI.h"
#include "World/Game.World/UI/Inventory/InventoryUseConsumableWindowUI.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"
#include "World/Game.World/UI/Shared/EnemiesUI.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shipyard/ShipyardWindowUI.h"
#include "World/Game.World/UI/Shop/ShopCards.h"
#include "World/Game.World/UI/Workshop/CraftWindowUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/Cabin/AddWorkerUI.h"
#include "World/Game.WorldShip/Cabin/CabinWindowUI.h"
#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "World/Game.WorldShip/Deck/NewBuildingUI.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/Deck/ShipNewBuildingMode.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/ChartDrag.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Support/Lighthouse.h"
#include "tests/Play/Whole/WholeGame.h"
#include "tests/World/Support/ScreenGallery.h"

#include <chrono>
#include <set>

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

/// The windows that the story's road meets beyond `EveryWindow`, by their classes: the shell's start, the
/// lessons, the panels inside windows, the enchanter's rarer ends, the chart's and the voyage's notices,
/// and the boss's.
constexpr std::string_view StoryWindows[] = {
    "StartScreenWindowUI",
    // The lessons.
    "DeathTutorialOverlay",
    "GachaTutorialOverlay",
    "DesintegrationTutorialOverlay",
    "QuickSlotsTutorialOverlay",
    "QuickSlotsUpgradeTutorialOverlay",
    "PortalTutorialOverlay",
    // Inside the windows.
    "MoreHeroInfoUI",
    "ParameterHelpUI",
    "HeroUpgradeUI",
    "SkillsUpgradeUI",
    "InventoryDeleteModeUI",
    "UpgradeBuildingUI",
    "EnchantmentOverlayNeutralUI",
    "EnchantmentOverlayFailUI",
    // The chart and the voyage.
    "MapPointInfoPanelUI",
    "DungeonSlotPanelUI",
    "ShipTravelingProgressUI",
    "IslandNameNotificationUI",
    // The boss.
    "BossHealthBarPanelUI",
    "StartBossBattleNotificationUI",
    "BossWinNotificationUI",
};

/// Those of the windows above and of `EveryWindow` that the crews beside the story meet, below, at points of
/// its road where the story itself goes on: the defeat and the lesson after it, which the story's own crew
/// never lives, the enchanter's rarer ends, for which its pay leaves no room before the Petrel is fitted
/// out, and the hold's lesson, which needs gold that the fitting out has spent.
constexpr std::string_view MetBeside[] = {
    "DefeatWindowUI",
    "DeathTutorialOverlay",
    "EnchantmentOverlayNeutralUI",
    "EnchantmentOverlayFailUI",
    "QuickSlotsUpgradeTutorialOverlay",
};

/// A new player, from the first start on, with keys, taps, holds and drags only, in each language that the
/// game speaks. The models and the scene are read to check and to find where to tap.
class TheStory : public GameTest, public testing::WithParamInterface<std::string_view> {
protected:
    /// What reaches the analytics service: each kind of event, and the steps of the tutorial in their order.
    struct Analytics final : AnalyticsSink {
        void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override {
            Events.insert(name);
            if (name == "funnel.tutorial_step_reach")
                Steps.push_back(std::get<int64_t>(parameters.at(0).second));
        }
        std::set<std::string> Events;
        std::vector<int64_t> Steps;
    } analytics;
    AnalyticsSink::Override analyticsSink{analytics};

    /// The windows that came up on the walk, looked for after every frame.
    WindowsSeen windows;
    void SetUp() override {
        game.AfterEachFrame = [this] { windows.Note(); };
        Files::Write(game.DataFolder() / "preferences.json",
                     Json(JsonObject{{"Locale", std::string(Language())}}).ToText());
    }

    Player& ThePlayer() { return game.GetPlayer(); }
    std::string Here() { return std::string(Deref(Player::GetCurrentMapPoint(ThePlayer()).Current()).Key()); }
    MapPoint& Point(std::string_view key) {
        return ThePlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[key];
    }
    Trigger& Quest(std::string_view key) {
        return ThePlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)[key];
    }
    bool Done(std::string_view key) { return Quest(key).Completed(); }
    int Gold() {
        return ThePlayer()
            .GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"]
            .GetAmount();
    }
    WorldDungeon& Vault() {
        return ThePlayer().GetChild<WorldDungeonCollection>(BlEntityId::WorldDungeons)["vault"];
    }
    Traveling& Ship() { return ThePlayer().GetChild<Traveling>(BlEntityId::Traveling); }
    ShipView& View() {
        return *static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship)).View();
    }
    ShipMapMode& Chart() { return dynamic_cast<ShipMapMode&>(Deref(View().CurrentMode())); }
    float HeroX() { return Deref(Locator::Resolve<WorldLevelData>()->Hero()).View()->Position().x; }

    /// The language that the player has spoken from the first start on, as the settings leave it in the
    /// preferences; a change of it starts the game afresh, so a player never meets it in the middle of play.
    std::string_view Language() const { return GetParam(); }
    bool InRussian() const { return Language() == "ru"; }

    /// The screen as "Story/<name>", with "_ru" after the name in Russian.
    void Shot(std::string_view name) {
        game.Screenshot(fmt::format("Story/{}{}", name, InRussian() ? "_ru" : ""));
    }

    /// A picture of a place on the story's road, once. In Russian nothing on show is left in English, also
    /// what the code wrote when a window opened.
    void Picture(std::string_view name) {
        if (!_pictured.emplace(name).second) return;
        Shot(name);
        if (!InRussian()) return;
        for (const auto& scene : Scenes::All())
            for (const Ref<SceneObject>& root : scene->Roots())
                World::ExpectNoEnglishLeft(fmt::format("Story/{}_ru", name), *root, Kept);
    }
    /// Names that read alike in both languages: the game's, the platform's, the new captain's, and the
    /// numerals of levels.
    inline static const std::vector<std::string> Kept{"English", "Google", "Saltwake", "Vaskor", "III"};

    std::set<std::string, std::less<>> _pictured;

    static SequenceMainComponent* Comic() { return Scenes::FindComponent<SequenceMainComponent>(); }

    /// Drags the strip until its last panel shows, then holds the close button.
    void ReadTheComic(std::string_view lastPanel, std::string_view picture = "Comic") {
        game.WaitUntil("the comic", [] { return Comic() != nullptr; });
        game.Wait(0.5f);
        Shot(picture);
        const auto shown = [&] {
            const SceneObject* panel = Comic()->GetSceneObject().Find(lastPanel);
            return Deref(panel).GetComponent<SequenceImageComponent>()->IsShowed();
        };
        for (int stroke = 0; stroke < 10 && !shown(); ++stroke) {
            game.Drag({1000, 360}, {300, 360}, 0.4f);
            game.Wait(0.4f);
        }
        EXPECT_TRUE(shown()) << "the comic was read to its end";
        game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
        game.WaitUntil("the comic to go", [] { return Comic() == nullptr; });
    }

    /// Opens a window with a button of the HUD, looks at it and closes it.
    void LookInto(std::string_view button, std::string_view close, std::string_view picture) {
        game.WaitFor(button);
        game.Tap(button);
        game.WaitFor(close);
        game.Wait(0.5f);
        Shot(picture);
        game.Tap(close);
        game.WaitUntilGone(close);
        game.Wait(0.2f);
    }

    /// Walks with a key until the condition holds, jumping where the hero stops.
    void WalkUntil(std::string_view key, FunctionRef<bool()> done, float seconds) {
        InputSimulator::KeyDown(key);
        float lastX = HeroX();
        for (float time = 0; time < seconds && !done(); time += 0.2f) {
            game.Wait(0.2f);
            if (std::abs(HeroX() - lastX) < 0.1f) game.PressKey("Space", 0.3f);
            lastX = HeroX();
        }
        InputSimulator::KeyUp(key);
        game.Step();
        if (done()) return;
        Shot("Stalled");
        FAIL() << "walked " << seconds << " s towards " << key << " in vain, at " << HeroX();
    }

    /// Walks up to the chest that the sea left, and breaks it.
    void BreakTheChest(std::string_view name, FunctionRef<bool()> done) {
        const float x = game.Find(name).Position().x;
        WalkUntil("D", [&] { return HeroX() > x - 1.6f; }, 20);
        for (int swing = 0; swing < 20 && !done(); ++swing) game.PressKey("Alt", 0.3f);
        if (!done()) FAIL() << "the chest at " << x << " does not break from " << HeroX();
    }

    /// Walks up to whoever offers a talk, and listens to the end.
    void TalkOnTheWay(std::string_view key, std::string_view picture,
                      std::optional<float> near = std::nullopt) {
        WalkUntil(
            key,
            [&] { return game.IsShown("DialogButton/Button") && (!near || std::abs(HeroX() - *near) < 2); },
            30);
        game.Tap("DialogButton/Button");
        game.WaitUntilGone("DialogButton/Button");
        game.WaitFor("CameraShutters/_Up");
        // A tap types a line out, the next one closes it; the first line is looked at.
        bool pictured = false;
        game.WaitUntil(
            "the end of the talk",
            [&] {
                if (!game.IsShown("CameraShutters/_Up")) return true;
                if (!game.IsShown("SkipButton1")) return false;
                game.Tap("SkipButton1");
                if (!pictured) {
                    game.Wait(0.6f);
                    Picture(picture);
                    pictured = true;
                }
                return false;
            },
            30);
        EXPECT_TRUE(pictured) << "the talk had a line to read";
        game.Wait(0.3f);
    }

    /// The shore where the story begins: walking and jumping, the coat, Wren, the first fight, the skill, the
    /// potion, and the jetty, from which a comic takes the party aboard.
    void PlayTheShore() {
        game.WaitForSection(SectionName::Encounter);
        ASSERT_EQ(Here(), "tutorial");
        game.Wait(1);
        Picture("Shore");
        WalkToWren();
        if (HasFatalFailure()) return;
        FightToTheJetty();
    }

    Encounter& TheShore() {
        return Deref(ThePlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    }

    /// From where the captain wakes, over the rocks and past the coat's chest, to Wren, who joins.
    void WalkToWren() {
        Encounter& shore = TheShore();
        WalkUntil("D", [&] { return Done("tutorialStep1"); }, 30);
        // The slide that the first rocks give is lit until it is first used.
        game.Wait(0.3f);
        EXPECT_TRUE(game.IsShown("SlideButton/HighlightSlideButton")) << "the new slide is lit";
        game.PressKey("Ctrl", 0.2f);
        game.Wait(0.3f);
        EXPECT_FALSE(game.IsShown("SlideButton/HighlightSlideButton")) << "until it is used";
        WalkUntil("D", [&] { return Done("tutorialStep2"); }, 30);
        const EncounterRoom* wreck = shore.CurrentRoom();
        WalkUntil("D", [&] { return shore.CurrentRoom() != wreck; }, 20);
        game.Wait(0.5f);
        Shot("ShoreCoat");
        BreakTheChest("CoatChest", [&] { return Done("tutorialStep3"); });
        game.Wait(1.5f); // the coat flies to the captain
        TalkOnTheWay("D", "Wren");
        ASSERT_TRUE(Done("tutorialStep4")) << "Wren joins";
        Greet("ShoreWren");
        Picture("ShoreParty");
    }

    /// From Wren on through the drowned, with the skill and a potion, to the jetty and aboard.
    void FightToTheJetty() {
        Encounter& shore = TheShore();
        const EncounterRoom* steps = shore.CurrentRoom();
        FightOnUntil("D", [&] { return shore.CurrentRoom() != steps; }, 40);
        FightOnUntil("D", [&] { return Done("tutorialStepKillAll"); }, 60);
        game.Wait(0.5f);
        Picture("ShoreSkill");
        // The skill on the next of the drowned.
        FightOnUntil("D", [&] { return EnemyAhead(); }, 30);
        for (int blow = 0; blow < 6 && !Done("tutorialStep5"); ++blow) {
            FaceTheEnemy();
            game.PressKey("Q", 0.2f);
            game.Wait(1);
        }
        EXPECT_TRUE(Done("tutorialStep5")) << "the skill stuns the drowned";
        Picture("ShorePotion");
        game.WaitFor("ConsumablesSlots/Slots/Slot1/Button");
        game.Tap("ConsumablesSlots/Slots/Slot1/Button");
        game.Wait(0.5f);
        FightOnUntil("D", [&] { return Done("tutorialStep6"); }, 90);
        ReadTheComic("Afloat");
        game.WaitForSection(SectionName::Ship);
        ASSERT_EQ(Here(), "ship");
    }

    /// Back aboard: the wounded stranger, the cabin that he needs, built with the deck's editor, its first
    /// job, the boiler, and the course for Port Quamir, the one that the chart then allows.
    void PlayTheDeck() {
        TalkOnTheWay("D", "Isamu");
        ASSERT_TRUE(Done("tutorialStep8")) << "the stranger is heard";
        WalkUntil("A", [&] { return game.IsShown("EditModeButton/Button"); }, 20);
        game.Tap("EditModeButton/Button");
        game.WaitFor("Actions/BuildButton");
        game.Wait(1);
        // Each of the deck's lessons lights the control to press next, as soon as the step before is done.
        EXPECT_TRUE(game.IsShown("Actions/BuildButton/Highlight")) << "the stranger's talk lights the editor";
        game.Tap("Actions/BuildButton");
        game.WaitFor("NewBuilding/BuildButton");
        game.Wait(0.5f);
        EXPECT_TRUE(game.IsShown("NewBuilding/BuildButton/Highlight"));
        Picture("NewBuilding");
        game.Tap("NewBuilding/BuildButton");
        game.WaitFor("ApplyBuildingPosition/ApproveButton");
        game.Wait(0.5f);
        game.Tap("ApplyBuildingPosition/ApproveButton");
        game.WaitUntil("the cabin", [&] { return Done("tutorialStep9"); });
        game.Wait(1);
        Shot("Cabin");
        game.Tap("WindowContent/CloseButton");
        game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
        game.Wait(0.5f);

        // The cabin's first job, for one of the crew.
        UseOnTheWay("A", "CabinWindow");
        if (HasFatalFailure()) return;
        auto& cabin = OpenWindow<CabinWindowUI>();
        ASSERT_FALSE(cabin.AddWorkers().empty());
        TapObject(cabin.AddWorkers()[0]->GetSceneObject());
        game.Wait(0.3f);
        EXPECT_TRUE(game.IsShown("StartJobButton/Highlight")) << "the new cabin lights its job";
        Picture("CabinJob");
        game.Tap("StartJobButton");
        game.WaitUntil("the job", [&] { return Done("tutorialStep10"); });
        game.Tap("CabinWindow/Frame/CloseButton");
        game.WaitUntilGone("CabinWindow");

        // Steam, with the coal that the shore gave.
        UseOnTheWay("A", "BoilerWindow");
        if (HasFatalFailure()) return;
        game.Wait(0.4f);
        EXPECT_TRUE(game.IsShown("BoilerWindow/AddButton/Highlight")) << "the first job lights the boiler";
        Picture("Boiler");
        game.Tap("BoilerWindow/AddButton");
        game.WaitUntil("the steam", [&] { return Done("tutorialBoiler"); });
        game.Tap("BoilerWindow/Frame/CloseButton");
        game.WaitUntilGone("BoilerWindow");
        game.Wait(0.3f);
    }

    /// Walks with a key and uses each place that offers its button on the way, until it opens the window;
    /// the windows of other places are closed again.
    void UseOnTheWay(std::string_view key, std::string_view window) {
        for (int place = 0; place < 6; ++place) {
            WalkUntil(key, [&] { return game.IsShown("Use/Button"); }, 20);
            if (HasFatalFailure()) return;
            game.Tap("Use/Button");
            game.Wait(0.6f);
            if (game.IsShown(window)) return;
            for (const std::string_view other :
                 {"CabinWindow", "BoilerWindow", "ProductionWindow", "KitchenWindow", "GardenWindow"}) {
                if (!game.IsShown(other)) continue;
                Picture(other);
                game.Tap(fmt::format("{}/Frame/CloseButton", other));
                game.WaitUntilGone(other);
            }
            // On past that place.
            InputSimulator::KeyDown(key);
            game.Wait(0.8f);
            InputSimulator::KeyUp(key);
        }
        FAIL() << "no place on the way towards " << key << " opens " << window;
    }

    template <class Window>
    Window& OpenWindow() {
        for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
            if (auto* window = As<Window>(entry->Window.Get())) return *window;
        throw std::runtime_error("the window is not open");
    }

    void TapObject(SceneObject& object) { game.TapAt(UIRect::Of(object).WorldBounds().Center()); }

    /// The first open UI object of that class below an object named `within`; null without one.
    template <class T>
    static T* FindUI(std::string_view within) {
        for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects())
            if (auto* one = As<T>(object.Get());
                one && one->GetSceneObject().Path().find(within) != std::string::npos)
                return one;
        return nullptr;
    }

    /// Taps a cell, looks at what its information panel tells and closes the panel again.
    void LookAtTheInfo(SceneObject& cell, std::string_view picture) {
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(cell);
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
        game.WaitFor("ItemInfoOverlay/CloseButton");
        game.Wait(0.4f);
        Picture(picture);
        game.Tap("ItemInfoOverlay/CloseButton");
        game.WaitUntil("the panel to go", [] {
            return std::ranges::none_of(UIManager::Instance().Windows(), [](const Ref<WindowInfo>& entry) {
                return As<World::InfoOverlayUIBase>(entry->Window.Get()) != nullptr;
            });
        });
    }

    /// The quests window from the HUD, at the work after the story: what the fitting out pays, in coin and
    /// in goods.
    void ReadTheNextTask() {
        game.WaitFor("QuestsButtonGO");
        game.Tap("QuestsButtonGO");
        game.WaitFor("QuestsListWindow/CloseButton");
        game.Wait(0.5f);
        Picture("QuestsFittingOut");
        auto* rewards = FindUI<World::RewardItemsUI>("QuestsListWindow");
        ASSERT_TRUE(rewards);
        SceneObject* coin = nullptr;
        SceneObject* goods = nullptr;
        for (const Ref<World::SharedItemUIBase>& cell : rewards->GetRewardsUI()) {
            SceneObject*& kind = As<World::SharedInventoryItemUIBase>(cell.Get()) ? goods : coin;
            if (!kind) kind = &cell->GetSceneObject();
        }
        ASSERT_TRUE(coin && goods) << "the pay is in coin and in goods";
        LookAtTheInfo(*coin, "QuestPay");
        LookAtTheInfo(*goods, "QuestGoods");
        game.Tap("QuestsListWindow/CloseButton");
        game.WaitUntilGone("QuestsListWindow/CloseButton");
    }

    /// The quests window from the HUD at a quest of the shipyard's, which lists what its part costs there:
    /// the coin that it asks is looked into.
    void ReadWhatTheShipyardAsks(std::string_view quest) {
        game.WaitFor("QuestsButtonGO");
        game.Tap("QuestsButtonGO");
        game.WaitFor("QuestsListWindow/CloseButton");
        game.Wait(0.5f);
        World::QuestTaskTabUIBase* entry = nullptr;
        for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects())
            if (auto* one = As<World::QuestTaskTabUIBase>(object.Get()); one && one->Quest().Key() == quest)
                entry = one;
        ASSERT_TRUE(entry) << "the quests window does not list " << quest;
        const UISystem::TapPoint tap =
            UISystem::Instance().FindTapPoint(Deref(entry->GetSceneObject().Find("Button")));
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
        game.Wait(0.4f);
        auto* coin = FindUI<World::SimpleResourcePriceUI>("QuestsListWindow");
        ASSERT_TRUE(coin) << quest << " shows no price in coin";
        Picture("QuestPrice");
        LookAtTheInfo(coin->GetSceneObject(), "QuestPriceCoin");
        EXPECT_TRUE(windows.Saw("SharedPriceInfoOverlayUI")) << "the coin tells what it is";
        game.Tap("QuestsListWindow/CloseButton");
        game.WaitUntilGone("QuestsListWindow/CloseButton");
    }

    /// Closes the greeting of a hero who has just joined.
    void Greet(std::string_view picture) {
        game.WaitFor("OpenNewHeroOverlay/CloseButton");
        game.Wait(0.6f);
        Picture(picture);
        game.Tap("OpenNewHeroOverlay/CloseButton");
        game.WaitUntilGone("OpenNewHeroOverlay");
        game.Wait(0.3f);
    }

    /// Port Quamir for the first time: Isamu on his feet, taken into the party from the main menu, the
    /// mayor who lends Ondine, and the quest board, which starts the story.
    void PlayQuamir() {
        TalkOnTheWay("D", "QuamirIsamu");
        ASSERT_TRUE(Done("tutorialStep12")) << "Isamu joins";
        Greet("QuamirSamurai");
        game.WaitFor("MainMenuButton");
        game.Tap("MainMenuButton");
        game.WaitFor("CreateTeamButton");
        game.Wait(0.4f);
        Picture("MainMenu");
        game.Tap("CreateTeamButton");
        game.WaitFor("CreateTeam");
        game.Tap("Position3/AddHeroButton");
        game.WaitFor("SlotsRoot/Bottom/AddButton");
        auto& party = OpenWindow<CreatePartyWindowUI>();
        Hero& samurai = ThePlayer().GetChild<HeroCollection>(BlEntityId::Heroes).Item("samurai");
        const Ref<HeroSlotUI>* cell = party.HeroCells().Find(&samurai);
        ASSERT_TRUE(cell) << "Isamu is offered";
        TapObject((*cell)->GetSceneObject());
        game.Wait(0.3f);
        Picture("PartyIsamu");
        game.Tap("SlotsRoot/Bottom/AddButton");
        game.WaitUntil("Isamu in the party", [&] { return Done("tutorialStep13"); });
        // The second quick slot, still empty: the first look at what it could hold brings its lesson.
        game.WaitFor("Slot2/Empty/Button");
        game.Tap("Slot2/Empty/Button");
        game.WaitFor("QuickSlotsTutorialOverlay/Box/Buttons/ApproveButton");
        game.Wait(0.4f);
        Picture("QuickSlotsLesson");
        game.Tap("QuickSlotsTutorialOverlay/Box/Buttons/ApproveButton");
        game.WaitUntilGone("QuickSlotsTutorialOverlay");
        game.Wait(0.5f);
        game.Tap("CreateTeam/Frame/CloseButton");
        game.WaitUntilGone("CreateTeam");
        game.Wait(0.3f);

        TalkOnTheWay("A", "Mayor", -4.f);
        ASSERT_TRUE(Done("tutorialStep14")) << "the mayor is heard";
        Greet("QuamirMage");

        WalkUntil("A", [&] { return std::abs(HeroX() - -14) < 0.8f && game.IsShown("Use/Button"); }, 20);
        game.Tap("Use/Button");
        game.WaitFor("QuestBoardWindow");
        game.Wait(0.6f);
        Picture("QuestBoard");
        EXPECT_TRUE(Done("tutorialStep15")) << "the board is seen";
        game.Tap("QuestBoardWindow/Frame/CloseButton");
        game.WaitUntilGone("QuestBoardWindow");
        EXPECT_TRUE(Quest("Quamir_1").Activated()) << "the story begins";
    }

    /// How far a living enemy within a sword's reach, or a jump's, stands from the hero along x; nothing
    /// without one.
    std::optional<float> EnemyNear() { return Nearest().first; }
    /// Whether the nearest enemy within reach hovers over the hero's head.
    bool EnemyAbove() { return Nearest().second; }
    std::pair<std::optional<float>, bool> Nearest() {
        const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
        if (!level || !level->Hero()) return {};
        const Vector3 hero = Deref(level->Hero()).View()->Position();
        std::optional<float> nearest;
        bool above = false;
        for (const auto& [model, view] : level->Enemies) {
            if (model->IsDead() || !view->View()) continue;
            const Vector3 at = view->View()->Position();
            if (std::abs(at.x - hero.x) < 1.8f && at.y - hero.y > -1.5f && at.y - hero.y < 3.5f &&
                (!nearest || std::abs(at.x - hero.x) < std::abs(*nearest))) {
                nearest = at.x - hero.x;
                above = at.y - hero.y > 1.2f;
            }
        }
        return {nearest, above};
    }
    bool EnemyAhead() { return EnemyNear().has_value(); }

    /// Turns to the nearest enemy with the shortest touch of the way there, as a player does before a blow.
    void FaceTheEnemy() {
        if (const std::optional<float> offset = EnemyNear()) game.PressKey(*offset < 0 ? "A" : "D");
    }

    const Hero* CurrentHero() {
        return ThePlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero();
    }
    static float Played() { return static_cast<float>(Time::FrameCount()) * PlayDriver::FrameTime; }
    float _drankAt = -1000;

    /// Whether a flask can be drunk now: one is left, the first quick slot holds it, and it has cooled down
    /// since the last.
    bool FlaskIsReady() {
        const float cooldown =
            static_cast<float>(CastTo<UseItemDescription>(Item("healthPotion")).CooldownMs) / 1000 + 0.3f;
        return Held("healthPotion") > 0 && game.IsShown("ConsumablesSlots/Slots/Slot1/Button") &&
               Played() - _drankAt > cooldown;
    }
    void Drink() {
        game.Tap("ConsumablesSlots/Slots/Slot1/Button");
        _drankAt = Played();
    }

    /// As a player whose hero is hurt: below half, a fitter hero of the party called in to take a turn, and
    /// failing that, below two thirds, a flask from the first quick slot when it is ready.
    void DrinkWhenHurt() {
        const Hero* hero = CurrentHero();
        if (!hero || hero->Health() * 3 >= hero->MaxHealth() * 2) return;
        if (hero->Health() * 2 < hero->MaxHealth())
            if (const Hero* fitter = FitterThan(*hero)) {
                CallIn(fitter->Key());
                if (CurrentHero() != hero) return;
            }
        if (FlaskIsReady()) Drink();
    }

    /// Another hero of the party who stands above half and better than `hero`, for their share of health.
    const Hero* FitterThan(const Hero& hero) {
        for (const auto& link :
             ThePlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current().Characters())
            if (const Hero* other = link.Get();
                other && other != &hero && !other->IsDead() && other->Health() * 2 > other->MaxHealth() &&
                other->Health() * hero.MaxHealth() > hero.Health() * other->MaxHealth())
                return other;
        return nullptr;
    }

    /// Whether the HUD's slots take a switch now: the hero stands, runs, turns, crouches or swims rather
    /// than striking, jumping or reeling, and the last switch has settled.
    bool SwitchIsAllowed() {
        const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
        if (!level || !level->Hero() || !level->HeroParty || level->HeroParty->SelectCooldown > 0)
            return false;
        const auto* controller = As<World::HeroController>(level->Hero()->Controller().Get());
        return controller && controller->CanSwitchHero();
    }

    /// Calls a hero of the party in with the HUD's slot, when it is not the one in play and stands: waits
    /// up to two seconds for a moment when the switch is allowed rather than tapping into a refusal.
    void CallIn(std::string_view who) {
        if (!CurrentHero() || CurrentHero()->Key() == who || HeroCalled(who).IsDead()) return;
        const auto* bar = FindUI<World::HeroSelectUI>("HeroSelect");
        if (!bar) return;
        std::string button;
        for (const Ref<World::HeroSelectUISlot>& slot : bar->Slots())
            if (slot->GetHero().Key() == who) button = fmt::format("HeroSlots/Slot{}/Button", slot->Index());
        if (button.empty() || !game.IsShown(button)) return;
        for (float waited = 0; waited < 2 && !SwitchIsAllowed(); waited += PlayDriver::FrameTime) game.Step();
        if (!SwitchIsAllowed()) return;
        game.Tap(button);
        game.Wait(0.3f);
    }

    /// Once a fight is over, as a player tops up before the next: the captain back for the climbs, and
    /// flasks until the hero is above two thirds, waiting for each to cool down; beyond that, one while it
    /// would not be wasted and more are left than the three kept for the archer.
    void RecoverAfterAFight(LighthouseWalk& road) {
        // With the flasks gone, not while the next fight would send her off again at once.
        const Hero& captain = HeroCalled("captain");
        if (Held("healthPotion") > 0 || captain.Health() * 2 >= captain.MaxHealth() || !FitterThan(captain))
            CallIn("captain");
        for (int flask = 0; flask < 4; ++flask) {
            const Hero* hero = CurrentHero();
            if (!hero || Held("healthPotion") == 0) return;
            const bool low = hero->Health() * 3 < hero->MaxHealth() * 2;
            if (!low && (hero->MaxHealth() - hero->Health() < FlaskHeals() || Held("healthPotion") <= 3))
                return;
            if (!FlaskIsReady() && !low) return;
            // Not while a foe comes on.
            game.WaitUntil(
                "the flask to cool down", [&] { return FlaskIsReady() || Fallen() || road.Near(6) > 0; }, 10);
            if (!FlaskIsReady() || Fallen()) return;
            Drink();
            game.Wait(0.4f);
        }
    }
    /// What a flask gives back: the health of the heal that it puts on whoever drinks it.
    int FlaskHeals() {
        const auto& flask = CastTo<UseItemDescription>(Item("healthPotion"));
        return Deref(PathUtil::GetDescription<HealingEffectDescription>(
                         ThePlayer(), flask.GetEffects(EffectGroupType::Auto).at(0))
                         .Get())
            .Amount;
    }

    /// Walks with a key, swinging at whatever stands in the way and jumping where the hero stops.
    void FightOnUntil(std::string_view key, FunctionRef<bool()> done, float seconds) {
        _fightingAt = Here();
        InputSimulator::KeyDown(key);
        float lastX = HeroX();
        for (float time = 0; time < seconds && !done(); time += 0.3f) {
            if (Fallen()) {
                InputSimulator::KeyUp(key);
                if (_mayFall) return;
                Shot("Fallen");
                FAIL() << "the party fell " << time << " s into the fight, near " << lastX << "; now at "
                       << Here();
            }
            if (EnemyAhead()) {
                InputSimulator::KeyUp(key);
                for (int swing = 0; swing < 40 && EnemyAhead(); ++swing, time += 0.3f) {
                    FaceTheEnemy();
                    // A bird over the head is struck from a jump.
                    if (EnemyAbove()) game.PressKey("Space", 0.15f);
                    game.PressKey("Alt", 0.3f);
                    DrinkWhenHurt();
                }
                game.Wait(0.6f); // the loot flies to the party as it goes on
                InputSimulator::KeyDown(key);
            }
            game.Wait(0.3f);
            if (!Locator::Resolve<WorldLevelData>()) continue;
            if (std::abs(HeroX() - lastX) < 0.2f) game.PressKey("Space", 0.35f);
            lastX = HeroX();
        }
        InputSimulator::KeyUp(key);
        game.Step();
        if (done()) return;
        Shot("Stalled");
        FAIL() << "fought " << seconds << " s towards " << key << " in vain, at " << HeroX();
    }

    /// Goes after the living elites of the room, jumping up to those that stand higher, until `done`.
    void HuntTheElites(FunctionRef<bool()> done, float seconds) {
        for (float time = 0; time < seconds && !done(); time += 0.3f) {
            if (Fallen()) FAIL() << "the party fell hunting the elites";
            const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
            const Vector3 hero = Deref(level->Hero()).View()->Position();
            std::optional<Vector3> target;
            for (const auto& [model, view] : level->Enemies) {
                if (model->IsDead() || !view->View() ||
                    model->GetCharacterSubType() != CharacterSubType::Elite)
                    continue;
                const Vector3 at = view->View()->Position();
                if (!target || std::abs(at.x - hero.x) < std::abs(target->x - hero.x)) target = at;
            }
            if (!target) break;
            const float dx = target->x - hero.x;
            if (std::abs(dx) < 1.5f && target->y - hero.y < 3.5f && target->y - hero.y > -1.5f) {
                game.PressKey(dx < 0 ? "A" : "D");
                game.PressKey("Alt", 0.3f);
                DrinkWhenHurt();
                continue;
            }
            const char* toward = dx < 0 ? "A" : "D";
            InputSimulator::KeyDown(toward);
            if (target->y > hero.y + 1) game.PressKey("Space", 0.35f);
            else game.Wait(0.3f);
            InputSimulator::KeyUp(toward);
            if (std::abs(HeroX() - hero.x) < 0.1f) game.PressKey("Space", 0.35f);
        }
        if (!done()) {
            Shot("Stalled");
            FAIL() << "the elites were not found in " << seconds << " s";
        }
    }

    /// Opens the chart, looks at a place's panel, and asks who lives there, without setting a course.
    void AskWhoLivesAt(std::string_view key) {
        game.WaitFor("ShipMapButton");
        game.Tap("ShipMapButton");
        game.WaitFor("ShipMapWindow/CloseButton");
        game.Wait(0.3f);
        DragChartTo(game, Chart(), {Point(key).X(), Point(key).Y()});
        game.WaitFor("InfoIsland/Body/GoToButton");
        game.Wait(0.3f);
        auto* enemy = FindUI<World::EnemySlotUI>("InfoIsland");
        ASSERT_TRUE(enemy) << "the chart names nobody at " << key;
        // The panel's list of those who live there is at its foot.
        for (int stroke = 0; stroke < 2; ++stroke) {
            game.Drag({1030, 520}, {1030, 280}, 0.4f);
            game.Wait(0.4f);
        }
        LookAtTheInfo(enemy->GetSceneObject(), "ChartEnemy");
        game.Tap("ShipMapWindow/CloseButton");
        game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
        game.Wait(0.3f);
    }

    /// Opens the chart, picks the place, sets the course, closes the chart and waits for the end of the
    /// voyage.
    void SailTo(std::string_view key) {
        SetCourse(game, Point(key), [&] { Picture(fmt::format("Chart_{}", key)); });
        const auto sailed = std::chrono::steady_clock::now();
        game.WaitUntil("the end of the voyage", [&] { return Ship().IsFinished(); }, 400);
        _atSea += std::chrono::duration<double>(std::chrono::steady_clock::now() - sailed).count();
        ASSERT_EQ(Ship().FindMapPoint(), &Point(key));
        game.Wait(0.4f);
    }

    /// Prints how long in real time and in game time each stage of the walk took, once the walk is over.
    void Stage(std::string_view name) {
        const auto now = std::chrono::steady_clock::now();
        const int64_t frame = Time::FrameCount();
        _stages.push_back({std::string(name), std::chrono::duration<double>(now - _stageStart).count(),
                           static_cast<double>(frame - _stageFrame) * PlayDriver::FrameTime, Gold(),
                           Held("healthPotion")});
        _stageStart = now;
        _stageFrame = frame;
    }
    void TearDown() override {
        for (const auto& [name, seconds, played, gold, potions] : _stages)
            fmt::print("{:>7.1f} s  {:>6.1f} s played  {} ({} gold, {} potions)\n", seconds, played, name,
                       gold, potions);
        fmt::print("{:>7.1f} s  of them at sea\n", _atSea);
        fmt::print("Windows that never came up: {}\n", fmt::join(Missing(), ", "));
    }
    /// Those of `EveryWindow` and of the story's own that never came up, in their order.
    std::vector<std::string_view> Missing() const {
        std::vector<std::string_view> missing = windows.Missing();
        for (const std::string_view window : StoryWindows)
            if (!windows.Saw(window)) missing.push_back(window);
        return missing;
    }
    double _atSea = 0;
    std::chrono::steady_clock::time_point _stageStart = std::chrono::steady_clock::now();
    int64_t _stageFrame = 0;
    struct StageEnd {
        std::string Name;
        double Seconds, Played;
        int Gold, Potions;
    };
    std::vector<StageEnd> _stages;

    bool Ready(std::string_view quest) { return Quest(quest).CheckTriggerForCompletion(); }

    InventoryItemDescription& Item(std::string_view key) {
        return *PathUtil::GetDescription<InventoryItemDescription>(ThePlayer(), fmt::format("items.{}", key));
    }
    int Held(std::string_view key) { return Inventory::Of(ThePlayer()).GetItemAmount(Item(key)); }

    Hero& HeroCalled(std::string_view key) {
        return ThePlayer().GetChild<HeroCollection>(BlEntityId::Heroes).Item(key);
    }

    /// Opens the character window from the HUD at a hero.
    World::CharacterWindowUI& OpenTheCharacterWindow(Hero& hero) {
        game.WaitFor("CharacterButtonGO");
        game.Tap("CharacterButtonGO");
        game.WaitFor("Info/Buttons/LevelUpButton");
        game.Wait(0.4f);
        auto& window = OpenWindow<World::CharacterWindowUI>();
        if (&window.CurrentHero() != &hero) {
            const Ref<HeroSlotUI>* slot = window.HeroSlots().Find(&hero);
            if (!slot) throw std::runtime_error(fmt::format("the window does not show {}", hero.Key()));
            TapObject((*slot)->GetSceneObject());
            game.Wait(0.3f);
        }
        EXPECT_EQ(&window.CurrentHero(), &hero);
        return window;
    }

    void CloseTheCharacterWindow() {
        game.WaitFor("CharacterWindow/CloseButton");
        game.Tap("CharacterWindow/CloseButton");
        game.WaitUntilGone("CharacterWindow");
    }

    /// Turns the hero's window to the skills and picks the cell of the passive skill; none when the panel
    /// shows no passive.
    ItemSlot* PickThePassive(World::CharacterWindowUI& window, Hero& hero) {
        game.Tap("Info/Buttons/SkillsButton");
        game.WaitFor("SkillsUpgrade/BackButton");
        ItemSlot& passive = hero.ItemSlots().Item("skill3");
        const Ref<World::SkillUI>* cell = Deref(window.SkillsPanel()).SkillCells().Find(&passive);
        if (!cell) {
            ADD_FAILURE() << "the skills panel shows no passive";
            return nullptr;
        }
        TapObject((*cell)->GetSceneObject());
        return &passive;
    }

    /// Reads books to the hero of the open character window, for the gold the panel asks, and leaves the
    /// panel open.
    void ReadTheBooks(World::CharacterWindowUI& window, Hero& hero, std::string_view book, int count,
                      std::string_view picture) {
        const int level = hero.Level();
        game.Tap("Info/Buttons/LevelUpButton");
        game.Wait(0.3f);
        const Ref<World::SharedHeroUpgradeItemUI>* cell =
            Deref(window.HeroUpgradePanel()).BookCells().Find(&Item(book));
        ASSERT_TRUE(cell) << "the panel offers no " << book;
        TapObject((*cell)->GetSceneObject());
        game.Wait(0.2f);
        for (int one = 0; one < count; ++one) {
            game.Tap("LevelUpView/PlusButton");
            game.Wait(0.15f);
        }
        game.Wait(0.3f);
        Picture(picture);
        game.Tap("LevelUpView/LevelUpButton");
        game.WaitUntil("the new level", [&] { return hero.Level() > level; });
        game.Wait(0.3f);
    }

    /// Opens the character window from the HUD and reads the books to a hero, for the gold it asks.
    void Train(std::string_view who, std::string_view book, int count, std::string_view picture) {
        Hero& hero = HeroCalled(who);
        auto& window = OpenTheCharacterWindow(hero);
        ReadTheBooks(window, hero, book, count, picture);
        if (HasFatalFailure()) return;
        game.Tap("HeroUpgrade/BackButton");
        CloseTheCharacterWindow();
    }

    /// The captain's first level-up, then what she now is and what she can learn: her figures and her
    /// skills, the passive's next level still barred until her next grade.
    void TrainTheCaptainAndLookAtHerSkills() {
        Hero& captain = HeroCalled("captain");
        auto& window = OpenTheCharacterWindow(captain);
        ReadTheBooks(window, captain, "smallBook", 3, "LevelUp");
        if (HasFatalFailure()) return;
        game.Tap("HeroUpgrade/BackButton");
        game.WaitFor("MoreInfoButton");
        game.Tap("MoreInfoButton");
        game.WaitFor("MoreHeroInfoOverlay/BackButton");
        game.Wait(0.4f);
        Picture("HeroInfo");
        // What her health means, from the sign beside it.
        game.Tap("MoreHeroInfoOverlay/MaxHealthButton");
        game.WaitFor("ParameterHelpUI/Box/CloseButton");
        game.Wait(0.3f);
        Picture("HeroInfoHelp");
        game.Tap("ParameterHelpUI/Box/CloseButton");
        game.WaitUntilGone("ParameterHelpUI/Box/CloseButton");
        game.Tap("MoreHeroInfoOverlay/BackButton");
        game.WaitUntilGone("MoreHeroInfoOverlay/BackButton");
        ASSERT_TRUE(PickThePassive(window, captain));
        game.Wait(0.4f);
        Picture("Skills");
        game.Tap("SkillsUpgrade/BackButton");
        CloseTheCharacterWindow();
    }

    /// After the story: the mayor's book takes the captain to the top of her first grade, the soul stone
    /// that Grimtide left raises her a grade, and the new grade lets her passive be learnt further.
    void RaiseTheCaptain() {
        Hero& captain = HeroCalled("captain");
        ASSERT_GE(Held("soulStoneCaptain"), 1) << "Grimtide left no soul stone";
        auto& window = OpenTheCharacterWindow(captain);
        ReadTheBooks(window, captain, "mediumBook", 1, "LevelFive");
        if (HasFatalFailure()) return;
        ASSERT_FALSE(Deref(window.HeroUpgradePanel()).IsLevelUpMode()) << "the grade's top is reached";
        game.WaitFor("UpgradeView/UpgradeHeroButton");
        Picture("GradeUpgrade");
        game.Tap("UpgradeView/UpgradeHeroButton");
        game.WaitFor("HeroUpgradeOverlay/ConfirmButton");
        game.Wait(0.4f);
        Picture("GradeOverlay");
        game.Tap("HeroUpgradeOverlay/ConfirmButton");
        game.WaitUntil("the new grade", [&] { return captain.Grade() == 1; });
        game.Wait(0.5f);
        game.Tap("HeroUpgrade/BackButton");
        game.WaitFor("Info/Buttons/SkillsButton");
        ItemSlot* const picked = PickThePassive(window, captain);
        ASSERT_TRUE(picked);
        ItemSlot& passive = *picked;
        game.Wait(0.3f);
        game.Tap("SkillsUpgrade/Bottom/UpgradeButton");
        game.WaitFor("SkillUpgradeOverlay/ConfirmButton");
        game.Wait(0.4f);
        Picture("SkillUpgrade");
        const int gold = Gold();
        game.Tap("SkillUpgradeOverlay/ConfirmButton");
        game.WaitUntil("the passive learnt", [&] { return passive.Grade() == 1; });
        EXPECT_EQ(Gold(), gold - 400);
        game.Wait(0.4f);
        Shot("SkillLearnt");
        game.Tap("SkillsUpgrade/BackButton");
        CloseTheCharacterWindow();
    }

    /// The bag from the HUD, on the page that `tab` opens, where the cell of `key` is tapped.
    void TapInTheBag(std::string_view tab, ItemCategory category, std::string_view key) {
        game.WaitFor("InventoryButtonGO");
        game.Tap("InventoryButtonGO");
        const std::string button = "InventoryWindow/" + std::string(tab);
        game.WaitFor(button);
        game.Tap(button);
        game.Wait(0.3f);
        auto& bag = OpenWindow<World::InventoryWindowUI>();
        World::SharedInventoryItemUIBase* found = nullptr;
        for (const auto& cell : bag.Items().At(category))
            if (cell->Description().Key() == key) found = cell.Get();
        ASSERT_TRUE(found) << "the bag holds no " << key;
        TapObject(found->GetSceneObject());
    }

    /// The bag from the HUD: a flask drunk by whoever of the crew is worst hurt.
    void DrinkFromTheBag() {
        TapInTheBag("ConsumableButton", ItemCategory::Consumable, "healthPotion");
        if (testing::Test::HasFatalFailure()) return;
        game.Wait(0.2f);
        game.Tap("InventoryWindow/UseButton");
        game.WaitFor("InventoryUseConsumableWindow/UseButton");
        auto& use = OpenWindow<World::InventoryUseConsumableWindowUI>();
        World::InventoryHeroSlotUI* worst = nullptr;
        for (const auto& slot : use.HeroSlots()) {
            const Hero& hero = slot->GetHero();
            if (!worst ||
                hero.MaxHealth() - hero.Health() > worst->GetHero().MaxHealth() - worst->GetHero().Health())
                worst = slot.Get();
        }
        ASSERT_TRUE(worst);
        Hero& hurt = worst->GetHero();
        ASSERT_LT(hurt.Health(), hurt.MaxHealth()) << "nobody of the crew is hurt";
        TapObject(worst->GetSceneObject());
        game.Wait(0.4f);
        Picture("DrinkFromTheBag");
        const int flasks = Held("healthPotion"), health = hurt.Health();
        game.Tap("InventoryUseConsumableWindow/UseButton");
        game.WaitUntil("the flask drunk", [&] { return Held("healthPotion") == flasks - 1; });
        game.Wait(0.5f);
        EXPECT_GT(hurt.Health(), health);
        game.Tap("InventoryUseConsumableWindow/CancelButton");
        game.WaitFor("InventoryWindow/CloseButton");
        game.Tap("InventoryWindow/CloseButton");
        game.WaitUntilGone("InventoryWindow");
    }

    /// The captain's new grade has outgrown the coat from the shore: the character window takes it off, and
    /// it joins the lighthouse's spare arms in the hold, whatever else the loot of the way brought.
    void TakeOffTheCoat() {
        Hero& captain = HeroCalled("captain");
        OpenTheCharacterWindow(captain);
        game.WaitFor("ChestSlot/SlotButton");
        game.Tap("ChestSlot/SlotButton");
        game.WaitFor("Picker/TakeOffButton");
        game.Wait(0.3f);
        game.Tap("Picker/TakeOffButton");
        game.WaitUntil("the coat off", [&] { return captain.ItemSlots()["chest"].GetItem() == nullptr; });
        game.Wait(0.3f);
        CloseTheCharacterWindow();
    }

    /// The bag from the HUD, where a piece of the gear that nobody wears is broken down for what it brings
    /// back. The bag's lesson on it comes first, now that the mayor's old arms and the coat make three such
    /// pieces.
    void BreakDownSpareGear() {
        game.WaitFor("InventoryButtonGO");
        game.Tap("InventoryButtonGO");
        game.WaitFor("DesintegrationTutorialOverlay/ApproveButton");
        game.Wait(0.4f);
        Picture("BreakingDownLesson");
        game.Tap("DesintegrationTutorialOverlay/ApproveButton");
        game.WaitUntilGone("DesintegrationTutorialOverlay");
        game.WaitFor("InventoryWindow/EquipmentButton");
        game.Tap("InventoryWindow/EquipmentButton");
        game.Wait(0.3f);
        auto& bag = OpenWindow<World::InventoryWindowUI>();
        World::SharedInventoryItemUIBase* spare = nullptr;
        for (const auto& cell : bag.Items().At(ItemCategory::Equipment))
            if (cell->Item() && !CastTo<UseItem>(*cell->Item()).Owner()) spare = cell.Get();
        ASSERT_TRUE(spare) << "the bag holds no spare gear";
        const std::string key(spare->Description().Key());
        const int held = Held(key);
        TapObject(spare->GetSceneObject());
        game.Wait(0.2f);
        game.Tap("InventoryWindow/DeleteButton");
        game.WaitFor("InventoryDeleteBlock/DeleteButton");
        game.Wait(0.3f);
        Picture("BreakingDown");
        game.Tap("InventoryDeleteBlock/DeleteButton");
        game.WaitFor("InventoryDeleteConfirmWindow/ConfirmButton");
        game.Wait(0.4f);
        Picture("BreakingDownConfirm");
        game.Tap("InventoryDeleteConfirmWindow/ConfirmButton");
        game.WaitFor("RewardOverlay/ConfirmButton");
        EXPECT_EQ(Held(key), held - 1) << key << " is broken down";
        game.Wait(0.3f);
        Shot("BrokenDown");
        game.Tap("RewardOverlay/ConfirmButton");
        game.WaitUntilGone("RewardOverlay");
        game.WaitFor("InventoryWindow/CloseButton");
        game.Tap("InventoryWindow/CloseButton");
        game.WaitUntilGone("InventoryWindow");
    }

    /// The forge at the west end of the quay brews a flask from the herbs that the vault's pay brought.
    void BrewAtTheForge() {
        WalkUntil(
            HeroX() < -21 ? "D" : "A",
            [&] { return std::abs(HeroX() - -21) < 1 && game.IsShown("Use/Button"); }, 40);
        if (HasFatalFailure()) return;
        game.Tap("Use/Button");
        game.WaitFor("CreateButton");
        game.Wait(0.5f);
        auto& forge = OpenWindow<World::CraftWindowUI>();
        const Ref<World::SharedInventoryItemUIBase>* recipe =
            forge.RecipeList().GetItemSlots().Find(&Item("healthPotion"));
        ASSERT_TRUE(recipe) << "the forge offers no flask";
        TapObject((*recipe)->GetSceneObject());
        game.Wait(0.3f);
        Picture("Forge");
        const int flasks = Held("healthPotion"), herbs = Held("herb");
        game.Hold("CreateButton", World::CraftWindowUI::CreateButtonPressedTime + 0.3f);
        game.WaitFor("ConfirmButton");
        EXPECT_EQ(Held("healthPotion"), flasks + 1);
        EXPECT_EQ(Held("herb"), herbs - 3);
        game.Wait(0.3f);
        Shot("Brewed");
        game.Tap("ConfirmButton");
        game.Wait(0.4f);
        game.Tap("CloseButton");
        game.WaitUntil("the forge to close", [&] { return !game.IsShown("CreateButton"); }, 3);
    }

    /// Buys packs of the shop's flasks, from the HUD; the first purchase is looked at.
    void BuyPotions(int packs, std::string_view picture) {
        Buy("potions", "healthPotion", 3, packs, picture);
    }

    /// Buys an offer of the shop's resources `packs` times, from the HUD, each bringing `each` of the item;
    /// the first purchase is looked at when a picture is named.
    void Buy(std::string_view offer, std::string_view item, int each, int packs,
             std::optional<std::string_view> picture = std::nullopt) {
        game.WaitFor("ShopButtonGO");
        game.Tap("ShopButtonGO");
        game.WaitFor("ShopWindow/ResourcesButton");
        game.Tap("ShopWindow/ResourcesButton");
        game.Wait(0.5f);
        SceneObject* card = ShopCard(offer);
        ASSERT_TRUE(card) << "the shop does not sell " << offer;
        for (int pack = 0; pack < packs; ++pack) {
            const int before = Held(item);
            game.WaitFor("ShopWindow/CloseButton");
            const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(*card);
            ASSERT_TRUE(tap.Point) << tap.Problem;
            game.TapAt(*tap.Point);
            game.WaitFor("ItemBuyOverlay/ConfirmButton");
            if (pack == 0 && picture) {
                game.Wait(0.3f);
                Picture(*picture);
            }
            game.Tap("ItemBuyOverlay/ConfirmButton");
            game.WaitUntil("the goods", [&] { return Held(item) == before + each; });
            game.WaitFor("RewardOverlay/ConfirmButton");
            if (pack == 0 && picture) {
                game.Wait(0.3f);
                Shot(fmt::format("{}Bought", *picture));
            }
            game.Tap("RewardOverlay/ConfirmButton");
        }
        game.WaitFor("ShopWindow/CloseButton");
        game.Tap("ShopWindow/CloseButton");
        game.WaitUntilGone("ShopWindow");
    }

    /// The button of the shop's card of that offer, on the page on show; null without one.
    static SceneObject* ShopCard(std::string_view offer) {
        for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects()) {
            auto* card = As<World::ShopCardBaseUI>(object.Get());
            if (card && card->Offer().Key() == offer) return card->GetSceneObject().Find("Button");
        }
        return nullptr;
    }

    /// The shipwright's pack from the shop's packs, for the sea-glass that a new captain holds: its box
    /// shows what is inside before it is paid for.
    void BuyTheShipwrightsPack() {
        game.WaitFor("ShopButtonGO");
        game.Tap("ShopButtonGO");
        game.WaitFor("ShopWindow/PacksButton");
        game.Tap("ShopWindow/PacksButton");
        game.Wait(0.5f);
        SceneObject* card = ShopCard("shipwrightPack");
        ASSERT_TRUE(card) << "the shop has no shipwright's pack";
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(*card);
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
        game.WaitFor("BoxShopWindow/ConfirmButton");
        game.Wait(0.5f);
        Picture("ShipwrightsPack");
        const int wood = Held("wood");
        game.Tap("BoxShopWindow/ConfirmButton");
        game.WaitFor("RewardOverlay/ConfirmButton");
        EXPECT_EQ(Held("wood"), wood + 25);
        game.Wait(0.3f);
        Shot("ShipwrightsPackBought");
        game.Tap("RewardOverlay/ConfirmButton");
        game.WaitFor("ShopWindow/CloseButton");
        game.Tap("ShopWindow/CloseButton");
        game.WaitUntilGone("ShopWindow");
    }

    /// The summoning board from the shop's page of it.
    void OpenTheSummoningBoard() {
        game.WaitFor("ShopButtonGO");
        game.Tap("ShopButtonGO");
        game.WaitFor("ShopWindow/SummoningButton");
        game.Tap("ShopWindow/SummoningButton");
        game.Wait(0.3f);
        SceneObject* board = nullptr;
        for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects())
            if (auto* card = As<World::ShopCardBigUI>(object.Get()))
                board = card->GetSceneObject().Find("Button");
        ASSERT_TRUE(board) << "the shop has no summoning";
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(*board);
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
    }

    /// Back from the summoning board, and out of the shop.
    void LeaveTheSummoningBoard() {
        game.WaitFor("GachaWindow/BackButton");
        game.Tap("GachaWindow/BackButton");
        game.WaitUntilGone("GachaWindow");
        game.WaitFor("ShopWindow/CloseButton");
        game.Tap("ShopWindow/CloseButton");
        game.WaitUntilGone("ShopWindow");
    }

    /// The summoning board of the shop, with one of the keys that a new captain holds.
    void Summon() {
        OpenTheSummoningBoard();
        if (HasFatalFailure()) return;
        // The first time, a lesson tells what the keys buy.
        game.WaitFor("GachaTutorialOverlay/ApproveButton");
        game.Wait(0.4f);
        Picture("SummoningLesson");
        game.Tap("GachaTutorialOverlay/ApproveButton");
        game.WaitFor("GachaWindow/Open1Button");
        game.Wait(0.4f);
        Picture("Summoning");
        const int keys = Keys();
        game.Tap("GachaWindow/Open1Button");
        game.WaitFor("RewardOverlay/ConfirmButton", 20);
        EXPECT_EQ(Keys(), keys - 1) << "a run takes a key";
        game.Wait(0.3f);
        Shot("Summoned");
        game.Tap("RewardOverlay/ConfirmButton");
        LeaveTheSummoningBoard();
    }

    /// The summoning board again: opening every cell at once wants more keys than are left, and the board
    /// offers the rest for sea-glass. Not now.
    void AskToOpenEveryCell() {
        OpenTheSummoningBoard();
        if (HasFatalFailure()) return;
        game.WaitFor("GachaWindow/Open10Button");
        game.Wait(0.4f);
        const int keys = Keys();
        game.Tap("GachaWindow/Open10Button");
        game.WaitFor("KeyBuyOverlay/CancelButton");
        game.Wait(0.4f);
        Picture("SummoningKeys");
        game.Tap("KeyBuyOverlay/CancelButton");
        game.WaitUntilGone("KeyBuyOverlay/CancelButton");
        EXPECT_EQ(Keys(), keys) << "nothing is bought or run";
        LeaveTheSummoningBoard();
    }
    int Keys() {
        return ThePlayer()
            .GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["keys"]
            .GetAmount();
    }

    /// The bag from the HUD, where the coat from the shore's chest lies among the gear; then the character
    /// window, where the captain puts it on.
    void PutOnTheCoat() {
        TapInTheBag("EquipmentButton", ItemCategory::Equipment, "tutorial1");
        if (testing::Test::HasFatalFailure()) return;
        game.Wait(0.3f);
        Picture("Inventory");
        game.Tap("InventoryWindow/CloseButton");
        game.WaitUntilGone("InventoryWindow");

        Hero& captain = ThePlayer().GetChild<HeroCollection>(BlEntityId::Heroes).Item("captain");
        game.WaitFor("CharacterButtonGO");
        game.Tap("CharacterButtonGO");
        game.WaitFor("ChestSlot/SlotButton");
        game.Tap("ChestSlot/SlotButton");
        game.WaitFor("Picker/AddButton");
        game.Wait(0.3f);
        Picture("Equipment");
        game.Tap("Picker/AddButton");
        game.WaitUntil("the coat on", [&] {
            const EquipItem* worn = Deref(captain.ItemSlots().FindSlotByType(ItemSlotType::Chest)).GetItem();
            return worn && worn->Description().Key() == "tutorial1";
        });
        game.Wait(0.3f);
        game.Tap("CharacterWindow/CloseButton");
        game.WaitUntilGone("CharacterWindow");
    }

    /// Waits for the question or notice over the settings, looks at it and answers with that button.
    void Answer(std::string_view button, std::string_view picture) {
        game.WaitFor("OkButton");
        game.Wait(0.5f); // it takes no taps while it appears
        Shot(picture);
        const Weak<NotificationOverlayUIView> overlay = Scenes::FindComponent<NotificationOverlayUIView>();
        game.Tap(button);
        game.WaitUntil("the question to go", [&] { return !overlay; });
    }

    /// Opens the settings from the HUD's main menu.
    void OpenTheSettings() {
        game.WaitFor("MainMenuButton");
        game.Tap("MainMenuButton");
        game.WaitFor("MainMenu/SettingsButton");
        game.Tap("MainMenu/SettingsButton");
        game.WaitFor("SettingsWindow/MusicButton");
        game.Wait(0.4f);
    }

    /// Closes the settings and the main menu under them.
    void CloseTheSettings() {
        game.Tap("SettingsWindow/CloseButton");
        game.WaitUntilGone("SettingsWindow");
        game.WaitFor("MainMenu/BackButton");
        game.Tap("MainMenu/BackButton");
        game.WaitUntilGone("MainMenu/BackButton");
    }

    /// The settings from the main menu: the music off, and on again.
    void TurnTheMusicDownAndUp() {
        OpenTheSettings();
        Picture("Settings");
        for (const bool muted : {true, false}) {
            game.Tap("SettingsWindow/MusicButton");
            game.Wait(0.2f);
            EXPECT_EQ(Preferences::HasKey("MusicMute"), muted) << "the music button mutes and unmutes";
        }
        CloseTheSettings();
    }

    /// The settings again, at leisure. The other language is chosen, and the game asks first, since a new
    /// language starts it afresh: not now. Signing in with a platform account is tried, which the desktop
    /// cannot do and says so; and deleting the account is asked for and thought better of.
    void LookThroughTheAccount() {
        OpenTheSettings();
        game.Tap("SettingsWindow/LangDropdown");
        // The list holds English first, then Russian.
        const std::string other = InRussian() ? "Option0" : "Option1";
        game.WaitFor(other);
        game.Tap(other);
        Answer("CancelButton", "SettingsLanguage");
        EXPECT_EQ(Locale::GetCurrentLocale(), Language()) << "the language stays";
        {
            LogCapture refusal;
            game.Tap("SettingsWindow/AddGoogleButton");
            Answer("OkButton", "SettingsSignIn");
            EXPECT_THAT(refusal.TakeErrors(),
                        testing::Each(testing::AnyOf(testing::HasSubstr("GetAuthKey cancelled"),
                                                     testing::HasSubstr("Unavailable"))))
                << "only the sign-in fails";
        }
        game.WaitFor("SettingsWindow/DeleteAccButton");
        game.Tap("SettingsWindow/DeleteAccButton");
        Answer("CancelButton", "SettingsDelete");
        EXPECT_TRUE(Files::Exists(game.DataFolder() / "data.json")) << "the player stays";
        CloseTheSettings();
    }

    /// Walks to the hospital on the quay, which heals the whole crew.
    void Heal(std::optional<std::string_view> picture = std::nullopt) {
        WalkUntil(
            HeroX() < 8.2f ? "D" : "A",
            [&] { return std::abs(HeroX() - 8.2f) < 1.5f && game.IsShown("Use/Button"); }, 30);
        if (HasFatalFailure()) return;
        game.Wait(0.3f);
        if (picture) Picture(*picture);
        game.Tap("Use/Button");
        game.WaitUntil("the crew healed", [&] {
            for (Hero& hero : ThePlayer().GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection())
                if (hero.CheckAvailable() && hero.Health() < hero.MaxHealth()) return false;
            return true;
        });
    }

    /// Walks to the mayor in front of his hall and hands the quest in.
    void HandIn(std::string_view quest, std::string_view picture) {
        ASSERT_TRUE(Ready(quest)) << quest << " is not done yet";
        WalkUntil(
            HeroX() < -4 ? "D" : "A",
            [&] { return std::abs(HeroX() - -4) < 1.5f && game.IsShown("QuestButton/Button"); }, 40);
        if (HasFatalFailure()) return;
        game.Wait(0.3f);
        // The mayor's button is looked at once.
        Picture("HandIn");
        if (picture != "HandIn") Shot(picture);
        game.Tap("QuestButton/Button");
        game.WaitUntil("the mayor's pay", [&] { return Done(quest); });
        game.Wait(0.3f);
    }

    /// Walks along the quay to the shipyard at its end, and fits the next level of a part of the ship.
    void FitAtTheShipyard(std::string_view part, std::string_view picture) {
        FitAtTheShipyardAnd(part, picture, [] {});
    }
    /// The same, with `then` once the part is fitted, before the shipyard closes.
    void FitAtTheShipyardAnd(std::string_view part, std::string_view picture, FunctionRef<void()> then) {
        WalkUntil(
            HeroX() < 28 ? "D" : "A",
            [&] { return std::abs(HeroX() - 28) < 1 && game.IsShown("Use/Button"); }, 40);
        if (HasFatalFailure()) return;
        game.Tap("Use/Button");
        game.WaitFor("ShipyardWindow");
        game.Wait(0.5f);
        auto& shipyard = OpenWindow<ShipyardWindowUI>();
        ShipyardSlotUI* slot = nullptr;
        for (const Ref<ShipyardSlotUI>& one : shipyard.Slots())
            if (one->GetShipUpgrade().Key() == part) slot = one.Get();
        ASSERT_TRUE(slot) << "the shipyard does not offer the " << part;
        const int level = slot->GetShipUpgrade().Level();
        // The part may be further down the list.
        SceneObject& button = Deref(slot->GetSceneObject().Find("Button"));
        for (int stroke = 0; stroke < 6 && !UISystem::Instance().FindTapPoint(button).Point; ++stroke) {
            game.Drag({240, 160}, {240, 460}, 0.4f);
            game.Wait(0.5f);
        }
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(button);
        ASSERT_TRUE(tap.Point) << tap.Problem;
        game.TapAt(*tap.Point);
        game.Wait(0.4f);
        Picture(picture);
        game.Hold("ShipyardWindow/CreateTrigger", ShipyardWindowUI::CreateButtonPressedTime + 0.5f);
        game.WaitUntil("the new part", [&] { return slot->GetShipUpgrade().Level() > level; });
        game.Wait(0.5f);
        Shot(fmt::format("{}Fitted", picture));
        then();
        if (HasFatalFailure()) return;
        game.Tap("ShipyardWindow/Frame/CloseButton");
        game.WaitUntilGone("ShipyardWindow");
    }

    /// Walks to the enchanter on the quay and chooses the captain's cutlass there.
    EquipItem& OpenTheEnchanterAtTheCutlass() {
        WalkUntil(
            HeroX() < 11.3f ? "D" : "A",
            [&] { return std::abs(HeroX() - 11.3f) < 1 && game.IsShown("Use/Button"); }, 40);
        game.Tap("Use/Button");
        game.WaitFor("EnchantmentWindow");
        game.Wait(0.5f);
        auto& table = OpenWindow<World::EnchantmentWindowUI>();
        EquipItem& cutlass = Deref(HeroCalled("captain").ItemSlots()["weapon"].GetItem());
        World::SharedItemUIBase* cell = nullptr;
        for (const auto& [item, one] : Deref(table.ItemsList()).GetItemSlots())
            if (item == &cutlass) cell = one.Get();
        if (!cell) throw std::runtime_error("the enchanter does not offer the captain's cutlass");
        TapObject(cell->GetSceneObject());
        game.Wait(0.3f);
        return cutlass;
    }

    /// Holds the enchanter's button once and confirms what came of it; gives the new level.
    int Hone(EquipItem& item) {
        game.Hold("CreateTrigger", 1.3f);
        game.WaitFor("ConfirmButton");
        game.Wait(0.4f);
        return item.Enchantment();
    }

    void CloseTheEnchanter() {
        game.Tap("EnchantmentWindow/Frame/CloseButton");
        game.WaitUntilGone("EnchantmentWindow");
    }

    /// The enchanter on the quay sharpens the captain's cutlass, once for each attempt asked for.
    void HoneTheCutlass(int attempts) {
        EquipItem& cutlass = OpenTheEnchanterAtTheCutlass();
        Picture("Enchanter");
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const int before = cutlass.Enchantment();
            EXPECT_EQ(Hone(cutlass), before + 1) << "the first attempts never fail";
            game.Tap("ConfirmButton");
            game.Wait(0.4f);
        }
        Shot("Honed");
        CloseTheEnchanter();
    }

    /// The enchanter again, for a keener edge than the story asked: the odds fall from the third level on,
    /// so an attempt may come to nothing, and from the fifth a failed one costs a level. The enchanter's
    /// stream is seeded so that both come within five attempts.
    void HoneOn() {
        // Each attempt from the fourth level on takes two pieces of ore.
        constexpr int Ore = 1 + 1 + 2 + 2 + 2;
        if (Held("ironOre") < Ore) Buy("ore", "ironOre", 6, (Ore - Held("ironOre") + 5) / 6);
        if (HasFatalFailure()) return;
        EquipItem& cutlass = OpenTheEnchanterAtTheCutlass();
        ASSERT_EQ(cutlass.Enchantment(), 2);
        const int gold = Gold();
        for (const auto& [level, picture] : std::initializer_list<std::pair<int, std::string_view>>{
                 {3, ""}, {4, ""}, {4, "HonedInVain"}, {5, ""}, {4, "HoningFailed"}}) {
            EXPECT_EQ(Hone(cutlass), level);
            if (!picture.empty()) Picture(picture);
            game.Tap("ConfirmButton");
            game.Wait(0.4f);
        }
        fmt::print("honing on cost {} gold\n", gold - Gold());
        CloseTheEnchanter();
    }

    /// Whether the whole party is down: the fight's defeat, or the deck that a fallen party wakes up on.
    bool Fallen() {
        return !Locator::Resolve<WorldLevelData>() ||
               !ThePlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CheckIsAnybodyAlive() ||
               game.IsShown("DefeatWindow") || (_fightingAt != "ship" && Here() == "ship");
    }
    std::string _fightingAt;
    /// Whether a fall ends a fight as a loss to be looked at, rather than failing the walk.
    bool _mayFall = false;

    /// Ashore from the ship that lies off Beacon Head, along its strand and down its cave to Grimtide. The
    /// walk ends where the crew falls, if it does.
    void StormTheLighthouse(LighthouseWalk& road) {
        TakeTheBoat(SectionName::Location);
        ASSERT_EQ(Here(), "beacon");
        Shot("Beacon");
        FightOnUntil("D", [&] { return game.IsShown("EnterInteractiveObjectButton/Button"); }, 180);
        if (HasFatalFailure() || Fallen()) return;
        game.Wait(0.4f);
        Shot("LighthouseMouth");
        game.Tap("EnterInteractiveObjectButton/Button");
        game.WaitForSection(SectionName::Encounter);
        ASSERT_EQ(Here(), "lighthouse");
        game.Wait(0.5f);
        Shot("Lighthouse");
        Stage("Beacon Head");
        // The map of the cave, as far as it is known.
        game.Tap("ShowFullMapButton");
        game.WaitFor("FullMiniMap/CloseButton");
        game.Wait(0.4f);
        Picture("LighthouseMap");
        game.Tap("FullMiniMap/CloseButton");
        game.WaitUntilGone("FullMiniMap/CloseButton");

        // Down the cave to the archer, with flasks and the crew's turns, and up to the lamp. The cave's
        // climbs are made by the captain while she stands; the crew takes turns in its fights.
        road.BetweenBlows = [&] { DrinkWhenHurt(); };
        road.AfterFight = [&] { RecoverAfterAFight(road); };
        road.AfterBoss = [&] { CallIn("captain"); };
        _fightingAt = "lighthouse";
        road.Cross([&] { return Fallen(); });
    }

    /// Through the fog, which the lantern now cuts, to Beacon Head and its lighthouse, and back aboard with
    /// the loot.
    void PlayTheLighthouse() {
        SailTo("beacon");
        LighthouseWalk road{game};
        StormTheLighthouse(road);
        if (HasFatalFailure()) return;
        if (Fallen()) {
            Shot("Fallen");
            FAIL() << "the crew fell in the lighthouse, in " << road.FellIn() << ", after "
                   << fmt::format("{}", fmt::join(road.Rooms(), ", "));
        }
        EXPECT_TRUE(road.SawTheBossFight());
        EXPECT_TRUE(Ready("Quamir_10")) << "Grimtide is beaten";
        game.WaitFor("InteractiveObjects/Exit");
        game.Tap("InteractiveObjects/Exit");
        game.WaitFor("VictoryWindow");
        game.Wait(0.6f);
        Picture("LighthouseWon");
        game.Tap("VictoryWindow/Frame/Body/Buttons/ExitButton");
        // Out of the cave onto the head, and down it to the boat.
        game.WaitForSection(SectionName::Location);
        ASSERT_EQ(Here(), "beacon");
        TakeTheBoat(SectionName::Ship);
        if (HasFatalFailure()) return;
        Stage("the lighthouse and Grimtide");
    }

    /// A tap on the health bar lists what works on the crew now, the captain's passive among it.
    void LookAtTheEffects() {
        game.WaitFor("EffectsPanelButton");
        game.Tap("EffectsPanelButton");
        game.WaitFor("EffectsList/CloseButton");
        game.Wait(0.4f);
        Picture("Effects");
        game.Tap("EffectsList/CloseButton");
        game.WaitUntilGone("EffectsList/CloseButton");
    }

    ShipBuilding& Building(std::string_view key) {
        return ThePlayer().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(key);
    }
    /// Where a point of the deck is on the screen.
    static Vector2 OnScreen(Vector2 world) {
        const Vector3 screen = CameraHelper::Find(CameraHelper::Main)->WorldToScreen({world, 0});
        return {screen.x, screen.y};
    }

    /// In the deck's editor: chooses the building in the new-building panel, drags it with the mouse until
    /// its left edge stands on that cell, and puts it there. The editor stays open.
    void Build(std::string_view key, int cell) {
        game.WaitFor("Actions/BuildButton");
        game.Tap("Actions/BuildButton");
        game.WaitFor("NewBuilding/BuildButton");
        game.Wait(0.5f);
        NewBuildingUI* panel = nullptr;
        for (const auto& [parent, children] : UIManager::Instance().DependentUIObjects())
            for (const auto& child : children)
                if (auto* one = As<NewBuildingUI>(&*child); one && one->Alive()) panel = one;
        ASSERT_TRUE(panel);
        BuildingSlotUI* chosen = nullptr;
        for (const Ref<BuildingSlotUI>& one : panel->Cells())
            if (one->Building().Key() == key) chosen = one.Get();
        ASSERT_TRUE(chosen) << "the panel does not offer the " << key;
        TapObject(chosen->GetSceneObject());
        game.Wait(0.3f);
        Picture(fmt::format("New{}", key));
        game.Tap("NewBuilding/BuildButton");
        game.WaitFor("ApplyBuildingPosition/ApproveButton");
        game.WaitUntilGone("NewBuilding/BuildButton");
        auto* placing = As<ShipNewBuildingMode>(View().CurrentMode());
        ASSERT_TRUE(placing && placing->NewBuilding());
        // A drag moves it by the whole cells that the pointer went, two at a stroke.
        for (int stroke = 0; stroke < 12 && placing->NewBuilding()->CellX() != cell; ++stroke) {
            const int cells = std::clamp(cell - placing->NewBuilding()->CellX(), -2, 2);
            const Vector2 centre = placing->NewBuilding()->Rect().Center();
            game.Drag(OnScreen(centre), OnScreen(centre + Vector2(float(cells) * 1.3f, 0)), 0.4f);
            game.Wait(0.2f);
        }
        ASSERT_EQ(placing->NewBuilding()->CellX(), cell) << "the " << key << " was not dragged there";
        game.Wait(0.5f);
        Shot(fmt::format("Placing{}", key));
        game.Tap("ApplyBuildingPosition/ApproveButton");
        ShipBuilding& building = Building(key);
        game.WaitUntil("the building", [&] { return building.Built() && building.Installed(); });
        game.Wait(0.5f);
    }

    /// Walks along the deck to a building's door, opens its window and starts the first of its recipes.
    void SetToWork(std::string_view key, std::string_view window) {
        ShipBuilding& building = Building(key);
        auto& view = CastTo<ShipBuildingViewBase>(*View().Buildings().At(&building));
        const float door = Deref(Deref(view.GameObject()).Find("Use")).Position().x;
        WalkUntil(
            HeroX() < door ? "D" : "A",
            [&] { return std::abs(HeroX() - door) < 0.8f && game.IsShown("Use/Button"); }, 20);
        if (HasFatalFailure()) return;
        game.Tap("Use/Button");
        game.WaitFor(fmt::format("{}/StartButton", window));
        game.Wait(0.6f);
        Picture(window);
        game.Tap(fmt::format("{}/StartButton", window));
        game.WaitUntil("the work", [&] { return building.Slots()["0"].GetAmount() == 1; }, 3);
        game.Wait(0.4f);
        Shot(fmt::format("{}Working", window));
        game.Tap(fmt::format("{}/Frame/CloseButton", window));
        game.WaitUntilGone(window);
        game.Wait(0.3f);
    }

    /// After the story the mayor speaks of the far waters. The shipwright's pack brings the timber, the
    /// shop the ore, the shipyard's drafting table a deck twice as long; the deck's editor builds the
    /// smelter, the galley and the garden beside the cabin, and each is set to work with what the fitting
    /// out paid.
    void FitOutThePetrel() {
        ASSERT_TRUE(Quest("Quamir_11").Activated()) << "the far waters are next";
        game.Wait(0.5f);
        Picture("FittingOut");
        ReadTheNextTask();
        if (HasFatalFailure()) return;
        BuyTheShipwrightsPack();
        if (HasFatalFailure()) return;
        AskToOpenEveryCell();
        if (HasFatalFailure()) return;
        // The timber of the deck, its drafting table, the three buildings and the smelter's first coal.
        constexpr int Wood = 5 + 15 + 6 + 8 + 4 + 2;
        if (Held("wood") < Wood) Buy("timber", "wood", 10, (Wood - Held("wood") + 9) / 10, "Timber");
        if (HasFatalFailure()) return;
        if (Held("ironOre") < 6) Buy("ore", "ironOre", 6, 1);
        if (HasFatalFailure()) return;
        FitAtTheShipyard("kuhlman", "DraftingTable");
        if (HasFatalFailure()) return;
        FitAtTheShipyard("deck", "LongDeck");
        if (HasFatalFailure()) return;
        WalkUntil("A", [&] { return game.IsShown("BoatButton/Button"); }, 60);
        game.Tap("BoatButton/Button");
        game.WaitForSection(SectionName::Ship);
        game.Wait(0.5f);
        Picture("DeckTwiceAsLong");

        WalkUntil("D", [&] { return game.IsShown("EditModeButton/Button"); }, 20);
        if (HasFatalFailure()) return;
        game.Tap("EditModeButton/Button");
        game.WaitFor("Actions/BuildButton");
        game.Wait(1);
        // The cabin stands on the cells from 3 to 7, and the editor's post by the tenth: the smelter goes
        // before the cabin, the galley and the garden beyond the post.
        Build("Smelter", 0);
        if (HasFatalFailure()) return;
        Build("Kitchen", 12);
        if (HasFatalFailure()) return;
        Build("Garden", 16);
        if (HasFatalFailure()) return;
        game.Wait(0.5f);
        Picture("FittedOut");
        // What the cabin's next grade would bring, and what it asks.
        auto& cabin = CastTo<ShipBuildingViewBase>(*View().Buildings().At(&Building("Cabin")));
        game.TapAt(OnScreen(cabin.Rect().Center()));
        game.WaitFor("Actions/UpgradeButton");
        game.Tap("Actions/UpgradeButton");
        game.WaitFor("UpgradeBuilding/UpgradePanel/Top/BackButton");
        game.Wait(0.6f);
        Picture("CabinUpgrade");
        game.Tap("UpgradeBuilding/UpgradePanel/Top/BackButton");
        game.WaitUntilGone("UpgradeBuilding");
        game.Wait(0.5f);
        game.Tap("WindowContent/CloseButton");
        game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
        game.Wait(0.5f);
        EXPECT_TRUE(Done("Quamir_11")) << "the Petrel is fitted out";

        SetToWork("Kitchen", "KitchenWindow");
        if (HasFatalFailure()) return;
        SetToWork("Garden", "GardenWindow");
        if (HasFatalFailure()) return;
        SetToWork("Smelter", "ProductionWindow");
        if (HasFatalFailure()) return;

        // At leisure aboard: who walks the strand, and the account's side of the settings.
        AskWhoLivesAt("driftwood");
        if (HasFatalFailure()) return;
        LookThroughTheAccount();
    }

    /// The standing stones west of Quamir, which the chart has shown all along: the first stop at a gate
    /// tells what the gates do, and the gate's button at the bow opens their chart.
    void VisitTheWestGate() {
        SailTo("gateWest");
        if (HasFatalFailure()) return;
        game.WaitFor("PortalTutorialOverlay/Box/Buttons/ApproveButton");
        game.Wait(0.4f);
        Picture("GateLesson");
        game.Tap("PortalTutorialOverlay/Box/Buttons/ApproveButton");
        game.WaitUntilGone("PortalTutorialOverlay");
        WalkUntil("D", [&] { return game.IsShown("WarpModeButton/Button"); }, 30);
        if (HasFatalFailure()) return;
        game.Tap("WarpModeButton/Button");
        game.WaitFor("ShipMapWindow/CloseButton");
        EXPECT_EQ(View().LastModeType(), ShipViewMode::WarpMapMode);
        game.Wait(0.5f);
        Picture("GatesChart");
        game.Tap("ShipMapWindow/CloseButton");
        game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
    }

    /// Starts a player who lies off Quamir aboard, as `patch` has her, and rows her ashore.
    void AshoreInQuamir(std::string_view patch) {
        game.WriteSave(GameDriver::Aboard(patch).ToText());
        game.Start();
        game.Begin();
        TakeTheBoat(SectionName::Town);
        ASSERT_EQ(Here(), "1");
    }

    /// Walks to the boat and rows: ashore from the deck, aboard from an island.
    void TakeTheBoat(SectionName to) {
        if (const std::string missed = WalkToTheBoat(game); !missed.empty()) {
            Shot("Stalled");
            FAIL() << "walked to the boat in vain: " << missed;
        }
        game.Tap("BoatButton/Button");
        game.WaitForSection(to);
        game.Wait(0.5f);
    }
};

TEST_P(TheStory, ANewPlayerIsLedFromTheComicToTheShipTheChartAndThePlaces) {
    // The first start: the wreck's comic, then the start screen.
    game.KeepComic();
    game.AsNewPlayer();
    game.LaunchGame();
    ReadTheComic("Shore");
    game.WaitForStartScreen();
    Shot("StartScreen");
    game.Tap("BeginButton");
    PlayTheShore();
    if (HasFatalFailure()) return;
    Stage("the comic and the shore");
    game.Wait(1);
    Picture("Deck");

    PlayTheDeck();
    if (HasFatalFailure()) return;
    Stage("the deck");

    // The windows of the HUD.
    LookInto("QuestsButtonGO", "QuestsListWindow/CloseButton", "Quests");
    TurnTheMusicDownAndUp();
    if (HasFatalFailure()) return;
    PutOnTheCoat();
    if (HasFatalFailure()) return;

    // To Port Quamir, the only course that the chart allows yet, and its first visit; the boiler's steam
    // lit the way there, until the course is set.
    EXPECT_TRUE(SaveDataService::CheckKey("Global", "Tutorial", "ShipMapGoToButtonHighlightShow"));
    SailTo("1");
    EXPECT_FALSE(SaveDataService::CheckKey("Global", "Tutorial", "ShipMapGoToButtonHighlightShow"));
    EXPECT_TRUE(Done("tutorialToHome")) << "the course is set";
    TakeTheBoat(SectionName::Town);
    ASSERT_EQ(Here(), "1");
    EXPECT_TRUE(Done("tutorialStep11")) << "the harbour is reached";
    Picture("Town");
    PlayQuamir();
    if (HasFatalFailure()) return;
    Stage("Quamir");
    // The coat counts once it is in the hold, which is when the shore is left; the presses that the party
    // window teaches are not made here.
    EXPECT_THAT(analytics.Steps,
                testing::IsSupersetOf<int64_t>({10,  20,  30,  60,  100, 110, 140, 150, 160, 200, 210, 220,
                                                230, 240, 250, 280, 290, 340, 350, 360, 390, 400, 410}))
        << "the tutorial's steps reach the analytics";
    TakeTheBoat(SectionName::Ship);
    ASSERT_EQ(Here(), "ship");

    // To the strand of Driftwood.
    SailTo("driftwood");
    TakeTheBoat(SectionName::Location);
    ASSERT_EQ(Here(), "driftwood");
    Picture("Driftwood");

    // Along the strand, through its smugglers, into their grotto, and its first fight.
    FightOnUntil("D", [&] { return game.IsShown("EnterInteractiveObjectButton/Button"); }, 90);
    game.Wait(0.6f);
    Shot("Grotto");
    game.Tap("EnterInteractiveObjectButton/Button");
    game.WaitForSection(SectionName::Encounter);
    ASSERT_EQ(Here(), "smugglers");
    Encounter& grotto = Deref(ThePlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    const EncounterRoom* mouth = grotto.CurrentRoom();
    FightOnUntil("D", [&] { return grotto.CurrentRoom() != mouth; }, 60);
    Shot("GrottoInside");
    // The first task of the story: the strand reached and its deckhands beaten.
    FightOnUntil("D", [&] { return Quest("Quamir_1").CheckTriggerForCompletion(); }, 90);
    if (HasFatalFailure()) return;

    // Out again, as a party that has seen enough does.
    game.Tap("RunAwayButton/Button");
    game.WaitFor("RunAwayWindow");
    game.Wait(0.5f);
    Shot("RunAway");
    game.Tap("ApproveButton");
    // Out at the grotto's mouth, and down the strand to the boat.
    game.WaitForSection(SectionName::Location);
    ASSERT_EQ(Here(), "driftwood");
    TakeTheBoat(SectionName::Ship);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Here(), "ship");
    Stage("Driftwood and the grotto");

    // Back to the mayor with it, and its pay on the plated hull, which the shipyard fits.
    SailTo("1");
    TakeTheBoat(SectionName::Town);
    const int goldBefore = Gold();
    HandIn("Quamir_1", "HandIn");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Gold(), goldBefore + 150);
    EXPECT_TRUE(Quest("Quamir_7").Activated()) << "the story goes on";
    // What the plated hull will cost at the shipyard, as the quests window lists it.
    ReadWhatTheShipyardAsks("Quamir_7");
    if (HasFatalFailure()) return;
    // The crew comes back hurt: the hospital on the way heals it, free for a young captain.
    Heal("Hospital");
    if (HasFatalFailure()) return;
    // The books of the board make the captain wiser, and the shop sells flasks for the way.
    TrainTheCaptainAndLookAtHerSkills();
    if (HasFatalFailure()) return;
    BuyPotions(1, "Shop");
    if (HasFatalFailure()) return;
    Summon();
    if (HasFatalFailure()) return;
    FitAtTheShipyard("hull", "Hull");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Done("Quamir_7")) << "the plated hull is the next step";
    WalkUntil("A", [&] { return game.IsShown("BoatButton/Button"); }, 60);
    game.Tap("BoatButton/Button");
    game.WaitForSection(SectionName::Ship);
    game.Wait(0.5f);
    Stage("Quamir: the pay and the hull");

    // Through the reefs that only a plated hull passes, to the vault, and down into it.
    SailTo("vault");
    TakeTheBoat(SectionName::WorldDungeon);
    ASSERT_EQ(Here(), "vault");
    Picture("VaultHall");
    WalkUntil("D", [&] { return game.IsShown("Use/Button"); }, 30);
    if (HasFatalFailure()) return;
    game.Tap("Use/Button");
    game.WaitFor("DungeonEntranceWindow");
    game.Wait(0.5f);
    Picture("VaultDoors");
    game.Tap("Slot1/SlotButton");
    game.WaitForSection(SectionName::Encounter);
    ASSERT_EQ(Here(), "vault1");
    game.Wait(1);
    Picture("VaultDepths");

    // Its first floor, fought through to the stair up, which ends it as won.
    FightOnUntil("D", [&] { return game.IsShown("Exit/Button"); }, 120);
    if (HasFatalFailure()) return;
    if (!Ready("Quamir_8")) {
        // A keeper still stands somewhere off the way: after it, and back to the stair.
        const float stair = HeroX();
        HuntTheElites([&] { return Ready("Quamir_8"); }, 60);
        if (HasFatalFailure()) return;
        WalkUntil(
            HeroX() < stair ? "D" : "A",
            [&] { return std::abs(HeroX() - stair) < 1 && game.IsShown("Exit/Button"); }, 30);
        if (HasFatalFailure()) return;
    }
    game.Tap("Exit/Button");
    game.WaitFor("ExitButton");
    game.Wait(0.5f);
    Picture("VaultWon");
    game.Tap("ExitButton");
    game.WaitForSection(SectionName::WorldDungeon);
    EXPECT_TRUE(Vault().DungeonSlots()["1"].IsCompleted()) << "the first floor is won";
    EXPECT_TRUE(Ready("Quamir_8")) << "the vault's keepers are beaten";
    Stage("the vault's first floor");

    // Back to Quamir with the news of the lens: the mayor pays, and asks for a light and a keener edge. The
    // vault's keepers hit hard: a flask from the bag on the way.
    TakeTheBoat(SectionName::Ship);
    DrinkFromTheBag();
    if (HasFatalFailure()) return;
    SailTo("1");
    TakeTheBoat(SectionName::Town);
    HandIn("Quamir_8", "HandInVault");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Quest("Quamir_9").Activated()) << "the fog is next";
    Train("captain", "mediumBook", 2, "LevelUpAgain");
    if (HasFatalFailure()) return;
    Train("samurai", "mediumBook", 1, "LevelUpIsamu");
    if (HasFatalFailure()) return;
    BuyPotions(2, "ShopAgain");
    if (HasFatalFailure()) return;
    FitAtTheShipyard("flashlight", "Lantern");
    if (HasFatalFailure()) return;
    HoneTheCutlass(2);
    if (HasFatalFailure()) return;
    Heal();
    if (HasFatalFailure()) return;
    HandIn("Quamir_9", "HandInLight");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Quest("Quamir_10").Activated()) << "the lighthouse is next";
    BrewAtTheForge();
    if (HasFatalFailure()) return;
    WalkUntil("A", [&] { return game.IsShown("BoatButton/Button"); }, 60);
    game.Tap("BoatButton/Button");
    game.WaitForSection(SectionName::Ship);
    game.Wait(0.5f);
    Stage("Quamir: the lantern and the cutlass");

    PlayTheLighthouse();
    if (HasFatalFailure()) return;

    // The story's end: the mayor hears of it, and the archive keeps the lamplight's comic, read once.
    SailTo("1");
    TakeTheBoat(SectionName::Town);
    HandIn("Quamir_10", "HandInLighthouse");
    if (HasFatalFailure()) return;
    RaiseTheCaptain();
    if (HasFatalFailure()) return;
    LookAtTheEffects();
    TakeOffTheCoat();
    if (HasFatalFailure()) return;
    BreakDownSpareGear();
    if (HasFatalFailure()) return;
    OpenTheArchive(game);
    Picture("Archive");
    auto& archive = OpenWindow<World::ComicsWindowUI>();
    World::ComicsCardUI* lamplight = nullptr;
    for (const Ref<World::ComicsCardUI>& card : archive.Cards())
        if (card->GetComics().Key() == "lamplight") lamplight = card.Get();
    ASSERT_NE(lamplight, nullptr) << "the archive has the lamplight";
    const UISystem::TapPoint card =
        UISystem::Instance().FindTapPoint(Deref(lamplight->GetSceneObject().Find("Button")));
    ASSERT_TRUE(card.Point) << card.Problem;
    game.TapAt(*card.Point, 2);
    ReadTheComic("Beam", "Lamplight");
    game.WaitFor("ComicsWindow/TakeAllRewardButton");
    game.Tap("ComicsWindow/TakeAllRewardButton");
    game.WaitFor("RewardOverlay/ConfirmButton");
    game.Wait(0.4f);
    Picture("TheEnd");
    game.Tap("RewardOverlay/ConfirmButton");
    game.WaitUntilGone("RewardOverlay");
    EXPECT_TRUE(ThePlayer().GetChild<ComicsCollection>(BlEntityId::Comics).Item("lamplight").IsTaken());
    game.WaitFor("ComicsWindow/CloseButton");
    game.Tap("ComicsWindow/CloseButton");
    game.WaitUntilGone("ComicsWindow");
    Stage("the story's end");

    FitOutThePetrel();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Quest("Quamir_2").Activated()) << "the town has more work";
    Stage("fitting out");
    VisitTheWestGate();
    if (HasFatalFailure()) return;
    Stage("the west gate");

    EXPECT_THAT(analytics.Events,
                testing::IsSupersetOf<std::string>(
                    {"fight.character_team_start", "fight.consumables_start", "fight.consumables_use",
                     "fight.encounter_end", "fight.encounter_start", "fight.enemy_killed",
                     "funnel.comics_complete", "funnel.comics_start", "funnel.quest_complete",
                     "funnel.quest_start", "prog.character_obtain", "prog.room_upgrade", "prog.ship_upgrade",
                     "ship.boiler_use", "ship.wardroom_use", "travel.map_point_visit", "travel.npc_talk"}))
        << "the story is reported as it is played";
    // Every window comes up on the way but those that the crews below meet.
    std::vector<std::string_view> missing = Missing();
    std::erase_if(missing, [](std::string_view window) {
        return std::ranges::find(MetBeside, window) != std::end(MetBeside);
    });
    EXPECT_THAT(missing, testing::IsEmpty()) << "every window comes up on the way";
}

TEST_P(TheStory, ACaptainWhoFallsOnTheShoreWakesThereAgainHealedAndPlaysOnToTheShip) {
    game.AsNewPlayer();
    game.LaunchGame();
    game.WaitForStartScreen();
    game.Tap("BeginButton");
    game.WaitForSection(SectionName::Encounter);
    WalkToWren();
    if (HasFatalFailure()) return;

    // A new captain who stands among the drowned without a blow.
    _fightingAt = "tutorial";
    InputSimulator::KeyDown("D");
    game.Wait(4);
    InputSimulator::KeyUp("D");
    game.WaitUntil("the fall", [&] { return Fallen(); }, 120);
    game.WaitFor("DefeatWindow/ExitButton", 5);
    game.Wait(0.6f);
    Picture("ShoreDefeat");
    game.Tap("DefeatWindow/ExitButton");

    // She wakes where the story began, healed, with the fight still to win: the Petrel, where a fallen party
    // is taken, is not hers yet.
    bool aboard = false;
    game.WaitUntil(
        "the shore again",
        [&] {
            aboard = aboard || Here() == "ship";
            return aboard && Here() == "tutorial";
        },
        20);
    game.WaitForSection(SectionName::Encounter);
    game.Wait(1);
    Picture("ShoreAgain");
    const Hero& captain = HeroCalled("captain");
    EXPECT_EQ(captain.Health(), captain.MaxHealth());
    EXPECT_FALSE(Done("tutorialStepKillAll"));
    EXPECT_EQ(Locator::Resolve<QuestTrackingService>()->GetTrackedQuest(), "tutorialStepKillAll")
        << "the step under way is followed, not the first one, done long ago";
    // So it is when she comes back to the game on the shore.
    game.Restart();
    game.Begin();
    ASSERT_EQ(Here(), "tutorial");
    game.Wait(1);
    EXPECT_EQ(Locator::Resolve<QuestTrackingService>()->GetTrackedQuest(), "tutorialStepKillAll")
        << "after a restart";
    FightToTheJetty();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Done("tutorialStep7")) << "the party is aboard";
}

/// The story's crew as it lies off Beacon Head with the lantern lit, or a weaker one: the captain and Isamu
/// as the books left them, the coat from the shore, the cutlass as honed, and the flasks in the hold. The
/// random streams lay the cave out with the den, its hardest room, as the story meets it.
class TheStoryOffBeaconHead : public TheStory {
protected:
    /// The story's own crew honed its cutlass twice, holds eight flasks here, and has Isamu beside the
    /// captain.
    struct Crew {
        int Honing = 2;
        int Flasks = 8;
        bool Isamu = true;
    };

    void LaunchOffBeaconHead(Crew crew) {
        game.WriteSave(
            GameDriver::Aboard(fmt::format(R"({{
            "traveling": {{"x": 26.5, "y": 34.5}},
            "ship-upgrades": {{"flashlight": {{"level": 1}}, "hull": {{"level": 1}}}},
            "heroes": {{
                "captain": {{"status": 2, "exp": 1300, "h": 156, "slots": {{"weapon": {{"p": "items.cutlass1", "k": "1"}}}}}},
                "samurai": {{"status": 2, "exp": 500}}}},
            "items": {{"tutorial1": {{"c": {{"1": {{}}}}, "lid": 1}},
                       "cutlass1": {{"c": {{"1": {{"e": {}}}}}, "lid": 1}},
                       "healthPotion": {{"c": {{"1": {{"amount": {}}}}}, "lid": 1}}}},
            "inventory": {{"items": ["healthPotion", "1", "staminaTonic", "1", "tutorial1", "1", "cutlass1", "1"]}},
            "hero-parties": {{"0": {{"set": ["heroes.captain", "", "{}"],
                                    "slots": {{"0": {{"p": "items.healthPotion", "k": "1"}}}}}}}},
            "random": {{"encounter": {{"seed": 507848}}, "rooms": {{"seed": 642462}}, "spawn": {{"seed": 792965}}}}}})",
                                           crew.Honing, crew.Flasks, crew.Isamu ? "heroes.samurai" : ""))
                .ToText());
        game.Start();
        game.Begin();
        Hero& captain = HeroCalled("captain");
        ASSERT_EQ(Deref(captain.ItemSlots()["weapon"].GetItem()).Enchantment(), crew.Honing);
        ASSERT_EQ(Held("healthPotion"), crew.Flasks);
        // The coat from the shore, put on as the story does.
        game.WaitFor("CharacterButtonGO");
        game.Tap("CharacterButtonGO");
        game.WaitFor("ChestSlot/SlotButton");
        game.Tap("ChestSlot/SlotButton");
        game.WaitFor("Picker/AddButton");
        game.Tap("Picker/AddButton");
        game.WaitUntil("the coat on", [&] { return captain.ItemSlots()["chest"].GetItem() != nullptr; });
        CloseTheCharacterWindow();
        EXPECT_EQ(captain.Health(), captain.MaxHealth());
    }
};

/// The story's captain back in Quamir with the mayor's pay for the lighthouse, before she fits the Petrel
/// out: her cutlass as the story honed it, the ore that the way left, and the enchanter's stream where an
/// attempt in vain and a failed one lie within the next five.
class TheStoryBackInQuamir : public TheStory {
protected:
    void LaunchInQuamir() {
        AshoreInQuamir(R"({
            "traveling": {"x": 13.5, "y": 12.5},
            "heroes": {"captain": {"status": 2, "slots": {"weapon": {"p": "items.cutlass1", "k": "1"}}}},
            "items": {"cutlass1": {"c": {"1": {"e": 2}}, "lid": 1},
                      "ironOre": {"c": {"1": {"amount": 3}}, "lid": 1}},
            "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "cutlass1", "1", "ironOre", "1"]},
            "simple-resources": {"gold": {"amount": 1640}},
            "random": {"enchant": {"seed": 32730}}})");
    }
};

TEST_P(TheStoryBackInQuamir, ACaptainWhoHonesOnMeetsAnAttemptInVainAndOneThatCostsALevel) {
    LaunchInQuamir();
    if (HasFatalFailure()) return;
    HoneOn();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(windows.Saw("EnchantmentOverlayNeutralUI"));
    EXPECT_TRUE(windows.Saw("EnchantmentOverlayFailUI"));
}

/// The story's captain back in Quamir once the Petrel is fitted out, with what the fitting out left of her
/// gold and a pack of timber from the shop: enough for the hold's first level.
class TheStoryAtTheShipyard : public TheStory {
protected:
    void LaunchInQuamir() {
        AshoreInQuamir(R"({
            "traveling": {"x": 13.5, "y": 12.5},
            "ship-upgrades": {"kuhlman": {"level": 1}, "deck": {"level": 1}, "hull": {"level": 1},
                              "flashlight": {"level": 1}},
            "heroes": {"captain": {"status": 2, "exp": 1300, "slots": {"weapon": {"p": "items.cutlass1", "k": "1"}}},
                       "samurai": {"status": 2, "exp": 500}},
            "items": {"cutlass1": {"c": {"1": {"e": 2}}, "lid": 1},
                      "wood": {"c": {"1": {"amount": 10}}, "lid": 1}},
            "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "cutlass1", "1", "wood", "1"]},
            "simple-resources": {"gold": {"amount": 430}}})");
    }
};

TEST_P(TheStoryAtTheShipyard, ACaptainWhoFitsTheHoldLearnsOfItsQuickSlots) {
    LaunchInQuamir();
    if (HasFatalFailure()) return;
    FitAtTheShipyardAnd("stock", "Hold", [&] {
        // The hold's first level tells what it opens, over the shipyard.
        game.WaitFor("QuickSlotsUpgradeTutorialOverlay/Box/Buttons/ApproveButton");
        game.Wait(0.4f);
        Picture("HoldLesson");
        game.Tap("QuickSlotsUpgradeTutorialOverlay/Box/Buttons/ApproveButton");
        game.WaitUntilGone("QuickSlotsUpgradeTutorialOverlay");
        game.Wait(0.5f);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(windows.Saw("QuickSlotsUpgradeTutorialOverlay"));
    EXPECT_EQ(Gold(), 430 - 150);
    EXPECT_EQ(Held("wood"), 10 - 8);
}

TEST_P(TheStoryOffBeaconHead,
       ACaptainAloneWithoutTheHoningAndTheFlasksFallsInTheLighthouseAndIsShownItsDefeat) {
    // Fought as the story's crew fights, but with half its strength: no Isamu to take turns, the cutlass
    // as the shop sold it, and nothing to drink.
    LaunchOffBeaconHead({.Honing = 0, .Flasks = 0, .Isamu = false});
    if (HasFatalFailure()) return;
    LighthouseWalk road{game};
    _mayFall = true;
    StormTheLighthouse(road);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Fallen()) << "the captain alone came through "
                          << fmt::format("{}", fmt::join(road.Rooms(), ", "));
    EXPECT_FALSE(road.Rooms().empty()) << "the captain fell on the strand, before the lighthouse";
    fmt::print("the captain alone fell in {}\n", road.FellIn());
    game.WaitFor("DefeatWindow", 5);
    game.Wait(0.6f);
    Picture("Defeat");
    EXPECT_TRUE(windows.Saw("DefeatWindowUI"));
    game.Tap("DefeatWindow/ExitButton");
    game.WaitForSection(SectionName::Ship);
    EXPECT_EQ(Here(), "ship");
    // The deck that the fallen crew wakes up on tells where strength is found.
    game.WaitFor("DeathTutorialOverlay/Box/Buttons/ApproveButton");
    game.Wait(0.4f);
    Picture("DeathLesson");
    EXPECT_TRUE(windows.Saw("DeathTutorialOverlay"));
    game.Tap("DeathTutorialOverlay/Box/Buttons/ApproveButton");
    game.WaitUntilGone("DeathTutorialOverlay");
}

const auto Languages = testing::Values("en", "ru");
const auto LanguageName = [](const testing::TestParamInfo<std::string_view>& info) {
    return std::string(info.param);
};
INSTANTIATE_TEST_SUITE_P(Language, TheStory, Languages, LanguageName);
INSTANTIATE_TEST_SUITE_P(Language, TheStoryBackInQuamir, Languages, LanguageName);
INSTANTIATE_TEST_SUITE_P(Language, TheStoryAtTheShipyard, Languages, LanguageName);
INSTANTIATE_TEST_SUITE_P(Language, TheStoryOffBeaconHead, Languages, LanguageName);

} // namespace
} // namespace Saltwake::Play
