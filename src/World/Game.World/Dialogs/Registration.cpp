/*
 * Ties the dialog's component classes to the names they are registered under, then hands over to
 * the registration of the dialog's graph actions.
 */
#include "World/Game.World/Dialogs/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Dialogs/DialogActions.h"
#include "World/Game.World/Dialogs/DialogComponent.h"

namespace Saltwake::World {

void RegisterDialogComponents() {
    RegisterComponent<DialogComponent>("DialogComponent");
    RegisterComponent<DialogWatcherComponent>("DialogWatcherComponent");
    RegisterComponent<DialogSetPlaceScaleComponent>("DialogSetPlaceScaleComponent");
    RegisterDialogFsmActions();
}

} // namespace Saltwake::World
