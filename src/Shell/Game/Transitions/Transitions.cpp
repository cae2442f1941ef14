/*
 * Implements the steps of the default transition: close the curtain, drop the old section, load
 * the new scene.
 */
#include "Shell/Game/Transitions/Transitions.h"

#include "Engine/Assets/Operation.h"
#include "Engine/Scene/Scene.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Sections/ActiveSections.h"

namespace Saltwake::Game {

Routine DefaultTransition::CurtainScreen() {
    SplashComponent& curtain = SplashComponent::Instance();
    // A curtain whose canvas is already enabled is not closed again.
    if (curtain.CanvasDisabled()) co_yield curtain.CurtainScreen();
}

Routine DefaultTransition::ExitPrevSection() {
    co_yield ActiveSections::GetSection(_from).DropAsync();
}

Routine DefaultTransition::EnterNextSection() {
    // The scene must bear the enumerator's name: Town loads "Town".
    const std::string sceneName = EnumName(_to);
    co_yield New<EngineAsyncOperationFuture>([sceneName] { return Scenes::LoadAsync(sceneName); })->Run();
    // Checked before the result of Find is dereferenced.
    if (!Scenes::IsLoaded(sceneName)) throw InvalidOperationError("The scene " + sceneName + " did not load");
    Scenes::SetActive(*Scenes::Find(sceneName));
}

} // namespace Saltwake::Game
