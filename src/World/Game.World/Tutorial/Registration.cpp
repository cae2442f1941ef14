/*
 * Makes the tutorial's components known to the engine's component registry, each under a text name
 * equal to its class name. The classes come from two headers, one with the steps and one with the
 * staging components, and a single function registers them all.
 */
#include "World/Game.World/Tutorial/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Tutorial/TutorialStagingComponents.h"
#include "World/Game.World/Tutorial/TutorialSteps.h"

namespace Saltwake::World {

// Type and name are given separately, and the compiler does not compare them. Renaming a class
// therefore leaves the old name registered until its string is changed too, and a new component of
// either header stays out of this list until it gets a line here.
void RegisterTutorialComponents() {
    RegisterComponent<TutorialCompleteQuestWhenAnotherActivatedComponent>(
        "TutorialCompleteQuestWhenAnotherActivatedComponent");
    RegisterComponent<TutorialSetSamuraiInPartyComponent>("TutorialSetSamuraiInPartyComponent");
    RegisterComponent<TutorialWaitBoilerButtonComponent>("TutorialWaitBoilerButtonComponent");
    RegisterComponent<TutorialWaitJobIsStartedComponent>("TutorialWaitJobIsStartedComponent");
    RegisterComponent<TutorialPutItemCheckComponent>("TutorialPutItemCheckComponent");
    RegisterComponent<TutorialEnterMapPointComponent>("TutorialEnterMapPointComponent");
    RegisterComponent<TutorialGiveMaxManaComponent>("TutorialGiveMaxManaComponent");
    RegisterComponent<TutorialHealPartyComponent>("TutorialHealPartyComponent");
    RegisterComponent<TutorialTeleportCharactersToPointComponent>(
        "TutorialTeleportCharactersToPointComponent");
    RegisterComponent<TutorialSetWeatherComponent>("TutorialSetWeatherComponent");
    RegisterComponent<TutorialTimeComponent>("TutorialTimeComponent");
    RegisterComponent<TutorialEnableOnShipStopComponent>("TutorialEnableOnShipStopComponent");
    RegisterComponent<TutorialOnZoneEnterComponent>("TutorialOnZoneEnterComponent");
    RegisterComponent<TutorialSaveDataComponent>("TutorialSaveDataComponent");
    RegisterComponent<TutorialSetTutorialStateComponent>("TutorialSetTutorialStateComponent");
    RegisterComponent<TutorialUICommonComponent>("TutorialUICommonComponent");
    RegisterComponent<TutorialSetUIElementsStateComponent>("TutorialSetUIElementsStateComponent");
    RegisterComponent<TutorialFinishComponent>("TutorialFinishComponent");
    // The staging components start here; the lines above register the steps.
    RegisterComponent<TutorialStartPlayingSplineComponent>("TutorialStartPlayingSplineComponent");
    // This class has no suffix in its name, so the registered name has none either.
    RegisterComponent<TutorialTurnToPlayerIfNotMoved>("TutorialTurnToPlayerIfNotMoved");
    RegisterComponent<TutorialFloatingObjectComponent>("TutorialFloatingObjectComponent");
    RegisterComponent<TutorialSetAnimatorBoolComponent>("TutorialSetAnimatorBoolComponent");
}

} // namespace Saltwake::World
