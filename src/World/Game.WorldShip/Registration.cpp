/*
 * Makes the ship's features available to the program in one call. Components and UI classes are
 * registered first, then the shared `ShipLinks` receives functions that build the deck's modes,
 * building views and panels. Whoever uses a link gets the object through a base type and needs no
 * header of the concrete class. The call itself builds none of these objects; each is made when
 * its link is invoked.
 */
#include "World/Game.WorldShip/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.WorldShip/Buildings/Registration.h"
#include "World/Game.WorldShip/Chart/Registration.h"
#include "World/Game.WorldShip/Deck/ApplyBuildingOverlayUI.h"
#include "World/Game.WorldShip/Deck/BuildingComponents.h"
#include "World/Game.WorldShip/Deck/NewBuildingUI.h"
#include "World/Game.WorldShip/Deck/ShipBuildingViews.h"
#include "World/Game.WorldShip/Deck/ShipEditorBuildingMode.h"
#include "World/Game.WorldShip/Deck/ShipNewBuildingMode.h"
#include "World/Game.WorldShip/GardenComponents.h"
#include "World/Game.WorldShip/SeaBackgroundComponents.h"
#include "World/Game.WorldShip/ShipLinks.h"
#include "World/Game.WorldShip/ShipModeEntrances.h"
#include "World/Game.WorldShip/ShipModes.h"
#include "World/Game.WorldShip/ShipPartComponents.h"
#include "World/Game.WorldShip/ShipTravelingService.h"
#include "World/Game.WorldShip/WorldShipSection.h"

namespace Saltwake::WorldShip {

void RegisterShipComponents() {
    // Each string is the key of its class and equals the class name here. When a class is renamed,
    // the string has to stay as it is for data that uses the old key.
    RegisterComponent<WorldShipSection>("WorldShipSection");
    RegisterComponent<ShipTravelingSoundComponent>("ShipTravelingSoundComponent");
    RegisterComponent<AlphaBackgroundComponent>("AlphaBackgroundComponent");
    RegisterComponent<ShipPartComponent>("ShipPartComponent");
    RegisterComponent<BoatMechanismComponent>("BoatMechanismComponent");
    RegisterComponent<ShipWheelRotatorComponent>("ShipWheelRotatorComponent");
    RegisterComponent<KuhlmanRootComponent>("KuhlmanRootComponent");
    RegisterComponent<StockRootComponent>("StockRootComponent");
    RegisterComponent<ShipBoilerRootComponent>("ShipBoilerRootComponent");
    RegisterComponent<SailRootComponent>("SailRootComponent");
    RegisterComponent<ShipWheelRootComponent>("ShipWheelRootComponent");
    RegisterComponent<RodRootComponent>("RodRootComponent");
    RegisterComponent<HeadRootComponent>("HeadRootComponent");
    RegisterComponent<LightRootComponent>("LightRootComponent");
    RegisterComponent<GardenPotComponent>("GardenPotComponent");
    RegisterComponent<GardenComponent>("GardenComponent");
    RegisterComponent<StormWatersBlockerComponent>("StormWatersBlockerComponent");
    RegisterComponent<WaterSpeedToWindComponent>("WaterSpeedToWindComponent");
    RegisterComponent<ActivatePortalComponent>("ActivatePortalComponent");
    RegisterComponent<EnterEditModeInteractiveObject>("EnterEditModeInteractiveObject");
    RegisterComponent<EnterMapModeInteractiveObject>("EnterMapModeInteractiveObject");
    RegisterComponent<EnterWarpMapModeInteractiveObject>("EnterWarpMapModeInteractiveObject");

    RegisterComponent<ShipBuildingGradesView>("ShipBuildingGradesView");
    RegisterComponent<StretchingObjectComponent>("StretchingObjectComponent");
    RegisterComponent<BuildingHideCeilingComponent>("BuildingHideCeilingComponent");
    RegisterComponent<BuildingHideGroundComponent>("BuildingHideGroundComponent");
    RegisterComponent<ReadySignComponent>("ReadySignComponent");

    RegisterUI<EnterEditModeInteractiveObjectButtonUI, EnterMapModeInteractiveObjectButtonUI,
               EnterWarpMapModeInteractiveObjectButtonUI>("Game.WorldShip");
    RegisterUI<NewBuildingUI, BuildingSlotUI, ApplyBuildingOverlayUI>("Game.WorldShip");

    // The instance is shared, and assigning a link replaces the function it held, so a second call
    // leaves equivalent links behind.
    ShipLinks& links = ShipLinks::Instance();
    // The functions capture nothing and work from their arguments alone, so they depend on no
    // object's lifetime while they sit in the links. Both mode factories take the ship view
    // because `ModeFactory` demands it, but pass on only the hero party and the building views.
    links.EditorMode = [](ShipView&, HeroPartyView& party,
                          ShipBuildingViews& buildings) -> Ref<ShipModeBase> {
        return New<ShipEditorBuildingMode>(party, buildings);
    };
    links.NewMode = [](ShipView&, HeroPartyView& party, ShipBuildingViews& buildings) -> Ref<ShipModeBase> {
        return New<ShipNewBuildingMode>(party, buildings);
    };
    // The result comes back as `IShipBuildingView`, the type that the `ShipBuildingViews` map
    // stores.
    links.BuildingView = [](ShipBuilding& building, int deckSize, SceneObject& grid,
                            SceneObject& parent) -> Ref<IShipBuildingView> {
        return New<ShipBuildingView>(building, deckSize, grid, parent);
    };
    // The static type is only `UIObjectBase`, yet the panel is also expected to be an
    // `INewBuildingUI`, so a class put in its place has to implement both.
    links.NewBuildingPanel = [](Inventory& inventory, ShipView& view) -> Ref<UIObjectBase> {
        return New<NewBuildingUI>(inventory, view);
    };
    links.ApplyBuildingOverlay = [](ShipView& view) -> Ref<UIObjectBase> {
        return New<ApplyBuildingOverlayUI>(view);
    };
    RegisterShipRoomWindows();
    RegisterChart();
}

} // namespace Saltwake::WorldShip
