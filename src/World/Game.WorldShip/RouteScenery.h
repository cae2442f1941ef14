#pragma once

#include "Base/Math.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.WorldShip/Library.h"

#include <functional>
#include <utility>

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
class Traveling;
}
namespace Saltwake::World {
class ParallaxComponent;
}

namespace Saltwake::WorldShip {

/// Circles and lines on the chart, in cells.
namespace IntersectionUtil {

/// Where no line meets the circle.
inline constexpr Vector2 NoPoint{-1000, -1000};

/// Where the infinite line through the two points meets the circle; twice `NoPoint` when it does not.
std::pair<Vector2, Vector2> GetIntersectPoints(float x0, float y0, float r0, float px1, float py1, float px2,
                                               float py2);
std::pair<Vector2, Vector2> GetIntersectPointsInner(float x0, float y0, float r0, float px1, float py1,
                                                    float px2, float py2);
bool IsInsideCircle(float cx, float cy, float cr, float px, float py);
/// Only the first segment is bounded.
bool GetVectorsIntersection(Vector2 s1, Vector2 e1, Vector2 s2, Vector2 e2, Vector2& point);
std::vector<Vector2> GetVectorIntersectionWithBounds(Vector2 start, Vector2 end, Vector2 boundsMin,
                                                     Vector2 boundsMax);

} // namespace IntersectionUtil

/// A place that only the sea behind the ship knows of.
class IFakeMapPoint : public IMapPoint {
public:
    virtual const std::string& Asset() const = 0;
    virtual void ShowOnMap() = 0;
    virtual void HideOnMap() = 0;
    virtual void Finish() = 0;
};

/// A decorative island, made anew on every visit.
class FakeMapPoint final : public Object, public IFakeMapPoint {
public:
    FakeMapPoint(float x, float y, std::string asset) : _x(x), _y(y), _asset(std::move(asset)) {}

    float X() const override { return _x; }
    float Y() const override { return _y; }
    const std::string& Asset() const override { return _asset; }
    void ShowOnMap() override {}
    void HideOnMap() override {}
    void Finish() override {}

private:
    float _x;
    float _y;
    std::string _asset;
};

/// The ice, reef or storm that stopped a voyage. It is kept in the save-data store while it is shown, as
/// "X^Y^tile path" under area "Map", primary key "FMP" and its own GUID.
class BlockerMapPoint final : public Object, public IFakeMapPoint {
public:
    static constexpr std::string_view Area = "Map";
    static constexpr std::string_view PrimaryKey = "FMP";

    /// An empty GUID makes a new one.
    BlockerMapPoint(std::string guid, float x, float y, std::string asset, std::string blockingTilePath,
                    std::string blockingTileKey);
    /// The blocker that `SaveText` saved under the GUID `guid`. Null when the text cannot be read, or names
    /// no tile of the game data with a blocking picture: such a blocker is to be let go.
    static Ref<BlockerMapPoint> Read(IContext& context, std::string guid, std::string_view savedText);

    float X() const override { return _x; }
    float Y() const override { return _y; }
    const std::string& Asset() const override { return _asset; }
    const std::string& Guid() const { return _guid; }
    const std::string& TileKey() const { return _blockingTileKey; }
    void ShowOnMap() override;
    void HideOnMap() override;
    void Finish() override;

    std::string SaveText() const;

private:
    float _x;
    float _y;
    std::string _asset;
    std::string _blockingTilePath;
    std::string _blockingTileKey;
    std::string _guid;
};

/// One island behind the ship on the voyage under way: it makes the island's background and slides it.
class BackgroundCaseBase : public DroppableObjectBase {
public:
    static constexpr float BackDistance = 0.5f;
    static constexpr float BackDistance2Distance = 100;

    /// Makes a background from its address; the ship view takes it from the loaded assets.
    using Spawner = std::function<Ref<SceneObject>(const std::string& address)>;

    BackgroundCaseBase(Traveling& traveling, IMapPoint& mapPoint, Vector2 p1, Vector2 p2, Spawner spawner);

    virtual void Tick(float deltaTime) = 0;

    IMapPoint& MapPoint() const { return *_mapPoint; }
    /// Null while it waits for the ship.
    SceneObject* Background() const { return go.Get(); }
    bool IsFinished() const { return _finish; }
    /// The address of the point's background.
    std::string BackgroundAddress() const;

protected:
    void CollectParallaxes();
    void SetParallaxOffset(Vector3 offset);
    Vector2 ShipPosition() const;
    Vector2 Direction() const;
    bool MakeBackground();
    /// Moves the background's layers to `position`.
    void MoveTo(Vector3 position);
    void DestroyBackground();
    void StartFadeOut();
    void OnDrop() override;

    Ref<Traveling> traveling;
    Ref<Object> _mapPointOwner;
    IMapPoint* _mapPoint;
    Vector2 p1;
    Vector2 p2;
    Ref<SceneObject> go;
    std::vector<Weak<ParallaxComponent>> _parallaxComponents;
    Spawner _spawner;
    Vector2 _targetPoint{};
    Vector3 _prev{};
    bool _finish = false;
    bool _fadeIn = false;
};

/// The voyage ends at the point: its background slides in over the last half cell and stays.
class InZoneBackgroundCase final : public BackgroundCaseBase {
public:
    InZoneBackgroundCase(Traveling& traveling, IMapPoint& mapPoint, Vector2 p1, Vector2 p2, Spawner spawner);
    void Tick(float deltaTime) override;

private:
    void OnDrop() override;
};

/// The voyage passes the point: its background crosses from the right and fades out to the left.
class AcrossZoneBackgroundCase final : public BackgroundCaseBase {
public:
    AcrossZoneBackgroundCase(Traveling& traveling, IMapPoint& mapPoint, Vector2 p1, Vector2 p2,
                             Spawner spawner);
    void Tick(float deltaTime) override;
};

/// The voyage starts at the point: its background slides out to the left.
class LeaveZoneBackgroundCase final : public BackgroundCaseBase {
public:
    using BackgroundCaseBase::BackgroundCaseBase;
    void Tick(float deltaTime) override;

private:
    bool _started = false;
};

/// The case of one point on the voyage under way, or none.
Ref<BackgroundCaseBase> MakeBackgroundCase(Traveling& traveling, IMapPoint& point,
                                           const BackgroundCaseBase::Spawner& spawner);

/// What the background of a warp gate does on the ship.
class IBackgroundStrategy {
public:
    virtual ~IBackgroundStrategy() = default;
    virtual void Execute() = 0;
};

class WarpMapPointBackgroundStrategy final : public Object, public IBackgroundStrategy {
public:
    static constexpr std::string_view Tag = "WarpGateEffect";

    WarpMapPointBackgroundStrategy(Models::MapPoint& point, SceneObject* go) : _point(&point), _go(go) {}
    void Execute() override;

private:
    Ref<Models::MapPoint> _point;
    Weak<SceneObject> _go;
};

namespace BackgroundStrategyFactory {
/// Empty for any point but a warp gate.
Ref<WarpMapPointBackgroundStrategy> Create(Models::MapPoint& point, SceneObject* go);
} // namespace BackgroundStrategyFactory

} // namespace Saltwake::WorldShip
