/*
 * Assembles the ship's scene from the models, switches it between its modes and takes it apart
 * again. The constructor subscribes to the models and global events, `Load` fetches the assets,
 * and `Create` runs a coroutine that builds hull, grades, buildings, party and background before
 * it joins the frame loops. `Load` has to be finished before `Create`, which instantiates what was
 * loaded. Afterwards events drive the view: buttons lead to `SetMode`, voyage events to the route
 * and the backgrounds, and changes of goods to the upgrade sign. The end must go through
 * `DropAsync`, since a direct `Drop` throws.
 */
#include "World/Game.WorldShip/ShipView.h"

#include "Base/Errors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Tile.h"
#include "Engine/Render/TileLayer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Essentials/FastRandom.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/LightHelpers.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/MainButtonsUI.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/Boiler/BoilerView.h"
#include "World/Game.WorldShip/Deck/ShipBuildingModeBase.h"
#include "World/Game.WorldShip/Deck/ShipBuildingUtils.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"
#include "World/Game.WorldShip/SeaBackgroundComponents.h"
#include "World/Game.WorldShip/ShipModeEntrances.h"
#include "World/Game.WorldShip/ShipModes.h"
#include "World/Game.WorldShip/ShipPartComponents.h"

#include <cmath>

namespace Saltwake::WorldShip {

namespace {

// Describes one upgradable part by its key, the function that reads its level from the model and
// the function that finds its root in a hull part. This lets `ShowGrades` treat parts of different
// kinds in one loop.
struct GradeRow {
    std::string_view part;
    int (*level)(IContext&);
    ShipGradeRootComponent* (*find)(SceneObject&);
};

// Gives each root type a plain function of the same signature, so that its address fits into a
// `GradeRow`.
template <class TRoot>
ShipGradeRootComponent* FindRoot(SceneObject& part) {
    return part.GetComponentInChildren<TRoot>(true);
}

// These parts are sought in the stern and those of `NoseRows` in the bow. `ShowGrades` addresses
// the rows by index, so a new row is picked up through `std::size` in `CreateRoutine`.
constexpr GradeRow BackRows[] = {
    {ShipGradeInfo::KuhlmanKey, &ShipGradeInfo::GetKuhlmanlGrade, &FindRoot<KuhlmanRootComponent>},
    {ShipGradeInfo::StockKey, &ShipGradeInfo::GetStockGrade, &FindRoot<StockRootComponent>},
    {ShipGradeInfo::BoilerKey, &ShipGradeInfo::GetBoilerGrade, &FindRoot<ShipBoilerRootComponent>},
    {ShipGradeInfo::SailKey, &ShipGradeInfo::GetSailGrade, &FindRoot<SailRootComponent>},
    {ShipGradeInfo::WheelKey, &ShipGradeInfo::GetWheelGrade, &FindRoot<ShipWheelRootComponent>}};
constexpr GradeRow NoseRows[] = {
    {ShipGradeInfo::LightingRodKey, &ShipGradeInfo::GetRodGrade, &FindRoot<RodRootComponent>},
    {ShipGradeInfo::HeadKey, &ShipGradeInfo::GetHeadGrade, &FindRoot<HeadRootComponent>},
    {ShipGradeInfo::FlashlightKey, &ShipGradeInfo::GetLightGrade, &FindRoot<LightRootComponent>}};

// For objects the scene cannot do without: it throws with the name instead of returning null, so
// callers use the result unchecked.
SceneObject& RequireObject(std::string_view name) {
    SceneObject* object = Scenes::FindObject(name);
    if (!object) throw ContentError(fmt::format("ShipView::Create/The scene has no object \"{}\"", name));
    return *object;
}

bool PriceAndRequirementPass(const ShipBuildingGradeDescription& grade) {
    return ShipBuildingUtils::RequirementPasses(grade) && ShipBuildingUtils::Affordable(grade);
}

} // namespace

// ---- Construction, loading and creation
// --------------------------------------------------------------------

std::vector<float> ShipView::HullPartPositions(int k) {
    // Gives the centres of `k` middle parts, 10 units apart and balanced about zero. An odd count
    // has one in the middle: 3 gives 0, 10, -10. An even count leaves the middle between two
    // parts: 4 gives 5, -5, 15, -15. A count of 0 gives an empty list.
    std::vector<float> positions;
    if (k % 2 == 1) {
        positions.push_back(0);
        for (int i = 1; i <= (k - 1) / 2; ++i) {
            positions.push_back(10.f * i);
            positions.push_back(-10.f * i);
        }
    } else {
        for (int i = 1; i <= k / 2; ++i) {
            positions.push_back(10.f * i - 5);
            positions.push_back(-(10.f * i - 5));
        }
    }
    return positions;
}

// The generator is made anew for each call, so the seed, passed by reference and moved on here, is
// what carries the sequence from one part to the next.
std::string_view ShipView::GetRandomPart(int& seed) {
    return FastRandom().NextInt(seed, 2, /*incSeed=*/true) < 1 ? ShipMiddle2 : ShipMiddle1;
}

ShipView::ShipView(IContext& context)
    : _context(&context), _traveling(&context.GetChild<Traveling>(BlEntityId::Traveling)),
      _buildingCollection(&context.GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding)),
      _wheelUpgrade(&ShipGradeInfo::GetWheel(context)),
      _heroParty(New<HeroPartyView>(context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty))) {
    if (Camera* camera = CameraHelper::Find(CameraHelper::Main))
        _cBrain = camera->GetSceneObject().GetComponent<CameraRig>();
    // Kept because `SetMode` overwrites the rig's blend with a cut for some changes and needs the
    // original to put it back.
    if (CameraRig* rig = _cBrain.Get()) _defaultBlendMode = rig->DefaultBlend;

    ShipBuildingCollection& buildings = *_buildingCollection;
    const ShipBuildingCategories& bc = buildings.Categories();
    // The categories have different types; the casts to their common base let one loop attach the
    // same handler to them.
    for (const EventCategory* category :
         {static_cast<const EventCategory*>(&bc.Uninstalled),
          static_cast<const EventCategory*>(&bc.Installed), static_cast<const EventCategory*>(&bc.Upgraded),
          static_cast<const EventCategory*>(&bc.BuildingAdded)})
        BLFrameworkExtensions::Bind(
            buildings.Attach(*category, EventHandler::ForMethod<void>(*this, &ShipView::OnUpgradeSign)),
            this);
    // Items can be the price of an upgrade, so a change in the inventory may turn the sign on or
    // off just as a change to a building does.
    Inventory& inventory = context.GetChild<Inventory>(BlEntityId::Inventory);
    const InventoryCategories& ic = inventory.Categories();
    for (const EventCategory* category :
         {static_cast<const EventCategory*>(&ic.ItemRemoved), static_cast<const EventCategory*>(&ic.PutItem),
          static_cast<const EventCategory*>(&ic.TookItem)})
        BLFrameworkExtensions::Bind(
            inventory.Attach(*category, EventHandler::ForMethod<void>(*this, &ShipView::OnUpgradeSign)),
            this);
    // Gold comes and goes without an item too: a job's bonus, a skill's grade.
    auto& resources = context.GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    BLFrameworkExtensions::Bind(
        resources.Attach(resources.Categories().Changed,
                         EventHandler::ForMethod<void>(*this, &ShipView::OnUpgradeSign)),
        this);

    TravelingCategories& tc = _traveling->Categories();
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.Started, this, &ShipView::OnStartMoving), this);
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.Finished, this, &ShipView::OnFinishMoving), this);
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.MovingContinued, this, &ShipView::OnContinueMoving),
                                this);
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.MovingPaused, this, &ShipView::OnPauseMoving), this);
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.CellChanged, this, &ShipView::OnCellChange), this);
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.MovingBlocked, this, &ShipView::OnMovingBlock), this);

    MapPointCollection& points = context.GetChild<MapPointCollection>(BlEntityId::MapPoints);
    BLFrameworkExtensions::Bind(points.Attach(points.Categories().HidOnMap, this, &ShipView::OnHideMapPoint),
                                this);
    BLFrameworkExtensions::Bind(
        points.Attach(points.Categories().ShowedOnMap, this, &ShipView::OnShowMapPoint), this);

    GEvent::Attach(EnterEditModeInteractiveObjectButtonUI::EnterShipEditMode,
                   {this, &ShipView::OnEnterEditMode}, this);
    GEvent::Attach(EnterMapModeInteractiveObjectButtonUI::EnterShipMapMode, {this, &ShipView::OnEnterMapMode},
                   this);
    GEvent::Attach(EnterWarpMapModeInteractiveObjectButtonUI::EnterShipWarpMapMode,
                   {this, &ShipView::OnEnterWarpMapMode}, this);
    // The button of the main screen leads to the same handler as the chart object on the ship.
    GEvent::Attach(MainButtonsUI::EnterShipMapMode(), {this, &ShipView::OnEnterMapMode}, this);

    MakeFakeMapPoints();
}

