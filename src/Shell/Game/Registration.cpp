#include "Shell/Game/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/Loops/FrameDriver.h"

namespace Saltwake::Game {

void RegisterGameComponents() {
    RegisterComponent<FrameDriver>("FrameDriver");
}

} // namespace Saltwake::Game
