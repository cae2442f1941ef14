#pragma once

#include "Base/Math.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.WorldShip/Library.h"

#include <functional>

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

/// One island behind the ship on the voyage under way: it makes the island's background and slides it.
class BackgroundCaseBase : public DroppableObjectBase {
public:
    static constexpr float BackDistance = 0.5f;
    /// How far off the deck's middle, in scene units, a background stands out of sight: just beyond the
    /// widest screen's edge while the hero walks the deck. Farther, and an island on the way would cross the
    /// whole view in a fraction of a second, before its fade-in had shown it.
    static constexpr float BackDistance2Distance = 25;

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