// Starts the party's loading and that of the assets side by side and returns one future for them.
// What goes through `load` is noted in `_loadedAssets` for `DropAsync` to release; the UI prefabs
// are requested without that list and so are not part of that release.
Ref<IFuture> ShipView::Load() {
    FutureList futures{_heroParty->Load()};
    const auto load = [&](const std::string& address) {
        // Descriptions may leave an address empty, which means there is nothing to load.
        if (!address.empty()) futures.push_back(AssetManager::LoadAsset(address, &_loadedAssets));
    };
    DataSources& sources = _context->GetDataSources();
    for (const IDescription& tile : sources.GetChild("map-tiles").GetSortedCollection()) {
        // A tile without a view description is passed over, as are buildings and map points below.
        if (const auto* view = ViewBag::Find<MapTileViewDescription>(tile)) load(view->BlockingPrefab);
    }
    for (const IDescription& building : sources.GetChild("ship-buildings").GetSortedCollection()) {
        if (const auto* view = ViewBag::Find<ShipBuildingViewDescription>(building)) load(view->Prefab);
    }
    for (const std::string& address : FakePointBackgrounds) load(address);
    for (const IDescription& point : sources.GetChild("map-points").GetSortedCollection()) {
        if (const auto* view = ViewBag::Find<MapPointViewDescription>(point)) {
            load(view->MapBackgroundPrefab);
            // The chart's own pictures of the points, which only the chart shows.
            load(view->MapPrefab);
        }
    }
    for (const std::string_view address :
         {AfterWarpUI::Prefab, std::string_view("Effects/BuildCreateVFX"),
          std::string_view("Effects/BuildDeleteVFX"), std::string_view("Effects/BuildUpgradeVFX"),
          std::string_view("Tiles/ShipBuildingCell"), std::string_view("Tiles/MapCell"),
          std::string_view("Tiles/MapRulesTile"), ShipBuildingModeBase::ShipBuildingRed,
          ShipBuildingModeBase::ShipBuildingRed1, ShipBuildingModeBase::ShipBuildingGreen,
          ShipBuildingViewBase::MoveSound, ShipBack, ShipMiddle1, ShipMiddle2, ShipNose}) {
        load(std::string(address));
    }
    for (const std::string& address : UIRegistry::PrefabPaths("Game.WorldShip"))
        futures.push_back(AssetManager::LoadAsset(address));
    const auto all = New<CompositeFuture>(futures);
    all->Run();
    return all;
}

