#pragma once

#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Play/Support/GameDriver.h"
#include "tests/World/Support/RoomWalker.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Saltwake::Play {

/// The way through the lighthouse's cave with the keys only: room by room down to the drowned archer and up
/// to the lamp's exit. The way through each room is planned on its map; the fights on the way are fought
/// with the sword. Use it in a test body, where gtest's assertions may return.
class LighthouseWalk {
public:
    using RoomWalker = World::RoomWalker;

    /// Where the way leads on from each room of the lighthouse: a side's used door, a teleport or the exit.
    static inline const std::map<std::string, std::string, std::less<>> Onward{
        {"coastWreck", "right"},  {"coastSteps", "right"},   {"coastCove", "right"},
        {"coastStacks", "right"}, {"coastCliff", "right"},   {"coastSinkhole", "down"},
        {"caveShaft", "right"},   {"caveGallery", "right"},  {"cavePillars", "right"},
        {"caveDen", "right"},     {"caveWell", "Teleport"},  {"caveLanding", "right"},
        {"caveArena", "right"},   {"coastLamp", "ExitPoint"}};

    explicit LighthouseWalk(GameDriver& game) : _game(game) {}

    /// Runs between blows, for what a player does besides swinging: drinking, calling another hero in.
    std::function<void()> BetweenBlows;
    /// Runs once the way through a room is clear again, before the walk goes on.
    std::function<void()> AfterFight;
    /// Runs once, when the boss's fight is seen to be on.
    std::function<void()> OnBossFight;
    /// Runs once the boss has fallen, before the walk goes on.
    std::function<void()> AfterBoss;

