#pragma once

#include "Base/OrderedMap.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/AfterWarpUI.h"
#include "World/Game.WorldShip/FakeMapPoints.h"
#include "World/Game.WorldShip/RouteScenery.h"
#include "World/Game.WorldShip/ShipLinks.h"

namespace Saltwake::Engine {
class CameraRig;
class Image;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Game {
class MaterialInstanceComponent;
class MaterialInstanceAlphaCompositeFuture;
class WaterControllerComponent;
} // namespace Saltwake::Game
namespace Saltwake::Models {
class LocationMapPoint;
class ShipBuildingCollection;
class ShipUpgrade;
struct TravelingHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::Zelmo {
class ITimer;
}
namespace Saltwake::World {
class BoatMapPointInteractiveObject;
class InteractiveObjectBase;
class UpgradeSignComponent;
class WorldLevelData;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

class BoatMechanismComponent;
class BoilerView;
class ShipModeBase;
class ShipPartComponent;
class ShipPlayMode;
class ShipWheelRotatorComponent;

enum class ShipViewMode { None, PlayMode, EditorMode, NewMode, MapMode, WarpMapMode };
SALTWAKE_ENUM_NAMES(ShipViewMode, None, PlayMode, EditorMode, NewMode, MapMode, WarpMapMode)

/// The ship's scene: the party on deck, the hull of the deck's size with every upgrade's look, the placed
/// buildings, the boat and the sea. It owns the ship's modes and switches between them, and while the ship
/// stands or sails it turns the wheel, slides the islands past, pauses the voyage for a hero in the water and
/// tells of islands that come into sight.
///
///     co_yield view->Load()->Run();
///     co_yield view->Create()->Run();
///     view->SetMode(ShipViewMode::PlayMode, true, true);
class ShipView final : public LoopBehaviour {
public:
    static constexpr std::string_view ShipBack = "Ship/ShipBack";
    static constexpr std::string_view ShipMiddle1 = "Ship/ShipMiddle1";
    static constexpr std::string_view ShipMiddle2 = "Ship/ShipMiddle2";
    static constexpr std::string_view ShipNose = "Ship/ShipNose";
    static constexpr std::string_view ShipBuildingCell = "Tiles/ShipBuildingCell";
    /// A preference: the gate's lesson has been shown.
    static constexpr std::string_view PortalTutorialOverlay = "PortalTutorialOverlay";
    static inline const std::vector<std::string> FakePointBackgrounds = {
        "MapBackgrounds/AmbientBack01", "MapBackgrounds/AmbientBack02", "MapBackgrounds/AmbientBack03"};

    /// The x of each middle part of the hull, in the order in which they are made, for a deck level.
    static std::vector<float> HullPartPositions(int deckLevel);
    /// 0 gives the second middle part, 1 the first; the seed moves on.
    static std::string_view GetRandomPart(int& seed);

    explicit ShipView(IContext& context);

    /// Every asset that the ship may instantiate; running.
    Ref<IFuture> Load();
    /// Builds the scene; running. It ends once the party is ready.
    Ref<IFuture> Create();
    Ref<IFuture> DropAsync();

    void SetMode(ShipViewMode mode, bool instant, bool cameraBlend);
    ShipModeBase* CurrentMode() const { return _currentMode.Get(); }
    ShipViewMode LastModeType() const { return _lastModeType; }
    ShipPlayMode& PlayMode() const { return *_shipPlayMode; }
    HeroPartyView& Party() const { return *_heroParty; }
    ShipBuildingViews& Buildings() { return _buildings; }
    BoilerView* GetBoilerView() const { return _boilerView.Get(); }

    void UpdateUpgradeSign();
    void ShipIsMoving();
    void ShipIsStanding();
    void TryShowPortalTutorialOverlay();

    // The islands behind the ship.
    void CreateRoute();
    void CreateRouteFor(IMapPoint& point);
    void LoadFakePoints();
    bool HasFreeSpace(float x, float y, const std::vector<IMapPoint*>& points) const;
    const std::vector<Ref<BackgroundCaseBase>>& Route() const { return _route; }
    SceneObject* BackgroundObject() const { return _backgroundObject.Get(); }

    // Islands in sight.
    void CheckNewIsland();
    bool CheckIslandVisibility(LocationMapPoint& point);
    void TryShowNotification(LocationMapPoint& point);

private:
    struct IsIslandVisible {
        bool isIslandVisible = false;
    };

