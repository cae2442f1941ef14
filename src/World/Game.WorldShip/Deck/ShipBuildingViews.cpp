/*
 * Builds a deck building's scene object, places it by cell and refreshes its signs, animation and
 * sound each frame. A derived constructor runs Create, then SetCell, then Pos, since Pos moves the
 * object that Create makes. ChangePosition then shifts the view alone; ApplyPosition or
 * RevertPosition settles the move against the model for a building already on the deck. OnUpdate
 * polls production and jobs, while the upgrade sign follows inventory and resource events. Drop
 * ends both and destroys the object.
 */
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TileLayer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/Deck/BuildingComponents.h"
#include "World/Game.WorldShip/Deck/ShipBuildingUtils.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::WorldShip {

namespace {

// Rows of the deck; must agree with ShipBuildingModeBase::Height, by which the overlap map is
// indexed.
constexpr int DeckHeight = 20;

} // namespace

// Makes no scene object yet: the template's address comes from the derived constructor, which
// passes it to Create.
ShipBuildingViewBase::ShipBuildingViewBase(ShipBuilding& building, int deckSize, SceneObject& grid,
                                           SceneObject& parent)
    : _shipBuilding(&building), _parent(&parent), _grid(grid.GetComponent<TileGrid>()), _deckSize(deckSize),
      _activeJobs(&GlobalState::Context()->GetChild<ActiveJobs>(BlEntityId::ActiveJobs)) {
    if (!_grid) throw ContentError(fmt::format("ShipBuildingViewBase/{} is no grid", grid.Path()));
}

void ShipBuildingViewBase::Create(std::string_view templateAddress) {
    Inventory& inventory = GlobalState::Context()->GetChild<Inventory>(BlEntityId::Inventory);
    const InventoryCategories& ic = inventory.Categories();
    // The handlers call into this view, so each subscription is bound to _loop and ends when Drop
    // drops it. An event that comes before the sign is found does nothing, as UpdateUpgradeSign
    // returns on a null sign.
    for (const EventCategory* category :
         {static_cast<const EventCategory*>(&ic.ItemRemoved), static_cast<const EventCategory*>(&ic.PutItem),
          static_cast<const EventCategory*>(&ic.TookItem)})
        BLFrameworkExtensions::Bind(
            inventory.Attach(*category,
                             EventHandler::ForMethod<void>(*this, &ShipBuildingViewBase::OnInventoryChange)),
            _loop.Get());
    // The next grade's gold may come or go without an item.
    auto& resources = GlobalState::Context()->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    BLFrameworkExtensions::Bind(
        resources.Attach(resources.Categories().Changed,
                         EventHandler::ForMethod<void>(*this, &ShipBuildingViewBase::OnInventoryChange)),
        _loop.Get());

    _go = AssetManager::GetAsset<Template>(templateAddress)->Instantiate(_parent.Get());
    if (SceneObject* mask = _go->Find("Mask")) mask->SetActive(false);

    if (SceneObject* sfx = _go->Find("SFX")) {
        _sfx = sfx;
        if (SceneObject* work = sfx->Find("Work")) {
            _sfxWork = work;
            work->SetActive(IsInProduction());
        }
        // Silent until OnUpdate finds the hero near. _checkTime starts at 0, so the first update
        // that gets that far measures at once.
        sfx->SetActive(false);
    }

    int index = 0;
    if (ShipBuildingGradesView* grades = _go->GetComponent<ShipBuildingGradesView>()) {
        _gradesView = grades;
        index = GradeIndex();
        // Both the look and the preview after it must have an entry: at grade 1 the index is 2 and
        // the preview 3, so at least 4 entries are needed.
        if (index + 1 >= static_cast<int>(grades->Grades.size()))
            throw ContentError(fmt::format("ShipBuildingViewBase::Create/{} has no look of grade {}",
                                           templateAddress, GetShipBuilding().CurrentGrade()));
        if (SceneObject* look = grades->Grades[index].Get()) _animator = look->GetComponent<Animator>();
        for (const Weak<SceneObject>& grade : grades->Grades)
            if (SceneObject* object = grade.Get()) object->SetActive(false);
        for (int i = 0; i < static_cast<int>(grades->Grades.size()); ++i) {
            SceneObject* object = grades->Grades[i].Get();
            if (!object) continue;
            // Keeps just the current look and its preview and destroys the other entries, so a
            // view serves the grade it was created at. Both stay active while the searches below
            // gather renderers, colliders and components; the preview is switched off after them.
            if (i == index || i == index + 1) object->SetActive(true);
            else object->Destroy();
        }
    }
    // Matches the initial false of _inProduction, so the first OnUpdate of a working building sees
    // a change and turns the animation on.
    if (Animator* animator = _animator.Get()) animator->SetBool(On, false);

    // The resting orders must be recorded before the first SetOrdering, which works from these
    // values and not from the current ones.
    for (Renderer* renderer : _go->GetComponentsInChildren<Renderer>())
        _initialOrderings.emplace_back(renderer, renderer->SortingOrder());

    for (BuildingHideGroundComponent* ground : _go->GetComponentsInChildren<BuildingHideGroundComponent>())
        _buildingHideGroundComponents.emplace_back(ground);
    BuildingColliders colliders;
    // The building's own colliders, handed to its supports and roofs to ignore, so that they do
    // not take the building itself for a neighbour.
    for (Collider* collider : _go->GetComponentsInChildren<Collider>()) colliders.insert(collider);
    for (StretchingObjectComponent* stretching : _go->GetComponentsInChildren<StretchingObjectComponent>()) {
        stretching->IgnoreColliders = colliders;
        _stretchingObjectComponents.emplace_back(stretching);
    }
    for (BuildingHideCeilingComponent* ceiling :
         _go->GetComponentsInChildren<BuildingHideCeilingComponent>()) {
        ceiling->IgnoreColliders = colliders;
        _buildingHideCeilComponents.emplace_back(ceiling);
    }

    _readySignComponent = _go->GetComponentInChildren<ReadySignComponent>(true);
    _upgradeSignComponent = _go->GetComponentInChildren<UpgradeSignComponent>(true);

    if (ShipBuildingGradesView* grades = _gradesView.Get())
        if (SceneObject* preview = grades->Grades[index + 1].Get()) preview->SetActive(false);

    UpdateUpgradeSign();
    _worldLevelData = Locator::Resolve<WorldLevelData>();
    // Registered last, so that OnUpdate finds the signs, the animator and the level data already
    // set.
    _loop->LoopOn(Loops::Update, {this, &ShipBuildingViewBase::OnUpdate});
}