    World::WorldLevelData& Level() { return *Locator::Resolve<World::WorldLevelData>(); }
    World::CharacterView& Hero() { return Deref(Level().Hero()); }
    Vector3 HeroPosition() { return Hero().View()->Position(); }
    Encounter& Running() {
        return Deref(_game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    }
    bool SawTheBossFight() const { return _sawTheBossFight; }
    const std::vector<std::string>& Rooms() const { return _rooms; }

    /// The living enemy to deal with: the boss once it is near, else the nearest on the hero's floor within a
    /// short run, or one just over the head, such as a bird. One that the sword cannot reach from there is
    /// passed by.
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
            const bool overhead = at.y > hero.y && at.y - hero.y < 3.5f && dx < 2.5f;
            if (dx < 6 && (dy < 1.5f || overhead) && dx < best) {
                best = dx;
                nearest = view.Get();
            }
        }
        return nearest;
    }

    /// The living foes, passed by or not, within `reach` to either side of the hero and near its floor.
    int Near(float reach) {
        const Vector3 hero = HeroPosition();
        int count = 0;
        for (const auto& [model, view] : Level().Enemies) {
            if (model->IsDead() || !view->View()) continue;
            const Vector3 at = view->View()->Position();
            if (std::abs(at.x - hero.x) < reach && std::abs(at.y - hero.y) < 2.5f) ++count;
        }
        return count;
    }

    /// Whether the hero's power attack is charged: its mana fills the skill's cost, as the power attack's
    /// button shows, and the skill has cooled down.
    bool PowerAttackIsReady() {
        const EquipItem* skill = EquipmentUtil::FindMagic(Hero().Model());
        return skill && skill->IsReady();
    }

    /// Goes at whatever stands in the way and swings until it falls, for at most `seconds`. A pack of three
    /// or more is drawn out by falling back toward where the hero came in, so that it comes on one by one;
    /// two or more within reach, an elite or the boss take the power attack once it is charged.
    void Fight(float seconds = 90) {
        int harmless = 0;
        World::CharacterView* last = nullptr;
        for (float time = 0; time < seconds; time += 0.3f) {
            Check();
            LookForTheBossFight();
            if (!Locator::Resolve<World::WorldLevelData>() || !Level().Hero()) return;
            if (BetweenBlows) BetweenBlows();
            if (!Locator::Resolve<World::WorldLevelData>() || !Level().Hero()) return;
            World::CharacterView* foe = Foe();
            if (!foe) return;
            if (foe != last) harmless = 0;
            last = foe;
            const float dx = foe->View()->Position().x - HeroPosition().x;
            const char* toward = dx < 0 ? "A" : "D";
            const bool boss = foe->Model().GetCharacterSubType() == CharacterSubType::Boss;
            if (!boss && FallBack(dx)) continue;
            const bool strong = boss || foe->Model().GetCharacterSubType() == CharacterSubType::Elite;
            if (std::abs(dx) < 3 && (strong || Near(3.5f) >= 2) && PowerAttackIsReady()) {
                // Into the pack, or at the one that hits hard: the captain's charge stuns what it strikes,
                // Isamu's fire burns what stands about him.
                _game.PressKey(toward, 2 * PlayDriver::FrameTime);
                _game.PressKey("Q", 0.1f);
                _game.Wait(0.6f);
                continue;
            }
            if (std::abs(dx) > 1.3f) {
                _game.PressKey(toward, 0.3f);
                if (++harmless > 20) _passedBy.insert(foe);
                continue;
            }
            const int health = foe->Model().Health();
            if (harmless > 0 && harmless % 5 == 0) {
                // A shield in front: over it, and at its back.
                InputSimulator::KeyDown(toward);
                _game.PressKey("Space", 0.35f);
                _game.Wait(0.3f);
                InputSimulator::KeyUp(toward);
                _game.Wait(0.2f);
                ++harmless;
                continue;
            }
            _game.PressKey(toward, 2 * PlayDriver::FrameTime);
            // A foe over the head is struck from a jump.
            if (foe->View()->Position().y - HeroPosition().y > 1.2f) _game.PressKey("Space", 0.15f);
            _game.PressKey("Alt", 0.3f);
            harmless = foe->Model().Health() < health ? 0 : harmless + 1;
            if (harmless > 20 && !boss) _passedBy.insert(foe);
        }
    }

    /// With three or more foes about the hero, runs back to where it came into the room, away from a pack
    /// that stands the other way, and turns to meet the first that follows: the quick ones come on ahead of
    /// the slow, and what cannot climb stays below. A pack between the hero and the way in, or a hero
    /// already back there, is fought where it stands. `dx` is how far the nearest foe stands to the side.
    bool FallBack(float dx) {
        if (_fallBacks >= MaxFallBacks || Near(4) < 3) return false;
        const float back = _cameIn.x - HeroPosition().x;
        if (std::abs(back) < 2 || (back < 0) == (dx < 0)) return false;
        ++_fallBacks;
        const char* away = back < 0 ? "A" : "D";
        InputSimulator::KeyDown(away);
        float lastX = HeroPosition().x;
        for (float time = 0; time < 4 && std::abs(_cameIn.x - HeroPosition().x) > 1.5f; time += 0.15f) {
            _game.Wait(0.15f);
            Check();
            // Over what stands in the way back.
            if (std::abs(HeroPosition().x - lastX) < 0.05f) _game.PressKey("Space", 0.3f);
            lastX = HeroPosition().x;
        }
        InputSimulator::KeyUp(away);
        _game.PressKey(away[0] == 'A' ? "D" : "A", 2 * PlayDriver::FrameTime);
        return true;
    }

    /// The boss's fight is on: its bar stands, and the barriers hold the party in the arena.
    void LookForTheBossFight() {
        if (_sawTheBossFight || !_game.IsShown("BossHealthBar")) return;
        const WorldEncounter::RoomBossComponent* arena = WorldEncounter::RoomBossComponent::Instance();
        if (!arena || arena->Barriers().empty() || !arena->Barriers().front()->IsActive()) return;
        _sawTheBossFight = true;
        if (OnBossFight) OnBossFight();
    }

    /// Walks over the loot that lies on the hero's floor of the room, as a player gathers what a boss leaves,
    /// until each piece has flown to the party. The room spans `left` to `right` in the world.
    void PickUpTheLoot(float left, float right) {
        const auto* section = dynamic_cast<const WorldEncounter::WorldEncounterSection*>(
            &ActiveSections::GetSection(SectionName::Encounter));
        const WorldEncounter::EncounterView* view = section ? section->View() : nullptr;
        if (!view) return;
        for (int piece = 0; piece < 12; ++piece) {
            const Vector3 hero = HeroPosition();
            const World::DropItemView* nearest = nullptr;
            for (const Ref<World::DropItemView>& drop : view->Items()) {
                if (drop->Item().Picked() || drop->IsMovingToPlayer()) continue;
                const Vector3 at = drop->Position();
                if (std::abs(at.y - hero.y) > 3 || at.x < left || at.x > right) continue;
                if (!nearest || std::abs(at.x - hero.x) < std::abs(nearest->Position().x - hero.x))
                    nearest = drop.Get();
            }
            if (!nearest) return;
            const float x = nearest->Position().x;
            for (float time = 0; time < 4 && !nearest->IsMovingToPlayer() && !nearest->Item().Picked() &&
                                 std::abs(HeroPosition().x - x) > 0.5f;
                 time += 0.15f)
                _game.PressKey(HeroPosition().x < x ? "D" : "A", 0.15f);
            _game.Wait(0.6f);
        }
    }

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
        // The walk to the threshold may already have run on through the door.
        const EncounterRoom* from = &room;
        if (side == "down") {
            // Down through the door's planks, and again through the planks that may lie under them, from
            // where the hero landed: back to the door only when it did not go down at all.
            for (int drop = 0; drop < 4 && Running().CurrentRoom() == from; ++drop) {
                const float before = HeroPosition().y;
                _game.DropThroughPlanks();
                if (Running().CurrentRoom() == from && HeroPosition().y > before - 0.5f)
                    walker.Go(Checker::ThresholdOf(doorSide, {door->X, door->Y}), 20);
            }
            ASSERT_NE(Running().CurrentRoom(), from) << "no way down from " << room.Description.Key();
            _game.Wait(0.3f);
            return;
        }
        // Out through the door, over a step that stands before it or up through it. A foe that knocks the
        // hero back from it is fought on the way to the threshold again.
        const char* outward = side == "left" ? "A" : "D";
        for (int attempt = 0; attempt < 4 && Running().CurrentRoom() == from; ++attempt) {
            if (attempt > 0)
                ASSERT_TRUE(walker.Go(Checker::ThresholdOf(doorSide, {door->X, door->Y}), 30))
                    << "stuck in " << room.Description.Key() << " at " << walker.Here().first << ", "
                    << walker.Here().second << ", on the way back to its door";
            InputSimulator::KeyDown(outward);
            float lastX = HeroPosition().x;
            int still = 0;
            // Five seconds of the game's time, the jumps on the way counted with the rest.
            for (const float until = Time::Now() + 5;
                 Time::Now() < until && Running().CurrentRoom() == from;) {
                _game.Step();
                Check();
                if (side == "up" || ++still > 20) {
                    _game.PressKey("Space", 0.3f);
                    still = 0;
                }
                if (std::abs(HeroPosition().x - lastX) > 0.05f) still = 0;
                lastX = HeroPosition().x;
            }
            if (Running().CurrentRoom() == from) InputSimulator::KeyUp(outward);
        }
        ASSERT_NE(Running().CurrentRoom(), from)
            << "no way out of " << room.Description.Key() << " through its door " << side;
        _game.Wait(0.4f); // well into the room
        InputSimulator::KeyUp(outward);
        _game.Wait(0.3f);
    }

    /// Walks to a mark of the room, such as its teleport or its exit.
    void ToMark(RoomWalker& walker, const EncounterRoom& room, std::string_view mark) {
        const RawNode cell = room.Description.Node().GetNode("marks").GetNode(mark);
        ASSERT_TRUE(walker.Go({cell.GetNode(0).ToInt(), cell.GetNode(1).ToInt()}, 90))
            << "no way to the " << mark << " of " << room.Description.Key();
    }

    /// From the first room of the cave to its exit by the lamp, with the archer beaten on the way in its
    /// arena. `fallen` tells when the party has lost, which ends the walk where it is; `FellIn` then says
    /// where.
    void Cross(const std::function<bool()>& fallen) {
        _fallen = fallen;
        try {
            CrossRooms(fallen);
        } catch (const Fell&) {
            for (const char* key : {"A", "D", "S", "Space", "Alt"}) InputSimulator::KeyUp(key);
            _fellIn = _rooms.empty() ? "the first room" : _rooms.back();
            if (_boss && !_boss->IsDead())
                _fellIn += fmt::format(", to the archer, who kept {} of {} health", _boss->Health(),
                                       _boss->MaxHealth());
        }
        _fallen = nullptr;
    }

    /// Where the party fell, if it did.
    const std::string& FellIn() const { return _fellIn; }

