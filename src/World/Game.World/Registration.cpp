/*
 * Joins the registration of the world library's components into a single call, so that its callers
 * need not know the groups. The section type is registered directly and the rest is left to one
 * function per group. The function runs straight through and keeps no state of its own, so whether
 * it can be repeated depends on the functions it calls. A new group takes effect for templates
 * once its call is added here.
 */
#include "World/Game.World/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Characters/Registration.h"
#include "World/Game.World/Dialogs/Registration.h"
#include "World/Game.World/Effects/Registration.h"
#include "World/Game.World/FsmActions/Registration.h"
#include "World/Game.World/InteractiveObjects/Registration.h"
#include "World/Game.World/Level/LevelMarkers.h"
#include "World/Game.World/Level/LevelRegistration.h"
#include "World/Game.World/Level/ZakZakComponents.h"
#include "World/Game.World/Projectiles/Registration.h"
#include "World/Game.World/Quests/QuestReactionComponents.h"
#include "World/Game.World/Tutorial/Registration.h"
#include "World/Game.World/UI/Character/Registration.h"
#include "World/Game.World/UI/Enchant/Registration.h"
#include "World/Game.World/UI/Hud/HudWidgets.h"
#include "World/Game.World/UI/Hud/Registration.h"
#include "World/Game.World/UI/Party/Registration.h"
#include "World/Game.World/UI/Quests/QuestWindows.h"
#include "World/Game.World/UI/Quests/Registration.h"
#include "World/Game.World/UI/Shared/Registration.h"
#include "World/Game.World/UI/Shipyard/Registration.h"
#include "World/Game.World/UI/Shop/Registration.h"
#include "World/Game.World/UI/Workshop/Registration.h"
#include "World/Game.World/WorldSection.h"

namespace Saltwake::World {

void RegisterWorldComponents() {
    // Registered by its type here, which is why this file includes the section's own header and
    // the component registry.
    RegisterComponent<WorldSection>("WorldSection");
    RegisterCharacterComponents();
    RegisterLevelComponents();
    RegisterLevelMarkerComponents();
    // Besides its component types, this call adds the quest pointer's prefab to the shared assets
    // of `WorldExtensions`, so it touches more than the registry.
    RegisterQuestComponents();
    RegisterInteractiveObjectComponents();
    RegisterHudWidgetComponents();
    RegisterEffectComponents();
    RegisterHudComponents();
    RegisterSharedWidgets();
    RegisterQuestsUI();
    RegisterShopWindows();
    RegisterWorkshopWindows();
    RegisterCharacterWindows();
    RegisterPartyWindows();
    RegisterQuestWindowComponents();
    RegisterEnchantWindows();
    RegisterShipyardWindows();
    RegisterZakZakComponents();
    RegisterProjectileComponents();
    // With the components, so that the content checker knows the graphs' actions as the game does.
    RegisterWorldFsmActions();
    RegisterDialogComponents();
    RegisterTutorialComponents();
}

} // namespace Saltwake::World
