#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/ChartDrag.h"
#include "tests/Play/Support/GameTest.h"

namespace Saltwake::Play {
namespace {

using namespace WorldShip;

/// A new player, from the first start on, with keys, taps, holds and drags only. The models and the scene
/// are read to check and to find where to tap.
class TheStory : public GameTest {
protected:
    Player& ThePlayer() { return game.GetPlayer(); }
    std::string Here() { return std::string(Deref(Player::GetCurrentMapPoint(ThePlayer()).Current()).Key()); }
    MapPoint& Point(std::string_view key) {
        return ThePlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[key];
    }
    Trigger& Quest(std::string_view key) {
        return ThePlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)[key];
    }
    bool Done(std::string_view key) { return Quest(key).Completed(); }
    Traveling& Ship() { return ThePlayer().GetChild<Traveling>(BlEntityId::Traveling); }
    ShipView& View() {
        return *static_cast<WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship)).View();
    }
    ShipMapMode& Chart() { return dynamic_cast<ShipMapMode&>(Deref(View().CurrentMode())); }
    float HeroX() { return Deref(Locator::Resolve<WorldLevelData>()->Hero()).View()->Position().x; }

    static SequenceMainComponent* Comic() { return Scenes::FindComponent<SequenceMainComponent>(); }

    /// Drags the strip until its last panel shows, then holds the close button.
    void ReadTheComic(std::string_view lastPanel) {
        game.WaitUntil("the comic", [] { return Comic() != nullptr; });
        game.Wait(1);
        game.Screenshot("Story/Comic");
        const auto shown = [&] {
            const SceneObject* panel = Comic()->GetSceneObject().Find(lastPanel);
            return Deref(panel).GetComponent<SequenceImageComponent>()->IsShowed();
        };
        for (int stroke = 0; stroke < 10 && !shown(); ++stroke) {
            game.Drag({1000, 360}, {300, 360}, 0.4f);
            game.Wait(0.6f);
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
        game.Wait(0.6f);
        game.Screenshot(fmt::format("Story/{}", picture));
        game.Tap(close);
        game.WaitUntilGone(close);
        game.Wait(0.3f);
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
        if (!done()) FAIL() << "walked " << seconds << " s towards " << key << " in vain, at " << HeroX();
    }

    /// Walks up to the chest that the sea left, and breaks it.
    void BreakTheChest(std::string_view name, FunctionRef<bool()> done) {
        const float x = game.Find(name).Position().x;
        WalkUntil("D", [&] { return HeroX() > x - 1.6f; }, 20);
        for (int swing = 0; swing < 20 && !done(); ++swing) game.PressKey("Alt", 0.3f);
        if (!done()) FAIL() << "the chest at " << x << " does not break from " << HeroX();
    }

    /// Walks up to whoever offers a talk, and listens to the end.
    void TalkOnTheWay(std::string_view picture) {
        WalkUntil("D", [&] { return game.IsShown("DialogButton/Button"); }, 30);
        game.Tap("DialogButton/Button");
        game.WaitUntilGone("DialogButton/Button");
        game.Wait(2.5f);
        game.Screenshot(fmt::format("Story/{}", picture));
        game.WaitUntil("the end of the talk", [&] { return !game.IsShown("CameraShutters/_Up"); }, 30);
        game.Wait(0.3f);
    }

    /// The shore where the story begins: walking and jumping, the coat, Wren, the first fight, the skill, the
    /// potion, and the jetty, from which a comic takes the party aboard.
    void PlayTheShore() {
        game.WaitForSection(SectionName::Encounter);
        ASSERT_EQ(Here(), "tutorial");
        Encounter& shore =
            Deref(ThePlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
        game.Wait(1);
        game.Screenshot("Story/Shore");
        WalkUntil("D", [&] { return Done("tutorialStep2"); }, 30);
        const EncounterRoom* wreck = shore.CurrentRoom();
        WalkUntil("D", [&] { return shore.CurrentRoom() != wreck; }, 20);
        game.Wait(0.5f);
        game.Screenshot("Story/ShoreCoat");
        BreakTheChest("CoatChest", [&] { return Done("tutorialStep3"); });
        game.Wait(1.5f); // the coat flies to the captain
        TalkOnTheWay("Wren");
        ASSERT_TRUE(Done("tutorialStep4")) << "Wren joins";
        game.WaitFor("OpenNewHeroOverlay/CloseButton");
        game.Wait(0.6f);
        game.Screenshot("Story/ShoreWren");
        game.Tap("OpenNewHeroOverlay/CloseButton");
        game.WaitUntilGone("OpenNewHeroOverlay");
        game.Wait(0.5f);
        game.Screenshot("Story/ShoreParty");
        const EncounterRoom* steps = shore.CurrentRoom();
        FightOnUntil("D", [&] { return shore.CurrentRoom() != steps; }, 40);
        FightOnUntil("D", [&] { return Done("tutorialStepKillAll"); }, 60);
        game.Wait(0.5f);
        game.Screenshot("Story/ShoreSkill");
        // The skill on the next of the drowned.
        FightOnUntil("D", [&] { return EnemyAhead(); }, 30);
        for (int blow = 0; blow < 6 && !Done("tutorialStep5"); ++blow) {
            FaceTheEnemy();
            game.PressKey("Q", 0.2f);
            game.Wait(1);
        }
        EXPECT_TRUE(Done("tutorialStep5")) << "the skill stuns the drowned";
        game.Screenshot("Story/ShorePotion");
        game.WaitFor("ConsumablesSlots/Slots/Slot1/Button");
        game.Tap("ConsumablesSlots/Slots/Slot1/Button");
        game.Wait(0.5f);
        FightOnUntil("D", [&] { return Done("tutorialStep6"); }, 90);
        ReadTheComic("Afloat");
        game.WaitForSection(SectionName::Ship);
        ASSERT_EQ(Here(), "ship");
    }

    /// Back aboard: the wounded stranger, and the cabin that he needs, built with the deck's editor.
    void PlayTheDeck() {
        TalkOnTheWay("Isamu");
        ASSERT_TRUE(Done("tutorialStep8")) << "the stranger is heard";
        WalkUntil("A", [&] { return game.IsShown("EditModeButton/Button"); }, 20);
        game.Tap("EditModeButton/Button");
        game.WaitFor("Actions/BuildButton");
        game.Wait(1);
        game.Tap("Actions/BuildButton");
        game.WaitFor("NewBuilding/BuildButton");
        game.Wait(0.5f);
        game.Screenshot("Story/NewBuilding");
        game.Tap("NewBuilding/BuildButton");
        game.WaitFor("ApplyBuildingPosition/ApproveButton");
        game.Wait(0.5f);
        game.Tap("ApplyBuildingPosition/ApproveButton");
        game.WaitUntil("the cabin", [&] { return Done("tutorialStep9"); });
        game.Wait(1);
        game.Screenshot("Story/Cabin");
        game.Tap("WindowContent/CloseButton");
        game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
        game.Wait(0.5f);
    }

    /// How far a living enemy within a sword's reach stands from the hero along x; nothing without one.
    std::optional<float> EnemyNear() {
        const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
        if (!level || !level->Hero()) return std::nullopt;
        const Vector3 hero = Deref(level->Hero()).View()->Position();
        std::optional<float> nearest;
        for (const auto& [model, view] : level->Enemies) {
            if (model->IsDead() || !view->View()) continue;
            const Vector3 at = view->View()->Position();
            if (std::abs(at.x - hero.x) < 1.8f && std::abs(at.y - hero.y) < 1.5f &&
                (!nearest || std::abs(at.x - hero.x) < std::abs(*nearest)))
                nearest = at.x - hero.x;
        }
        return nearest;
    }
    bool EnemyAhead() { return EnemyNear().has_value(); }

    /// Turns to the nearest enemy with the shortest touch of the way there, as a player does before a blow.
    void FaceTheEnemy() {
        if (const std::optional<float> offset = EnemyNear()) game.PressKey(*offset < 0 ? "A" : "D");
    }

    /// Drinks from the first quick slot, as a player does whose hero is badly hurt.
    void DrinkWhenHurt() {
        const Hero* hero = ThePlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero();
        if (hero && hero->Health() * 3 < hero->MaxHealth() &&
            game.IsShown("ConsumablesSlots/Slots/Slot1/Button"))
            game.Tap("ConsumablesSlots/Slots/Slot1/Button");
    }

    /// Walks with a key, swinging at whatever stands in the way and jumping where the hero stops.
    void FightOnUntil(std::string_view key, FunctionRef<bool()> done, float seconds) {
        InputSimulator::KeyDown(key);
        float lastX = HeroX();
        for (float time = 0; time < seconds && !done(); time += 0.3f) {
            if (!Locator::Resolve<WorldLevelData>()) {
                InputSimulator::KeyUp(key);
                game.Screenshot("Story/Fallen");
                FAIL() << "the party fell " << time << " s into the fight, near " << lastX << "; now at "
                       << Here();
            }
            if (EnemyAhead()) {
                InputSimulator::KeyUp(key);
                for (int swing = 0; swing < 40 && EnemyAhead(); ++swing, time += 0.3f) {
                    FaceTheEnemy();
                    game.PressKey("Alt", 0.3f);
                    DrinkWhenHurt();
                }
                game.Wait(1.5f); // the loot flies to the party
                InputSimulator::KeyDown(key);
            }
            game.Wait(0.3f);
            if (!Locator::Resolve<WorldLevelData>()) continue;
            if (std::abs(HeroX() - lastX) < 0.2f) game.PressKey("Space", 0.35f);
            lastX = HeroX();
        }
        InputSimulator::KeyUp(key);
        game.Step();
        if (!done()) FAIL() << "fought " << seconds << " s towards " << key << " in vain, at " << HeroX();
    }

    /// Opens the chart, picks the place, sets the course, closes the chart and waits for the end of the
    /// voyage.
    void SailTo(std::string_view key) {
        game.WaitFor("ShipMapButton");
        game.Tap("ShipMapButton");
        game.WaitFor("ShipMapWindow/CloseButton");
        game.Wait(0.5f);
        DragChartTo(game, Chart(), {Point(key).X(), Point(key).Y()});
        game.WaitUntil("the place's panel", [&] { return game.IsShown("InfoIsland/Body/GoToButton"); });
        game.Wait(0.5f);
        game.Screenshot(fmt::format("Story/Chart_{}", key));
        game.Tap("InfoIsland/Body/GoToButton");
        game.Wait(0.5f);
        game.Tap("ShipMapWindow/CloseButton");
        game.WaitUntil("the deck", [&] { return View().LastModeType() == ShipViewMode::PlayMode; });
        game.WaitUntil("the end of the voyage", [&] { return Ship().IsFinished(); }, 400);
        ASSERT_EQ(Ship().FindMapPoint(), &Point(key));
        game.Wait(0.8f);
    }

    /// Walks to the boat and rows: ashore from the deck, aboard from an island.
    void TakeTheBoat(std::string_view key, SectionName to) {
        WalkUntil(key, [&] { return game.IsShown("BoatButton/Button"); }, 40);
        game.Tap("BoatButton/Button");
        game.WaitForSection(to);
        game.Wait(0.5f);
    }
};

TEST_F(TheStory, ANewPlayerIsLedFromTheComicToTheShipTheChartAndThePlaces) {
    // The first start: the wreck's comic, then the start screen.
    game.KeepComic();
    game.AsNewPlayer();
    game.LaunchGame();
    ReadTheComic("Shore");
    game.WaitForStartScreen();
    game.Screenshot("Story/StartScreen");
    game.Tap("BeginButton");
    PlayTheShore();
    if (HasFatalFailure()) return;
    game.Wait(1);
    game.Screenshot("Story/Deck");

    PlayTheDeck();
    if (HasFatalFailure()) return;

    // The windows of the HUD.
    LookInto("QuestsButtonGO", "QuestsListWindow/CloseButton", "Quests");

    // To Port Quamir and its quest board, and back aboard.
    SailTo("1");
    TakeTheBoat("A", SectionName::Town);
    ASSERT_EQ(Here(), "1");
    game.Screenshot("Story/Town");
    WalkUntil("A", [&] { return std::abs(HeroX() - -14) < 0.8f && game.IsShown("Use/Button"); }, 20);
    game.Tap("Use/Button");
    game.WaitFor("QuestBoardWindow");
    game.Wait(0.6f);
    game.Screenshot("Story/QuestBoard");
    game.Tap("QuestBoardWindow/Frame/CloseButton");
    game.WaitUntilGone("QuestBoardWindow");
    TakeTheBoat("A", SectionName::Ship);
    ASSERT_EQ(Here(), "ship");

    // To the strand of Driftwood.
    SailTo("driftwood");
    TakeTheBoat("A", SectionName::Location);
    ASSERT_EQ(Here(), "driftwood");
    game.Screenshot("Story/Driftwood");

    // Along the strand, through its smugglers, into their grotto, and its first fight.
    FightOnUntil("D", [&] { return game.IsShown("EnterInteractiveObjectButton/Button"); }, 90);
    game.Wait(0.6f);
    game.Screenshot("Story/Grotto");
    game.Tap("EnterInteractiveObjectButton/Button");
    game.WaitForSection(SectionName::Encounter);
    ASSERT_EQ(Here(), "smugglers");
    Encounter& grotto = Deref(ThePlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    const EncounterRoom* mouth = grotto.CurrentRoom();
    FightOnUntil("D", [&] { return grotto.CurrentRoom() != mouth; }, 60);
    game.Screenshot("Story/GrottoInside");

    // Out again, as a party that has seen enough does.
    game.Tap("RunAwayButton/Button");
    game.WaitFor("RunAwayWindow");
    game.Wait(0.5f);
    game.Screenshot("Story/RunAway");
    game.Tap("ApproveButton");
    game.WaitForSection(SectionName::Ship);
    ASSERT_EQ(Here(), "ship");
}

} // namespace
} // namespace Saltwake::Play
