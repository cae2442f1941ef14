#pragma once

#include "Base/OrderedMap.h"
#include "Base/Signal.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.WorldShip/Library.h"

#include <functional>

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Game {
class UIObjectBase;
}
namespace Saltwake::Models {
class Inventory;
class MapPoint;
class ShipBuilding;
class Traveling;
struct InventoryItemDescription;
} // namespace Saltwake::Models
namespace Saltwake::World {
class HeroPartyView;
}

namespace Saltwake::WorldShip {

/// How long the voyage's banner on the deck stays once the ship has arrived.
constexpr float VoyageBannerAfterArrival = 2;

class ShipModeBase;
class ShipView;

/// The view of one placed building, which the ship view owns and the building modes share.
class IShipBuildingView : public Object {
public:
    virtual void UpdateComponents() = 0;
    virtual void Drop() = 0;
    virtual ShipBuilding& GetShipBuilding() const = 0;
};

using ShipBuildingViews = OrderedMap<Ref<ShipBuilding>, Ref<IShipBuildingView>>;

/// What the building window and its panels ask of the deck editor mode, which is the ship view's current
/// mode while they are open.
class IShipEditorMode {
public:
    virtual ~IShipEditorMode() = default;

    /// The newly selected view, or none; raised whenever the selection changes.
    Signal<IShipBuildingView*> BuildingSelected;

    /// A dragged building overlaps another.
    virtual bool HasIntersection() const = 0;
    /// Takes the selected building off the deck and clears the selection.
    virtual void UninstallBuilding() = 0;
    /// Replaces the selected view by one of the building's new grade, and selects that.
    virtual void UpgradeBuilding(ShipBuilding& building) = 0;
    /// Shows the selected building at its next grade, or as it is.
    virtual void ShowNextGradeView(bool show) = 0;
    /// Zooms onto the selected building, which is shifted by that share of the screen to clear a side panel.
    virtual void EnableZoomInMode(float relativeOffset) = 0;
    /// Back to the whole deck; clears the selection.
    virtual void DisableZoomInMode() = 0;
};

/// The building window's panel of what can be built: it raises `Built` once one was chosen.
class INewBuildingUI {
public:
    virtual ~INewBuildingUI() = default;
    Signal<> Closed;
    Signal<> Built;
    Signal<const InventoryItemDescription&> ItemSelected;
};

/// The approve and cancel buttons of a building being placed.
class IApplyBuildingOverlayUI {
public:
    virtual ~IApplyBuildingOverlayUI() = default;
    Signal<> ApproveButtonClicked;
};

/// The chart, for the ship view: the same mode serves the sea chart and the gates' chart.
class ShipMapModeBase;

/// A notice of an island, shown in the HUD's notice area.
class IIslandNotice {
public:
    virtual ~IIslandNotice() = default;
    /// Asks it to go; it is dropped when it has gone.
    virtual void CloseNotification() = 0;
};

/// Where the ship meets the features that stand on it: the deck's building modes and windows, the chart,
/// the boiler, the cabin and the voyage's notices. The application fills it in; what nobody has registered
/// is not there, and the deck's buttons that would reach it do nothing.
struct ShipLinks {
    static ShipLinks& Instance();

    using ModeFactory = std::function<Ref<ShipModeBase>(ShipView&, HeroPartyView&, ShipBuildingViews&)>;
    ModeFactory EditorMode;
    ModeFactory NewMode;
    std::function<Ref<ShipMapModeBase>(Traveling&, ShipView&)> MapMode;

    /// A placed building on the deck, on a deck of `deckSize` cells.
    std::function<Ref<IShipBuildingView>(ShipBuilding&, int deckSize, SceneObject& grid, SceneObject& parent)>
        BuildingView;

    /// The windows that the deck opens; each is made and handed to `UIManager::CreateWindow` by the caller.
    std::function<Ref<UIObjectBase>(ShipView&)> BuildingWindow;
    /// The building window's children for building; each object is also an `INewBuildingUI` or an
    /// `IApplyBuildingOverlayUI`.
    std::function<Ref<UIObjectBase>(Inventory&, ShipView&)> NewBuildingPanel;
    std::function<Ref<UIObjectBase>(ShipView&)> ApplyBuildingOverlay;
    std::function<Ref<UIObjectBase>()> BoilerWindow;
    std::function<Ref<UIObjectBase>()> CabinWindow;
    std::function<Ref<UIObjectBase>()> PortalTutorialOverlay;

    /// The tutorial's highlights of the deck's buttons, made when the ship is ready (and brought up to date
    /// then) and dropped when it is left.
    std::function<Ref<DroppableObjectBase>()> TutorialHighlights;

    /// The voyage's progress panel, a free object on the ship's canvas.
    std::function<Ref<UIObjectBase>(Traveling&)> ProgressPanel;
    /// The name of an island; `isNewIsland` for one just sighted, else the one where the ship lies. The
    /// object is also an `IIslandNotice`.
    std::function<Ref<UIObjectBase>(MapPoint&, bool isNewIsland)> IslandNotice;
};

} // namespace Saltwake::WorldShip
