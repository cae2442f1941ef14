/*
 * Makes the state machine components known to the registry under fixed names, then adds the common
 * graph actions. A new kind of binding needs its own line here, besides its type.
 */
#include "Shell/Game/StateMachines/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/StateMachines/CommonFsmActions.h"
#include "Shell/Game/StateMachines/FsmBindings.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/StateMachines/FsmRootComponent.h"

namespace Saltwake::Game {

void RegisterStateMachineComponents() {
    RegisterComponent<FsmComponent>("FsmComponent");
    RegisterComponent<FsmRootComponent>("FsmRootComponent");
    RegisterComponent<FsmSceneObjectBinding>("FsmSceneObjectBinding");
    RegisterComponent<FsmIntBinding>("FsmIntBinding");
    RegisterComponent<FsmStringsBinding>("FsmStringsBinding");
    RegisterCommonFsmActions();
}

} // namespace Saltwake::Game
