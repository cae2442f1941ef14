/*
 * Connects the party windows to the rest of the game in two steps. RegisterPartyWindows makes the
 * window and component types known to the UI, and LinkPartyWindows hands callbacks to the world,
 * the shared windows and the shop, which can then open these windows without naming their types.
 * The greeting goes through NewHeroOverlayService, which is registered when the world creates its
 * services and looked up anew at each request.
 */
#include "World/Game.World/UI/Party/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Runtime/SharedUtils/Services/ILocatorContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"
#include "World/Game.World/UI/Party/NewHeroOverlayUI.h"
#include "World/Game.World/UI/Services/NewHeroOverlayService.h"
#include "World/Game.World/UI/Shared/SharedWindows.h"
#include "World/Game.World/UI/Shop/ShopTutorials.h"

namespace Saltwake::World {

namespace {

// Does nothing when no service is registered. Looking it up on each call, instead of keeping a
// Ref, means a service registered later is the one used.
void ShowNewHeroes(bool hidePrevWindow) {
    if (const Ref<NewHeroOverlayService> service = Locator::Resolve<NewHeroOverlayService>())
        service->TryShow(hidePrevWindow);
}

} // namespace

void RegisterPartyWindows() {
    constexpr std::string_view module = "Game.World";
    RegisterUI<CreatePartyWindowUI, NewHeroOverlayUI, NewHeroCardUI>(module);
    RegisterUI<DeathTutorialOverlay, DesintegrationTutorialOverlay, GachaTutorialOverlay,
               PortalTutorialOverlay, QuickSlotsTutorialOverlay, QuickSlotsUpgradeTutorialOverlay>(module);
    RegisterComponent<HeroContainerUIView>("HeroContainerUIView");
    RegisterComponent<HeroSkillUIView>("HeroSkillUIView");
    RegisterComponent<ItemButtonUIView>("ItemButtonUIView");
}

// Must run once: Add appends, so a second run would register the service twice and open the death
// tutorial twice, while the plain assignments would just be overwritten.
void LinkPartyWindows() {
    WorldExtensions& world = WorldExtensions::Instance();
    world.CreatingServices.Add(
        [](ILocatorContainer& services) { services.Register(New<NewHeroOverlayService>()); });
    world.OfferingNewHeroes.Add([] { ShowNewHeroes(true); });
    world.OpeningDeathTutorial.Add([] {
        UIManager::Instance().CreateUiObject(New<DeathTutorialOverlay>(),
                                             &CanvasHelper::GetCurrentCanvas().GetSceneObject());
    });
    SharedWindows::Instance().ShowPendingNewHeroes = [] { ShowNewHeroes(false); };
    ShopTutorials& shop = ShopTutorials::Instance();
    // The shop's callbacks build the overlay and return it without showing it, unlike the death
    // tutorial above, which is put on the current canvas at once.
    shop.GachaTutorial = [] { return Ref<IUIObject>(New<GachaTutorialOverlay>()); };
    shop.DesintegrationTutorial = [] { return Ref<IUIObject>(New<DesintegrationTutorialOverlay>()); };
}

// False when the manager hands back no window.
bool OpenCreatePartyWindow() {
    return static_cast<bool>(UIManager::Instance().CreateWindow(New<CreatePartyWindowUI>(), true, false));
}

} // namespace Saltwake::World
