#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Drops/DropIconPages.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Play/Encounter/EncounterGameTest.h"
#include "tests/Play/Support/HeldKey.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/Shell/Support/TestSection.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::Play {
namespace {

using namespace WorldEncounter;

/// The rooms, teleports and boss of the encounters, walked with the keys.
class EncounterPlay : public EncounterGameTest {
protected:
    /// A picture of the window in both languages; in Russian no English word is left and every text fits.
    /// Also on an old squarer screen and a very wide one, where the window must stay whole on the screen.
    void LookInBothLanguages(std::string_view name, std::string_view window) {
        const auto shoot = [&](const char* language) {
            for (const Vector2Int& screen :
                 {Vector2Int{1024, 768}, Vector2Int{2560, 1080}, PlayDriver::DefaultScreen}) {
                game.Resize(screen);
                game.Wait(0.2f);
                const std::string suffix =
                    language == std::string_view("en") ? "" : std::string("_") + language;
                game.Screenshot(screen == PlayDriver::DefaultScreen
                                    ? fmt::format("Encounter/{}{}", name, suffix)
                                    : fmt::format("Encounter/{}{}_{}x{}", name, suffix, screen.x, screen.y));
                World::ExpectFitsTheScreen(name, {screen.x, screen.y, language}, game.Find(window));
            }
        };
        shoot("en");
        const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
        game.Await("the texts", [&] { return russian->IsDone(); });
        game.Wait(0.2f);
        shoot("ru");
        World::ExpectNoEnglishLeft(name, game.Find(window));
        for (const Engine::Text* text : UISystem::Instance().FindOverflowingTexts())
            ADD_FAILURE() << name << ": " << text->GetSceneObject().Path() << " overflows";
        const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
        game.Await("the texts", [&] { return english->IsDone(); });
    }
    /// Through the rooms of the first encounter, fighting, to where its exit offers its button.
    void FightThroughToTheExit() {
        EnterEncounter("tutorial");
        const auto& rooms = Running().Rooms();
        for (size_t i = 1; i < rooms.size(); ++i) ASSERT_TRUE(WalkIntoNextRoom("D", 40, /*fighting=*/true));
        WalkUntil("D", [&] { return game.IsShown("InteractiveObjects/Exit"); }, 20);
    }
};

TEST_F(EncounterPlay, TheStartScreenLeadsIntoTheFirstRoomOfTheEncounter) {
    EnterEncounter("tutorial");
    game.Wait(1);
    game.Screenshot("Encounter/FirstRoom");
    EXPECT_EQ(Running().CurrentRoom(), Running().Rooms().front().Get());
    EXPECT_EQ(Section().View()->Rooms().size(), Running().Rooms().size());
}

TEST_F(EncounterPlay, GatesFollowThePartyRoomByRoomToTheExit) {
    EnterEncounter("tutorial");
    const auto& rooms = Running().Rooms();
    for (size_t i = 1; i < rooms.size(); ++i) {
        ASSERT_TRUE(WalkIntoNextRoom("D"))
            << "stuck in room " << i - 1 << " at " << HeroPosition().x << ", " << HeroPosition().y;
        EXPECT_EQ(Running().CurrentRoom(), rooms[i].Get());
    }
    game.Wait(0.5f);
    game.Screenshot("Encounter/LastRoom");
    // And back through the door behind.
    ASSERT_TRUE(WalkIntoNextRoom("A"));
    EXPECT_EQ(Running().CurrentRoom(), rooms[rooms.size() - 2].Get());
}

TEST_F(EncounterPlay, RunningAwayGoesBackToTheShipOnce) {
    EnterEncounter("tutorial");
    game.Tap("RunAwayButton/Button");
    game.WaitFor("RunAwayWindow");
    game.Wait(0.5f);
    LookInBothLanguages("RunAway", "RunAwayWindow");
    // A double tap: the second lands while the window fades, and must not run away and switch again.
    game.Tap("ApproveButton");
    ASSERT_TRUE(game.IsShown("ApproveButton"));
    game.Tap("ApproveButton");
    // The HUD comes back for the second before the switch; a second tap must not start another.
    game.Wait(0.3f);
    ASSERT_TRUE(game.IsShown("RunAwayButton/Button"));
    game.Tap("RunAwayButton/Button");
    game.Wait(0.2f);
    EXPECT_FALSE(game.IsShown("RunAwayWindow"));
    game.WaitUntil("the ship", [] { return Scenes::IsLoaded("Ship"); });
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "ship");
    EXPECT_TRUE(game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).RanAway());
}

