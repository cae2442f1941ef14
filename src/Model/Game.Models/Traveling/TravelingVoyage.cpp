#include "Model/Game.Models/Traveling/Traveling.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"

#include <cmath>

namespace Saltwake::Models {
namespace {

constexpr float ShortestCourse = 0.1f;
constexpr int CatchUpStepMs = 200;
constexpr float CatchUpStep = 0.2f;

bool IsOnChart(Vector2 point) {
    return point.x > 0 && point.x < ChartSize && point.y > 0 && point.y < ChartSize;
}

/// One axis of a walk through the cells that a course crosses. The course runs from 0 to 1.
struct AxisWalk {
    AxisWalk(float start, float end) : Cell(Numbers::FloorToInt(start)), LastCell(Numbers::FloorToInt(end)) {
        const float length = end - start;
        if (length == 0) return;
        Step = length > 0 ? 1 : -1;
        NextBorder = (static_cast<float>(Cell + (length > 0 ? 1 : 0)) - start) / length;
        BorderSpacing = static_cast<float>(Step) / length;
    }

    int CellsLeft() const { return std::abs(LastCell - Cell); }

    /// Enters the next cell, and tells how far along the course that is.
    float Advance() {
        Cell += Step;
        return std::exchange(NextBorder, NextBorder + BorderSpacing);
    }

    int Cell;
    int LastCell;
    int Step = 0;
    float NextBorder = Math::Infinity;
    float BorderSpacing = Math::Infinity;
};

} // namespace

void Traveling::OnInitialize() {
    _boiler = &CastTo<Boiler>(GetContext().GetChild(BlEntityId::ShipUpgrades).GetChild("boiler"));
    _description->Initialize();
    // A ship that makes no way would never arrive, and catching up for the time away on a voyage under way
    // would never end. The wheel helps only while the boiler has fuel, and the sail and the wheel may be
    // raised to any of their levels later, so every speed that the ship can have is held to it: the least and
    // the greatest, as the bonuses add up.
    const auto bonuses = [&](std::string_view key, bool canRest) {
        const ShipUpgrade& part = GetContext().GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades)[key];
        std::pair<float, float> range =
            canRest ? std::pair(0.0f, 0.0f) : std::pair(Math::Infinity, -Math::Infinity);
        for (const auto& [index, level] : part.Description().UpgradeLevels)
            range = {std::min(range.first, level.AddSpeed), std::max(range.second, level.AddSpeed)};
        return range.first <= range.second ? range : std::pair(0.0f, 0.0f);
    };
    const auto [leastSail, mostSail] = bonuses(ShipGradeInfo::SailKey, false);
    const auto [leastWheel, mostWheel] = bonuses(ShipGradeInfo::WheelKey, true);
    for (const float bonus : {leastSail + leastWheel, mostSail + mostWheel}) {
        const float speed = _description->BaseSpeed * (1 + bonus);
        if (!(speed > 0 && speed < Math::Infinity))
            throw FormatError(fmt::format("The ship makes no way: its full speed is {}", speed));
    }
}

float Traveling::FullSpeed(bool isWheelTurning) const {
    const float sailBonus = ShipGradeInfo::GetSailAddSpeed(GetContext());
    const float wheelBonus = isWheelTurning ? ShipGradeInfo::GetWheelAddSpeed(GetContext()) : 0;
    return _description->BaseSpeed * (1 + sailBonus + wheelBonus);
}

float Traveling::GetFullSpeed() const {
    return FullSpeed(_boiler->TimeMs() > 0);
}

void Traveling::Start(float startX, float startY, float endX, float endY) {
    const Vector2 start(startX, startY);
    const Vector2 end(endX, endY);
    if (ShipGradeInfo::GetStockCapacity(GetContext()) <
        GetContext().GetChild<Inventory>(BlEntityId::Inventory).CountItems())
        throw Error("Load capacity exceeded");
    if (std::abs(startX - endX) < ShortestCourse && std::abs(startY - endY) < ShortestCourse) return;
    if (!IsOnChart(start) || !IsOnChart(end)) throw Error("Out of map");

    _lastTs = GetContext().UtcNow();
    _startPoint = start;
    MoveTo(start);
    if (FindRefusingTile(_cell)) throw Error("Tile requirement failed");

    _endPoint = end;
    _direction = Math::Normalized(end - start);
    _isFinished = false;
    FindBlockingTile();
    Call(_categories.Started);
}

void Traveling::FindBlockingTile() {
    _blockingTile = nullptr;
    AxisWalk x(_startPoint.x, _endPoint.x);
    AxisWalk y(_startPoint.y, _endPoint.y);
    float progress = 0;
    // Rounding can carry the walk past its last cell, so it is bounded by a count and by the chart as well.
    for (int steps = x.CellsLeft() + y.CellsLeft() + 2; steps > 0 && ChartGrids::Contains(x.Cell, y.Cell);
         --steps) {
        _blockingTile = FindRefusingTile({x.Cell, y.Cell});
        if (_blockingTile) {
            _endPoint = _startPoint + (_endPoint - _startPoint) * progress;
            return;
        }
        if (x.CellsLeft() == 0 && y.CellsLeft() == 0) return;
        progress = (x.NextBorder < y.NextBorder ? x : y).Advance();
    }
}

void Traveling::Tick(float deltaTime, bool isMoving) {
    if (_isFinished) return;

    const Vector2 oldPosition = _position;
    _position += _direction * (_speed * deltaTime);
    if (isMoving) _boiler->Tick(deltaTime);

    const bool hasArrived = glm::dot(_endPoint - _position, _direction) < 0;
    if (hasArrived) _position = _endPoint;

    if (const Vector2Int cell = ChartGrids::CellOf(_position); cell != _cell) {
        if (MapTileDescription* tile = FindRefusingTile(cell)) {
            _position = oldPosition;
            _isFinished = true;
            Call(_categories.MovingBlocked, {.BlockingTile = tile});
            Call(_categories.Finished);
            return;
        }
        EnterCell(cell);
    }

    if (hasArrived) {
        _isFinished = true;
        Call(_categories.Finished);
    }
}

void Traveling::EnterCell(Vector2Int cell) {
    _cell = cell;
    RevealAroundShip();
    TryChangeWeather();
    ProcessLocations();
    _lastTs = GetContext().UtcNow();
    Call(_categories.CellChanged, {});
}

void Traveling::DoOfflineTraveling() {
    if (_isFinished) return;

    const int64_t now = GetContext().UtcNow();
    int64_t time = _lastTs;
    _speed = GetFullSpeed();
    do {
        const bool hadFuel = _boiler->TimeMs() > 0;
        Tick(CatchUpStep, true);
        if (hadFuel && _boiler->TimeMs() <= 0) _speed = GetFullSpeed();
        time += CatchUpStepMs;
    } while (time < now && !_isFinished);

    if (_isFinished) _speed = 0;
}

void Traveling::PauseMoving() {
    if (!_isFinished) Call(_categories.MovingPaused);
}

void Traveling::ContinueMoving() {
    if (!_isFinished) Call(_categories.MovingContinued);
}

} // namespace Saltwake::Models