// Grades holds two entries for each grade: the look at 2 * grade and the preview of the next one
// right after it. Grade 3 gives 6, with its preview at 7.
int ShipBuildingViewBase::GradeIndex() const {
    return 2 * Numbers::ParseInt(GetShipBuilding().CurrentGrade());
}

// Stores the cell without moving anything; Pos must follow for the object and _rect to agree with
// it.
void ShipBuildingViewBase::SetCell(int cellX, int cellY) {
    _cellX = cellX;
    _cellY = cellY;
}

// Moves the object and _rect but does not store the cell. The offsets shift just the template:
// with XOffset 1 and cell 5, the object stands at cell 4 while _rect starts at cell 5. The size in
// cells goes in unscaled, so one cell counts as one world unit.
void ShipBuildingViewBase::Pos(int cellX, int cellY) {
    const ShipBuildingDescription& description = GetShipBuilding().Description();
    TileGrid& grid = *_grid;
    _go->SetPosition(grid.CellToWorld({cellX - description.XOffset, cellY - description.YOffset}));
    const Vector3 corner = grid.CellToWorld({cellX, cellY});
    _rect = Bounds::FromCorner(
        {corner.x, corner.y}, {static_cast<float>(description.SizeX), static_cast<float>(description.SizeY)});
}

void ShipBuildingViewBase::ChangePosition(int dx, int dy) {
    const ShipBuildingDescription& description = GetShipBuilding().Description();
    // Checked before the clamps, because std::clamp is undefined when its upper bound is below its
    // lower one.
    if (_deckSize < description.SizeX || DeckHeight < description.SizeY)
        throw ContentError(fmt::format("ShipBuildingViewBase::ChangePosition/{} does not fit on the deck",
                                       GetShipBuilding().Key()));
    _changed = true;
    // The whole footprint stays on the deck: with a deck of 30, a width of 4 and cell 25, a step
    // of 3 gives 28, cut to 26. The view counts as changed even when the clamp leaves it in place.
    _cellX = std::clamp(_cellX + dx, 0, _deckSize - description.SizeX);
    _cellY = std::clamp(_cellY + dy, 0, DeckHeight - description.SizeY);
    Pos(_cellX, _cellY);
    SetOrdering(MovingOrder);
}

