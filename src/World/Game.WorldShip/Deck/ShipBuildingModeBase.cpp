/*
 * Holds the steps that the deck's building modes share: finding scene objects, marking overlaps on
 * the grid, reading the pointer, and moving the camera. Overlaps are counted in `map`, which
 * stores the deck column by column, and are then painted on the select layer. Pointer samples feed
 * both the whole-cell dragging of a building and the panning of the editor camera point.
 * `FindSceneReferences` has to run before the camera steps can take effect, and `EndEditing`
 * undoes what `BeginEditing` set up.
 */
#include "World/Game.WorldShip/Deck/ShipBuildingModeBase.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Device.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Tile.h"
#include "Engine/Render/TileLayer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"

#include <algorithm>

namespace Saltwake::WorldShip {

namespace {

// Throws with the missing object's name, so callers can use the result without a test.
SceneObject& RequireObject(std::string_view name) {
    SceneObject* object = Scenes::FindObject(name);
    if (!object) throw ContentError(fmt::format("ShipBuildingModeBase/The scene has no object \"{}\"", name));
    return *object;
}

} // namespace

ShipBuildingViewBase& ShipBuildingModeBase::ViewOf(IShipBuildingView& view) {
    return CastTo<ShipBuildingViewBase>(view);
}

ShipBuildingModeBase::ShipBuildingModeBase(ShipBuildingViews& views)
    : buildings(views), _red(AssetManager::GetAsset<Tile>(ShipBuildingRed)),
      _red1(AssetManager::GetAsset<Tile>(ShipBuildingRed1)),
      _green(AssetManager::GetAsset<Tile>(ShipBuildingGreen)) {
    // The grid and its select layer are checked here once, because later methods use them without
    // testing.
    grid = &RequireObject("_BuildingGrid");
    gridComponent = grid->GetComponent<TileGrid>();
    if (!gridComponent) throw ContentError("ShipBuildingModeBase/\"_BuildingGrid\" has no grid");
    SceneObject* select = grid->Find("SelectTilemap");
    if (!select || !select->GetComponent<TileLayer>())
        throw ContentError("ShipBuildingModeBase/\"_BuildingGrid\" has no \"SelectTilemap\"");
    selectTilemap = select->GetComponent<TileLayer>();
    // Read once, so the overlap map and the camera limits keep this size for the life of the mode.
    deckSize = ShipGradeInfo::GetDeckSize(*GlobalState::Context());
}

// ---- The map of overlaps
// -----------------------------------------------------------------------------------

std::vector<ShipBuildingViewBase*> ShipBuildingModeBase::FindUnderCursor(Vector3 world,
                                                                         ShipBuildingViewBase* filter) {
    // The cell is used for the mask test below, while the bounds test uses the world point.
    const Vector2Int cell = gridComponent->WorldToCell(world);
    std::vector<ShipBuildingViewBase*> hits;
    for (const auto& [building, each] : buildings) {
        ShipBuildingViewBase& view = ViewOf(*each);
        if (filter && filter != &view) continue;
        if (!view.Contains({world.x, world.y})) continue;
        const ShipBuildingDescription& description = building->Description();
        // The bounds only narrow the choice; the mask decides, so a hole in a building's shape is
        // no hit. With the cursor in cell (7, 2) and a building at (5, 1), mask cell (2, 1) is
        // asked.
        if (description.GetMaskValue(cell.x - view.CellX(), cell.y - view.CellY(), true) >= 1)
            hits.push_back(&view);
    }
    return hits;
}

void ShipBuildingModeBase::BuildBuildingMap(int cellX, int cellY, int sizeX, int sizeY,
                                            const std::vector<int>& mask, uint8_t add) {
    for (int i = 0; i < sizeY; ++i) {
        for (int j = 0; j < sizeX; ++j) {
            // The mask lists its top row first, while `i` counts up from the bottom. For a 3 by 2
            // mask, i = 0 and j = 1 give (2 - 1 - 0) * 3 + 1 = 4, the middle of the last row.
            const size_t index = static_cast<size_t>((sizeY - 1 - i) * sizeX + j);
            // A mask shorter than its size counts as empty in the missing places.
            if (index >= mask.size() || mask[index] == 0) continue;
            const int x = cellX + j;
            const int y = cellY + i;
            // Cells beyond the deck are left out, as they have no place in the map.
            if (x < 0 || x >= deckSize || y < 0 || y >= Height) continue;
            map[x * Height + y] = static_cast<uint8_t>(map[x * Height + y] + add);
        }
    }
}

// Each standing building adds 1 to the cells it fills and the moving one adds `Moving`, so a value
// above `Moving` means that both fill the cell.
void ShipBuildingModeBase::BuildIntersectionMap(ShipBuildingViewBase& moving) {
    std::fill(map.begin(), map.end(), 0);
    for (const auto& [building, each] : buildings) {
        ShipBuildingViewBase& view = ViewOf(*each);
        // The moving building is left out here and added once below, or it would overlap itself.
        if (&view == &moving) continue;
        const ShipBuildingDescription& description = building->Description();
        BuildBuildingMap(view.CellX(), view.CellY(), description.SizeX, description.SizeY, description.Map,
                         1);
    }
    const ShipBuildingDescription& description = moving.GetShipBuilding().Description();
    BuildBuildingMap(moving.CellX(), moving.CellY(), description.SizeX, description.SizeY, description.Map,
                     Moving);
    _hasIntersection = std::any_of(map.begin(), map.end(), [](uint8_t value) { return value > Moving; });

    TileLayer& layer = *selectTilemap;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < deckSize; ++x) {
            const uint8_t value = map[x * Height + y];
            Ref<Tile> tile;
            // One overlap anywhere turns the moving building's free cells from `_green` to
            // `_red1`, and the shared cells get `_red`. A cell with a single standing building
            // holds 1 and gets no tile, and the null tile also wipes what was painted before.
            if (value == Moving) tile = _hasIntersection ? _red1 : _green;
            else if (value > 1) tile = _red;
            layer.SetTile({x, y}, tile);
        }
    }
}

