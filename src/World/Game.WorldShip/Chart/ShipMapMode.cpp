/*
 * Runs the ship's chart on top of a "Map" object already present in the scene. The constructor
 * fills the tile layers, makes the points' objects and subscribes to the model; those objects
 * outlast a single showing. Enter gathers the quests and puts up markers, pins and the window, and
 * Exit takes the markers and pins down. The model's handlers keep points, fog and route current,
 * and consult _isShipMapActive before touching markers. StartTraveling turns the spot under the
 * chart's camera into a course or a warp.
 */
#include "World/Game.WorldShip/Chart/ShipMapMode.h"

#include "Base/Numbers.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TileLayer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/Triggers/CompositeTrigger.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"
#include "World/Game.World/Tutorial/TutorialState.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/Views/TriggersViewUtil.h"
#include "World/Game.WorldShip/SeaBackgroundComponents.h"
#include "World/Game.WorldShip/ShipView.h"

#include <cmath>

namespace Saltwake::WorldShip {

namespace {

// For children the chart cannot work without: a missing one throws with both the parent's path and
// the wanted one, so a broken scene fails at once instead of at some later null.
SceneObject& Require(SceneObject& parent, std::string_view path) {
    SceneObject* found = parent.Find(path);
    if (!found) throw ContentError(fmt::format("ShipMapMode/\"{}\" has no \"{}\"", parent.Path(), path));
    return *found;
}

} // namespace

// A point flagged this way gets neither marker nor pin, but its object on the chart is still made.
bool ShipMapMode::ViewDisablesTracking(const MapPoint& point) {
    return ViewBag::Get<MapPointViewDescription>(point.Description()).DisableTrackingOnMap;
}

// Does the work that is needed once per mode rather than once per showing. It throws ContentError
// when the scene lacks a required object or when the course grid holds a tile without a
// description.
ShipMapMode::ShipMapMode(Traveling& traveling, ShipView& shipView)
    : _traveling(&traveling), _shipView(&shipView) {
    IContext& context = *GlobalState::Context();
    _currentRainMap = Locator::Resolve<CurrentRainMap>();
    _points = &context.GetChild<MapPointCollection>(BlEntityId::MapPoints);

    _map = Scenes::FindObject("Map");
    if (!_map) throw ContentError("ShipMapMode/The ship's scene has no \"Map\"");
    _virtualCamera = Require(*_map, "MapVirtualCamera").GetComponent<VirtualCamera>();
    if (VirtualCamera* camera = _virtualCamera.Get()) camera->SetOrthographicSize(4);
    _shipMarker = &Require(*_map, "ShipMarker");
    _shipMarkerMask = &Require(*_map, "SpriteMask");
    _mapCameraPoint = &Require(*_map, "MapCameraPoint");
    _line = &Require(*_map, "Line");
    _lineRenderer = _line->GetComponentInChildren<LineRenderer>(true);
    _startPoint = &Require(*_map, "MapStartPoint");
    _endPoint = &Require(*_map, "MapEndPoint");
    _lineCoordX = &Require(*_map, "LineCoordX");
    _lineCoordY = &Require(*_map, "LineCoordY");
    _mapPointsRoot = &Require(*_map, "MapPoints");
    TurnShipMarker();

    SceneObject& grid = Require(*_map, "Grid");
    _fowMap = Require(grid, "MapFow").GetComponent<TileLayer>();
    _fowMap1 = Require(grid, "MapFow1").GetComponent<TileLayer>();
    // The keys are also the names of the grid's children. Layers below 100 are painted from the
    // course grid further down, and that pass leaves out the ones from 100 on.
    for (const int key : {1, 2, 3, 4, 100, 101, 102, 103, 104})
        _zones.Add(key, Require(grid, std::to_string(key)).GetComponent<TileLayer>());
    if (SceneObject* editor = grid.Find("Editor")) editor->SetActive(false);
    HideRoute();

    const Ref<Tile> cell = AssetManager::GetAsset<Tile>(MapCell);
    _rulesTile = AssetManager::GetAsset<Tile>(MapRulesTile);
    if (auto* cells = Require(grid, "MapCells").GetComponent<TileLayer>())
        for (int x = 0; x < Size; ++x)
            for (int y = 0; y < Size; ++y) cells->SetTile({x, y}, cell);

    // Points out of sight are passed over here; OnMapPointShowed or the next Enter can make their
    // objects later.
    for (MapPoint& point : _points->GetSortedCollection())
        if (point.IsMapObject() && point.IsVisible()) InstantiateMapPoint(point);

    _camera = CameraHelper::Find(CameraHelper::Main);

    const MapPointCategories& pc = _points->Categories();
    BLFrameworkExtensions::Bind(_points->Attach(pc.HidOnMap, this, &ShipMapMode::OnMapPointHid), this);
    BLFrameworkExtensions::Bind(_points->Attach(pc.ShowedOnMap, this, &ShipMapMode::OnMapPointShowed), this);
    TravelingCategories& tc = traveling.Categories();
    BLFrameworkExtensions::Bind(traveling.Attach(tc.Finished, this, &ShipMapMode::OnFinished), this);
    BLFrameworkExtensions::Bind(traveling.Attach(tc.FowChanged, this, &ShipMapMode::OnFowChanged), this);
    BLFrameworkExtensions::Bind(traveling.Attach(tc.CellChanged, this, &ShipMapMode::OnCellChanged), this);
    BLFrameworkExtensions::Bind(traveling.Attach(tc.Started, this, &ShipMapMode::OnStarted), this);

    // Both fog layers are brought up to date together here, whereas a later reveal clears only
    // _fowMap at once and starts _hideCounter.
    for (const Weak<TileLayer>* fog : {&_fowMap, &_fowMap1})
        if (TileLayer* layer = fog->Get()) ClearRevealedFog(*layer);
    FillRain();
    const ChartGrid& tiles = traveling.Description().Map0();
    for (const auto& [key, zone] : _zones) {
        if (key >= 100) continue;
        TileLayer* layer = zone.Get();
        if (!layer) continue;
        // The grid is stored row by row, so index i stands for column i % Size and row i / Size.
        // Were Size 10, index 23 would be the cell (3, 2).
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
            if (tiles[static_cast<size_t>(i)] == key) layer->SetTile({i % Size, i / Size}, _rulesTile);
    }

    std::unordered_map<int, MapTileDescription*> kinds;
    for (IDescription& tile : context.GetDataSources().GetChild("map-tiles").GetSortedCollection())
        kinds[Numbers::ParseInt(tile.Key())] = &CastTo<MapTileDescription>(tile);
    // Resolves each cell to its description once, so that Enter can hand the window a complete
    // _mapTiles. A single tile value without an entry stops the construction.
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        const auto kind = kinds.find(tiles[static_cast<size_t>(i)]);
        if (kind == kinds.end())
            throw ContentError(fmt::format("ShipMapMode/No \"map-tiles\" entry for the tile {}",
                                           tiles[static_cast<size_t>(i)]));
        _mapTiles[i] = kind->second;
    }
}