// Adds to the recorded order, so repeated calls do not pile up: a renderer at 5 goes to 1005 on
// every step of a move, and back to 5 with an add of 0.
void ShipBuildingViewBase::SetOrdering(int add) {
    for (const auto& [renderer, order] : _initialOrderings)
        if (Renderer* live = renderer.Get()) live->SetSortingOrder(order + add);
}

// The right and top edges are left out, so a point on the border between two adjoining buildings
// belongs to one of them.
bool ShipBuildingViewBase::Contains(Vector2 world) const {
    return world.x >= _rect.min.x && world.x < _rect.max.x && world.y >= _rect.min.y && world.y < _rect.max.y;
}

bool ShipBuildingViewBase::IsInProduction() const {
    // The cabin's work is the player's jobs, not production slots; OnUpdate makes the same split
    // for the ready sign.
    if (GetShipBuilding().Key() == Cabin) {
        for (const Link<Job>& job : _activeJobs->Jobs())
            if (job && job->IsJobRunning()) return true;
        return false;
    }
    for (ProductionSlot& slot : GetShipBuilding().Slots().GetSortedCollection())
        if (slot.InProduction()) return true;
    return false;
}

void ShipBuildingViewBase::UpdateUpgradeSign() {
    UpgradeSignComponent* sign = _upgradeSignComponent.Get();
    if (!sign) return;
    ShipBuilding& building = GetShipBuilding();
    if (!building.HasNextGrade()) {
        sign->GetSceneObject().SetActive(false);
        return;
    }
    const ShipBuildingGradeDescription& next = building.GetNextGrade();
    // The price is checked only once the requirement holds; both must pass for the sign to show.
    sign->GetSceneObject().SetActive(ShipBuildingUtils::RequirementPasses(next) &&
                                     ShipBuildingUtils::Affordable(next));
}

void ShipBuildingViewBase::OnUpdate() {
    if (ReadySignComponent* sign = _readySignComponent.Get()) {
        bool ready = false;
        if (GetShipBuilding().Key() == Cabin) {
            for (const Link<Job>& job : _activeJobs->Jobs())
                if (job && job->IsCompleted()) ready = true;
        } else {
            for (ProductionSlot& slot : GetShipBuilding().Slots().GetSortedCollection())
                if (slot.ReadyItemsAmount() >= 1) ready = true;
        }
        if (sign->GetSceneObject().IsActive() != ready) sign->GetSceneObject().SetActive(ready);
    }

    Animator* animator = _animator.Get();
    // Without an animator the ready sign above is still kept up to date, but neither the sound nor
    // the working state is.
    if (!animator) return;

    if (SceneObject* sfx = _sfx.Get()) {
        _checkTime -= LTime::DeltaTime();
        if (_checkTime <= 0) {
            // Spares measuring the distance every frame: with frames of 0.1 s it is taken about
            // every third one.
            _checkTime = SoundCheckTime;
            bool near = false;
            WorldLevelData* level = _worldLevelData.Get();
            // With no level, a level being destroyed or a hero without a view, near stays false
            // and the sound goes off.
            if (CharacterView* hero = level && !level->IsDestroying ? level->Hero() : nullptr;
                hero && hero->View()) {
                const Vector3 a = hero->View()->Position();
                const Vector3 b = sfx->Position();
                near = std::hypot(a.x - b.x, a.y - b.y) < SoundDistance;
            }
            sfx->SetActive(near);
        }
    }

    const bool working = IsInProduction();
    // The animator and the working sound are touched only when the state changes.
    // ShowNextGradeView relies on this when it resets _inProduction.
    if (working != _inProduction) {
        _inProduction = working;
        animator->SetBool(On, working);
        if (SceneObject* work = _sfxWork.Get()) work->SetActive(working);
    }
}