TEST_F(EncounterPlay, TheDropsIconPagesKeepReadyFromTheLoadToTheEndSoThatAFirstDropLongAfterShowsAtOnce) {
    EnterEncounter("tutorial");
    const std::vector<Texture*> pages = World::DropIconPages::Pages();
    ASSERT_FALSE(pages.empty());
    // Longer than a page that no frame draws is kept, and no drop falls meanwhile. The test draws few of its
    // frames, so the rest of them are counted by hand.
    game.Wait(1);
    for (std::int64_t frame = 0; frame <= Texture::IdleFrames; ++frame) Texture::CountFrame();
    Texture::ReleaseIdle();
    for (Texture* page : pages) {
        EXPECT_TRUE(page->KeepsReady());
        EXPECT_TRUE(page->IsResident());
    }
    // A page kept ready is squeezed by a worker as it goes idle, which is done long before a drop falls.
    game.Wait(0.5f);
    for (Texture* page : pages)
        EXPECT_TRUE(page->IsDecoded()) << "nothing waits for a worker at the first drop";
    const std::int64_t decodes = Texture::MainThreadDecodes();
    for (Texture* page : pages) EXPECT_FALSE(page->IsClear({0, 0}, {page->Width(), page->Height()}));
    EXPECT_EQ(Texture::MainThreadDecodes(), decodes);

    game.Tap("RunAwayButton/Button");
    game.WaitFor("ApproveButton");
    game.Tap("ApproveButton");
    game.WaitUntil("the ship", [] { return Scenes::IsLoaded("Ship"); });
    for (Texture* page : pages) EXPECT_FALSE(page->KeepsReady()) << "nothing can drop on the ship";
}

TEST_F(EncounterPlay, ALoadInTheMiddleComesBackToTheSameRoomsAndTheSameDead) {
    EnterEncounter("tutorial");
    // On with the sword until somebody has fallen, then the game is closed and started again.
    const auto fallen = [&] {
        std::vector<std::string> dead;
        for (const auto& room : Running().Rooms())
            for (const auto& enemy : room->Enemies)
                if (enemy->IsDead())
                    dead.push_back(fmt::format("{} {} {}", room->X, room->Y, enemy->SpawnPointKey()));
        return dead;
    };
    WalkUntil(
        "D", [&] { return !fallen().empty() && Running().CurrentRoom() != Running().Rooms().front().Get(); },
        60, /*fighting=*/true);
    const std::vector<std::string> deadBefore = fallen();
    ASSERT_FALSE(deadBefore.empty());
    std::vector<std::string> layout;
    for (const auto& room : Running().Rooms())
        layout.push_back(fmt::format("{} {} {}", room->Description.Key(), room->X, room->Y));
    const EncounterRoom& here = *Running().CurrentRoom();
    const std::string hereKey = fmt::format("{} {}", here.X, here.Y);

    game.Start();
    game.Begin();
    std::vector<std::string> again;
    for (const auto& room : Running().Rooms())
        again.push_back(fmt::format("{} {} {}", room->Description.Key(), room->X, room->Y));
    EXPECT_EQ(again, layout);
    EXPECT_EQ(fmt::format("{} {}", Running().CurrentRoom()->X, Running().CurrentRoom()->Y), hereKey);
    EXPECT_EQ(fallen(), deadBefore);
    for (const auto& room : Running().Rooms())
        for (const auto& enemy : room->Enemies)
            EXPECT_EQ(Locator::Resolve<WorldLevelData>()->FindCharacterView(*enemy) != nullptr,
                      !enemy->IsDead())
                << "the fallen stay down, and only they";
    game.Screenshot("Encounter/AfterLoad");
}

