#pragma once

#include "App/Bootstrap/Library.h"
#include "Shell/Game/Loops/FrameDriver.h"

namespace Saltwake::Bootstrap {

/// The game's frame driver, which also answers the application's being paused, resumed and closed. It lives
/// in the scene "Main" for the whole run.
class GameLoop final : public FrameDriver {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Saltwake::Bootstrap