// The returned future is already running; the caller has just to wait for it.
Ref<IFuture> ShipView::Create() {
    const Ref<IFuture> routine = FutureUtil::Coroutine(CreateRoutine());
    routine->Run();
    return routine;
}

Ref<SceneObject> ShipView::PlaceHullPart(std::string_view address, float x) {
    const Ref<SceneObject> part =
        AssetManager::GetAsset<Template>(address)->Instantiate(Vector3(x, 0, 0), 0, _shipRoot.Get());
    // Set as a local position, so that `x` counts from the ship's root wherever that stands in the
    // scene.
    part->SetLocalPosition({x, 0, 0});
    return part;
}

// Lays the middle parts and then closes both ends. `edge` is the centre of the outermost part: 4
// parts give 15, so stern and bow go to -19.9 and 19.9. `_shipRoot` has to be set before, as it
// becomes the parent.
void ShipView::BuildHull(int k) {
    float edge = 0;
    for (const float x : HullPartPositions(k)) {
        // Each call moves `_seed` on, so the look of the hull depends on the order in which the
        // positions are visited.
        const Ref<SceneObject> part = PlaceHullPart(GetRandomPart(_seed), x);
        for (ShipPartComponent* component : part->GetComponentsInChildren<ShipPartComponent>(true))
            _shipPartComponents.emplace_back(component);
        edge = std::max(edge, std::abs(x));
    }
    _back = PlaceHullPart(ShipBack, -(edge + 4.9f));
    _nose = PlaceHullPart(ShipNose, edge + 4.9f);
}

