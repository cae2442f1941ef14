/*
 * Runs the chart's per-frame work and draws its overlays: rain and fog tiles, ship marker, route
 * line and coordinate lines. Tick first settles marker visibility and the fog fade, then lets
 * CenterPick pull the cross-hair to a point, and last turns pinch or drag input into zoom or
 * movement. LateTick places the screen markers over their chart anchors. The cross-hair object is
 * shared state: drag, snap and MoveCameraPointTo move it and then call UpdateCoords, so lines and
 * window numbers agree with it. CenterPick sets _mapPointInfoShowed and a drag clears it.
 */
#include "World/Game.WorldShip/Chart/ShipMapMode.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Device.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/TileLayer.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/TownMapPoint.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"
#include "World/Game.WorldShip/Chart/MapPointInfoPanelUI.h"
#include "World/Game.WorldShip/ShipView.h"

#include <cmath>

namespace Saltwake::WorldShip {

namespace {

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// Returns the plain length, not its square: a difference of (3, 4) gives 5.
float Distance2(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

// ---- Layers, marker and route
// ------------------------------------------------------------------------------

void ShipMapMode::FillRain() {
    const ChartGrid& tiles = _traveling->Description().Map0();
    for (const auto& [key, zone] : _zones) {
        // Layers keyed from 100 up show rain: key 103 paints the raining cells whose chart value
        // is 3. Lower keys are left untouched.
        if (key < 100) continue;
        TileLayer* layer = zone.Get();
        if (!layer) continue;
        // Emptied first, so cells the rain has left do not keep their tile. With no rain map the
        // layer simply stays empty.
        layer->ClearTiles();
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            // The grid is stored row by row, 50 cells to a row: index 123 is x 23, y 2.
            const int x = i % Size;
            const int y = i / Size;
            if (tiles[static_cast<size_t>(i)] == key - 100 && _currentRainMap &&
                _currentRainMap->IsRainyCell(x, y))
                layer->SetTile({x, y}, _rulesTile);
        }
    }
}

void ShipMapMode::ClearRevealedFog(TileLayer& layer) {
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y)
            if (_traveling->IsRevealed(x, y) == 1) layer.SetTile({x, y}, nullptr);
}

void ShipMapMode::PlaceShipMarker() {
    _shipMarker->SetLocalPosition({_traveling->PosX(), _traveling->PosY(), 0});
    _shipMarkerMask->SetLocalPosition(_shipMarker->LocalPosition());
}

void ShipMapMode::TurnShipMarker() {
    const float dx = _traveling->DirectionX();
    const float dy = _traveling->DirectionY();
    // The angle runs counter-clockwise from the x axis, so a heading of (0, 1) gives 90 degrees. A
    // zero heading gives 0.
    _shipMarker->SetLocalRotation(dx == 0 && dy == 0 ? 0.f : std::atan2(dy, dx) * Math::RadiansToDegrees);
}

void ShipMapMode::ShowRoute() {
    const Vector3 start(_traveling->StartPointX(), _traveling->StartPointY(), 0);
    const Vector3 end(_traveling->EndPointX(), _traveling->EndPointY(), 0);
    _startPoint->SetLocalPosition(start);
    _endPoint->SetLocalPosition(end);
    _line->SetLocalPosition(start);
    if (LineRenderer* line = _lineRenderer.Get()) {
        std::vector<Vector2>& points = line->Points();
        points.resize(2);
        // The line object itself stands at the start, so its points are offsets from there: a
        // route from (10, 5) to (13, 9) is drawn from (0, 0) to (3, 4).
        points[0] = {0, 0};
        points[1] = {end.x - start.x, end.y - start.y};
    }
    for (SceneObject* object : {_startPoint.Get(), _endPoint.Get(), _line.Get()}) object->SetActive(true);
}

void ShipMapMode::HideRoute() {
    for (SceneObject* object : {_startPoint.Get(), _endPoint.Get(), _line.Get()}) object->SetActive(false);
}

// Each coordinate line follows the cross-hair on one axis and keeps its own place on the other.
// Call this after every move of the cross-hair.
void ShipMapMode::UpdateCoords() {
    const Vector3 point = _mapCameraPoint->Position();
    Vector3 x = _lineCoordX->Position();
    x.x = point.x;
    _lineCoordX->SetPosition(x);
    Vector3 y = _lineCoordY->Position();
    y.y = point.y;
    _lineCoordY->SetPosition(y);
    if (_shipMapWindowUI) {
        const Vector3 local = _mapCameraPoint->LocalPosition();
        _shipMapWindowUI->SetCoords(local.x, local.y);
    }
}

// Takes chart units and adds the map's world origin. Nothing is clamped here, unlike in a drag, so
// the caller keeps x and y within the chart.
void ShipMapMode::MoveCameraPointTo(float x, float y) {
    const Vector3 origin = _map->Position();
    _mapCameraPoint->SetPosition({origin.x + x, origin.y + y, 0});
    UpdateCoords();
}

// ---- Each frame
// --------------------------------------------------------------------------------------------

bool ShipMapMode::IsNearShip(SceneObject& object) const {
    const Vector3 local = object.LocalPosition();
    // Strictly less than 3 units: an offset of (2, 2), about 2.83, is near, while (3, 0) is not.
    return Distance2({_traveling->PosX(), _traveling->PosY()}, {local.x, local.y}) < VisibilityRadius;
}

bool ShipMapMode::IsRevealedAt(const MapPoint& point) const {
    // The casts drop the fraction to find the cell: a point at (12.7, 4.2) asks about cell (12,
    // 4).
    return _traveling->IsRevealed(static_cast<int>(point.X()), static_cast<int>(point.Y())) == 1;
}

void ShipMapMode::UpdateIslandMarkers() {
    for (const auto& [point, object] : _mapPoints) {
        if (ViewDisablesTracking(*point)) continue;
        const Ref<IslandMapMarkerUI>* marker = _islandUIs.Find(point);
        if (!marker) continue;
        SceneObject& ui = (*marker)->GetSceneObject();
        const bool revealed = IsRevealedAt(*point);
        if (Is<LocationMapPoint>(point.Get())) {
            if (!point->IsVisible()) continue;
            const MapPointDescription& description = point->Description();
            // A location with a described coordinate shows as soon as its cell is revealed. One
            // described as (-1, -1) must also lie near the ship.
            ui.SetActive(description.X >= 0 || description.Y >= 0 ? revealed
                                                                  : revealed && IsNearShip(*object));
        } else if (Is<WorldDungeonMapPoint>(point.Get()) || Is<TownMapPoint>(point.Get()) ||
                   Is<WarpMapPoint>(point.Get())) {
            ui.SetActive(point->IsVisible() && revealed);
        }
    }
}

void ShipMapMode::UpdatePins() {
    for (const Ref<QuestTrackingNavigationUI>& pin : _trackingUIs) {
        MapPoint& point = pin->GetMapPoint();
        // Only locations that are not static are switched here; other pins keep whatever active
        // state they have.
        if (!Is<LocationMapPoint>(&point) || point.Description().IsStatic()) continue;
        SceneObject* object = GetMapPointGo(point);
        pin->GetSceneObject().SetActive(object && IsRevealedAt(point) && IsNearShip(*object));
    }
}

void ShipMapMode::Tick(float deltaTime) {
    UpdateIslandMarkers();
    UpdatePins();

    if (_hideCounter > 0) {
        _hideCounter -= deltaTime;
        if (TileLayer* layer = _fowMap1.Get()) {
            Color color = layer->GetColor();
            if (_hideCounter > 0) {
                // Alpha falls with the time left out of 0.3 seconds: 0.15 left gives 0.5.
                color.a = _hideCounter / HideTime;
            } else {
                // The revealed cells must lose their tiles when the fade ends, because the layer
                // returns to full alpha for the fog that remains and would otherwise cover them
                // again.
                ClearRevealedFog(*layer);
                color.a = 1;
            }
            layer->SetColor(color);
        }
    }

    if (!_traveling->IsFinished()) PlaceShipMarker();
    static const InputControl control("Keyboard/LeftCtrl");
    const Vector2 pointer = Input::PointerPosition();
    if (Input::WasKeyPressed(control) && !_blockMapInteractions) _startPosition = pointer;

    // Runs ahead of the pinch and touch returns below, so the pick is refreshed on those frames
    // too.
    CenterPick(deltaTime);

    if (!_blockMapInteractions) {
        const std::vector<Touch>& touches = Input::Touches();
        const bool pinch = touches.size() == 2 || Input::IsKeyHeld(control);
        if (pinch) {
            // With the key held, the spot where it was pressed stands in for the first finger and
            // the pointer for the second. The touch list is then not read, as it may be empty.
            const Vector2 a = Input::IsKeyHeld(control) ? _startPosition : touches[0].Position;
            const Vector2 b = Input::IsKeyHeld(control) ? pointer : touches[1].Position;
            const float d = Distance2(a, b);
            // A negative distance means no pinch is under way. The first frame therefore compares
            // d with itself and zooms by nothing.
            if (_startDistance < 0) _startDistance = d;
            const float p = _startDistance;
            _startDistance = d;
            if (VirtualCamera* camera = _virtualCamera.Get()) {
                const float size = camera->OrthographicSize();
                // Spreading the fingers shrinks the view: from size 6, 64 pixels wider aims at 4.
                // The step below caps the change at 20 units a second, so a 0.02 second frame
                // reaches only 5.6, and the rest is not carried over.
                const float target = std::clamp(size + (d - p) * (-1.f / 32), 2.f, 8.f);
                const float step = 20 * deltaTime;
                camera->SetOrthographicSize(size + std::clamp(target - size, -step, step));
            }
            return;
        }
        if (Device::IsPhone()) {
            if (touches.size() != 1) return;
            _mousePosition = {touches[0].Position.x, touches[0].Position.y, 0};
        } else {
            _mousePosition = {pointer.x, pointer.y, 0};
        }
        // A new press, or the first frame after a pinch, starts the drag from the current
        // position. Otherwise the stale last position would make the chart jump.
        if (Input::WasPointerPressed() || _startDistance > -1) {
            _lastMousePosition = _mousePosition;
            _startDistance = -1;
        }
    }

    const std::optional<Bounds> rect = _shipMapWindowUI ? _shipMapWindowUI->InfoPanelRect() : std::nullopt;
    // A panel that its own back button put away keeps no drag from the chart where it stood.
    const MapPointInfoPanelUI* panel = _shipMapWindowUI ? _shipMapWindowUI->InfoPanel() : nullptr;
    const bool overPanel = _mapPointInfoShowed && panel && panel->IsPanelShowed() && rect &&
                           rect->Contains(Flat(_mousePosition));
    Camera* camera = _camera.Get();
    if (Input::IsPointerHeld() && !overPanel && !_blockMapInteractions && camera) {
        const Vector3 now = camera->ScreenToWorld(_mousePosition);
        const Vector3 before = camera->ScreenToWorld(_lastMousePosition);
        const Vector3 origin = _map->Position();
        // The cross-hair moves against the pointer: dragging 2 world units right takes it 2 left.
        Vector3 point = _mapCameraPoint->Position() - Vector3(now.x - before.x, now.y - before.y, 0);
        // The upper limit is 49.99 from the origin, so cutting the position to a cell gives at
        // most 49, the last valid index.
        point.x = std::clamp(point.x, origin.x, origin.x + Size - CursorOffsetFromFarSides);
        point.y = std::clamp(point.y, origin.y, origin.y + Size - CursorOffsetFromFarSides);
        point.z = 0;
        _mapCameraPoint->SetPosition(point);
        UpdateCoords();
        if (_mapPointInfoShowed && _shipMapWindowUI) {
            _shipMapWindowUI->HideMapPointInfo();
            _mapPointInfoShowed = false;
        }
    }
    _lastMousePosition = _mousePosition;
}

void ShipMapMode::CenterPick(float deltaTime) {
    Camera* camera = _camera.Get();
    SceneObject* hit = nullptr;
    if (camera) {
        const Vector3 center = camera->ViewportToWorld({0.5f, 0.5f, 0});
        const auto colliders =
            Physics::OverlapPoint({center.x, center.y}, LayerUtil::GetLayerMask(GameLayers::Enemy));
        for (Collider* collider : colliders) {
            // Only the chart's own objects count.
            SceneObject& object = collider->GetSceneObject();
            for (const auto& [point, chartObject] : _mapPoints)
                if (chartObject.Get() == &object) hit = &object;
            if (hit) break;
        }
    }
    // Losing the point counts as a change as well. The flag stays set until the next info panel is
    // shown, which receives it.
    if (hit != _currentMapPointGo.Get()) {
        _currentMapPointCursorLeft = true;
        _currentMapPointGo = hit;
    }

    // Snapping waits until the player lets go, so it does not fight the drag.
    if (!_blockMapInteractions && (Input::IsPointerHeld() || !Input::Touches().empty())) {
        _infoElapsedTime = 0;
        return;
    }
    if (!hit) return;
    const Vector3 local = _mapCameraPoint->Position() - _map->Position();
    if (_traveling->IsRevealed(static_cast<int>(local.x), static_cast<int>(local.y)) != 1) return;

    MapPoint* point = nullptr;
    for (const auto& [candidate, object] : _mapPoints)
        if (object.Get() == hit) point = candidate.Get();
    if (!point) return;
    const MapPointDescription& description = point->Description();
    // Locations without both coordinates described are approached only near the ship; other kinds
    // of point are approached from any distance.
    const bool mayApproach =
        IsNearShip(*hit) || !Is<LocationMapPoint>(point) || (description.X >= 0 && description.Y >= 0);
    if (!mayApproach) return;

    Vector2 velocity;
    const Vector2 target = Flat(hit->Position());
    const Vector2 moved = Math::SmoothDamp(Flat(_mapCameraPoint->Position()), target, velocity, SmoothTime,
                                           MaxSpeed, deltaTime);
    _mapCameraPoint->SetPosition({moved.x, moved.y, 0});
    UpdateCoords();

    if (Distance2(Flat(_mapCameraPoint->Position()), target) <= MapPointSqrDistance) {
        _infoElapsedTime += deltaTime;
        // The delay is 0, so the info appears on the first frame within 0.01 units of the point.
        // The flag keeps it from being shown again on every later frame.
        if (_infoElapsedTime >= MapPointInfoDelay && !_mapPointInfoShowed && _shipMapWindowUI) {
            _shipMapWindowUI->ShowMapPointInfo(*point, _currentMapPointCursorLeft);
            _currentMapPointCursorLeft = false;
            _mapPointInfoShowed = true;
        }
    }
}

void ShipMapMode::LateTick(float) {
    Camera* camera = _camera.Get();
    if (!camera) return;
    for (const auto& [point, marker] : _islandUIs) {
        const Ref<SceneObject>* anchor = _mapPointsUIPoints.Find(point);
        if (!anchor) continue;
        // Island markers are positioned in screen space, so the anchor is projected again on each
        // call to follow scrolling and zoom. Pins are handed the world position instead.
        const Vector3 screen = camera->WorldToScreen((*anchor)->Position());
        marker->GetSceneObject().SetPosition({screen.x, screen.y, 0});
    }
    for (const Ref<QuestTrackingNavigationUI>& pin : _trackingUIs) {
        if (const Ref<SceneObject>* anchor = _mapPointsUIPoints.Find(&pin->GetMapPoint()))
            pin->UpdateState((*anchor)->Position());
    }
}

} // namespace Saltwake::WorldShip