TEST_F(EncounterPlay, TheLastHerosFallOpensTheDefeatWindowAndLeadsBack) {
    EnterEncounter("tutorial");
    // The enemies of the first rooms stand still, so the sea's cold does what they would.
    std::vector<Ref<ICharacter>> heroes;
    for (const auto& [model, view] : Locator::Resolve<WorldLevelData>()->HeroParty->Heroes())
        heroes.push_back(model);
    for (const Ref<ICharacter>& hero : heroes) {
        EXPECT_FALSE(game.IsShown("DefeatWindow"));
        hero->ChangeHealth(-hero->MaxHealth());
        game.Wait(0.2f);
    }
    EXPECT_FALSE(game.IsShown("DefeatWindow")) << "it waits two seconds";
    EXPECT_FALSE(Game::IsAPooledSoundPlaying()) << "the fall has rung out";
    game.WaitFor("DefeatWindow", 3);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying()) << "the window sounds the defeat";
    game.Wait(0.5f);
    LookInBothLanguages("Defeat", "DefeatWindow");
    EXPECT_FALSE(game.IsShown("Frame/Body/ItemsText")) << "nothing was lost";
    game.Tap("ExitButton");
    ASSERT_TRUE(game.IsShown("ExitButton")) << "it fades";
    game.Tap("ExitButton");
    game.WaitUntil("the ship", [] { return Scenes::IsLoaded("Ship"); });
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "ship");
}

/// A hero who falls while the player runs hands the run on: the next one goes on the way the key still
/// points.
TEST_F(EncounterPlay, TheHeroWhoTakesOverFromAFallenOneRunsOnWithTheKeyStillHeld) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 19.5, "y": 9.5},
        "heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}}})")
                       .ToText());
    EnterEncounter("smugglers");
    game.Wait(1);
    auto& party = game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    Models::Hero& captain = Deref(party.CurrentHero());
    HeldKey key;
    key.Hold("D");
    game.Wait(0.3f);
    captain.ChangeHealth(-captain.MaxHealth());
    game.WaitUntil("the next hero", [&] { return party.CurrentHero() != &captain && Hero().IsActive(); });
    game.Wait(0.5f);
    const float took = HeroPosition().x;
    game.Wait(0.5f);
    EXPECT_GT(HeroPosition().x - took, 1) << "she stands while the key is still held";
    key.Hold("");
    game.Wait(0.5f);
    const float stopped = HeroPosition().x;
    game.Wait(0.5f);
    EXPECT_NEAR(HeroPosition().x, stopped, 0.01f);
}

TEST_F(EncounterPlay, TheCaptainsHeldShieldTakesTheBlowsThatFallOnAnOpenGuard) {
    EnterEncounter("tutorial");
    game.Wait(1);
    auto& party = game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    Models::Hero& captain = Deref(party.CurrentHero());
    const auto& control = static_cast<const World::HeroController&>(*Hero().Controller());
    for (const bool guarded : {false, true}) {
        SCOPED_TRACE(guarded ? "the shield held" : "an open guard");
        // A deckhand close behind the captain, who turns to face it.
        World::CharacterView& foe = SpawnEnemy("deckhand", HeroPosition() + Vector3(-2, 0.5f, 0));
        game.PressKey("A", 0.05f);
        captain.ChangeHealth(captain.MaxHealth());
        int blows = 0, lost = 0, last = captain.Health(), blocking = 0, frames = 0;
        // The test is about the shield, not about breath.
        game.AfterEachFrame = [&] {
            if (captain.Health() < last) {
                ++blows;
                lost += last - captain.Health();
            }
            last = captain.Health();
            blocking += control.IsBlocking;
            ++frames;
            party.ChangeStamina(CurrentHeroParty::MaxStamina, false);
        };
        if (guarded) InputSimulator::KeyDown("Shift");
        game.Wait(6);
        if (guarded) InputSimulator::KeyUp("Shift");
        game.AfterEachFrame = nullptr;
        if (guarded) {
            game.Screenshot("Encounter/ShieldHeld");
            EXPECT_EQ(lost, 0) << "a blocked blow does no harm";
            EXPECT_GT(blocking, frames * 9 / 10) << "the blows do not knock the shield down";
        } else {
            EXPECT_GE(blows, 2) << "the deckhand did not strike";
        }
        foe.Model().DoHarm({.amount = 100000});
        game.Wait(2);
    }
}

TEST_F(EncounterPlay, TheWellsTeleportLeadsToTheArenasLanding) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 26.5, "y": 34.5}})").ToText());
    EnterEncounter("lighthouse");
    EncounterView& view = Deref(Section().View());
    auto find = [&](std::string_view key) -> EncounterRoom& {
        for (const auto& [room, roomView] : view.Rooms())
            if (room->Description.Key() == key) return *room;
        throw std::runtime_error("no room " + std::string(key));
    };
    EncounterRoom& well = find("caveWell");
    EncounterRoom& landing = find("caveLanding");
    ASSERT_EQ(view.Teleports().size(), 2u);
    TeleportParty(view.HeroParty(),
                  Deref(Deref(view.Rooms().Find(Ref<EncounterRoom>(&well)))->GetStartPoint()), well);
    game.Wait(0.5f);
    WalkUntil("D", [&] { return game.IsShown("InteractiveObjects/Teleport"); }, 15);
    game.Screenshot("Encounter/Teleport");
    game.Tap("InteractiveObjects/Teleport");
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_level_teleport")) << "the ring is heard";
    game.Wait(0.5f);
    EXPECT_EQ(Running().CurrentRoom(), &landing);
}