// Shows the grades of the rows `from` up to but not including `to`. The table is chosen by
// comparing the part with `_back`, and whatever is not the stern is taken for the bow, so both the
// part and the range must suit the table.
void ShipView::ShowGrades(SceneObject& part, int from, int to) {
    const GradeRow* rows = &part == _back.Get() ? BackRows : NoseRows;
    for (int i = from; i < to; ++i) {
        const GradeRow& row = rows[i];
        ShipGradeRootComponent* root = row.find(part);
        if (!root)
            throw ContentError(
                fmt::format("ShipView::Create/{} has no grades of \"{}\"", part.Path(), row.part));
        SceneObject& shown = root->ShowGrade(row.level(*_context));
        // Three parts bring helpers along. The sign and the boiler view belong to the root and
        // work for whichever grade is shown, while the wheel's rotator is sought in the grade just
        // shown, because each grade is an object of its own.
        if (row.part == ShipGradeInfo::KuhlmanKey) {
            _kuhlmanUpgradeSign = root->GetSceneObject().GetComponentInChildren<UpgradeSignComponent>(true);
            UpdateUpgradeSign();
        } else if (row.part == ShipGradeInfo::BoilerKey) {
            _boilerView = New<BoilerView>(*_context, *_traveling, root->GetSceneObject());
        } else if (row.part == ShipGradeInfo::WheelKey) {
            _shipWheelRotatorComponent = shown.GetComponentInChildren<ShipWheelRotatorComponent>(true);
        }
    }
}

// Collects the coloured materials found under the light components of a hull part. The alpha each
// has now is stored beside it, so the list must be filled before a fade changes the colours.
void ShipView::CollectMaterials(SceneObject& part,
                                std::vector<std::pair<Weak<MaterialInstanceComponent>, float>>& list) {
    for (SetGlobalLightParticleSystemComponent* lights :
         part.GetComponentsInChildren<SetGlobalLightParticleSystemComponent>(true)) {
        for (MaterialInstanceComponent* material :
             lights->GetSceneObject().GetComponentsInChildren<MaterialInstanceComponent>(true)) {
            if (material->HasColor()) list.emplace_back(material, material->GetColor().a);
        }
    }
}

// The fade is returned running. Callers keep it, so that it can be cancelled when the ship is
// dropped.
Ref<IFuture> ShipView::Fade(std::vector<std::pair<Weak<MaterialInstanceComponent>, float>>& list, float from,
                            float to, float time) {
    const auto fade = New<MaterialInstanceAlphaCompositeFuture>(list, from, to, time, Loops::Update);
    fade->Run();
    return fade;
}

