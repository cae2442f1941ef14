#pragma once

#include "Base/Math.h"
#include "World/Game.WorldShip/ShipModes.h"

namespace Saltwake::Engine {
class Camera;
class Tile;
class TileGrid;
class TileLayer;
class VirtualCamera;
} // namespace Saltwake::Engine

namespace Saltwake::WorldShip {

class ShipBuildingViewBase;

/// What the deck's two building modes share: the grid of the deck, the map of where buildings overlap, with
/// its red and green tiles, and the handling of the pointer: a press, a drag by whole cells and a pan of
/// the camera within the deck.
class ShipBuildingModeBase : public ShipModeBase {
public:
    static constexpr std::string_view ShipBuildingRed = "Tiles/ShipBuildingRed";
    static constexpr std::string_view ShipBuildingRed1 = "Tiles/ShipBuildingRed1";
    static constexpr std::string_view ShipBuildingGreen = "Tiles/ShipBuildingGreen";
    static constexpr int Height = 20;
    /// The value that the moving building adds to each of its cells, where a resting one adds 1.
    static constexpr uint8_t Moving = 10;
    static constexpr int ActivePriority = 15;
    static constexpr int InactivePriority = 5;
    static constexpr float HideTime = 0.5f;
    static constexpr float TouchPanFactor = 0.03125f;

    explicit ShipBuildingModeBase(ShipBuildingViews& buildings);

    /// The views whose footprint holds the point, in the order of the dictionary; with a filter, only that
    /// one.
    std::vector<ShipBuildingViewBase*> FindUnderCursor(Vector3 world, ShipBuildingViewBase* filter = nullptr);
    void BuildIntersectionMap(ShipBuildingViewBase& moving);
    void ClearIntersectionMap();
    void BuildBuildingMap(int cellX, int cellY, int sizeX, int sizeY, const std::vector<int>& mask,
                          uint8_t add);

    bool HasIntersection() const { return _hasIntersection; }
    void SetHasIntersection(bool has) { _hasIntersection = has; }
    uint8_t MapAt(int x, int y) const { return map[x * Height + y]; }
    SceneObject& Grid() const { return *grid; }

    /// The deck's views are all of this kind.
    static ShipBuildingViewBase& ViewOf(IShipBuildingView& view);
    /// Cuts a movement into whole cells, toward zero.
    static Vector2Int WholeCells(Vector2 movement);
    /// Where the camera point may go for a visible height and aspect, on a deck of `deckSize` at `deckGrade`.
    static Vector3 ClampCameraPoint(Vector2 wanted, Vector3 current, float visibleHeight, float aspect,
                                    int deckSize, int deckGrade);

protected:
    /// What the pointer did in this frame; `Sampled` is false for a frame that the modes skip.
    struct PointerFrame {
        bool Sampled = false;
        bool Pressed = false;
        bool Released = false;
        Vector3 World;
    };

    PointerFrame SamplePointer();
    /// Moves the caught building by whole cells toward the pointer; true when it moved.
    bool DragStep(ShipBuildingViewBase& view, Vector3 world);
    void PanCamera();
    void FindSceneReferences();
    void HideParty(HeroPartyView& party);
    void StopHidingParty();
    void SetEditorCameraPriority(int priority);
    /// Hands the deck over to building: the common controls and the HUD go, the party hides, and the editor's
    /// camera takes over.
    void BeginEditing(HeroPartyView& party);
    /// Hides the grid and gives back all that `BeginEditing` took.
    void EndEditing();
    static void Shake();
    static void StepPhysics();
    /// The HUD goes while the deck is being built on, where there is one.
    static void ShowMainScreen(bool show);
    void UpdateAllComponents();

    ShipBuildingViews& buildings;
    Ref<SceneObject> grid;
    Weak<TileGrid> gridComponent;
    Weak<TileLayer> selectTilemap;
    int deckSize = 0;
    std::vector<uint8_t> map;

    Weak<VirtualCamera> _editorVirtualCamera;
    Weak<SceneObject> _editorCameraPoint;
    Weak<Camera> _camera;
    Weak<SceneObject> _buildingsParent;
    Ref<IFuture> _hideFuture;
    int _currentDeckGrade = 0;

    Vector2 _mousePosition;
    Vector2 _lastMousePosition;
    Vector3 _lastBuildingPosition;
    bool _press = false;
    bool _catch = false;

private:
    Ref<Tile> _red;
    Ref<Tile> _red1;
    Ref<Tile> _green;
    bool _hasIntersection = false;
};

} // namespace Saltwake::WorldShip
