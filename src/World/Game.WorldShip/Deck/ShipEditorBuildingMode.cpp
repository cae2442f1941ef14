/*
 * Runs an editing session on the deck: `Enter` shows the grid, `Tick` turns pointer frames into
 * taps, drags and pans, and `Exit` puts the session's state back. A press sets `_press`, and also
 * `_catch` if it landed on the selected building; these two flags decide what the later frames and
 * the release mean. A drag shifts only the view until `ApplyPendingMove` hands the new place on.
 * While `_isZoomInMode` is set, the pointer is ignored and the building window works on
 * `_selected` through the public methods.
 */
#include "World/Game.WorldShip/Deck/ShipEditorBuildingMode.h"

#include "Base/Errors.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"

namespace Saltwake::WorldShip {

ShipEditorBuildingMode::ShipEditorBuildingMode(HeroPartyView& party, ShipBuildingViews& views)
    : ShipBuildingModeBase(views), _party(&party) {
    map.assign(static_cast<size_t>(deckSize) * Height, 0);
    FindSceneReferences();
    if (SceneObject* zoom = Scenes::FindObject("EditorZoomInVirtualCamera"))
        _editorZoomInVirtualCamera = zoom->GetComponent<VirtualCamera>();
    if (!_editorZoomInVirtualCamera)
        throw ContentError("ShipEditorBuildingMode/The scene has no \"EditorZoomInVirtualCamera\"");
    // Kept for `Exit`, which returns the camera point here however far the player panned.
    _startingEditorCameraPosition = _editorCameraPoint->Position();
}

void ShipEditorBuildingMode::SetSelected(ShipBuildingViewBase* view) {
    // Selecting the same view again sends no signal. Otherwise listeners run while `Selected()`
    // still returns the old view, so they can compare the two.
    if (view == _selected.Get()) return;
    BuildingSelected(view);
    _selected = view;
}

void ShipEditorBuildingMode::Enter() {
    grid->SetActive(true);
    StepPhysics();
    UpdateAllComponents();
    BeginEditing(*_party);
}

void ShipEditorBuildingMode::Exit() {
    // A building left overlapping another goes back to its last applied place. This must come
    // before the intersection map is cleared and the selection dropped, because the test needs
    // both.
    if (HasIntersection() && _selected) RevertSelected();
    ClearIntersectionMap();
    _press = _catch = false;
    SetSelected(nullptr);
    EndEditing();
    // The point is held weakly and may already be gone when the mode is left, hence the check.
    if (SceneObject* point = _editorCameraPoint.Get()) point->SetPosition(_startingEditorCameraPosition);
}

void ShipEditorBuildingMode::RevertSelected() {
    // Callers make sure that something is selected; there is no check here.
    _selected->RevertPosition();
    Shake();
    StepPhysics();
    UpdateAllComponents();
}

void ShipEditorBuildingMode::ApplyPendingMove() {
    ShipBuildingViewBase* selected = _selected.Get();
    if (!selected || !selected->Changed()) return;
    // `ApplyPosition` may refuse the place, in which case the view stays `Changed`. Asking again
    // afterwards tells the two outcomes apart, and the shake marks only a move that was taken.
    selected->ApplyPosition();
    if (!selected->Changed()) Shake();
}

void ShipEditorBuildingMode::Tick(float) {
    UISystem* ui = UISystem::Find();
    if ((ui && ui->IsPointerOverUI(Input::PointerPosition())) || _isZoomInMode) {
        // Forgetting the press means that a release after the pointer leaves the UI is not taken
        // for a tap or the end of a drag. A move already under way is settled here instead, unless
        // it overlaps something.
        _press = _catch = false;
        if (!HasIntersection()) ApplyPendingMove();
        return;
    }

    const PointerFrame pointer = SamplePointer();
    if (!pointer.Sampled) return;
    const Vector3 w = pointer.World;

    if (pointer.Pressed) {
        _press = true;
        _pressTime = Time::Now();
        // Starts panning from the point of the press, not from where the pointer was a frame
        // earlier, so the camera does not jump.
        _lastMousePosition = _mousePosition;
        if (ShipBuildingViewBase* selected = _selected.Get()) {
            // The selected building need not be the first hit: while it is dragged over another
            // one, it can still be caught again.
            for (ShipBuildingViewBase* hit : FindUnderCursor(w))
                if (hit == selected) {
                    _catch = true;
                    _lastBuildingPosition = w;
                }
        }
    }

    if (_press) {
        if (_catch) {
            // Footprint, physics and components are refreshed only on frames where the drag step
            // reports a change, not on each frame the pointer is held.
            if (DragStep(*_selected, w)) {
                BuildIntersectionMap(*_selected);
                StepPhysics();
                UpdateAllComponents();
            }
        } else {
            PanCamera();
        }
    }

    if (pointer.Released) {
        // With `TapTime` at 0.2, a press at 10.00 s released at 10.15 s is a tap, and one released
        // at 10.25 s is not. A press that caught the selected building is never a tap, however
        // short, so it ends as a drag.
        if (Time::Now() - _pressTime < TapTime && !_catch) {
            // The hits are gathered before the revert below, so the tap is judged by the layout
            // the player saw. The revert in turn must precede `SetSelected`, since it acts on the
            // old selection.
            const std::vector<ShipBuildingViewBase*> hits = FindUnderCursor(w);
            if (_selected && _selected->Changed()) RevertSelected();
            if (hits.empty()) {
                ClearIntersectionMap();
                SetSelected(nullptr);
            } else {
                SetSelected(hits.front());
                BuildIntersectionMap(*_selected);
            }
        } else {
            // Also reached after a long press or a pan; it then does nothing unless the selected
            // building has an unapplied move.
            ApplyPendingMove();
        }
        _press = _catch = false;
    }

    _lastMousePosition = _mousePosition;
}

void ShipEditorBuildingMode::SpawnEffect(std::string_view address, const ShipBuildingViewBase& view) const {
    // The effect is placed in world space, not under the view, so it can outlast a view that is
    // dropped right after.
    const Vector2 centre = view.Rect().Center();
    AssetManager::GetAsset<Template>(address)->Instantiate(Vector3(centre.x, centre.y, 0));
}

void ShipEditorBuildingMode::UninstallBuilding() {
    // This reference keeps the view alive while `buildings` and `_selected` let go of it below.
    // The effect is spawned before `Drop`, while the view can still give its rectangle.
    const Ref<ShipBuildingViewBase> selected = _selected;
    if (!selected)
        throw InvalidOperationError("ShipEditorBuildingMode::UninstallBuilding/Nothing is selected");
    ShipBuilding& building = selected->GetShipBuilding();
    buildings.Remove(&building);
    SpawnEffect(DeleteEffect, *selected);
    Shake();
    building.Uninstall();
    selected->Drop();
    SetSelected(nullptr);
    ClearIntersectionMap();
    StepPhysics();
    UpdateAllComponents();
}

void ShipEditorBuildingMode::UpgradeBuilding(ShipBuilding& building) {
    // The old view comes from the selection and the new one from `building`, so both must stand
    // for the same building.
    const Ref<ShipBuildingViewBase> selected = _selected;
    if (!selected) throw InvalidOperationError("ShipEditorBuildingMode::UpgradeBuilding/Nothing is selected");
    SpawnEffect(UpgradeEffect, *selected);
    selected->Drop();
    const Ref<ShipBuildingView> view = New<ShipBuildingView>(building, deckSize, *grid, *_buildingsParent);
    SetSelected(view.Get());
    StepPhysics();
    // Stored under the same key as the old view, so the collection ends up with the new one for
    // this building.
    buildings.Set(&building, view);
    view->UpdateComponents();
}

void ShipEditorBuildingMode::ShowNextGradeView(bool show) {
    if (ShipBuildingViewBase* selected = _selected.Get()) selected->ShowNextGradeView(show);
}

void ShipEditorBuildingMode::EnableZoomInMode(float relativeOffset) {
    ShipBuildingViewBase* selected = _selected.Get();
    if (!selected)
        throw InvalidOperationError("ShipEditorBuildingMode::EnableZoomInMode/Nothing is selected");
    SetEditorCameraPriority(InactivePriority);
    VirtualCamera& zoom = *_editorZoomInVirtualCamera;
    zoom.SetPriority(ActivePriority);
    SceneObject& point = *_editorCameraPoint;
    // After an upgrade the next panel zooms again at once: the way back is still where the inspection began.
    if (!std::exchange(_isZoomInMode, true)) _previousEditorCameraPosition = point.Position();
    const Vector2 centre = selected->Rect().Center();
    // Moving the camera point to the right makes the building appear left of the middle, clear of
    // the panel. With an orthographic size of 5 and an offset of 0.8 the point lies 4 units right
    // of the building's centre.
    point.SetPosition({centre.x + zoom.OrthographicSize() * relativeOffset, centre.y, 0});
    ClearIntersectionMap();
}

void ShipEditorBuildingMode::DisableZoomInMode() {
    _isZoomInMode = false;
    SetEditorCameraPriority(ActivePriority);
    if (VirtualCamera* zoom = _editorZoomInVirtualCamera.Get()) zoom->SetPriority(InactivePriority);
    // This position is recorded only by `EnableZoomInMode`, so the two calls belong in pairs.
    if (SceneObject* point = _editorCameraPoint.Get()) point->SetPosition(_previousEditorCameraPosition);
    SetSelected(nullptr);
}

void ShipEditorBuildingMode::OnDrop() {
    // Subscribers are released before the base class tears down its own part, so they hear nothing
    // from that.
    BuildingSelected.Clear();
    ShipBuildingModeBase::OnDrop();
}

} // namespace Saltwake::WorldShip