Routine ShipView::CreateRoutine() {
    // This camera is optional; a scene without it is built all the same.
    if (SceneObject* inside = Scenes::FindObject("InsideVirtualCamera"))
        if (auto* camera = inside->GetComponent<VirtualCamera>())
            camera->SetFollow(&_heroParty->CameraPoint());

    _worldLevelData = Locator::Resolve<WorldLevelData>();
    if (!_worldLevelData) throw InvalidOperationError("ShipView::Create/The level has no registry");
    // The registry gets the party before the modes and buildings are made, so whatever looks it up
    // there during the build finds it.
    _worldLevelData->HeroParty = _heroParty;

    const int deckSize = ShipGradeInfo::GetDeckSize(*_context);
    SceneObject& grid = RequireObject("_BuildingGrid");
    _grid = &grid;
    // Moves the grid left by half the deck so that its cells, counted from 0, lie evenly about the
    // middle: a deck of 7 puts it at -3.5. The height set in the scene is kept.
    grid.SetPosition({-deckSize * 0.5f, grid.Position().y, 0});
    if (SceneObject* cells = grid.Find("CellsTilemap")) {
        if (auto* layer = cells->GetComponent<TileLayer>()) {
            const Ref<Tile> cell = AssetManager::GetAsset<Tile>(ShipBuildingCell);
            for (int x = 0; x < deckSize; ++x)
                for (int y = 0; y < ShipGradeInfo::Height; ++y) layer->SetTile({x, y}, cell);
        }
    }

    ShipLinks& links = ShipLinks::Instance();
    // The chart and building modes come from factories that may not be registered. Such a mode
    // stays null, and the handlers that would enter it do nothing. The play mode is made directly
    // and needs no such check.
    if (links.MapMode) _shipMapMode = links.MapMode(*_traveling, *this);
    if (links.EditorMode) _shipEditorBuildingMode = links.EditorMode(*this, *_heroParty, _buildings);
    if (links.NewMode) _shipNewBuildingMode = links.NewMode(*this, *_heroParty, _buildings);
    _shipPlayMode = New<ShipPlayMode>(*_traveling, *_heroParty, _buildings);

    _shipRoot = &RequireObject("_Ship");
    _buildingsParent = _shipRoot->Find("Buildings");
    if (!_buildingsParent) throw ContentError("ShipView::Create/\"_Ship\" has no \"Buildings\"");

    // The number of middle parts follows the deck's grade, with one more for a deck of odd size.
    // Grade 2 gives 3 parts on an even deck and 4 on an odd one.
    const int k = ShipGradeInfo::GetDeckGrade(*_context) + 1 + (deckSize % 2 == 1 ? 1 : 0);
    BuildHull(k);

    // From here on `_back` and `_nose` are used without a check, which relies on `BuildHull`
    // having run.
    _waterControllerComponent = Scenes::FindComponent<WaterControllerComponent>();
    _boatMapPoint = _back->GetComponentInChildren<BoatMapPointInteractiveObject>(true);
    _boatMechanismComponent = _back->GetComponentInChildren<BoatMechanismComponent>(true);

    ShowGrades(*_back, 0, std::size(BackRows));
    ShowGrades(*_nose, 0, std::size(NoseRows));
    // `BuildHull` has gathered the moving parts of the middle; these are the ones of the two ends,
    // added to the same list.
    for (SceneObject* part : {_back.Get(), _nose.Get()})
        for (ShipPartComponent* component : part->GetComponentsInChildren<ShipPartComponent>(true))
            _shipPartComponents.emplace_back(component);
    CollectMaterials(*_back, _backPartMaterials);
    CollectMaterials(*_nose, _nosePartMaterials);

    grid.SetActive(false);

    for (ShipBuilding& building : _buildingCollection->GetSortedCollection()) {
        // A building that is built but stored away has no view on the deck. Without a factory for
        // views the deck stays empty, and a factory may also decline a building by returning null.
        if (!building.Built() || !building.Installed() || !links.BuildingView) continue;
        if (const Ref<IShipBuildingView> view =
                links.BuildingView(building, deckSize, grid, *_buildingsParent))
            _buildings.Add(&building, view);
    }
    // A step of no length lets the physics take in the buildings just placed without moving time
    // on. The views are updated in a second loop, when the others already stand.
    Physics::Step(0);
    for (const auto& [building, view] : _buildings) view->UpdateComponents();

    _heroParty->Create(RequireObject("Start").Position(), /*updateCamera=*/true);

    // The sea is set up by where the ship is found. At a map point it gets that point's
    // background, lying still away from one it gets the fake points, and under way it gets the
    // route as well as the fake points.
    if (_traveling->IsFinished()) {
        if (MapPoint* point = _traveling->FindMapPoint()) {
            const std::string& address =
                ViewBag::Get<MapPointViewDescription>(point->Description()).MapBackgroundPrefab;
            // A point without a background, or one whose asset did not load, leaves the plain sea
            // and does not stop the creation.
            if (!address.empty() && AssetManager::IsAssetLoaded(address)) {
                _backgroundObject = SpawnBackground(address);
                if (auto* alpha = _backgroundObject->GetComponentInChildren<AlphaBackgroundComponent>(true)) {
                    // The ship has been lying here since before the scene opened, so the
                    // background must not fade in as if it were just arriving.
                    alpha->time = 0;
                    alpha->ShowImmediately();
                }
            }
        } else {
            LoadFakePoints();
        }
        ShipIsStanding();
    } else {
        // The route is laid before the ship is set moving, in the same order as in
        // `OnStartMoving`.
        CreateRoute();
        ShipIsMoving();
        LoadFakePoints();
    }
    // A fade of zero seconds from 1 to 0 puts the materials straight into their faded state. For
    // the bow this is left out when a fade already exists, so that one is not replaced.
    _backAlphaFuture = Fade(_backPartMaterials, 1, 0, 0);
    if (!_noseAlphaFuture) _noseAlphaFuture = Fade(_nosePartMaterials, 1, 0, 0);

    while (!_heroParty->IsReady()) co_yield FutureUtil::Wait(0.1f)->Run();

    MapPointCollection& points = _context->GetChild<MapPointCollection>(BlEntityId::MapPoints);
    for (MapPoint& point : points.GetSortedCollection()) {
        auto* location = dynamic_cast<LocationMapPoint*>(&point);
        // Visible places the party has not yet visited are tracked, unless their description opts
        // out. Their present visibility is measured here, so that islands in sight from the
        // beginning start with the right state.
        if (!location || !location->IsVisible() || location->Visited()) continue;
        if (ViewBag::Get<MapPointViewDescription>(point.Description()).DisableTrackingOnMap) continue;
        _visibleIslands[location].isIslandVisible = CheckIslandVisibility(*location);
    }

    UIManager::Instance().ShowMainScreen(false);
    _heroParty->TryShowDeathTutorialOverlay();
    _heroParty->TryShowNewHeroOverlay();

    // The loops are joined last, because the coroutine can wait several frames for the party and
    // the frame updates must not meet a half-built ship.
    _created = true;
    LoopOn(Loops::Update, {this, &ShipView::FrameUpdate});
    LoopOn(Loops::LateUpdate, {this, &ShipView::LateFrameUpdate});
}