// ---- Chart objects
// -----------------------------------------------------------------------------------------

void ShipMapMode::InstantiateMapPoint(MapPoint& point) {
    const std::string& address = ViewBag::Get<MapPointViewDescription>(point.Description()).MapPrefab;
    if (address.empty()) throw ContentError("MapPrefab not exist for MapPoint");
    // Calling this again for the same point destroys the earlier object first, so the chart never
    // shows two for one point.
    if (const Ref<SceneObject>* old = _mapPoints.Find(&point)) (*old)->Destroy();
    const Ref<SceneObject> object = AssetManager::GetAsset<Template>(address)->Instantiate(
        Vector3(point.X(), point.Y(), 0), 0, _mapPointsRoot.Get());
    // Fixes the object in chart coordinates under the "MapPoints" root, the same way
    // OnMapPointShowed places it later.
    object->SetLocalPosition({point.X(), point.Y(), 0});
    object->SetActive(point.IsVisible());
    _mapPoints.Set(&point, object);
    // Markers and pins hang on this anchor. A template without "IconsPoint" falls back to the
    // object itself, so each object made here has an anchor.
    SceneObject* anchor = object->Find("IconsPoint");
    _mapPointsUIPoints.Set(&point, anchor ? anchor : object.Get());
    if (auto* warp = dynamic_cast<WarpMapPoint*>(&point)) WarpTreatment(*warp, *object, false);
    if (auto* location = dynamic_cast<LocationMapPoint*>(&point); location && location->Visited())
        if (SceneObject* flag = object->Find("VisitedFlag")) flag->SetActive(true);
}

