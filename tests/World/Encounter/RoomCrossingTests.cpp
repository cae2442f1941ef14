#include "Checker/RoomWalk.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::WorldEncounter {
namespace {

using Checker::Cell;
using Checker::RoomWalk;

/// Every room of the game, walked with the keys by the hero that a new player starts with: from the anchor
/// to each door and back again, which joins every pair of doors. The way is planned on the room's map with
/// the moves that the content checker counts on; the hero has to make each of them with its own run and jump,
/// and a move that falls short is planned anew from where the hero came down.
class RoomCrossing : public WorldTest {
protected:
    RoomCrossing() : WorldTest(DisplayMode::Offscreen) {}

    /// High above the proving ground, so that nothing of it is in the way.
    static constexpr Vector3 Origin{0, 400, 0};

    void SetUp() override {
        if (!FindComponentType("GateComponent")) RegisterEncounterComponents();
        StartPlayer();
        StartLevel();
        ViewBag::Bind<RoomDescription, RoomViewDescription>();
    }

    /// The room's template with every door shut, as a room with no neighbour there stands.
    Ref<SceneObject> Build(const RoomDescription& room) {
        const auto& view = ViewBag::Get<RoomViewDescription>(room);
        Ref<SceneObject> built = Place(view.Prefab, Origin);
        if (SceneObject* masks = built->Find("Masks")) masks->SetActive(false);
        for (const auto& [side, names] : view.Doors) {
            for (const std::string& name : names) {
                SceneObject& door = Deref(built->Find("Doors/" + name));
                Deref(door.Find("Open")).SetActive(false);
                Deref(door.Find("Close")).SetActive(true);
            }
        }
        return built;
    }

    Vector3 Local() const { return HeroView().View()->Position() - Origin; }
    /// The cell in which the hero's feet stand. At the end of a floor they may be over the air beside it,
    /// while the body still stands on the floor's last cell.
    Cell Here(const RoomWalk* walk = nullptr) const {
        const Vector3 at = Local();
        const int y = -static_cast<int>(std::lround(at.y));
        for (const float edge : {0.f, -0.35f, 0.35f}) {
            const Cell cell(static_cast<int>(std::floor(at.x + edge)), y);
            if (!walk || walk->Land(cell.first, cell.second) == cell) return cell;
        }
        return {static_cast<int>(std::floor(at.x)), y};
    }
    static Vector3 FeetAt(Cell cell) {
        return Origin + Vector3(static_cast<float>(cell.first) + 0.5f, static_cast<float>(-cell.second), 0);
    }

    /// Lets the hero come down, for at most `seconds`.
    void Settle(float seconds = 2.5f) {
        for (float time = 0; time < seconds; time += FrameTime) {
            Step();
            if (HeroControl().IsOnGround && std::abs(HeroControl().Velocity.y) < 0.01f) break;
        }
        Step(2);
    }

    static const char* KeyOf(int side) { return side < 0 ? "A" : "D"; }
    /// How far the hero still has to go to the middle of column `x`; below 0 once past it.
    float LeftTo(int side, int x) const {
        return (static_cast<float>(x) + 0.5f - Local().x) * static_cast<float>(side);
    }

    /// Holds the key of `side` until the hero is at the middle of column `x`, or has passed it.
    void RunTo(int side, int x, float patience = 4) {
        InputSimulator::KeyDown(KeyOf(side));
        for (float time = 0; time < patience && LeftTo(side, x) > 0.25f; time += FrameTime) Step();
        InputSimulator::KeyUp(KeyOf(side));
        Step();
    }

    /// A jump: a short hop sideways goes up first and then across, over the lip of a ledge; a long one keeps
    /// the run's speed from the start. The key is let go over the middle of the column to land in.
    void Jump(const RoomWalk::Move& move, bool running) {
        const float floor = Local().y;
        const bool across = move.Steps >= 2 || running;
        if (across) InputSimulator::KeyDown(KeyOf(move.Side));
        InputSimulator::KeyDown("Space");
        float time = 0;
        if (!across) {
            for (; time < 1.2f; time += FrameTime) {
                Step();
                const bool high = Local().y >= floor + static_cast<float>(move.Rise) + 0.2f;
                const bool falling = time > 0.1f && HeroControl().Velocity.y <= 0;
                if (high || falling) break;
            }
            if (move.Steps > 0) InputSimulator::KeyDown(KeyOf(move.Side));
        }
        for (; time < 2.5f && move.Steps > 0 && LeftTo(move.Side, move.To.first) > 0.25f; time += FrameTime)
            Step();
        InputSimulator::KeyUp("A");
        InputSimulator::KeyUp("D");
        Settle();
        InputSimulator::KeyUp("Space");
        Step();
    }