// ---- Modes
// -------------------------------------------------------------------------------------------------

void ShipView::SetMode(ShipViewMode mode, bool instant, bool cameraBlend) {
    // Asking for the current mode does nothing, even with other values of `instant` or
    // `cameraBlend`.
    if (mode == _lastModeType) return;
    // The old mode is left before anything is changed for the new one, so the two do not overlap.
    if (_currentMode) _currentMode->Exit();
    // The object through which the player entered is hidden for the time of the mode. The play
    // mode is the one case below that shows it again.
    if (InteractiveObjectBase* entry = _currentInteractiveObject.Get())
        entry->GetSceneObject().SetActive(false);
    WaterControllerComponent* water = _waterControllerComponent.Get();
    // The water is cut by default, and the two building modes switch this off again.
    if (water) water->CutWater = true;

    Ref<ShipModeBase> next;
    switch (mode) {
    case ShipViewMode::PlayMode:
        if (InteractiveObjectBase* entry = _currentInteractiveObject.Get())
            entry->GetSceneObject().SetActive(true);
        next = _shipPlayMode;
        break;
    case ShipViewMode::EditorMode:
        next = _shipEditorBuildingMode;
        if (water) water->CutWater = false;
        break;
    case ShipViewMode::NewMode:
        next = _shipNewBuildingMode;
        if (water) water->CutWater = false;
        break;
    case ShipViewMode::MapMode:
    case ShipViewMode::WarpMapMode:
        // One object serves both charts, so the flag has to be set before `Enter`. Changing from
        // one chart to the other exits and enters that same object.
        if (_shipMapMode) _shipMapMode->WarpMode = mode == ShipViewMode::WarpMapMode;
        next = _shipMapMode;
        break;
    default: throw ArgumentError("ShipView::SetMode/Unknown mode");
    }
    // The old mode has been left by now, which is why the handlers below test for their mode
    // before they call.
    if (!next)
        throw InvalidOperationError(fmt::format("ShipView::SetMode/No {} is registered", EnumName(mode)));

    _currentMode = next;
    // Set before `Enter`, so that the camera change made there uses it. Without a remembered
    // default the change is a cut, even if a blend was asked for.
    if (CameraRig* rig = _cBrain.Get())
        rig->DefaultBlend = cameraBlend && _defaultBlendMode ? *_defaultBlendMode : CameraBlend::Cut();
    _lastModeType = mode;
    next->SetInstant(instant);
    next->Enter();
}

void ShipView::RememberEntryObject(Object* obj) {
    // Null is allowed and means that no object is to be hidden and shown again; an object of
    // another kind is an error of the caller.
    if (obj && !As<InteractiveObjectBase>(obj))
        throw ArgumentError("ShipView::RememberEntryObject/The argument is no interactive object");
    _currentInteractiveObject = As<InteractiveObjectBase>(obj);
}