// An activated gate shows its portal in either mode, but its waves only in warp mode, where they
// mark it as a possible destination. A template may lack either child.
void ShipMapMode::WarpTreatment(WarpMapPoint& point, SceneObject& object, bool fade) {
    SceneObject* portal = object.Find("On/PortalOn");
    SceneObject* waves = object.Find("On/Waves");
    if (portal) {
        // Has to be tested before SetActive below, because the fade belongs only to the change
        // from dark to lit. A gate woken since the last showing fades in on the next Enter, and
        // one already lit does not fade again.
        if (fade && !portal->IsActive() && point.IsActivated()) {
            auto& alpha = portal->AddComponent<AlphaBackgroundComponent>();
            alpha.time = 2;
            alpha.destroyComponentAfter = true;
        }
        portal->SetActive(point.IsActivated());
    }
    if (waves) waves->SetActive(WarpMode && point.IsActivated());
}

// Null for a point that has no object on the chart, which is normal for one not yet seen, so
// callers must check.
SceneObject* ShipMapMode::GetMapPointGo(MapPoint& mapPoint) {
    const Ref<SceneObject>* found = _mapPoints.Find(&mapPoint);
    return found ? found->Get() : nullptr;
}

// ---- Showing and leaving
// -----------------------------------------------------------------------------------

void ShipMapMode::Enter() {
    GEvent::Call("MapShow");
    // From here on OnMapPointShowed and OnMapPointHid also create and close markers, not just the
    // points' objects.
    _isShipMapActive = true;
    _deckPictures.Cover();

    // A point that came into sight since the chart was built gets its object now.
    for (MapPoint& point : _points->GetSortedCollection())
        if (point.IsMapObject() && point.IsVisible() && !_mapPoints.Contains(&point))
            InstantiateMapPoint(point);

    for (const auto& [point, object] : _mapPoints) {
        const bool visible = point->IsVisible();
        object->SetActive(visible);
        if (visible) {
            SpriteRenderer* sprite = object->GetComponentInParent<SpriteRenderer>();
            if (!sprite) continue;
            // Warp mode leaves activated gates at full brightness and dims the rest to half, so a
            // sleeping gate or an island gets (0.5, 0.5, 0.5, 1). Outside warp mode, setting white
            // also undoes any earlier dimming.
            Color color = Color::White();
            if (WarpMode) {
                auto* warp = dynamic_cast<WarpMapPoint*>(point.Get());
                const float g = point->Description().Type == MapPointType::Warp && warp && warp->IsActivated()
                                    ? 1.f
                                    : 0.5f;
                color = {g, g, g, 1};
            }
            sprite->SetColor(color);
        }
        if (auto* warp = dynamic_cast<WarpMapPoint*>(point.Get())) WarpTreatment(*warp, *object, true);
    }

    PlaceShipMarker();
    // The marker must be placed first, since the camera point copies its position. StartTraveling
    // reads this same point as the destination, so a chart just opened aims at the ship itself,
    // and such a course is refused there.
    _mapCameraPoint->SetPosition(_shipMarker->Position());
    if (!_traveling->IsFinished()) ShowRoute();

    UIActivityController::ActivateCommonUI(false);
    UIManager& ui = UIManager::Instance();
    ui.HideMainScreenUIObjects(WorldScreenTypes::ShipMap, false);
    if (VirtualCamera* camera = _virtualCamera.Get()) camera->SetPriority(15);

    // Must come before the loop: the markers and pins made there look up their quests in
    // _locationQuests, and the window receives the same table.
    FindQuestLocations();
    for (MapPoint& point : _points->GetSortedCollection()) {
        if (ViewDisablesTracking(point) || !point.IsMapObject()) continue;
        if (point.IsVisible()) CreateMarker(point);
        // A quest may pin a point that is out of sight, unless that point is a LocationMapPoint.
        // TrackMapPoint still returns without a pin when the point has no anchor or none of its
        // quests is tracked.
        if (_locationQuests.Contains(&point) && (!Is<LocationMapPoint>(&point) || point.IsVisible()))
            TrackMapPoint(point);
    }

    _shipMapWindowUI = New<ShipMapWindowUI>(*_traveling, _mapTiles, _locationQuests, WarpMode);
    // The handlers are attached before CreateWindow, so an event raised while the window is being
    // set up already reaches this mode.
    _shipMapWindowUI->Dropped.Add({this, &ShipMapMode::OnWindowDropped});
    _shipMapWindowUI->StartTraveling.Add({this, &ShipMapMode::StartTraveling});
    _shipMapWindowUI->MapInteractionsBlocked.Add({this, &ShipMapMode::OnInteractionsBlock});
    _shipMapWindowUI->MapInteractionsUnblocked.Add({this, &ShipMapMode::OnInteractionsUnblock});
    ui.CreateWindow(_shipMapWindowUI, true, false);
    UpdateCoords();
}

