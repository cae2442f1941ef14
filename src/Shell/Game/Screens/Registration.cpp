/*
 * Makes the components and windows of these screens known to the scene and UI systems in one call.
 */
#include "Shell/Game/Screens/Registration.h"

#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Common/Splash/SplashScreenComponent.h"
#include "Shell/Game/Screens/LoadingScreenWindowUI.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Screens/NotificationsUI.h"
#include "Shell/Game/Screens/SettingsWindowUI.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Screens/StartScreenWindowUI.h"
#include "Shell/Game/UI/UIRegistry.h"

namespace Saltwake::Game {

void RegisterScreenComponents() {
    // The string is separate from the type, so renaming the class does not change the registered
    // name.
    RegisterComponent<SplashComponent>("SplashComponent");
    RegisterComponent<SplashScreenComponent>("SplashScreenComponent");
    RegisterComponent<NotificationsComponent>("NotificationsComponent");
    RegisterComponent<StartLoadingScreenComponent>("StartLoadingScreenComponent");
    // The four overlay types are those that `KindOf` in NotificationsUI.cpp can make; a new kind
    // needs an entry in both places.
    RegisterUI<NotificationsUI, ApproveOverlayUI, InfoOverlayUI, UpdateOverlayUI, WarningOverlayUI,
               StartScreenWindowUI, LoadingScreenWindowUI, SettingsWindowUI>("Game");
}

} // namespace Saltwake::Game
