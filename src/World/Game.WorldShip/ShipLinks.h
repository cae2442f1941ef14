#pragma once

#include "Base/OrderedMap.h"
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
class MapPoint;
class ShipBuilding;
class Traveling;
} // namespace Saltwake::Models
namespace Saltwake::World {
class HeroPartyView;
}

namespace Saltwake::WorldShip {

class ShipBuildingViewBase;
class ShipModeBase;
class ShipView;

/// The views of the placed buildings, which the ship view owns and the building modes share.
using ShipBuildingViews = OrderedMap<Ref<ShipBuilding>, Ref<ShipBuildingViewBase>>;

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
    std::function<Ref<ShipBuildingViewBase>(ShipBuilding&, int deckSize, SceneObject& grid,
                                            SceneObject& parent)>
        BuildingView;

    /// The windows that the deck opens; each is made and handed to `UIManager::CreateWindow` by the caller.
    std::function<Ref<UIObjectBase>(ShipView&)> BuildingWindow;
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