// Takes down what belongs to one showing. The objects in _mapPoints stay for the next Enter, which
// refreshes their visibility and colour.
void ShipMapMode::Exit() {
    _isShipMapActive = false;
    _deckPictures.Uncover();
    HideRoute();
    UIActivityController::ActivateCommonUI(true);
    UIManager& ui = UIManager::Instance();
    ui.ShowMainScreenUIObjects(WorldScreenTypes::ShipMap, false);
    if (VirtualCamera* camera = _virtualCamera.Get()) camera->SetPriority(5);
    // A marker may have been dropped by other means already, so only live ones are closed; the
    // table is emptied in either case.
    for (const auto& [point, marker] : _islandUIs)
        if (marker->Alive()) ui.CloseUiObject(marker.Get(), false);
    _islandUIs.Clear();
    for (const Ref<QuestTrackingNavigationUI>& pin : _trackingUIs)
        if (pin->Alive()) ui.CloseUiObject(pin.Get(), false);
    _trackingUIs.clear();
    GEvent::Call("MapHide");
}

void ShipMapMode::OnWindowDropped(IDroppableObject&) {
    _mapPointInfoShowed = false;
    // Handlers such as OnStarted test this reference, so clearing it keeps them from calling a
    // window that is gone.
    _shipMapWindowUI = nullptr;
    // The end of the window is what returns the ship to play. The window can also go down together
    // with the ship's view or this mode, and then no mode must be set.
    if (ShipView* view = _shipView.Get(); view && view->Alive() && Alive())
        view->SetMode(ShipViewMode::PlayMode, true, false);
}

// Lists, for each point, the root quests that lead there; service quests are left out. A quest
// ready for completion counts only at its delivery point, and nowhere if it has none, because its
// former locations no longer matter.
void ShipMapMode::FindQuestLocations() {
    _locationQuests.Clear();
    for (const Ref<Trigger>& quest : TriggersViewUtil::GetRootActiveTriggers()) {
        const auto& view = ViewBag::Get<TriggerViewDescription>(quest->Description());
        if (view.Type == QuestType::Service) continue;
        if (quest->CheckTriggerForCompletion()) {
            if (MapPoint* delivery = view.DeliveryMapPoint()) AddQuest(_locationQuests[delivery], *quest);
            continue;
        }
        for (MapPoint* point : view.LocationMapPoints())
            if (point) AddQuest(_locationQuests[point], *quest);
        // Children add their points under the root quest, not under their own name. If a quest
        // names point A and has children at B and C, of which only the one at B is activated, the
        // quest is listed at A and B.
        if (auto* composite = dynamic_cast<CompositeTrigger*>(quest.Get())) {
            for (Trigger& child : composite->Children()) {
                if (!child.Activated()) continue;
                for (MapPoint* point :
                     ViewBag::Get<TriggerViewDescription>(child.Description()).LocationMapPoints())
                    if (point) AddQuest(_locationQuests[point], *quest);
            }
        }
    }
}

// A point has at most one marker: a further call for it returns early and leaves the first in
// place.
void ShipMapMode::CreateMarker(MapPoint& point) {
    // A point without a chart object has nowhere to hang its marker.
    if (!_mapPointsUIPoints.Contains(&point) || _islandUIs.Contains(&point)) return;
    const auto marker = New<IslandMapMarkerUI>(point, _locationQuests.Find(&point));
    UIManager::Instance().CreateUiObject(marker, &CanvasHelper::GetCurrentCanvas().GetSceneObject(), nullptr,
                                         false);
    _islandUIs.Set(&point, marker);
}

