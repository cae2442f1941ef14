/*
 * Registers two components directly by name and leaves the rest to the registration function of
 * each area, so that one call covers the whole library. A new area has to be added to this list to
 * be registered with the others.
 */
#include "Shell/Game/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/Audio/AudioComponents.h"
#include "Shell/Game/Components/Registration.h"
#include "Shell/Game/Loops/FrameDriver.h"
#include "Shell/Game/Screens/Registration.h"
#include "Shell/Game/Screens/Test/TestScreens.h"
#include "Shell/Game/Sequences/Registration.h"
#include "Shell/Game/Services/Replay/BotComponent.h"
#include "Shell/Game/StateMachines/Registration.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "Shell/Game/VisualEffects/Registration.h"

namespace Saltwake::Game {

void RegisterGameComponents() {
    // The string is the name the component is registered under, separate from the class name, so
    // renaming the class does not change it.
    RegisterComponent<FrameDriver>("FrameDriver");
    RegisterComponent<BotComponent>("BotComponent");
    RegisterTestScreens();
    RegisterAudioComponents();
    RegisterSceneComponents();
    RegisterStateMachineComponents();
    RegisterUIFrameworkComponents();
    RegisterScreenComponents();
    RegisterSequenceComponents();
    RegisterVisualEffectComponents();
}

} // namespace Saltwake::Game
