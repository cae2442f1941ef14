/*
 * Holds the one SharedWindows object of the application, whose unset links do nothing when called.
 */
#include "World/Game.World/UI/Shared/SharedWindows.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::World {

namespace {
ApplicationStatic<SharedWindows> instance;
}

SharedWindows& SharedWindows::Instance() {
    return *instance;
}

} // namespace Saltwake::World
