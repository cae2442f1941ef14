/*
 * Makes the encounter's scene components known by name, and its UI classes known as a group, in
 * one call. Each component is registered under a string equal to its class name, so renaming a
 * class means deciding whether its string changes too.
 */
#include "World/Game.WorldEncounter/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/UI/MiniMap/MiniMapUI.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"
#include "World/Game.WorldEncounter/Exits/ExitWindows.h"
#include "World/Game.WorldEncounter/Rooms/RoomComponents.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"

namespace Saltwake::WorldEncounter {

void RegisterEncounterComponents() {
    RegisterComponent<WorldEncounterSection>("WorldEncounterSection");
    RegisterComponent<RoomAuraComponent>("RoomAuraComponent");
    RegisterComponent<GateComponent>("GateComponent");
    RegisterComponent<RoomBossComponent>("RoomBossComponent");
    RegisterComponent<EncounterTeleportInteractiveObject>("EncounterTeleportInteractiveObject");
    RegisterComponent<ExitEncounterInteractiveObject>("ExitEncounterInteractiveObject");
    // The boss actions are listed by the section itself, so additions to them go there and not
    // here.
    WorldEncounterSection::RegisterBossActions();
    RegisterUI<RunAwayButtonUI, RunAwayWindowUI, VictoryWindowUI, DefeatWindowUI,
               EncounterTeleportInteractiveObjectButtonUI, ExitEncounterInteractiveObjectButtonUI>(
        "Game.WorldEncounter");
    // The minimap's classes come from Game.World's header but are registered under the encounter's
    // name, the same one as the windows above.
    RegisterUI<MiniMapUI, FullMiniMapUI, MiniMapEntityUIBase, MiniMapHeroUIEntity, MiniMapEnemyUIEntity,
               MiniMapDropItemUIEntity, MiniMapPortalUIEntity, MiniMapAuraUIEntity, MiniMapDoorUIEntity,
               MiniMapExitUIEntity, MiniMapTeleport2RoomUIEntity>("Game.WorldEncounter");
}

} // namespace Saltwake::WorldEncounter
