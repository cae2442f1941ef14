#pragma once

#include "Base/Math.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.WorldShip/ShipLinks.h"

namespace Saltwake::Engine {
class Animator;
class Renderer;
class SceneObject;
class TileGrid;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class ActiveJobs;
class ShipBuilding;
} // namespace Saltwake::Models
namespace Saltwake::World {
class UpgradeSignComponent;
class WorldLevelData;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

class BuildingHideCeilingComponent;
class BuildingHideGroundComponent;
class ReadySignComponent;
class ShipBuildingGradesView;
class StretchingObjectComponent;

/// One deck building in the ship's scene: its template under the ship's "Buildings", placed on the deck's
/// grid in the look of its grade. It lifts itself above the others while it moves, shows whether it works,
/// whether goods wait and whether an upgrade can be paid, and keeps its supports and roofs in step with
/// what stands around it. The ship view and the building modes make and drop the views; a dropped view takes
/// its template with it.
class ShipBuildingViewBase : public IShipBuildingView {
public:
    static constexpr std::string_view Cabin = "Cabin";
    static constexpr std::string_view On = "On";
    static constexpr std::string_view CreateEffect = "Effects/BuildCreateVFX";
    static constexpr std::string_view MoveSound = "SFX/UI/sfx_ui_move_build";
    /// How far the working sound carries from the hero, and how often that is measured.
    static constexpr float SoundDistance = 15;
    static constexpr float SoundCheckTime = 0.3f;
    /// The lift of the sorting order of a building that moves.
    static constexpr int MovingOrder = 1000;

    ShipBuilding& GetShipBuilding() const override { return *_shipBuilding; }
    int CellX() const { return _cellX; }
    int CellY() const { return _cellY; }
    /// In world units: the lower left of the origin cell and the size in cells.
    const Bounds& Rect() const { return _rect; }
    bool Changed() const { return _changed; }
    SceneObject* GameObject() const { return _go.Get(); }

    void Pos(int cellX, int cellY);
    /// By whole cells, kept on the deck.
    void ChangePosition(int dx, int dy);
    void SetOrdering(int add);
    bool Contains(Vector2 world) const;
    bool IsInProduction() const;
    void UpdateUpgradeSign();
    void UpdateComponents() override;
    void ShowNextGradeView(bool show);
    void Drop() override;
    bool Alive() const { return !_dropped; }

    virtual void ApplyPosition() = 0;
    virtual void RevertPosition() = 0;

protected:
    ShipBuildingViewBase(ShipBuilding& building, int deckSize, SceneObject& grid, SceneObject& parent);

    void Create(std::string_view templateAddress);
    void SetCell(int cellX, int cellY);
    void SetChanged(bool changed) { _changed = changed; }
    void SpawnCreateEffect() const;

private:
    void OnUpdate();
    void OnInventoryChange(const CoreParams&) { UpdateUpgradeSign(); }
    int GradeIndex() const;

    /// Its place in the frame loop, which also holds its subscriptions.
    Ref<LoopTransit> _loop = New<LoopTransit>();
    Ref<ShipBuilding> _shipBuilding;
    bool _dropped = false;
    int _cellX = 0;
    int _cellY = 0;
    Bounds _rect;
    bool _changed = false;
    Ref<SceneObject> _go;
    Weak<SceneObject> _parent;
    Weak<TileGrid> _grid;
    int _deckSize = 0;
    std::vector<Weak<StretchingObjectComponent>> _stretchingObjectComponents;
    std::vector<Weak<BuildingHideGroundComponent>> _buildingHideGroundComponents;
    std::vector<Weak<BuildingHideCeilingComponent>> _buildingHideCeilComponents;
    std::vector<std::pair<Weak<Renderer>, int>> _initialOrderings;
    Weak<ShipBuildingGradesView> _gradesView;
    Weak<Animator> _animator;
    bool _inProduction = false;
    float _checkTime = 0;
    Ref<WorldLevelData> _worldLevelData;
    Weak<SceneObject> _sfx;
    Weak<SceneObject> _sfxWork;
    Weak<ReadySignComponent> _readySignComponent;
    Weak<UpgradeSignComponent> _upgradeSignComponent;
    Ref<ActiveJobs> _activeJobs;
};

/// A building that stands on the deck, where the model has it.
class ShipBuildingView final : public ShipBuildingViewBase {
public:
    ShipBuildingView(ShipBuilding& building, int deckSize, SceneObject& grid, SceneObject& parent);

    /// Moves the building in the model to where the view stands, unless it would overlap another there.
    void ApplyPosition() override;
    /// Back to where the model has it.
    void RevertPosition() override;

private:
    Ref<ShipBuilding> _building;
};

/// The building that the new-building mode is placing. The model learns of it only on approval.
class NewShipBuildingView final : public ShipBuildingViewBase {
public:
    NewShipBuildingView(int x, int y, ShipBuilding& building, int deckSize, SceneObject& grid,
                        SceneObject& parent);

    void ApplyPosition() override;
    void RevertPosition() override {}
};

} // namespace Saltwake::WorldShip