void ShipView::OnEnterEditMode(Object* obj) {
    ShipLinks& links = ShipLinks::Instance();
    // The editor needs both its mode and its window. Checking both first avoids entering a mode
    // that has no window to close it again.
    if (!_shipEditorBuildingMode || !links.BuildingWindow) return;
    // Must come before `SetMode`, which hides the object remembered here.
    RememberEntryObject(obj);
    SetMode(ShipViewMode::EditorMode, false, true);
    const Ref<UIObjectBase> window = links.BuildingWindow(*this);
    // Closing the window is what leads back to play. The window may outlive the ship, so it holds
    // a weak reference, and the view must also be alive, since a dropped one can still be
    // referenced.
    window->Dropped.Add([view = Weak<ShipView>(this)](IDroppableObject&) {
        if (ShipView* self = view.Get(); self && self->Alive())
            self->SetMode(ShipViewMode::PlayMode, false, true);
    });
    UIManager::Instance().CreateWindow(window, true, false);
}

void ShipView::OnEnterMapMode(Object* obj) {
    if (!_shipMapMode) return;
    RememberEntryObject(obj);
    SetMode(ShipViewMode::MapMode, true, false);
}

void ShipView::OnEnterWarpMapMode(Object* obj) {
    if (!_shipMapMode) return;
    RememberEntryObject(obj);
    SetMode(ShipViewMode::WarpMapMode, true, false);
}

// ---- Voyage events
// -----------------------------------------------------------------------------------------

void ShipView::OnStartMoving(const CoreParams&) {
    // A new departure cancels the lesson still waiting from the last arrival. The member is
    // emptied before the timer is dropped, so nothing can reach a dropped timer through it.
    if (_portalLessonTimer) std::exchange(_portalLessonTimer, nullptr)->Drop();
    CreateRoute();
    if (MapTileDescription* tile = _traveling->BlockingTile()) {
        const auto* view = ViewBag::Find<MapTileViewDescription>(*tile);
        // When the voyage will be stopped by a tile with a picture of its own, that picture is
        // added at the voyage's end point. A tile without one blocks unseen.
        if (view && !view->BlockingPrefab.empty())
            AddBlocker(New<BlockerMapPoint>("", _traveling->EndPointX(), _traveling->EndPointY(),
                                            view->BlockingPrefab, tile->GetPath(), tile->Key()));
    }
    ShipIsMoving();
}

void ShipView::OnFinishMoving(const CoreParams&) {
    ShipIsStanding();
    // On the deck the voyage's banner still tells of the arrival for a while; the lesson comes after it.
    if (_portalLessonTimer) std::exchange(_portalLessonTimer, nullptr)->Drop();
    // In the other modes the lesson is tried at once. On the deck it waits for a timer that fires
    // a single time and not in the frame of the arrival.
    if (_lastModeType != ShipViewMode::PlayMode) return TryShowPortalTutorialOverlay();
    _portalLessonTimer = TimerUtil::Create(Loops::Update, VoyageBannerAfterArrival,
                                           {this, &ShipView::OnPortalLessonTimer}, /*once=*/true,
                                           /*callInCurrentFrame=*/false);
}

void ShipView::OnPortalLessonTimer(ITimer&) {
    // The timer has run out, so it is forgotten first; otherwise a later departure or `DropAsync`
    // would drop it a second time.
    _portalLessonTimer = nullptr;
    if (Alive()) TryShowPortalTutorialOverlay();
}

void ShipView::OnCellChange(const CoreParams&, const TravelingHandlerArgs& args) {
    // Ordinary steps from cell to cell need nothing here; a jump through a warp gate is treated as
    // an arrival.
    if (args.Warp) WarpArrival(args.WarpMapPoint.Get());
}

void ShipView::OnMovingBlock(const CoreParams&) {
    CameraShake::Start(4, 1, 0.2f, "6D Shake");
}

void ShipView::OnShowMapPoint(const CoreParams& params) {
    MapPoint& point = params.ModelPath.GetSelf<MapPoint>();
    CreateRouteFor(point);
    if (auto* location = dynamic_cast<LocationMapPoint*>(&point)) {
        // A place that has just appeared on the map starts as not in sight, unlike those in
        // `CreateRoutine`, whose state is measured at once.
        if (!ViewBag::Get<MapPointViewDescription>(point.Description()).DisableTrackingOnMap)
            _visibleIslands[location].isIslandVisible = false;
    }
}