/// The lighthouse's first room ends at the left in a wall of one rock from its floor to its roof, with the
/// sea behind: what walks, jumps or is struck hard against it stays in the room, hero and enemy alike.
TEST_F(EncounterPlay, TheLighthousesFirstRoomHoldsWhatIsDrivenAgainstItsLeftWall) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 26.5, "y": 34.5}})").ToText());
    EnterEncounter("lighthouse");
    game.Wait(1);
    EncounterRoom& first = *Running().CurrentRoom();
    ASSERT_EQ(first.Description.Key(), "coastWreck");
    const Bounds room = Deref(View().Rooms().Find(Ref<EncounterRoom>(&first)))->GetRect();
    const float wall = room.min.x + 1; // its inner face
    const auto inside = [&](World::CharacterView& figure) {
        const Vector3 at = figure.View()->Position();
        return at.x > wall && room.Contains({at.x, at.y}) && at.y > room.min.y + 1;
    };
    // A hard blow to the left for a third of a second: much more than any knock-back, and it must press
    // the figure against the wall, or the test proves nothing.
    const auto strike = [&](World::CharacterView& figure, std::string_view who) {
        for (int frame = 0; frame < 20; ++frame) {
            figure.Controller()->Velocity = {-40, 6};
            game.Step();
        }
        game.Wait(1);
        EXPECT_TRUE(inside(figure)) << who << " at " << figure.View()->Position().x << ", "
                                    << figure.View()->Position().y;
        EXPECT_LT(figure.View()->Position().x, wall + 1) << who << " was not driven to the wall";
    };

    // Up the steps to the foot of the wall, and on against it with jumps.
    InputSimulator::KeyDown("A");
    for (int jump = 0; jump < 8; ++jump) {
        game.PressKey("Space", 0.3f);
        game.Wait(0.3f);
    }
    InputSimulator::KeyUp("A");
    game.Wait(0.5f);
    EXPECT_TRUE(inside(Hero())) << "the hero at " << HeroPosition().x << ", " << HeroPosition().y;
    EXPECT_LT(HeroPosition().x, wall + 1) << "the hero did not get to the wall";
    game.Screenshot("Encounter/LighthouseLeftWall");
    strike(Hero(), "the hero");

    // The room keeps no foes of its own; one that followed the party here is struck the same way, from the
    // ledge under the wall.
    EXPECT_TRUE(first.Enemies.empty());
    World::CharacterView& deckhand = SpawnEnemy("deckhand", {wall + 1.5f, HeroPosition().y + 0.5f, 0});
    game.Wait(0.5f);
    strike(deckhand, "the deckhand");
    EXPECT_FALSE(deckhand.Model().IsDead());
}

TEST_F(EncounterPlay, TheBossOpensItsFightWhenThePartyComesNear) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 26.5, "y": 34.5}})").ToText());
    EnterEncounter("lighthouse");
    EncounterView& view = Deref(Section().View());
    EncounterRoom* arena = nullptr;
    for (const auto& [room, roomView] : view.Rooms())
        if (room->Description.Key() == "caveArena") arena = room.Get();
    ASSERT_NE(arena, nullptr);
    // Straight to the arena's door, as the teleport of the well leads near it.
    TeleportParty(view.HeroParty(),
                  Deref(Deref(view.Rooms().Find(Ref<EncounterRoom>(arena)))->GetStartPoint()), *arena);
    game.Wait(0.5f);
    EXPECT_EQ(Running().CurrentRoom(), arena);
    EXPECT_NE(RoomBossComponent::Instance(), nullptr);
    InputSimulator::KeyDown("D");
    game.WaitUntil(
        "the boss's banner",
        [] { return Deref(RoomBossComponent::Instance()).Barriers().front()->IsActive(); }, 15);
    InputSimulator::KeyUp("D");
    EXPECT_EQ(Game::CurrentMusic(), "Reckoning") << "the fight has a tune of its own";
    game.Wait(0.3f);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_ui_boss_start")) << "the banner is heard";
    game.Wait(1.2f);
    game.Screenshot("Encounter/Boss");

    // The fight's end, as the boss's last state has it: the banner of the fall, and the caves' tune again.
    Deref(RoomBossComponent::Instance()).BossBattleEnable(false, nullptr);
    game.Wait(0.3f);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_ui_boss_win"));
    EXPECT_EQ(Game::CurrentMusic(), "Delve");
}

