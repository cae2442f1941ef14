/*
 * Gathers the lists that tie the libraries into one application: component registrations, links
 * between layers, services of the whole run and services of one player. The components come first,
 * then the services, whose objects are built on the spot as each list is run. The only state kept
 * here is the console port, which passes from `SetConsolePort` to `RegisterStaticServices`.
 */
#include "App/Bootstrap/Wiring.h"

#include "App/Bootstrap/GameLoop.h"
#include "App/Bootstrap/GameWindows.h"
#include "App/Bootstrap/ReloadablePart.h"
#include "App/Game.Start/StartSection.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/ILocatorContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Registration.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Services/Analytics/CrashReportingService.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/Communication/SerializePlayerService.h"
#include "Shell/Game/Services/Console/ConsoleHttpService.h"
#include "Shell/Game/Services/EntitiesTickService.h"
#include "Shell/Game/Services/Replay/BotComponent.h"
#include "Shell/Game/Services/ResourcesDownloaderService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "Shell/Game/Settings/ClientSettingsService.h"
#include "World/Game.World/Registration.h"
#include "World/Game.World/UI/Enchant/Registration.h"
#include "World/Game.World/UI/Hud/HudWidgets.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Party/Registration.h"
#include "World/Game.World/UI/Quests/BadgeLinks.h"
#include "World/Game.World/UI/Quests/QuestWindows.h"
#include "World/Game.World/UI/Quests/Registration.h"
#include "World/Game.World/UI/Shipyard/Registration.h"
#include "World/Game.World/UI/Shop/Registration.h"
#include "World/Game.World/UI/Workshop/Registration.h"
#include "World/Game.WorldDungeon/Registration.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "World/Game.WorldLocation/Registration.h"
#include "World/Game.WorldShip/Registration.h"
#include "World/Game.WorldShip/ShipLinks.h"
#include "World/Game.WorldTown/Registration.h"

namespace Saltwake::Bootstrap {
namespace {

// Empty until a port is chosen, which differs from 0, a valid choice in itself.
ApplicationStatic<std::optional<int>> consolePort;

} // namespace

void RegisterComponents() {
    RegisterGameComponents();
    World::RegisterWorldComponents();
    World::RegisterHudWidgetParts();
    World::RegisterQuestsHudParts();
    World::LinkPartyWindows();
    World::RegisterBadgeLinks();
    World::RegisterQuestWindows();
    WorldEncounter::RegisterEncounterComponents();
    WorldLocation::RegisterLocationComponents();
    WorldTown::RegisterTownComponents();
    WorldDungeon::RegisterDungeonComponents();
    // Code that opens windows through `HudLinks` depends on this object, so it has to be set
    // before any of them is asked for.
    World::HudLinks::Instance().Windows = New<GameWindows>();
    WorldShip::RegisterShipComponents();
    // A new overlay is made at each call, none at registration. The cast to the base `Ref` sets
    // the lambda's return type, so the link needn't name the concrete overlay.
    WorldShip::ShipLinks::Instance().PortalTutorialOverlay = [] {
        return Ref<Game::UIObjectBase>(New<World::PortalTutorialOverlay>());
    };
    World::LinkShopWindows();
    World::LinkWorkshopWindows();
    World::LinkEnchantWindows();
    World::LinkShipyardWindows();
    // The text is what the component is registered under, apart from the C++ name, so renaming the
    // class is no reason to change it.
    RegisterComponent<StartSection>("StartSection");
    RegisterComponent<GameLoop>("GameLoop");
    // Bot mode loads no player; the replay installs its own, and with it what loading would register.
    BotComponent::SetServiceRegistration([](Player& player) {
        const auto communication =
            New<CommunicationService>(GlobalState::ServerKey(), New<MockCommunicationProvider>());
        // `saving` is given outright, because the rule in `RegisterPlayerServices` turns it on
        // whenever no server is configured, and a replay must not save.
        RegisterMainContainer(*New<DefaultContainer>(MainContainer), *communication, player,
                              /*saving=*/false);
    });
}

void RegisterStaticServices(ILocatorContainer& services) {
    // The port is read once, here, so a later `SetConsolePort` doesn't move this service. Unset
    // gives `DefaultPort`; a stored 0 is passed on as 0.
    services.Register(New<ConsoleHttpService>(consolePort->value_or(ConsoleHttpService::DefaultPort)));
    services.Register(New<CrashReportingService>());
    services.Register(New<AnalyticsService>());
}

// Most of these services are built around `player`, so another player needs new ones in a new
// registration.
void RegisterPlayerServices(ILocatorContainer& services, Player& player, bool saving) {
    if (saving) services.Register(New<SerializePlayerService>(player));
    services.Register(New<QuestTrackingService>(player));
    services.Register(New<EntitiesTickService>(player));
    // `StartSection` resolves this one while the start screen is up if the assets are remote, so
    // it must be registered before that section starts.
    services.Register(New<ResourcesDownloaderService>(player));
    services.Register(New<ViewSynchronizationService>());
    services.Register(New<BadgeService>(player));
    services.Register(New<ClientSettingsService>());
}

void SetConsolePort(int port) {
    *consolePort = port;
}

} // namespace Saltwake::Bootstrap