void ShipMapMode::TrackMapPoint(MapPoint& point) {
    const QuestSet* quests = _locationQuests.Find(&point);
    const Ref<SceneObject>* anchor = _mapPointsUIPoints.Find(&point);
    Camera* camera = _camera.Get();
    if (!quests || !anchor || !camera) return;
    Trigger* tracked = nullptr;
    // One pin stands for the whole point, and the first tracked quest in the set provides it. With
    // the first quest untracked and the next two tracked, the pin is made for the second.
    for (const Ref<Trigger>& quest : *quests)
        if (IsTracked(*quest)) {
            tracked = quest.Get();
            break;
        }
    if (!tracked) return;
    const auto pin = New<QuestTrackingNavigationUI>(*camera, point, *tracked);
    UIManager::Instance().CreateUiObject(pin, &CanvasHelper::GetCurrentCanvas().GetSceneObject(), nullptr,
                                         false);
    _trackingUIs.push_back(pin);
    pin->UpdateState((*anchor)->Position());
}

void ShipMapMode::UntrackMapPoint(MapPoint& point) {
    for (auto it = _trackingUIs.begin(); it != _trackingUIs.end(); ++it) {
        if (&(*it)->GetMapPoint() != &point) continue;
        if ((*it)->Alive()) UIManager::Instance().CloseUiObject(it->Get(), false);
        // Erasing invalidates the iterator, so the method must return here instead of going on
        // with the loop.
        _trackingUIs.erase(it);
        return;
    }
}

void ShipMapMode::CloseMarker(MapPoint& point) {
    if (const Ref<IslandMapMarkerUI>* marker = _islandUIs.Find(&point)) {
        if ((*marker)->Alive()) UIManager::Instance().CloseUiObject(marker->Get(), false);
        // The marker pointer leads into _islandUIs itself, so the entry can go only after the last
        // use of it.
        _islandUIs.Remove(&point);
    }
}

// ---- The model's events
// ------------------------------------------------------------------------------------

void ShipMapMode::OnMapPointShowed(const CoreParams& params) {
    // A LocationMapPoint gets a fresh object each time it appears and loses it when hidden. Other
    // kinds keep their object, which is only moved and switched on or off.
    MapPoint& point = params.ModelPath.GetSelf<MapPoint>();
    if (Is<LocationMapPoint>(&point)) {
        InstantiateMapPoint(point);
        if (_isShipMapActive && !ViewDisablesTracking(point)) {
            CreateMarker(point);
            if (!point.Description().IsStatic() && _locationQuests.Contains(&point)) TrackMapPoint(point);
        }
    }
    // A point of another kind that has no object yet is passed over here, and the next Enter makes
    // one for it.
    if (SceneObject* object = GetMapPointGo(point)) {
        object->SetLocalPosition({point.X(), point.Y(), 0});
        object->SetActive(true);
    }
}

void ShipMapMode::OnMapPointHid(const CoreParams& params) {
    MapPoint& point = params.ModelPath.GetSelf<MapPoint>();
    if (Is<LocationMapPoint>(&point)) {
        if (const Ref<SceneObject>* object = _mapPoints.Find(&point)) {
            (*object)->Destroy();
            // Both tables must lose the point, because its anchor is the destroyed object or a
            // child of it. The missing entry is also what lets Enter build the object again.
            _mapPoints.Remove(&point);
            _mapPointsUIPoints.Remove(&point);
        }
        if (_isShipMapActive && !ViewDisablesTracking(point)) {
            CloseMarker(point);
            if (!point.Description().IsStatic()) UntrackMapPoint(point);
        }
        return;
    }
    if (SceneObject* object = GetMapPointGo(point)) object->SetActive(false);
}

void ShipMapMode::OnFowChanged(const CoreParams&, const TravelingHandlerArgs& args) {
    if (TileLayer* layer = _fowMap.Get())
        for (const Vector2Int& cell : args.RevealedPositions) layer->SetTile(cell, nullptr);
    // The countdown starts only when none is running, so cells revealed in the meantime do not put
    // off its end.
    if (_hideCounter <= 0) _hideCounter = HideTime;
}

void ShipMapMode::OnCellChanged(const CoreParams&) {
    // The rain is redrawn only if its map has changed, which spares a refill on the other cell
    // changes.
    if (_currentRainMap && _currentRainMap->MapWasChanged) FillRain();
}

void ShipMapMode::OnStarted(const CoreParams&) {
    // With the chart closed there is no window, and a blocking tile then needs no answer here.
    if (_traveling->BlockingTile() && _shipMapWindowUI) _shipMapWindowUI->Block();
}

void ShipMapMode::OnFinished(const CoreParams&) {
    PlaceShipMarker();
    HideRoute();
}

