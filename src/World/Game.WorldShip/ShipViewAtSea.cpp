/*
 * Runs the sea around the ship: it builds the background cases of the islands, switches boat, hull
 * and nose between sailing and standing, and advances all of this with the frame. `CreateRoute`,
 * `LoadFakePoints` and `WarpArrival` change the shared `_route`, whose cases `FrameUpdate` ticks.
 * `ShipIsMoving` and `ShipIsStanding` form a pair: the first records the nose fade it starts, and
 * the second works out from that record how far the fade came. `FrameUpdate` also keeps `_clock`,
 * against which that fade is measured, and ends by looking for islands that came into sight.
 * `WarpArrival` clears the route, stands the ship still and goes back to play mode.
 */
#include "World/Game.WorldShip/ShipView.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"
#include "World/Game.WorldShip/ShipModes.h"
#include "World/Game.WorldShip/ShipPartComponents.h"

#include <cmath>

namespace Saltwake::WorldShip {

namespace {

constexpr std::string_view ShipCanvas = "ShipCanvas";
/// The boat's flags: "On" while it hangs ready to row ashore, "Go" while the ship sails.
constexpr AnimatorKey BoatGo{"Go"};
constexpr AnimatorKey BoatOn{"On"};
/// A moving part of the hull's flag while the ship sails.
constexpr AnimatorKey ShipPartGo{"Go"};

float Distance(Vector2 a, Vector2 b) {
    return glm::length(a - b);
}

} // namespace

// ---- The islands behind the ship
// ---------------------------------------------------------------------------

Ref<SceneObject> ShipView::SpawnBackground(const std::string& address) {
    // The asset must be loaded by now; the callers here ask `IsAssetLoaded` first.
    return AssetManager::GetAsset<Template>(address)->Instantiate(Vector3(0, 0, 0));
}

// A spot is free when the ship and the given points all lie at least 2 away. With the ship at (5,
// 5), the cell (6, 6) is about 1.41 away and refused, while (7, 5) is exactly 2 away and passes.
bool ShipView::HasFreeSpace(float x, float y, const std::vector<IMapPoint*>& points) const {
    if (Distance({_traveling->PosX(), _traveling->PosY()}, {x, y}) < 2) return false;
    for (const IMapPoint* point : points)
        if (Distance({point->X(), point->Y()}, {x, y}) < 2) return false;
    return true;
}

// Scatters made-up islands over the whole map, at most one to a cell. They keep clear of the
// ship's present position and of towns, but not of other kinds of map point nor of one another,
// since just the towns are handed to `HasFreeSpace`. New islands are appended, so a second call
// would add to the first set.
void ShipView::MakeFakeMapPoints() {
    std::vector<IMapPoint*> towns;
    for (MapPoint& point :
         _context->GetChild<MapPointCollection>(BlEntityId::MapPoints).GetSortedCollection())
        if (point.Description().Type == MapPointType::Town) towns.push_back(&point);
    for (int y = 0; y < Traveling::MapSize; ++y) {
        for (int x = 0; x < Traveling::MapSize; ++x) {
            // The draw comes first, so the distance checks run for just the cells that pass it,
            // roughly three in ten.
            if (UnsavedRandom::Value() > 0.3f || !HasFreeSpace(float(x), float(y), towns)) continue;
            const int index = UnsavedRandom::Range(0, int(FakePointBackgrounds.size()));
            _fakeMapPoints.push_back(New<FakeMapPoint>(float(x), float(y), FakePointBackgrounds[index]));
        }
    }
}

// Rebuilds the route from the visible map points and the made-up islands. Blockers live in the
// same list and go with the old cases, so `LoadFakePoints` has to run after this for them to be
// there.
void ShipView::CreateRoute() {
    // The member is emptied before the object is destroyed, so nothing that runs during `Destroy`
    // finds it through the view.
    if (_backgroundObject) std::exchange(_backgroundObject, nullptr)->Destroy();
    for (const Ref<BackgroundCaseBase>& backgroundCase : _route) backgroundCase->Drop();
    _route.clear();
    for (MapPoint& point :
         _context->GetChild<MapPointCollection>(BlEntityId::MapPoints).GetSortedCollection())
        if (point.IsVisible()) CreateRouteFor(point);
    for (const Ref<FakeMapPoint>& island : _fakeMapPoints) CreateRouteFor(*island);
}

void ShipView::CreateRouteFor(IMapPoint& point) {
    // The view owns its cases, so they hold it weakly.
    BackgroundCaseBase::Spawner spawner =
        [self = Weak<ShipView>(this)](const std::string& address) -> Ref<SceneObject> {
        // The spawner may be called long after this method has returned, so both the view and the
        // asset are checked at the time of the call. A null result means that there is no
        // background to show.
        if (!self || !AssetManager::IsAssetLoaded(address)) {
            Log::Warning("The sea has no background \"{}\"", address);
            return nullptr;
        }
        return self->SpawnBackground(address);
    };
    // A real map point without a background prefab gets no case at all. Made-up islands are not of
    // this type and skip the test.
    if (auto* mapPoint = dynamic_cast<MapPoint*>(&point)) {
        if (ViewBag::Get<MapPointViewDescription>(mapPoint->Description()).MapBackgroundPrefab.empty())
            return;
    }
    if (const Ref<BackgroundCaseBase> backgroundCase = MakeBackgroundCase(*_traveling, point, spawner))
        _route.push_back(backgroundCase);
}

// Adds a blocker straight to the route, without the visibility and prefab tests that map points go
// through. Its spawner returns null without a warning when the view is gone or the asset is not
// loaded.
void ShipView::AddBlocker(Ref<BlockerMapPoint> blocker) {
    BackgroundCaseBase::Spawner spawner =
        [self = Weak<ShipView>(this)](const std::string& address) -> Ref<SceneObject> {
        return self && AssetManager::IsAssetLoaded(address) ? self->SpawnBackground(address) : nullptr;
    };
    _route.push_back(New<InZoneBackgroundCase>(*_traveling, *blocker, Vector2(0, 0), Vector2(0, 0), spawner));
}

void ShipView::LoadFakePoints() {
    for (const SaveDataService::Entry& entry :
         SaveDataService::ReadAllKey(BlockerMapPoint::Area, BlockerMapPoint::PrimaryKey)) {
        // A null blocker marks an entry that could not be read; the entry's name is also the key
        // under which it is deleted below.
        const Ref<BlockerMapPoint> blocker = BlockerMapPoint::Read(*_context, entry.Name, entry.Text);
        if (!blocker) {
            // A blocker that can no longer be read would stop every later visit: it is let go.
            Log::Warning("A saved blocker \"{}\" ({}) cannot be read, and is forgotten", entry.Name,
                         entry.Text);
            SaveDataService::DeleteKey(BlockerMapPoint::Area, BlockerMapPoint::PrimaryKey, entry.Name);
            continue;
        }
        AddBlocker(blocker);
    }
}

// ---- Standing and sailing
// ----------------------------------------------------------------------------------

void ShipView::ShipIsMoving() {
    // The ready flag is cleared along with setting the sailing flag, because `ShipIsStanding` sets
    // it again just when there is somewhere to row to.
    if (BoatMechanismComponent* boat = _boatMechanismComponent.Get(); boat && boat->animator) {
        boat->animator->SetBool(BoatOn, false);
        boat->animator->SetBool(BoatGo, true);
    }
    for (const Weak<ShipPartComponent>& part : _shipPartComponents) {
        ShipPartComponent* component = part.Get();
        // Parts with `executeInternal` set, and parts not active in the scene, are left alone.
        // `ShipIsStanding` applies the same test.
        if (component && component->animator && !component->executeInternal &&
            component->GetSceneObject().IsActiveInHierarchy())
            component->animator->SetBool(ShipPartGo, true);
    }
    // The running fade is cancelled first, as two fades over the same materials would overwrite
    // each other's values.
    if (_noseAlphaFuture) _noseAlphaFuture->Cancel();
    _noseAlphaFuture = Fade(_nosePartMaterials, 0, 1, 1);
    // These four values repeat what `Fade` was just given. They must change together with that
    // call, since `ShipIsStanding` computes the nose's present strength from them.
    _noseFadeFrom = 0;
    _noseFadeTo = 1;
    _noseFadeTime = 1;
    _noseFadeStarted = _clock;
    if (BoatMapPointInteractiveObject* boat = _boatMapPoint.Get()) boat->GetSceneObject().SetActive(false);
}

// Serves both a pause and an arrival. Flags and nose are reset in either case; the boat is offered
// just after a finished voyage.
void ShipView::ShipIsStanding() {
    BoatMechanismComponent* boat = _boatMechanismComponent.Get();
    if (boat && boat->animator) boat->animator->SetBool(BoatGo, false);
    for (const Weak<ShipPartComponent>& part : _shipPartComponents) {
        ShipPartComponent* component = part.Get();
        if (component && component->animator && !component->executeInternal &&
            component->GetSceneObject().IsActiveInHierarchy())
            component->animator->SetBool(ShipPartGo, false);
    }
    if (_noseAlphaFuture) {
        _noseAlphaFuture->Cancel();
        // Finds where the fade stands and runs it back in the time it has taken so far. If the
        // ship stops 0.4 s after setting out, `ran` is 0.4 and `factor` is 0 + (1 - 0) * 0.4 / 1 =
        // 0.4, so the nose goes from 0.4 to 0 in 0.4 s. After a long voyage `ran` is capped at 1
        // and the way back takes the full second. The test for a positive time avoids a division
        // by zero.
        const float ran = std::min(_clock - _noseFadeStarted, _noseFadeTime);
        const float factor = _noseFadeTime > 0
                                 ? _noseFadeFrom + (_noseFadeTo - _noseFadeFrom) * ran / _noseFadeTime
                                 : _noseFadeTo;
        // At zero the nose is already dark, as when the ship was standing before, and no new fade
        // is needed.
        if (factor > 0) {
            _noseAlphaFuture = Fade(_nosePartMaterials, factor, 0, ran);
            _noseFadeFrom = factor;
            _noseFadeTo = 0;
            _noseFadeTime = ran;
            _noseFadeStarted = _clock;
        }
    }
    // Hidden by default; the early returns below rely on this, and the last line shows the object
    // again once every condition holds.
    if (BoatMapPointInteractiveObject* object = _boatMapPoint.Get())
        object->GetSceneObject().SetActive(false);

    // A paused ship stops here, so nobody can row ashore in mid-voyage.
    if (!_traveling->IsFinished()) return;
    MapPoint* point = _traveling->FindMapPoint();
    if (!point || point->Description().Type == MapPointType::Warp) return;
    // The point found must also be the one the voyage was meant for, within half a unit of its end
    // point.
    if (Distance({point->X(), point->Y()}, {_traveling->EndPointX(), _traveling->EndPointY()}) > 0.5f) return;
    if (boat && boat->animator) boat->animator->SetBool(BoatOn, true);
    if (boat && boat->splashClip) {
        const Vector3 boatPosition = boat->GetSceneObject().Position();
        const Vector3 partyPosition = _heroParty->Position();
        AudioSourcePool::Instance().Play(boat->splashClip,
                                         AudioSourcePool::CalcSfxVolume({boatPosition.x, boatPosition.y},
                                                                        {partyPosition.x, partyPosition.y}),
                                         0);
    }
    if (BoatMapPointInteractiveObject* object = _boatMapPoint.Get()) object->GetSceneObject().SetActive(true);
}

// Advances the sea by one frame. The clock moves first, then wheel, islands, water and the current
// mode, and last the hero in the water and the islands in sight.
void ShipView::FrameUpdate() {
    const float engineDelta = LTime::DeltaTime();
    const float delta = engineDelta;
    _clock += delta;

    // The boiler counts as lit when it has time left and the ship makes more than half its base
    // speed. The back part's fades start just when this changes, which is why `_backLit` is stored
    // after the comparison.
    const bool lit = _traveling->GetBoiler().TimeMs() > 0 &&
                     _traveling->Speed() > _traveling->Description().BaseSpeed * 0.5f;
    float target = 0;
    if (lit) {
        target = _wheelUpgrade->CurrentLevelDescription().AddSpeed;
        if (!_backLit) {
            if (_backAlphaFuture) _backAlphaFuture->Cancel();
            _backAlphaFuture = Fade(_backPartMaterials, 0, 1, 1);
        }
    } else if (_backLit) {
        if (_backAlphaFuture) _backAlphaFuture->Cancel();
        _backAlphaFuture = Fade(_backPartMaterials, 1, 0, 1);
    }
    _backLit = lit;
    _isWheelRotating = target > 0;

    // The wheel gains or loses at most 0.05 of speed per second, so a target of 0.1 is reached
    // from rest in two seconds. Within one step the target is taken exactly, which keeps the speed
    // from swinging around it.
    const float step = 0.05f * engineDelta;
    if (std::abs(target - _lastWheelSpeed) <= step) _lastWheelSpeed = target;
    else _lastWheelSpeed += target > _lastWheelSpeed ? step : -step;

    if (ShipWheelRotatorComponent* wheel = _shipWheelRotatorComponent.Get()) {
        SceneObject& object = wheel->GetSceneObject();
        object.SetLocalRotation(object.LocalRotation() - _lastWheelSpeed * engineDelta * wheel->rotationK);
    }

    // The loop walks a copy that holds its own references, so a change to `_route` during a tick
    // neither breaks the loop nor frees the case being ticked.
    for (const Ref<BackgroundCaseBase>& backgroundCase : std::vector(_route)) backgroundCase->Tick(delta);

    if (WaterControllerComponent* water = _waterControllerComponent.Get())
        water->WaterSpeed = _traveling->Speed();

    if (_currentMode) _currentMode->Tick(delta);

    WorldLevelData* level = _worldLevelData.Get();
    // No hero is read from a level that is being destroyed. Without a controller the water state
    // stays as it was.
    const CharacterView* hero = level && !level->IsDestroying ? level->Hero() : nullptr;
    const auto* controller = hero ? As<HeroController>(hero->Controller().Get()) : nullptr;
    if (controller) {
        // Falling in pauses a voyage that is still under way and sets `_inWater`, so the pause is
        // asked for once. Climbing out starts a wait of two seconds before the ship sails on.
        // Falling in again during that wait sets the time back to -1, which calls off the pending
        // start.
        if (controller->InWater && !_inWater) {
            if (!_traveling->IsFinished()) {
                _traveling->PauseMoving();
                _outOfWaterTime = -1;
                _inWater = true;
            }
        } else if (!controller->InWater && _inWater) {
            _outOfWaterTime = 2;
            _inWater = false;
        }
    }
    // A positive value means that the wait is running. It ends at or below zero, so
    // `ContinueMoving` is called once for each wait.
    if (_outOfWaterTime > 0) {
        _outOfWaterTime -= delta;
        if (_outOfWaterTime <= 0) _traveling->ContinueMoving();
    }

    CheckNewIsland();
}

void ShipView::LateFrameUpdate() {
    if (_currentMode) _currentMode->LateTick(LTime::DeltaTime());
}

// ---- Islands in sight
// --------------------------------------------------------------------------------------

bool ShipView::CheckIslandVisibility(LocationMapPoint& point) {
    const MapPointDescription& description = point.Description();
    // A point whose description gives a non-negative X or Y counts as in sight wherever the ship
    // is. The others need a marker on the chart, and without one they are out of sight.
    if (description.X >= 0 || description.Y >= 0) return true;
    SceneObject* marker = _shipMapMode ? _shipMapMode->GetMapPointGo(point) : nullptr;
    if (!marker) return false;
    const Vector3 local = marker->LocalPosition();
    // The cell must be revealed and the marker less than 3 from the ship. From (4, 4) a marker at
    // (6, 6) is about 2.83 away and in sight, while one at (7, 4) is exactly 3 away and is not.
    return _traveling->IsRevealed(Numbers::Truncate(point.X()), Numbers::Truncate(point.Y())) == 1 &&
           Distance({_traveling->PosX(), _traveling->PosY()}, {local.x, local.y}) < 3;
}

// Stays silent in the other modes. The caller has marked the island as seen by then, so the notice
// is not kept for later.
void ShipView::TryShowNotification(LocationMapPoint& point) {
    if (_currentMode.Get() == _shipPlayMode.Get()) _shipPlayMode->TryShowIslandNearNotification(point);
}

void ShipView::CheckNewIsland() {
    // The loop walks a copy of the map, so changes must be written to `_visibleIslands` itself.
    // The stored flag limits the notice to the moment an island comes into sight; it is cleared
    // when the island drops out of sight, so a later approach counts as new.
    for (auto [point, state] : OrderedMap(_visibleIslands)) {
        if (!point->IsVisible() || point->Visited()) continue;
        const bool visible = CheckIslandVisibility(*point);
        if (visible && !state.isIslandVisible) {
            _visibleIslands[point].isIslandVisible = true;
            TryShowNotification(*point);
        } else if (!visible && state.isIslandVisible) {
            _visibleIslands[point].isIslandVisible = false;
        }
    }
}

// ---- Warps and the gate's lesson
// ---------------------------------------------------------------------------

void ShipView::WarpArrival(MapPoint* target) {
    // The view holds this UI until it is dropped, and the handler then clears the member. The
    // handler's reference is weak because the UI may outlast the view.
    _afterWarpUI = New<AfterWarpUI>(CanvasHelper::Get(ShipCanvas).GetSceneObject());
    _afterWarpUI->Create();
    _afterWarpUI->Dropped.Add([view = Weak<ShipView>(this)](IDroppableObject&) {
        if (ShipView* self = view.Get()) self->_afterWarpUI = nullptr;
    });

    // The old route belongs to the waters left behind. Until a new route is built, the target's
    // own background is the one object shown, and there is none if the target is null, has no
    // address or its asset is not loaded.
    for (const Ref<BackgroundCaseBase>& backgroundCase : _route) backgroundCase->Drop();
    _route.clear();
    if (_backgroundObject) std::exchange(_backgroundObject, nullptr)->Destroy();
    if (target) {
        const std::string& address =
            ViewBag::Get<MapPointViewDescription>(target->Description()).MapBackgroundPrefab;
        if (!address.empty() && AssetManager::IsAssetLoaded(address))
            _backgroundObject = SpawnBackground(address);
    }
    ShipIsStanding();
    // Through the gate the ship lies at a new point, whose name has not been shown yet: play mode names it.
    Preferences::SetInt(ShipPlayMode::IsIslandInfoShown, 0);
    SetMode(ShipViewMode::PlayMode, true, false);
}

// Shows the lesson once, and just while the ship lies at a warp point. The presence of the key is
// what marks it as shown.
void ShipView::TryShowPortalTutorialOverlay() {
    if (Preferences::HasKey(PortalTutorialOverlay)) return;
    MapPoint* point = _traveling->FindMapPoint();
    if (!point || point->Description().Type != MapPointType::Warp) return;
    const auto& factory = ShipLinks::Instance().PortalTutorialOverlay;
    if (!factory) return;
    // Written after the factory test, so a call made before a factory is set leaves the lesson for
    // another time.
    Preferences::SetString(PortalTutorialOverlay, "");
    const Ref<UIObjectBase> overlay = factory();
    if (!overlay) return;
    // The chart takes no input while the lesson lies over it. The release is tied to the overlay's
    // drop before the overlay is put on screen, so an early drop is not missed, and the weak
    // reference covers a chart that has gone by then.
    if (_lastModeType == ShipViewMode::MapMode && _shipMapMode) {
        _shipMapMode->BlockInteractions(true);
        overlay->Dropped.Add([mode = Weak<ShipMapModeBase>(_shipMapMode)](IDroppableObject&) {
            if (ShipMapModeBase* chart = mode.Get()) chart->BlockInteractions(false);
        });
    }
    // A lesson is a free object over the current canvas, not a window of the stack.
    UIManager::Instance().CreateUiObject(overlay, &CanvasHelper::GetCurrentCanvas().GetSceneObject());
}

} // namespace Saltwake::WorldShip