void ShipView::OnHideMapPoint(const CoreParams& params) {
    MapPoint& point = params.ModelPath.GetSelf<MapPoint>();
    for (auto it = _route.begin(); it != _route.end(); ++it) {
        if (&(*it)->MapPoint() != &point) continue;
        (*it)->Drop();
        // Erasing makes the iterator unusable, so the loop has to end here. It takes out the first
        // case of this point, after dropping it.
        _route.erase(it);
        break;
    }
    if (auto* location = dynamic_cast<LocationMapPoint*>(&point)) _visibleIslands.Remove(location);
}

// ---- Drop
// --------------------------------------------------------------------------------------------------

Ref<IFuture> ShipView::DropAsync() {
    // Takes the ship apart from the outside in: timers and pictures, then fades and modes, then
    // party and buildings, and the assets last, when the objects made from them have been dropped.
    if (_portalLessonTimer) std::exchange(_portalLessonTimer, nullptr)->Drop();
    if (_afterWarpUI) std::exchange(_afterWarpUI, nullptr)->Drop();
    if (_backgroundObject) std::exchange(_backgroundObject, nullptr)->Destroy();
    for (const Ref<BackgroundCaseBase>& backgroundCase : _route) backgroundCase->Drop();
    _route.clear();
    if (_boilerView) std::exchange(_boilerView, nullptr)->Drop();

    // The fades are stopped before the rest goes, so that they do not go on changing materials of
    // a ship being taken apart.
    if (_noseAlphaFuture) _noseAlphaFuture->Cancel();
    if (_backAlphaFuture) _backAlphaFuture->Cancel();
    // The running mode is left properly before it is dropped, just as in a change of mode.
    if (_currentMode) _currentMode->Exit();
    for (const Ref<ShipModeBase>& mode :
         {_shipEditorBuildingMode, _shipNewBuildingMode, Ref<ShipModeBase>(_shipPlayMode),
          Ref<ShipModeBase>(_shipMapMode)}) {
        // Modes without a registered factory are null and are passed over.
        if (mode) mode->Drop();
    }

    // Has to be set before the call of `Drop` below, because `OnDrop` throws without it.
    _canBeDropped = true;
    _heroParty->Drop();
    for (const auto& [building, view] : _buildings) view->Drop();
    _buildings.Clear();

    // Balances the list filled by `Load`. Clearing it afterwards keeps the same assets from being
    // released twice.
    for (const std::string& address : _loadedAssets) AssetManager::ResetReferenceCounterForAsset(address);
    _loadedAssets.clear();

    Drop();
    // The work is finished by this point; the future serves callers that wait for the end of the
    // drop.
    return FutureUtil::DummyBreak()->Run();
}

void ShipView::OnDrop() {
    // Keeps the ship from being dropped by the ordinary way, which would skip the release of
    // modes, buildings and assets above.
    if (!_canBeDropped) throw InvalidOperationError("ShipView::Drop/Needs to use DropAsync()");
    LoopBehaviour::OnDrop();
}

// ---- Upgrade sign
// ------------------------------------------------------------------------------------------

void ShipView::UpdateUpgradeSign() {
    UpgradeSignComponent* sign = _kuhlmanUpgradeSign.Get();
    // The sign belongs to the stern's grades, so events that come before these are built find none
    // and have nothing to update.
    if (!sign) return;
    bool show = false;
    for (ShipBuilding& building : _buildingCollection->GetSortedCollection()) {
        // An installed building counts by the price of its next grade, one not yet built by the
        // price of its first purchase, its current grade. One that is built but stored away does
        // not light the sign. The first building that passes settles the answer.
        if (building.Installed() && building.HasNextGrade()) {
            if (PriceAndRequirementPass(building.GetNextGrade())) {
                show = true;
                break;
            }
        } else if (!building.Built() && PriceAndRequirementPass(building.CurrentGradeDescription())) {
            show = true;
            break;
        }
    }
    // Set in both directions, so the sign also goes out when the goods for the last possible
    // upgrade are spent.
    sign->GetSceneObject().SetActive(show);
}

} // namespace Saltwake::WorldShip
