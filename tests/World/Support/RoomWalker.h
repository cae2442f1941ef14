#pragma once

#include "Checker/RoomWalk.h"
#include "Engine/Input/InputSimulator.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "tests/Engine/Support/DropThrough.h"

#include <functional>

namespace Saltwake::World {

/// Takes the hero across a room of an encounter with the keys, as a player who knows the room's map would:
/// the way is planned with the moves that the content checker counts on, and the hero has to make each of
/// them with its own run and jump. A move that falls short is planned anew from where the hero came down.
class RoomWalker {
public:
    using Cell = Checker::Cell;
    using RoomWalk = Checker::RoomWalk;
    static constexpr float FrameTime = 1.0f / 60;

    /// `step` runs frames of the game; `feet` is where the hero stands, and `control` its controller.
    RoomWalker(std::function<void(int)> step, std::function<Vector3()> feet,
               std::function<CharacterControllerBase&()> control)
        : _step(std::move(step)), _feet(std::move(feet)), _control(std::move(control)) {}

    /// The room to walk: its map, and where its anchor stands in the world.
    void Enter(const RoomWalk& walk, Vector3 origin) {
        _walk = &walk;
        _origin = origin;
    }
    /// Runs before each move, for what the walk meets on the way: it returns once the way is clear.
    std::function<void()> BeforeMove;

    /// The hero's feet in the room, from its anchor.
    Vector3 Local() const { return _feet() - _origin; }
    /// The cell in which the hero's feet stand. At the end of a floor they may be over the air beside it,
    /// while the body still stands on the floor's last cell.
    Cell Here() const {
        const Vector3 at = Local();
        const int y = -static_cast<int>(std::lround(at.y));
        for (const float edge : {0.f, -0.35f, 0.35f}) {
            const Cell cell(static_cast<int>(std::floor(at.x + edge)), y);
            if (_walk->Land(cell.first, cell.second) == cell) return cell;
        }
        return {static_cast<int>(std::floor(at.x)), y};
    }
    /// Where the feet stand in a cell, in the world.
    Vector3 FeetAt(Cell cell) const {
        return _origin + Vector3(static_cast<float>(cell.first) + 0.5f, static_cast<float>(-cell.second), 0);
    }

    /// Walks and jumps from where the hero stands to `to`, or to a cell beside it on its floor. False when it
    /// cannot get there within `seconds` of the game's time.
    bool Go(Cell to, float seconds = 45) {
        const float deadline = _elapsed + seconds;
        while (_elapsed < deadline) {
            if (BeforeMove) BeforeMove();
            const Cell here = Here();
            if (here.second == to.second && std::abs(here.first - to.first) <= 1) return true;
            std::optional<std::vector<RoomWalk::Move>> way = _walk->Way(here, to);
            // The feet may stand at the edge of a cell that the map counts as the next one.
            for (const int nudge : {-1, 1})
                if (!way) way = _walk->Way({here.first + nudge, here.second}, to);
            if (!way && !_walk->IsInside(here.first, here.second) &&
                _walk->IsInside(here.first, here.second + 2)) {
                // Still on the planks of the doorway above, over this room's roof: down through them.
                DropThrough();
                continue;
            }
            if (!way && !_walk->IsInside(here.first, here.second)) {
                // Still in the doorway of the room before, or beyond it: on into this one, over a step that
                // stands in the way.
                const char* key = KeyOf(here.first < 0 ? 1 : -1);
                const float x = Local().x;
                InputSimulator::KeyDown(key);
                Step(18);
                if (std::abs(Local().x - x) < 0.1f) {
                    InputSimulator::KeyDown("Space");
                    Step(18);
                    InputSimulator::KeyUp("Space");
                }
                InputSimulator::KeyUp(key);
                Settle();
                continue;
            }
            if (!way || way->empty()) {
                // Knocked off the plan (into the air, or a wall): wait to come down, and try again.
                Settle();
                if (Here() == here) return false;
                continue;
            }
            Make(*way);
        }
        return false;
    }

    /// Lets the hero come down, for at most `seconds`.
    void Settle(float seconds = 2.5f) {
        for (float time = 0; time < seconds; time += FrameTime) {
            Step();
            if (_control().IsOnGround && std::abs(_control().Velocity.y) < 0.01f) break;
        }
        Step(2);
    }

    void Step(int frames = 1) {
        _step(frames);
        _elapsed += FrameTime * static_cast<float>(frames);
    }
    /// The game's time spent walking.
    float Elapsed() const { return _elapsed; }

    static const char* KeyOf(int side) { return side < 0 ? "A" : "D"; }

    /// How far the hero still has to go to the middle of column `x`; below 0 once past it.
    float LeftTo(int side, int x) const {
        return (static_cast<float>(x) + 0.5f - Local().x) * static_cast<float>(side);
    }

private:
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
                const bool falling = time > 0.1f && _control().Velocity.y <= 0;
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

    /// Down through the platform under the feet, and onto what lies below.
    void DropThrough() {
        Engine::DropThroughThePlatform([this](int frames) { Step(frames); });
        Settle();
    }

    /// The first move of the plan: a drop through a platform, a jump, or a run along the floor for as long as
    /// the plan goes that way on it, with the jump that ends it taken at speed.
    void Make(const std::vector<RoomWalk::Move>& way) {
        const RoomWalk::Move& move = way.front();
        if (move.ThroughPlatform) return DropThrough();
        if (move.Rise > 0) return Jump(move, /*running=*/false);
        if (move.Steps == 0) return Settle();
        size_t last = 0;
        while (last + 1 < way.size() && way[last + 1].Rise == 0 && !way[last + 1].ThroughPlatform &&
               way[last + 1].Side == move.Side && way[last].To.second == move.To.second &&
               way[last + 1].Steps > 0)
            ++last;
        const bool jumpAtSpeed = last + 1 < way.size() && way[last + 1].Rise > 0 &&
                                 way[last + 1].Side == move.Side && way[last + 1].Steps > 0 &&
                                 way[last].To.second == move.To.second;
        const int x = way[last].To.first;
        InputSimulator::KeyDown(KeyOf(move.Side));
        for (float time = 0; time < 4 && LeftTo(move.Side, x) > 0.25f; time += FrameTime) Step();
        if (jumpAtSpeed && _control().IsOnGround) return Jump(way[last + 1], /*running=*/true);
        InputSimulator::KeyUp(KeyOf(move.Side));
        Step();
        Settle();
    }

    std::function<void(int)> _step;
    std::function<Vector3()> _feet;
    std::function<CharacterControllerBase&()> _control;
    const RoomWalk* _walk = nullptr;
    Vector3 _origin{};
    float _elapsed = 0;
};

} // namespace Saltwake::World
