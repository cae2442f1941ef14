#include "Shell/Game/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/Loops/FrameDriver.h"
#include "Shell/Game/UI/UIRegistry.h"

namespace Saltwake::Game {

void RegisterGameComponents() {
    RegisterComponent<FrameDriver>("FrameDriver");
    RegisterUIFrameworkComponents();
}

} // namespace Saltwake::Game