    Routine CreateRoutine();
    void OnStartMoving(const CoreParams&);
    void OnFinishMoving(const CoreParams&);
    void OnPortalLessonTimer(ITimer&);
    void OnContinueMoving(const CoreParams&) { ShipIsMoving(); }
    void OnPauseMoving(const CoreParams&) { ShipIsStanding(); }
    void OnCellChange(const CoreParams&, const TravelingHandlerArgs& args);
    void OnMovingBlock(const CoreParams&);
    void OnShowMapPoint(const CoreParams& params);
    void OnHideMapPoint(const CoreParams& params);
    void OnEnterEditMode(Object* obj);
    void OnEnterMapMode(Object* obj);
    void OnEnterWarpMapMode(Object* obj);
    void RememberEntryObject(Object* obj);
    void OnUpgradeSign(const CoreParams&) { UpdateUpgradeSign(); }

    void MakeFakeMapPoints();
    Ref<SceneObject> SpawnBackground(const std::string& address);
    void AddBlocker(Ref<BlockerMapPoint> blocker);
    void BuildHull(int deckLevel);
    Ref<SceneObject> PlaceHullPart(std::string_view address, float x);
    void ShowGrades(SceneObject& part, int upgradeFrom, int upgradeTo);
    void CollectMaterials(SceneObject& part,
                          std::vector<std::pair<Weak<MaterialInstanceComponent>, float>>& list);
    Ref<IFuture> Fade(std::vector<std::pair<Weak<MaterialInstanceComponent>, float>>& list, float from,
                      float to, float time);
    void FrameUpdate();
    void LateFrameUpdate();
    void WarpArrival(MapPoint* target);
    void OnDrop() override;

    Ref<IContext> _context;
    Ref<Traveling> _traveling;
    Ref<ShipBuildingCollection> _buildingCollection;
    Ref<ShipUpgrade> _wheelUpgrade;
    Ref<HeroPartyView> _heroParty;
    Ref<WorldLevelData> _worldLevelData;

    Ref<ShipModeBase> _currentMode;
    ShipViewMode _lastModeType = ShipViewMode::None;
    Ref<ShipPlayMode> _shipPlayMode;
    Ref<ShipModeBase> _shipEditorBuildingMode;
    Ref<ShipModeBase> _shipNewBuildingMode;
    Ref<ShipMapModeBase> _shipMapMode;
    Weak<InteractiveObjectBase> _currentInteractiveObject;

    Weak<CameraRig> _cBrain;
    std::optional<CameraBlend> _defaultBlendMode;

    Ref<SceneObject> _shipRoot;
    Ref<SceneObject> _buildingsParent;
    Ref<SceneObject> _back;
    Ref<SceneObject> _nose;
    Weak<SceneObject> _grid;
    Weak<WaterControllerComponent> _waterControllerComponent;
    Weak<BoatMapPointInteractiveObject> _boatMapPoint;
    Weak<BoatMechanismComponent> _boatMechanismComponent;
    Weak<ShipWheelRotatorComponent> _shipWheelRotatorComponent;
    Weak<UpgradeSignComponent> _kuhlmanUpgradeSign;
    Ref<BoilerView> _boilerView;
    std::vector<Weak<ShipPartComponent>> _shipPartComponents;
    ShipBuildingViews _buildings;

    std::vector<std::pair<Weak<MaterialInstanceComponent>, float>> _backPartMaterials;
    std::vector<std::pair<Weak<MaterialInstanceComponent>, float>> _nosePartMaterials;
    Ref<IFuture> _backAlphaFuture;
    Ref<IFuture> _noseAlphaFuture;
    float _noseFadeFrom = 0;
    float _noseFadeTo = 0;
    float _noseFadeTime = 0;
    float _noseFadeStarted = 0;
    bool _backLit = false;

    float _lastWheelSpeed = 0;
    bool _isWheelRotating = false;
    bool _inWater = false;
    float _outOfWaterTime = -1;
    float _clock = 0;

    std::vector<Ref<BackgroundCaseBase>> _route;
    Ref<SceneObject> _backgroundObject;
    std::vector<Ref<FakeMapPoint>> _fakeMapPoints;
    OrderedMap<Ref<LocationMapPoint>, IsIslandVisible> _visibleIslands;

    int _seed = 0;
    Ref<AfterWarpUI> _afterWarpUI;
    /// The gate's lesson waits for the voyage's banner on the deck to go.
    Ref<ITimer> _portalLessonTimer;
    std::vector<std::string> _loadedAssets;
    bool _canBeDropped = false;
    bool _created = false;
};

} // namespace Saltwake::WorldShip
