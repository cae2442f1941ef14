/*
 * Plugs the chart into the rest of the ship: it registers the chart's UI classes under one group
 * name and fills the ship's shared links with factories. Callers of those links get base-class
 * references, so they can open the chart, show progress or announce an island without knowing the
 * classes behind them.
 */
#include "World/Game.WorldShip/Chart/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.WorldShip/Chart/ChartMarkers.h"
#include "World/Game.WorldShip/Chart/MapPointInfoPanelUI.h"
#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "World/Game.WorldShip/Chart/ShipMapWindowUI.h"
#include "World/Game.WorldShip/Chart/UIStateUpdateShipService.h"
#include "World/Game.WorldShip/Chart/VoyageNotices.h"

namespace Saltwake::WorldShip {

void RegisterChart() {
    RegisterUI<ShipMapWindowUI, IcyLandPopupUI, FoggyLandPopupUI, ReefLandPopupUI, StormyLandPopupUI,
               IslandMapMarkerUI, QuestTrackingNavigationUI, DungeonSlotPanelUI, InfoPanelOtherTaskUI,
               InfoPanelReputationTaskUI, InfoPanelStoryTaskUI, ShipTravelingProgressUI,
               IslandNameNotificationUI>("Game.WorldShip");
    // The information panel has no template of its own: the chart's window holds it.
    RegisterComponent<MapPointInfoPanelUIView>("MapPointInfoPanelUIView");

    // Instance gives the shared links, so an assignment here replaces the function held there
    // before. The first three functions make a new object on each call.
    ShipLinks& links = ShipLinks::Instance();
    links.MapMode = [](Traveling& traveling, ShipView& view) -> Ref<ShipMapModeBase> {
        return New<ShipMapMode>(traveling, view);
    };
    links.ProgressPanel = [](Traveling& traveling) -> Ref<UIObjectBase> {
        return New<ShipTravelingProgressUI>(traveling);
    };
    links.IslandNotice = [](MapPoint& point, bool isNewIsland) -> Ref<UIObjectBase> {
        return New<IslandNameNotificationUI>(point, isNewIsland);
    };
    // One full UpdateAllUI pass runs before the caller receives the service.
    links.TutorialHighlights = []() -> Ref<DroppableObjectBase> {
        const auto service = New<UIStateUpdateShipService>();
        service->UpdateAllUI();
        return service;
    };
}

} // namespace Saltwake::WorldShip
