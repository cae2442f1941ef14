#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Traveling/FogOfWar.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"

namespace Saltwake::Models {

class Boiler;
class MapPoint;
class MapPointCollection;

/// Each event fills only its own fields.
struct TravelingHandlerArgs {
    std::vector<Vector2Int> RevealedPositions = {};
    bool Warp = false;
    Link<MapPoint> WarpMapPoint = {};
    MapTileDescription* BlockingTile = nullptr;
};

struct TravelingCategories {
    /// With `BlockingTile`.
    EventCategoryOf<TravelingHandlerArgs> MovingBlocked;
    /// With `Warp` and `WarpMapPoint` after a warp, and with nothing filled when the ship sailed there.
    EventCategoryOf<TravelingHandlerArgs> CellChanged;
    /// With `RevealedPositions`.
    EventCategoryOf<TravelingHandlerArgs> FowChanged;
    EventCategory MovingPaused;
    EventCategory MovingContinued;
    EventCategory Finished;
    EventCategory Started;
};

/// The ship on the chart: where it is, the voyage under way, the weather and the fog of war. Whoever drives
/// the voyage sets the speed and calls `Tick`. Positions are in cells; cell (x, y) starts at position (x, y).
///
/// The server repeats the voyage, so the draws from the stream "map" keep their number and their order.
class Traveling final : public ModelBase {
public:
    // Where the save-data area "Map" notes a paused voyage.
    static constexpr std::string_view PrimaryKey = "Traveling";
    static constexpr std::string_view PauseKey = "Paused";
    static constexpr int MapSize = ChartSize;

    /// Keeps the description alive.
    Traveling(const RawNode& initNode, TravelingCategories& categories, TravelingDescription& description,
              IContext& context);

    TravelingDescription& Description() const { return *_description; }
    TravelingCategories& Categories() const { return _categories; }
    Boiler& GetBoiler() const { return *_boiler; }

    int CellX() const { return _cell.x; }
    int CellY() const { return _cell.y; }
    float PosX() const { return _position.x; }
    float PosY() const { return _position.y; }
    float StartPointX() const { return _startPoint.x; }
    float StartPointY() const { return _startPoint.y; }
    float EndPointX() const { return _endPoint.x; }
    float EndPointY() const { return _endPoint.y; }
    float DirectionX() const { return _direction.x; }
    float DirectionY() const { return _direction.y; }
    bool IsFinished() const { return _isFinished; }
    int WeatherMap() const { return _weatherMap; }
    /// The tile that cut the course short when the voyage started; null when none did.
    MapTileDescription* BlockingTile() const { return _blockingTile; }
    uint8_t IsRevealed(int x, int y) const { return _fogOfWar.GetValue(x, y); }

    /// In cells per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// With the sail's bonus and, while the boiler has fuel, the wheel's.
    float GetFullSpeed() const;

    /// Replaces any voyage under way. A course shorter than a tenth of a cell is ignored.
    void Start(float startX, float startY, float endX, float endY);
    /// Ends the course where it enters the first tile that refuses the ship.
    void FindBlockingTile();
    /// `isMoving` burns fuel as well.
    void Tick(float deltaTime, bool isMoving);
    /// Sails on at full speed for the time since the last change of cell.
    void DoOfflineTraveling();
    void PauseMoving();
    void ContinueMoving();
    /// From the activated gate under the ship to another one.
    void Warp(MapPoint& warpPoint);
    /// Puts the ship somewhere without any rule or event.
    void SetPosition(float x, float y);

    /// The visible point on the ship's cell; null when there is none.
    MapPoint* FindMapPoint() const;

    // What each change of cell brings.
    void TryChangeWeather();
    void ProcessLocations();
    bool HasFreeSpace(float x, float y) const;

    // Replay a recorded voyage. They raise no event, and refuse a ship that has jumped.
    void CellChanged(float posX, float posY);
    void MovingFinished(float posX, float posY);

    Json Serialize() override;

private:
    void OnInitialize() override;
    float FullSpeed(bool isWheelTurning) const;

    MapPointCollection& MapPoints() const;
    IRandom& MapRandom() const;
    /// The cell's tile if it refuses the ship, else null.
    MapTileDescription* FindRefusingTile(Vector2Int cell) const;
    void MoveTo(Vector2 position);
    void RevealAroundShip();
    void EnterCell(Vector2Int cell);
    void CheckReportedCell(Vector2Int cell, std::string_view operation) const;

    void RetireLocations();
    Vector2 DrawSpawnPlace();
    bool IsAmidOneTile(Vector2Int cell) const;
    void ShowLocationAt(Vector2 place);

    TravelingCategories& _categories;
    Ref<TravelingDescription> _description;
    int64_t _lastTs = InitNode().GetLong("lts");
    Vector2 _position;
    Vector2Int _cell;
    Vector2 _startPoint;
    Vector2 _endPoint;
    Vector2 _direction;
    bool _isFinished = InitNode().GetBool("f", true);
    int _weatherMap = InitNode().GetInt("wm");
    float _speed = 0;
    FogOfWar _fogOfWar{InitNode().GetNode("fog")};
    MapTileDescription* _blockingTile = nullptr;
    Link<Boiler> _boiler;
};

} // namespace Saltwake::Models