void ShipBuildingModeBase::ClearIntersectionMap() {
    _hasIntersection = false;
    std::fill(map.begin(), map.end(), 0);
    TileLayer& layer = *selectTilemap;
    for (int x = 0; x < deckSize; ++x)
        for (int y = 0; y < Height; ++y) layer.SetTile({x, y}, nullptr);
}

// ---- The pointer
// -------------------------------------------------------------------------------------------

Vector2Int ShipBuildingModeBase::WholeCells(Vector2 movement) {
    return {Numbers::Truncate(movement.x), Numbers::Truncate(movement.y)};
}

ShipBuildingModeBase::PointerFrame ShipBuildingModeBase::SamplePointer() {
    PointerFrame frame;
    if (Device::IsPhone()) {
        const std::vector<Touch>& touches = Input::Touches();
        // On a phone only a single touch is sampled. With none or several, the frame stays
        // unsampled and the last pointer position is kept.
        if (touches.size() != 1) return frame;
        _mousePosition = touches.front().Position;
    } else {
        _mousePosition = Input::PointerPosition();
    }
    frame.Sampled = true;
    // Without a camera the frame still counts as sampled, but `World` keeps its default.
    if (Camera* camera = _camera.Get()) frame.World = camera->ScreenToWorld({_mousePosition, 0});
    frame.Pressed = Input::WasPointerPressed();
    frame.Released = Input::WasPointerReleased();
    return frame;
}

bool ShipBuildingModeBase::DragStep(ShipBuildingViewBase& view, Vector3 world) {
    const Vector2Int step =
        WholeCells({world.x - _lastBuildingPosition.x, world.y - _lastBuildingPosition.y});
    if (step.x == 0 && step.y == 0) return false;
    // Advances by the whole step and not to the pointer, so the remainder carries over. A movement
    // of 1.7 cells moves the building by 1 and leaves 0.7 towards the next step.
    _lastBuildingPosition.x += static_cast<float>(step.x);
    _lastBuildingPosition.y += static_cast<float>(step.y);
    view.ChangePosition(step.x, step.y);
    return true;
}

Vector3 ShipBuildingModeBase::ClampCameraPoint(Vector2 wanted, Vector3 current, float visibleHeight,
                                               float aspect, int deck, int deckGrade) {
    float x = current.x;
    // Below deck grade 2 the camera does not move sideways and keeps its current x.
    if (deckGrade >= 2) {
        const float half = deck / 2.f;
        // A sixth of the visible width. For a deck of 20, a visible height of 12 and an aspect of
        // 1.5, the margin is 3 and x stays within -7 and 7.
        const float margin = visibleHeight * aspect / 6;
        x = std::max(std::min(wanted.x, half - margin), -half + margin);
    }
    // The lower limit is applied last, so it wins if the view is too tall for both. A visible
    // height of 12 gives 4 as the lowest y and `Height` - 2 as the highest.
    const float y = std::max(std::min(wanted.y, Height - visibleHeight / 6), visibleHeight / 3);
    return {x, y, 0};
}

