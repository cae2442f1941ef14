#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/World/Support/RoomWalker.h"

namespace Saltwake::Play {
namespace {

using World::RoomWalker;
using Cell = Checker::Cell;

/// A player's road with nothing but the keys and taps: from the start screen ashore at Beacon Head, along the
/// strand into the lighthouse's cave, room by room down to the drowned archer, and out by the lamp with the
/// loot. The way through each room is planned on its map; the fights on the way are fought with the sword.
class RoadToTheBoss : public GameTest {
protected:
    /// Where the way leads on from each room of the lighthouse: a side's used door, a teleport or the exit.
    static inline const std::map<std::string, std::string, std::less<>> Onward{
        {"coastWreck", "right"},  {"coastSteps", "right"},   {"coastCove", "right"},
        {"coastStacks", "right"}, {"coastCliff", "right"},   {"coastSinkhole", "down"},
        {"caveShaft", "right"},   {"caveGallery", "right"},  {"cavePillars", "right"},
        {"caveDen", "right"},     {"caveWell", "Teleport"},  {"caveLanding", "right"},
        {"caveArena", "right"},   {"coastLamp", "ExitPoint"}};

    World::WorldLevelData& Level() { return *Locator::Resolve<World::WorldLevelData>(); }
    World::CharacterView& Hero() { return Deref(Level().Hero()); }
    Vector3 HeroPosition() { return Hero().View()->Position(); }
    Encounter& Running() {
        return Deref(game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    }

    /// The living enemy to deal with: the boss once it is near, else the nearest on the hero's floor within a
    /// short run. One that the sword cannot reach from there is passed by.
    World::CharacterView* Foe() {
        const Vector3 hero = HeroPosition();
        World::CharacterView* nearest = nullptr;
        float best = 1e9f;
        for (const auto& [model, view] : Level().Enemies) {
            if (model->IsDead() || !view->View() || _passedBy.contains(view.Get())) continue;
            const Vector3 at = view->View()->Position();
            const float dx = std::abs(at.x - hero.x);
            const float dy = std::abs(at.y - hero.y);
            const bool boss = model->GetCharacterSubType() == CharacterSubType::Boss;
            if (boss && dx < 30 && dy < 12) return view.Get();
            if (dx < 6 && dy < 1.5f && dx < best) {
                best = dx;
                nearest = view.Get();
            }
        }
        return nearest;
    }

    /// Goes at whatever stands in the way and swings until it falls, for at most `seconds`.
    void Fight(float seconds = 90) {
        int harmless = 0;
        World::CharacterView* last = nullptr;
        for (float time = 0; time < seconds; time += 0.3f) {
            LookForTheBossFight();
            World::CharacterView* foe = Foe();
            if (!foe) return;
            if (foe != last) harmless = 0;
            last = foe;
            const float dx = foe->View()->Position().x - HeroPosition().x;
            const char* toward = dx < 0 ? "A" : "D";
            if (std::abs(dx) > 1.3f) {
                game.PressKey(toward, 0.3f);
                if (++harmless > 20) _passedBy.insert(foe);
                continue;
            }
            const int health = foe->Model().Health();
            if (harmless > 0 && harmless % 5 == 0) {
                // A shield in front: over it, and at its back.
                InputSimulator::KeyDown(toward);
                game.PressKey("Space", 0.35f);
                game.Wait(0.3f);
                InputSimulator::KeyUp(toward);
                game.Wait(0.2f);
                ++harmless;
                continue;
            }
            game.PressKey(toward, 2 * PlayDriver::FrameTime);
            game.PressKey("Alt", 0.3f);
            harmless = foe->Model().Health() < health ? 0 : harmless + 1;
            if (harmless > 20 && foe->Model().GetCharacterSubType() != CharacterSubType::Boss)
                _passedBy.insert(foe);
        }
    }
    std::set<World::CharacterView*> _passedBy;

    /// The boss's fight is on: its bar stands, and the barriers hold the party in the arena.
    void LookForTheBossFight() {
        if (_sawTheBossFight || !game.IsShown("BossHealthBar")) return;
        const WorldEncounter::RoomBossComponent* arena = WorldEncounter::RoomBossComponent::Instance();
        if (!arena || arena->Barriers().empty() || !arena->Barriers().front()->IsActive()) return;
        _sawTheBossFight = true;
        game.Screenshot("Road/Boss");
    }
    bool _sawTheBossFight = false;

    /// Goes through the used door of `side` of the current room, into the next.
    void ThroughDoor(RoomWalker& walker, const EncounterRoom& room, std::string_view side) {
        const RoomDoor* door = nullptr;
        if (const auto* doors = room.Description.Doors.Find(side))
            for (const RoomDoor& one : *doors)
                if (std::ranges::find(room.UsedDoors, Vector2Int{one.X, one.Y}) != room.UsedDoors.end())
                    door = &one;
        ASSERT_NE(door, nullptr) << room.Description.Key() << " has no used door " << side;
        const auto& doorSide =
            *std::ranges::find_if(Checker::DoorSides, [&](const auto& s) { return s.Name == side; });
        ASSERT_TRUE(walker.Go(Checker::ThresholdOf(doorSide, {door->X, door->Y}), 90))
            << "stuck in " << room.Description.Key() << " at " << walker.Here().first << ", "
            << walker.Here().second;
        const EncounterRoom* from = Running().CurrentRoom();
        if (side == "down") {
            // Down through the door's planks, and again from the planks that may lie over them.
            for (int drop = 0; drop < 4 && Running().CurrentRoom() == from; ++drop) {
                InputSimulator::KeyDown("S");
                game.Step(6);
                game.PressKey("Space", 0.1f);
                game.Wait(0.3f);
                InputSimulator::KeyUp("S");
                game.Wait(1);
                if (Running().CurrentRoom() == from)
                    walker.Go(Checker::ThresholdOf(doorSide, {door->X, door->Y}), 20);
            }
            ASSERT_NE(Running().CurrentRoom(), from) << "no way down from " << room.Description.Key();
            game.Wait(0.3f);
            return;
        }
        const char* outward = side == "left" ? "A" : "D";
        InputSimulator::KeyDown(outward);
        game.WaitUntil(
            "the next room",
            [&] {
                if (Running().CurrentRoom() != from) return true;
                if (side == "up") game.PressKey("Space", 0.3f);
                return false;
            },
            8);
        game.Wait(0.4f); // well into the room
        InputSimulator::KeyUp(outward);
        game.Wait(0.3f);
    }

    /// Walks to a mark of the room, such as its teleport or its exit.
    void ToMark(RoomWalker& walker, const EncounterRoom& room, std::string_view mark) {
        const RawNode cell = room.Description.Node().GetNode("marks").GetNode(mark);
        ASSERT_TRUE(walker.Go({cell.GetNode(0).ToInt(), cell.GetNode(1).ToInt()}, 90))
            << "no way to the " << mark << " of " << room.Description.Key();
    }
};

TEST_F(RoadToTheBoss, FromTheStartScreenThroughTheLighthouseToTheBossTheVictoryAndTheLoot) {
    // The ship lies off Beacon Head, with a crew of three that has seen many fights.
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 26.5, "y": 34.5},
        "heroes": {"captain": {"status": 1, "exp": 46500}, "tinker": {"status": 1, "exp": 46500},
                   "samurai": {"status": 1, "exp": 46500}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.tinker", "heroes.samurai"]}}})")
                       .ToText());
    game.Start();
    game.Begin();