// Swaps the current look for the preview or back. The index is not checked again here; it relies
// on the check in Create.
void ShipBuildingViewBase::ShowNextGradeView(bool show) {
    ShipBuildingGradesView* grades = _gradesView.Get();
    if (!grades) return;
    const int index = GradeIndex();
    SceneObject* look = grades->Grades[index].Get();
    SceneObject* preview = grades->Grades[index + 1].Get();
    if (look) look->SetActive(!show);
    if (preview) preview->SetActive(show);
    SceneObject* shown = show ? preview : look;
    _animator = shown ? shown->GetComponent<Animator>() : nullptr;
    // The newly shown look has its own animator, which has not been told that the building works.
    // Clearing the state makes the next OnUpdate turn it on if production is running.
    _inProduction = false;
}

// Needed again after a move, since the result depends on the cell and on what stands around.
// Components destroyed in the meantime are skipped through their weak references.
void ShipBuildingViewBase::UpdateComponents() {
    for (const Weak<StretchingObjectComponent>& stretching : _stretchingObjectComponents) {
        if (StretchingObjectComponent* live = stretching.Get()) {
            live->Init();
            live->Process();
        }
    }
    // Shown from row 1 up; in row 0, the lowest of the deck, it is hidden.
    for (const Weak<BuildingHideGroundComponent>& ground : _buildingHideGroundComponents)
        if (BuildingHideGroundComponent* live = ground.Get()) live->GetSceneObject().SetActive(_cellY > 0);
    for (const Weak<BuildingHideCeilingComponent>& ceiling : _buildingHideCeilComponents) {
        if (BuildingHideCeilingComponent* live = ceiling.Get()) {
            live->Init();
            live->Process();
        }
    }
}

// Centred on the footprint and not on the object's offset position: a corner at (4, 2) with a size
// of 3 by 2 puts the effect at (5.5, 3).
void ShipBuildingViewBase::SpawnCreateEffect() const {
    const Vector2 centre = _rect.Center();
    AssetManager::GetAsset<Template>(CreateEffect)->Instantiate(Vector3(centre.x, centre.y, 0));
}

void ShipBuildingViewBase::Drop() {
    // The flag is set before anything is torn down, so a second or nested call returns at once.
    if (std::exchange(_dropped, true)) return;
    if (_go) {
        _go->SetActive(false);
        _go->Destroy();
    }
    _loop->Drop();
}

// ---- On the deck
// -------------------------------------------------------------------------------------------

ShipBuildingView::ShipBuildingView(ShipBuilding& building, int deckSize, SceneObject& grid,
                                   SceneObject& parent)
    : ShipBuildingViewBase(building, deckSize, grid, parent), _building(&building) {
    Create(ViewBag::Get<ShipBuildingViewDescription>(building.Description()).Prefab);
    // The model's cell is copied so that the view can be dragged away from it and still find its
    // way back in RevertPosition.
    SetCell(building.X(), building.Y());
    Pos(CellX(), CellY());
}

void ShipBuildingView::ApplyPosition() {
    // On an overlap nothing is settled: the view keeps its cell, its lifted order and its changed
    // flag, until it is moved and applied again or reverted.
    if (_building->CheckIntersection(CellX(), CellY())) return;
    SetChanged(false);
    _building->SetPosition(CellX(), CellY());
    SetOrdering(0);
    SpawnCreateEffect();
    AudioSourcePool::Instance().Play(AssetManager::GetAsset<AudioClip>(MoveSound), 1, 0);
}

void ShipBuildingView::RevertPosition() {
    // The cell must be restored before Pos, which is given the values read back from it.
    SetCell(_building->X(), _building->Y());
    Pos(CellX(), CellY());
    SetOrdering(0);
    SetChanged(false);
}

// ---- Being placed
// ------------------------------------------------------------------------------------------

NewShipBuildingView::NewShipBuildingView(int x, int y, ShipBuilding& building, int deckSize,
                                         SceneObject& grid, SceneObject& parent)
    : ShipBuildingViewBase(building, deckSize, grid, parent) {
    Create(ViewBag::Get<ShipBuildingViewDescription>(building.Description()).Prefab);
    // The cell comes from the caller, not from the model, and is not clamped here; ChangePosition
    // keeps it on the deck from the first move on.
    SetCell(x, y);
    Pos(x, y);
    // Lifted from the start, as it may stand over other buildings before it has been moved at all.
    SetOrdering(MovingOrder);
}

// Plays the effect at the current footprint and leaves the model, the lifted order and the changed
// flag as they are.
void NewShipBuildingView::ApplyPosition() {
    SpawnCreateEffect();
}

} // namespace Saltwake::WorldShip