    /// The first move of the plan: a drop through a platform, a jump, or a run along the floor for as long as
    /// the plan goes that way on it, with the jump that ends it taken at speed.
    void Make(const std::vector<RoomWalk::Move>& way) {
        const RoomWalk::Move& move = way.front();
        if (move.ThroughPlatform) {
            InputSimulator::KeyDown("S");
            Step(6);
            Hold("Space", 0.1f);
            Step(12);
            InputSimulator::KeyUp("S");
            Settle();
            return;
        }
        if (move.Rise > 0) return Jump(move, /*running=*/false);
        if (move.Steps == 0) return Settle();
        size_t last = 0;
        while (last + 1 < way.size() && way[last + 1].Rise == 0 && !way[last + 1].ThroughPlatform &&
               way[last + 1].Side == move.Side && way[last].To.second == move.To.second &&
               way[last + 1].Steps > 0)
            ++last;
        const RoomWalk::Move* jump = last + 1 < way.size() && way[last + 1].Rise > 0 &&
                                             way[last + 1].Side == move.Side && way[last + 1].Steps > 0 &&
                                             way[last].To.second == move.To.second
                                         ? &way[last + 1]
                                         : nullptr;
        const int x = way[last].To.first;
        InputSimulator::KeyDown(KeyOf(move.Side));
        for (float time = 0; time < 4 && LeftTo(move.Side, x) > 0.25f; time += FrameTime) Step();
        if (jump && HeroControl().IsOnGround) return Jump(*jump, /*running=*/true);
        InputSimulator::KeyUp(KeyOf(move.Side));
        Step();
        Settle();
    }

    /// Walks and jumps from where the hero stands to `to`. False when it cannot get there in 45 s.
    bool Go(const RoomWalk& walk, Cell to) {
        const float deadline = _elapsed + 45;
        for (int attempts = 0; attempts < 200; ++attempts) {
            const Cell here = Here(&walk);
            if (here.second == to.second && std::abs(here.first - to.first) <= 1) return true;
            std::optional<std::vector<RoomWalk::Move>> way = walk.Way(here, to);
            // The feet may stand at the edge of a cell that the map counts as the next one.
            for (const int nudge : {-1, 1})
                if (!way) way = walk.Way({here.first + nudge, here.second}, to);
            if (!way || way->empty() || _elapsed > deadline) return false;
            Make(*way);
        }
        return false;
    }

    void Step(int frames = 1) {
        WorldTest::Step(frames);
        _elapsed += FrameTime * static_cast<float>(frames);
    }

    /// The game's time spent walking.
    float _elapsed = 0;
};

TEST_F(RoomCrossing, AStartingHeroCrossesEveryRoomBetweenEachPairOfItsDoors) {
    auto& rooms = CastTo<RoomDataSource>(GetPlayer().GetDataSources().GetChild(BlEntityId::Rooms));
    int doorCount = 0;
    int crossed = 0;
    bool partyMade = false;
    for (RoomDescription& room : rooms.GetSortedCollection()) {
        SCOPED_TRACE(room.Key());
        const RoomWalk walk(room.Node());
        const Ref<SceneObject> built = Build(room);
        Step(2);
        if (!partyMade) {
            StartParty(FeetAt({0, 0}));
            partyMade = true;
        } else {
            Level().HeroParty->Teleport(FeetAt({0, 0}), nullptr, /*forceCameraPosition=*/true);
        }
        Settle();
        ASSERT_EQ(Here(), Cell(0, 0)) << "the hero does not stand at the anchor";

        for (const Checker::DoorSide& side : Checker::DoorSides) {
            const auto* doors = room.Doors.Find(side.Name);
            if (!doors) continue;
            for (const RoomDoor& door : *doors) {
                const Cell threshold = Checker::ThresholdOf(side, {door.X, door.Y});
                const std::string name = fmt::format("{} door at {}, {}", side.Name, door.X, door.Y);
                ++doorCount;
                if (!Go(walk, threshold)) {
                    Screenshot(fmt::format("RoomCrossing/{}_{}_{}", room.Key(), side.Name, door.Y),
                               Vector2(Origin) + Vector2(Local()), 8);
                    ADD_FAILURE() << "cannot get from the anchor to the " << name << ": stuck at "
                                  << Here().first << ", " << Here().second;
                    Level().HeroParty->Teleport(FeetAt({0, 0}), nullptr, true);
                    Settle();
                    continue;
                }
                if (!Go(walk, {0, 0})) {
                    ADD_FAILURE() << "cannot get back from the " << name << ": stuck at " << Here().first
                                  << ", " << Here().second;
                    Level().HeroParty->Teleport(FeetAt({0, 0}), nullptr, true);
                    Settle();
                    continue;
                }
                ++crossed;
            }
        }
        built->Destroy();
        Step();
    }
    EXPECT_GE(doorCount, 40) << "the rooms of both looks";
    EXPECT_EQ(crossed, doorCount);
}

} // namespace
} // namespace Saltwake::WorldEncounter