private:
    /// Ends a walk whose party has fallen, from wherever in a room it is.
    struct Fell {};
    void Check() {
        if (_fallen && _fallen()) throw Fell{};
        CheckEveryoneIsInARoom();
    }

    /// Fails the test once for each figure of the fight, hero or enemy, that has got out of every room, as
    /// one does that falls through a gap in a room's walls or floor.
    void CheckEveryoneIsInARoom() {
        const auto* section = dynamic_cast<const WorldEncounter::WorldEncounterSection*>(
            ActiveSections::FindSection(SectionName::Encounter));
        const WorldEncounter::EncounterView* view = section ? section->View() : nullptr;
        const Ref<World::WorldLevelData> level = Locator::Resolve<World::WorldLevelData>();
        if (!view || !level) return;
        const auto check = [&](const ICharacter& model, const World::CharacterView& figure) {
            if (model.IsDead() || !figure.View() || _strays.contains(&model)) return;
            const Vector3 at = figure.View()->Position();
            for (const auto& [room, roomView] : view->Rooms())
                if (roomView->GetRect().Contains({at.x, at.y})) return;
            _strays.insert(&model);
            ADD_FAILURE() << model.CharacterDescription().Key() << " is out of every room, at " << at.x
                          << ", " << at.y << ", after " << (_rooms.empty() ? "the start" : _rooms.back());
        };
        for (const auto& [model, figure] : level->Enemies) check(*model, *figure);
        if (level->HeroParty)
            for (const auto& [model, figure] : level->HeroParty->Heroes()) check(*model, *figure);
    }

    void CrossRooms(const std::function<bool()>& fallen) {
        RoomWalker walker(
            [&](int frames) {
                _game.Step(frames);
                Check();
            },
            [&] { return HeroPosition(); },
            [&]() -> World::CharacterControllerBase& { return Deref(Hero().Controller().Get()); });
        walker.BeforeMove = [&] {
            Fight();
            if (AfterFight) AfterFight();
        };
        for (int step = 0; step < 16; ++step) {
            const EncounterRoom& room = *Running().CurrentRoom();
            const std::string key = room.Description.Key();
            _rooms.push_back(key);

            const auto onward = Onward.find(key);
            ASSERT_NE(onward, Onward.end()) << "the lighthouse has no room " << key;
            const Checker::RoomWalk walk(room.Description.Node());
            walker.Enter(walk, {static_cast<float>(room.X), static_cast<float>(-room.Y), 0});
            _cameIn = HeroPosition();
            _fallBacks = 0;
            if (key == "caveArena") {
                // The fight opens as the party comes near, and the barriers keep it in until the archer
                // falls.
                Enemy* boss = nullptr;
                for (const auto& enemy : room.Enemies)
                    if (enemy->GetCharacterSubType() == CharacterSubType::Boss) boss = enemy.Get();
                ASSERT_NE(boss, nullptr) << "the arena has no boss";
                _boss = boss;
                _game.WaitUntil(
                    "the boss's fall",
                    [&] {
                        LookForTheBossFight();
                        if (boss->IsDead() || fallen()) return true;
                        if (Foe()) Fight(5);
                        else _game.PressKey("D", 0.3f);
                        return false;
                    },
                    300);
                if (fallen()) throw Fell{};
                _game.Wait(1);
                if (AfterBoss) AfterBoss();
                // The archer may fall at the far end of its arena from the hero.
                const RawNode shape = room.Description.Node();
                const float left = static_cast<float>(room.X + shape.GetNode("xo").ToInt());
                PickUpTheLoot(left, left + static_cast<float>(shape.GetNode("w").ToInt()));
            }
            if (onward->second == "Teleport") {
                ToMark(walker, room, "Teleport");
                if (testing::Test::HasFatalFailure()) return;
                _game.WaitFor("InteractiveObjects/Teleport");
                const EncounterRoom* from = Running().CurrentRoom();
                _game.Tap("InteractiveObjects/Teleport");
                _game.WaitUntil(
                    "the teleport's other end", [&] { return Running().CurrentRoom() != from; }, 3);
                _game.Wait(0.5f);
                continue;
            }
            if (onward->second == "ExitPoint") {
                ToMark(walker, room, "ExitPoint");
                return;
            }
            ThroughDoor(walker, room, onward->second);
            if (testing::Test::HasFatalFailure() || fallen()) return;
        }
    }

    GameDriver& _game;
    std::function<bool()> _fallen;
    std::string _fellIn;
    const Enemy* _boss = nullptr;
    std::set<World::CharacterView*> _passedBy;
    std::set<const ICharacter*> _strays;
    /// Where the hero came into the current room, and how often it has fallen back there from a pack.
    Vector3 _cameIn{};
    int _fallBacks = 0;
    static constexpr int MaxFallBacks = 6;
    bool _sawTheBossFight = false;
    std::vector<std::string> _rooms;
};

} // namespace Saltwake::Play