// ---- Going
// -------------------------------------------------------------------------------------------------

void ShipMapMode::StartTraveling() {
    // The player picks a destination by moving the chart under its camera point. Subtracting the
    // map's position gives it in cells, the unit the model's coordinates use.
    const Vector3 end = _mapCameraPoint->Position() - _map->Position();
    // This check comes before the others and can complete the tutorial's quest, even when the
    // course itself is then refused below.
    if (!TutorialCheck({end.x, end.y, 0})) {
        if (_shipMapWindowUI) _shipMapWindowUI->ShowTutorialNotification();
        return;
    }
    const Vector3 d = _mapCameraPoint->Position() - _shipMarker->Position();
    // Refuses a destination that is practically the ship's own place. An offset of (0.05, 0.05) is
    // about 0.07 long and starts nothing, while (0.3, 0.4) is 0.5 long and passes.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= 0.1f) return;
    // Both edges are excluded, so truncating the coordinates later yields a cell from 0 to Size -
    // 1.
    if (!(end.x > 0 && end.x < Size && end.y > 0 && end.y < Size)) return;

    if (!WarpMode) {
        _traveling->Start(_traveling->PosX(), _traveling->PosY(), end.x, end.y);
        // A course too short on both axes starts nothing, and the last route must not come back.
        if (_traveling->IsFinished()) return;
        TurnShipMarker();
        ShowRoute();
        return;
    }
    // A warp leaves only from a woken gate under the ship, to another one.
    auto* from = dynamic_cast<WarpMapPoint*>(_traveling->FindMapPoint());
    WarpMapPoint* gate = FindWarpMapPoint(end.x, end.y);
    if (!gate || !from || !from->IsActivated() || gate == from) return;
    _traveling->Warp(*gate);
    // A sailed course leaves the chart open to show its route, but a warp has none to show, so the
    // window closes.
    if (_shipMapWindowUI) UIManager::Instance().CloseWindow(_shipMapWindowUI.Get(), true, false);
}

// Compares whole cells, so the gate need not be hit exactly: one at (12.5, 7.5) is found from
// (12.1, 7.9) but not from (13.0, 7.5). Sleeping gates are passed over, and null means that no
// activated gate lies in the cell.
WarpMapPoint* ShipMapMode::FindWarpMapPoint(float x, float y) const {
    for (MapPoint& point : _points->GetSortedCollection()) {
        auto* warp = dynamic_cast<WarpMapPoint*>(&point);
        if (!warp || !warp->IsActivated()) continue;
        if (static_cast<int>(warp->X()) == static_cast<int>(x) &&
            static_cast<int>(warp->Y()) == static_cast<int>(y))
            return warp;
    }
    return nullptr;
}

// Lets any destination through unless the tutorial is waiting for a particular click. Then only
// the expected cell passes: for the cell (5, 3), a point at (5.9, 3.2) is accepted and one at
// (6.0, 3.2) is not.
bool ShipMapMode::TutorialCheck(Vector3 endPoint) {
    if (!TutorialState::CheckTownPositionClick) return true;
    IContext& context = *GlobalState::Context();
    Trigger& quest =
        context.GetChild<TriggerCollection>(BlEntityId::Triggers)[TutorialState::CheckTownPositionClickQuest];
    const Vector2Int cell(static_cast<int>(endPoint.x), static_cast<int>(endPoint.y));
    if (cell != TutorialState::CheckTownPositionClickPosition) return false;
    // The same cell may be chosen again while the check is on, so the command is sent only for a
    // quest not yet completed.
    if (!quest.Completed()) CompleteTriggerCommand::Create(quest);
    return true;
}

void ShipMapMode::OnDrop() {
    // The chart objects outlive Exit, so they have to be destroyed here. For markers, pins and the
    // window only the references are released, since closing markers and pins is Exit's part.
    for (const auto& [point, object] : _mapPoints) object->Destroy();
    _mapPoints.Clear();
    _mapPointsUIPoints.Clear();
    _islandUIs.Clear();
    _trackingUIs.clear();
    _shipMapWindowUI = nullptr;
    // Repeated from Exit for a mode that is dropped while its chart is still open, so that the
    // deck's pictures do not stay covered.
    _deckPictures.Uncover();
    ShipMapModeBase::OnDrop();
}

} // namespace Saltwake::WorldShip