TEST_F(EncounterPlay, AFightThroughTheRoomsEndsInVictoryAtTheExit) {
    FightThroughToTheExit();
    if (HasFatalFailure()) return;
    game.Screenshot("Encounter/Exit");
    game.Tap("InteractiveObjects/Exit");
    game.WaitFor("VictoryWindow");
    game.Wait(0.5f);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying()) << "the window sounds the victory, long after the tap's click";
    LookInBothLanguages("Victory", "VictoryWindow");
    int dead = 0;
    for (const auto& room : Running().Rooms())
        for (const auto& enemy : room->Enemies) dead += enemy->IsDead();
    EXPECT_GT(dead, 0) << "the party fought its way through";
    // The caption stands over the loot exactly when there is some.
    EXPECT_EQ(game.IsShown("VictoryWindow/Frame/Body/ItemsText"), !EncounterView::PickedRewards().empty());
    // Twice, as a double tap does while the window fades: one switch all the same.
    game.Tap("VictoryWindow/Frame/Body/Buttons/ExitButton");
    ASSERT_TRUE(game.IsShown("VictoryWindow/Frame/Body/Buttons/ExitButton"));
    game.Tap("VictoryWindow/Frame/Body/Buttons/ExitButton");
    game.WaitUntil("the ship", [] { return Scenes::IsLoaded("Ship"); });
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "ship");
}

/// The victory window holds the fight still while it is up. A restart that takes it away gives the fight
/// back: the hero of the next game walks.
TEST_F(EncounterPlay, ARestartOverTheVictoryWindowLeavesTheHeroFreeToWalk) {
    FightThroughToTheExit();
    if (HasFatalFailure()) return;
    game.Tap("InteractiveObjects/Exit");
    game.WaitFor("VictoryWindow");
    game.Restart();
    game.Begin();
    const float from = HeroPosition().x;
    InputSimulator::KeyDown("A");
    game.Wait(1);
    InputSimulator::KeyUp("A");
    EXPECT_LT(HeroPosition().x, from - 1) << "the hero stands still";
}

/// The vault lies under its hall, far from any sky: beyond the left wall of its first room there is only
/// its rock, where the caves by the sea open on the dusk coast. In both languages, and in the next room.
TEST_F(EncounterPlay, TheVaultShowsItsRockBeyondTheWallOfItsFirstRoom) {
    // Down from the hall, where the ship lies at the vault's cell of the chart.
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 34.5, "y": 13.5}})").ToText());
    game.Start();
    auto& points = game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints);
    for (std::string_view point : {"vault", "vault1"}) EnterMapPointCommand::Create(points[point]);
    game.Begin();
    InputSimulator::KeyDown("A");
    game.Wait(1.5f);
    InputSimulator::KeyUp("A");
    game.Wait(0.5f);
    // The left third of the screen, above the joystick and below the portrait: the coast's sunset glows
    // there in red, the rock is a dark blue.
    const auto redBeyondTheWall = [](const Bitmap& picture) {
        double red = 0;
        int count = 0;
        for (int y = picture.Height() * 2 / 5; y < picture.Height() * 3 / 4; ++y)
            for (int x = picture.Width() / 8; x < picture.Width() / 3; ++x, ++count)
                red += picture.At(x, y).r;
        return red / count;
    };
    EXPECT_LT(redBeyondTheWall(game.Screenshot("Encounter/VaultLeftWall")), 35) << "the coast shows";
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.Await("the texts", [&] { return russian->IsDone(); });
    game.Wait(0.2f);
    EXPECT_LT(redBeyondTheWall(game.Screenshot("Encounter/VaultLeftWall_ru")), 35) << "the coast shows";
    const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
    game.Await("the texts", [&] { return english->IsDone(); });
    ASSERT_TRUE(WalkIntoNextRoom("D", 40, /*fighting=*/true));
    game.Wait(0.5f);
    game.Screenshot("Encounter/VaultPassage");
}

} // namespace
} // namespace Saltwake::Play