    // The boat at the stern rows ashore.
    game.TakeTheBoat(SectionName::Location);

    // East along the strand, through its guards, to the cave's mouth.
    InputSimulator::KeyDown("D");
    float lastX = HeroPosition().x;
    game.WaitUntil(
        "the cave's mouth",
        [&] {
            if (std::abs(HeroPosition().x - 72) < 1 && game.IsShown("EnterInteractiveObjectButton/Button"))
                return true;
            if (HeroPosition().x > 72.5f) {
                InputSimulator::KeyUp("D");
                game.PressKey("A", 0.1f);
                InputSimulator::KeyDown("D");
            }
            if (Foe()) {
                InputSimulator::KeyUp("D");
                Fight();
                InputSimulator::KeyDown("D");
            }
            game.Wait(0.2f);
            if (std::abs(HeroPosition().x - lastX) < 0.1f) game.PressKey("Space", 0.35f);
            lastX = HeroPosition().x;
            return false;
        },
        240);
    InputSimulator::KeyUp("D");
    game.Tap("EnterInteractiveObjectButton/Button");
    game.WaitForSection(SectionName::Encounter);
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "lighthouse");
    game.Wait(1);
    game.Screenshot("Road/FirstRoom");

    RoomWalker walker([&](int frames) { game.Step(frames); }, [&] { return HeroPosition(); },
                      [&]() -> World::CharacterControllerBase& { return Deref(Hero().Controller().Get()); });
    walker.BeforeMove = [&] { Fight(); };
    std::vector<std::string> rooms;
    for (int step = 0; step < 16; ++step) {
        const EncounterRoom& room = *Running().CurrentRoom();
        const std::string key = room.Description.Key();
        rooms.push_back(key);

        const auto onward = Onward.find(key);
        ASSERT_NE(onward, Onward.end()) << "the lighthouse has no room " << key;
        const Checker::RoomWalk walk(room.Description.Node());
        walker.Enter(walk, {static_cast<float>(room.X), static_cast<float>(-room.Y), 0});
        if (key == "caveArena") {
            // The fight opens as the party comes near, and the barriers keep it in until the archer falls.
            Enemy* boss = nullptr;
            for (const auto& enemy : room.Enemies)
                if (enemy->GetCharacterSubType() == CharacterSubType::Boss) boss = enemy.Get();
            ASSERT_NE(boss, nullptr) << "the arena has no boss";
            game.WaitUntil(
                "the boss's fall",
                [&] {
                    LookForTheBossFight();
                    if (boss->IsDead()) return true;
                    if (Foe()) Fight(5);
                    else game.PressKey("D", 0.3f);
                    return false;
                },
                300);
            game.Wait(1);
            game.Screenshot("Road/BossFallen");
        }
        if (onward->second == "Teleport") {
            ToMark(walker, room, "Teleport");
            game.WaitFor("InteractiveObjects/Teleport");
            const EncounterRoom* from = Running().CurrentRoom();
            game.Tap("InteractiveObjects/Teleport");
            game.WaitUntil("the teleport's other end", [&] { return Running().CurrentRoom() != from; }, 3);
            game.Wait(0.5f);
            continue;
        }
        if (onward->second == "ExitPoint") {
            ToMark(walker, room, "ExitPoint");
            break;
        }
        ThroughDoor(walker, room, onward->second);
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(_sawTheBossFight) << fmt::format("{}", fmt::join(rooms, ", "));
    game.WaitFor("InteractiveObjects/Exit");
    game.Tap("InteractiveObjects/Exit");
    game.WaitFor("VictoryWindow");
    game.Wait(0.6f);
    game.Screenshot("Road/Victory");
    const auto loot = WorldEncounter::EncounterView::PickedRewards();
    EXPECT_FALSE(loot.empty()) << "the fights left loot on the way";
    EXPECT_TRUE(game.IsShown("VictoryWindow/Frame/Body/ItemsText"));
    game.Tap("VictoryWindow/Frame/Body/Buttons/ExitButton");
    game.WaitForSection(SectionName::Ship);
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "ship");
}

} // namespace
} // namespace Saltwake::Play