void ShipBuildingModeBase::PanCamera() {
    Camera* camera = _camera.Get();
    SceneObject* point = _editorCameraPoint.Get();
    if (!camera || !point) return;
    const float visibleHeight = 2 * camera->OrthographicSize();
    Vector2 movement;
    if (Device::IsPhone()) {
        if (!Input::Touches().empty()) movement = Input::Touches().front().Delta * TouchPanFactor;
    } else {
        // Both screen points are converted with the same camera state, so their difference is the
        // pointer's movement in world units.
        const Vector3 now = camera->ScreenToWorld({_mousePosition, 0});
        const Vector3 before = camera->ScreenToWorld({_lastMousePosition, 0});
        movement = {now.x - before.x, now.y - before.y};
    }
    const Vector3 position = point->Position();
    // The movement is subtracted, so the deck appears to follow the pointer.
    point->SetPosition(ClampCameraPoint({position.x - movement.x, position.y - movement.y}, position,
                                        visibleHeight, camera->Aspect(), deckSize, _currentDeckGrade));
}

// ---- Shared steps of the modes
// -----------------------------------------------------------------------------

void ShipBuildingModeBase::FindSceneReferences() {
    if (SceneObject* camera = Scenes::FindObject("EditorVirtualCamera"))
        _editorVirtualCamera = camera->GetComponent<VirtualCamera>();
    if (!_editorVirtualCamera)
        throw ContentError("ShipBuildingModeBase/The scene has no \"EditorVirtualCamera\"");
    _editorCameraPoint = &RequireObject("EditorCameraPoint");
    // May be absent, unlike the scene objects around it; the pointer and pan steps test for it.
    _camera = CameraHelper::Find(CameraHelper::Main);
    SceneObject& ship = RequireObject("_Ship");
    _buildingsParent = ship.Find("Buildings");
    if (!_buildingsParent) throw ContentError("ShipBuildingModeBase/\"_Ship\" has no \"Buildings\"");
    _currentDeckGrade = ShipGradeInfo::GetDeckGrade(*GlobalState::Context());
}

void ShipBuildingModeBase::HideParty(HeroPartyView& party) {
    // The future is kept so that `StopHidingParty` can cancel a hide still under way.
    _hideFuture = party.Hide(Instant() ? 0 : HideTime);
    if (CharacterView* hero = party.Current().Get())
        if (const Ref<CharacterControllerBase>& controller = hero->Controller())
            controller->InAirColliders.Clear();
}

void ShipBuildingModeBase::StopHidingParty() {
    // The member is emptied before the cancel, so a second call finds nothing to do.
    if (const Ref<IFuture> future = std::exchange(_hideFuture, nullptr)) future->Cancel();
}

void ShipBuildingModeBase::SetEditorCameraPriority(int priority) {
    if (VirtualCamera* camera = _editorVirtualCamera.Get()) camera->SetPriority(priority);
}

// The grid is not switched on here, although `EndEditing` switches it off; showing it is left to
// the mode.
void ShipBuildingModeBase::BeginEditing(HeroPartyView& party) {
    UIActivityController::ActivateCommonUI(false);
    ShowMainScreen(false);
    HideParty(party);
    SetEditorCameraPriority(ActivePriority);
}

void ShipBuildingModeBase::EndEditing() {
    grid->SetActive(false);
    UIActivityController::ActivateCommonUI(true);
    ShowMainScreen(true);
    StopHidingParty();
    SetEditorCameraPriority(InactivePriority);
}

void ShipBuildingModeBase::Shake() {
    CameraShake::Start(4, 1, 0.2f, "6D Shake");
}

void ShipBuildingModeBase::ShowMainScreen(bool show) {
    UIManager& ui = UIManager::Instance();
    // With no main screen there is nothing to show or hide.
    if (!ui.HasMainScreen()) return;
    if (show) ui.ShowMainScreen(false);
    else ui.HideMainScreen(false);
}

void ShipBuildingModeBase::StepPhysics() {
    Physics::Step(0);
}

void ShipBuildingModeBase::UpdateAllComponents() {
    for (const auto& [building, view] : buildings) view->UpdateComponents();
}

} // namespace Saltwake::WorldShip
