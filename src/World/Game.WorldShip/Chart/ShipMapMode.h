#pragma once

#include "Engine/Render/CoveredPictures.h"
#include "World/Game.WorldShip/Chart/ShipMapWindowUI.h"
#include "World/Game.WorldShip/ShipModes.h"

namespace Saltwake::Engine {
class Camera;
class LineRenderer;
class SceneObject;
class Tile;
class TileLayer;
class VirtualCamera;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class MapPointCollection;
class WarpMapPoint;
} // namespace Saltwake::Models
namespace Saltwake::World {
class CurrentRainMap;
}

namespace Saltwake::WorldShip {

class IslandMapMarkerUI;
class QuestTrackingNavigationUI;

/// The sea chart over the deck, and with `WarpMode` the gates' chart. Made with the ship view and kept until
/// it goes, it keeps the chart in step with the voyage all the while: fog, rain, roaming islands, the ship
/// and its route. While shown, the player drags and pinches it; the point under its centre is snapped to and
/// described, and a go sails to the cross-hair's cell or warps to the gate there.
class ShipMapMode final : public ShipMapModeBase {
public:
    static constexpr std::string_view MapCell = "Tiles/MapCell";
    static constexpr std::string_view MapRulesTile = "Tiles/MapRulesTile";
    static constexpr float MapPointSqrDistance = 0.01f;
    static constexpr float MapPointInfoDelay = 0;
    static constexpr float SmoothTime = 0.05f;
    static constexpr float MaxSpeed = 10;
    static constexpr float VisibilityRadius = 3;
    static constexpr float CursorOffsetFromFarSides = 0.01f;
    static constexpr float HideTime = 0.3f;
    static constexpr int Size = 50;

    ShipMapMode(Traveling& traveling, ShipView& shipView);

    void Exit() override;
    void Enter() override;
    void Tick(float deltaTime) override;
    void LateTick(float deltaTime) override;

    void StartTraveling();
    WarpMapPoint* FindWarpMapPoint(float x, float y) const;
    bool TutorialCheck(Vector3 endPoint);
    SceneObject* GetMapPointGo(MapPoint& mapPoint) override;
    void BlockInteractions(bool isBlock) override { _blockMapInteractions = isBlock; }
    void OnInteractionsBlock() { _blockMapInteractions = true; }
    void OnInteractionsUnblock() { _blockMapInteractions = false; }

    // What the chart holds, for the tests and the tutorial.
    ShipMapWindowUI* Window() const { return _shipMapWindowUI.Get(); }
    SceneObject& CameraPoint() const { return *_mapCameraPoint; }
    SceneObject& MapObject() const { return *_map; }
    const std::vector<Ref<QuestTrackingNavigationUI>>& TrackingUIs() const { return _trackingUIs; }
    const LocationQuests& GetLocationQuests() const { return _locationQuests; }
    /// Moves the cross-hair to a chart position, as a drag would.
    void MoveCameraPointTo(float x, float y);

private:
    void InstantiateMapPoint(MapPoint& point);
    void WarpTreatment(WarpMapPoint& point, SceneObject& object, bool fade);
    void FindQuestLocations();
    void CreateMarker(MapPoint& point);
    void TrackMapPoint(MapPoint& point);
    void UntrackMapPoint(MapPoint& point);
    void CloseMarker(MapPoint& point);
    void OnMapPointShowed(const CoreParams& params);
    void OnMapPointHid(const CoreParams& params);
    void OnFowChanged(const CoreParams&, const TravelingHandlerArgs& args);
    void OnCellChanged(const CoreParams&);
    void OnStarted(const CoreParams&);
    void OnFinished(const CoreParams&);
    void OnWindowDropped(IDroppableObject&);
    void FillRain();
    void ClearRevealedFog(TileLayer& layer);
    void PlaceShipMarker();
    void TurnShipMarker();
    void ShowRoute();
    void HideRoute();
    void UpdateCoords();
    void UpdateIslandMarkers();
    void UpdatePins();
    bool IsNearShip(SceneObject& object) const;
    bool IsRevealedAt(const MapPoint& point) const;
    /// The point's view keeps it out of the chart's quest tracking and island markers.
    static bool ViewDisablesTracking(const MapPoint& point);
    void CenterPick(float deltaTime);
    void OnDrop() override;

    Ref<Traveling> _traveling;
    Weak<VirtualCamera> _virtualCamera;
    Ref<SceneObject> _shipMarker;
    Ref<SceneObject> _shipMarkerMask;
    Ref<SceneObject> _mapCameraPoint;
    Weak<Camera> _camera;
    Vector3 _mousePosition;
    Vector3 _lastMousePosition;
    Ref<SceneObject> _map;
    Weak<ShipView> _shipView;
    Ref<SceneObject> _line;
    Weak<LineRenderer> _lineRenderer;
    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _endPoint;
    Ref<SceneObject> _lineCoordX;
    Ref<SceneObject> _lineCoordY;
    OrderedMap<Ref<MapPoint>, Ref<SceneObject>> _mapPoints;
    OrderedMap<Ref<MapPoint>, Ref<SceneObject>> _mapPointsUIPoints;
    Weak<TileLayer> _fowMap;
    Weak<TileLayer> _fowMap1;
    OrderedMap<int, Weak<TileLayer>> _zones;
    float _hideCounter = 0;
    Ref<CurrentRainMap> _currentRainMap;
    float _startDistance = -1;
    Vector2 _startPosition;
    Ref<ShipMapWindowUI> _shipMapWindowUI;
    MapTiles _mapTiles;
    float _infoElapsedTime = 0;
    bool _mapPointInfoShowed = false;
    Weak<SceneObject> _currentMapPointGo;
    bool _currentMapPointCursorLeft = false;
    LocationQuests _locationQuests;
    OrderedMap<Ref<MapPoint>, Ref<IslandMapMarkerUI>> _islandUIs;
    std::vector<Ref<QuestTrackingNavigationUI>> _trackingUIs;
    Ref<SceneObject> _mapPointsRoot;
    Ref<MapPointCollection> _points;
    Ref<Tile> _rulesTile;
    bool _isShipMapActive = false;
    bool _blockMapInteractions = false;
    /// The deck's, which no frame draws while the chart shows.
    CoveredPictures _deckPictures;
};

} // namespace Saltwake::WorldShip
