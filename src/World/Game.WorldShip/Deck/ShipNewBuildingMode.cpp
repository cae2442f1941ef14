/*
 * Carries one building from the player's choice to its place on the deck. `BuildStart` makes a
 * temporary `NewShipBuildingView`, `Tick` drags it or pans the camera, `RefusalKey` judges the
 * cell it stands on, and `BuildApprove` writes that cell to the model and swaps in a lasting
 * `ShipBuildingView`. `_newBuilding` ties these steps together: it is null before a start and
 * after an approval, and `Tick` then does nothing.
 */
#include "World/Game.WorldShip/Deck/ShipNewBuildingMode.h"

#include "Base/Errors.h"
#include "Engine/Render/TileLayer.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"

namespace Saltwake::WorldShip {

ShipNewBuildingMode::ShipNewBuildingMode(HeroPartyView& party, ShipBuildingViews& views)
    : ShipBuildingModeBase(views), _party(&party) {
    map.assign(static_cast<size_t>(deckSize) * Height, 0);
    FindSceneReferences();
}

void ShipNewBuildingMode::Enter() {
    // Holds `Tick` back until `BuildStart` unlocks it.
    _lock = true;
    grid->SetActive(true);
    BeginEditing(*_party);
}

void ShipNewBuildingMode::Exit() {
    ClearIntersectionMap();
    _press = _catch = false;
    // The field is emptied before the view is dropped, so nothing reached from `Drop` finds a
    // half-removed building in it. A view that is no longer alive is not dropped a second time.
    if (const Ref<NewShipBuildingView> view = std::exchange(_newBuilding, nullptr); view && view->Alive())
        view->Drop();
    EndEditing();
}

void ShipNewBuildingMode::BuildStart(std::string_view buildingKey) {
    _lock = false;
    ShipBuilding& building =
        GlobalState::Context()->GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(buildingKey);
    // Choosing another building before approval replaces the one being placed.
    if (_newBuilding && _newBuilding->Alive()) _newBuilding->Drop();
    // Both halves are rounded down. On a deck 20 cells wide, a building 3 wide starts at 10 - 1 =
    // 9 and covers columns 9 to 11.
    const int x = deckSize / 2 - building.Description().SizeX / 2;
    _newBuilding = New<NewShipBuildingView>(x, 0, building, deckSize, *grid, *_buildingsParent);
    BuildIntersectionMap(*_newBuilding);
    _newBuilding->UpdateComponents();
    if (SceneObject* point = _editorCameraPoint.Get()) {
        const Vector2 centre = _newBuilding->Rect().Center();
        point->SetPosition({centre.x, centre.y, 0});
    }
}

void ShipNewBuildingMode::Tick(float) {
    // After an approval the lock stays open, and it is the null building that stops input.
    if (_lock || !_newBuilding) return;
    const PointerFrame pointer = SamplePointer();
    if (!pointer.Sampled) return;
    const Vector3 w = pointer.World;
    NewShipBuildingView& view = *_newBuilding;

    if (pointer.Pressed) {
        _press = true;
        _lastMousePosition = _mousePosition;
        // The rectangle is only a first test. The mask then decides, so pressing an empty corner
        // of an irregular building pans the camera instead. The mask is read relative to the
        // building's origin: for a building at cell (9, 0), a press on cell (10, 1) looks up (1,
        // 1).
        if (view.Contains({w.x, w.y})) {
            const Vector2Int cell = gridComponent->WorldToCell(w);
            if (view.GetShipBuilding().Description().GetMaskValue(cell.x - view.CellX(),
                                                                  cell.y - view.CellY(), true) > 0) {
                _catch = true;
                _lastBuildingPosition = w;
            }
        }
    }

    if (_press) {
        if (_catch) {
            if (DragStep(view, w)) {
                view.UpdateComponents();
                BuildIntersectionMap(view);
                StepPhysics();
                UpdateAllComponents();
            }
        } else {
            PanCamera();
        }
    }

    if (pointer.Released) _press = _catch = false;
    _lastMousePosition = _mousePosition;
}

std::string ShipNewBuildingMode::RefusalKey() const {
    if (!_newBuilding) return {};
    const NewShipBuildingView& placed = *_newBuilding;
    const ShipBuilding& building = placed.GetShipBuilding();
    // Place comes first, so a building that is both in the way and too dear is reported as
    // blocked. The check joins this mode's own intersection map with the model's deck bounds and
    // overlap test.
    if (HasIntersection() || !building.FitsOnDeck(placed.CellX(), placed.CellY()) ||
        building.CheckIntersection(placed.CellX(), placed.CellY()))
        return "ApplyBuilding_Blocked";
    // A building that was built before is only being put back from store, so neither requirement
    // nor price applies to it.
    if (building.Built()) return {};
    const ShipBuildingGradeDescription& grade = building.CurrentGradeDescription();
    if (grade.Requirement && !grade.Requirement->Check()) return "ApplyBuilding_Locked";
    // A grade without a price gives the empty string, which means there is no objection.
    return grade.Price ? World::ShortfallNote::Of(*grade.Price) : std::string();
}

void ShipNewBuildingMode::BuildApprove() {
    // Only the presence of a building is checked here; callers ask `RefusalKey` first to learn
    // whether the place, requirement and price allow it.
    if (!_newBuilding) throw InvalidOperationError("ShipNewBuildingMode::BuildApprove/No building is placed");
    Shake();
    // Keeps the temporary view alive after `_newBuilding` is reset, as its cell and key are still
    // read below.
    const Ref<NewShipBuildingView> placed = _newBuilding;
    ShipBuilding& building = GlobalState::Context()
                                 ->GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding)
                                 .Item(placed->GetShipBuilding().Key());
    if (building.Built()) building.Install(placed->CellX(), placed->CellY());
    else building.Build(placed->CellX(), placed->CellY());
    placed->ApplyPosition();
    // The temporary view goes before the lasting one is made, so the two never stand on the same
    // cells together.
    placed->Drop();
    _newBuilding = nullptr;
    ClearIntersectionMap();
    const Ref<ShipBuildingView> view = New<ShipBuildingView>(building, deckSize, *grid, *_buildingsParent);
    buildings.Add(&building, view);
    StepPhysics();
    view->UpdateComponents();
}

} // namespace Saltwake::WorldShip
