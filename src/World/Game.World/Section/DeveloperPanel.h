#pragma once

#include "World/Game.World/Section/WorldExtensions.h"

namespace Saltwake::Game {
class IRequestFuture;
}

namespace Saltwake::World {

/// The buttons with which a developer resets the game or skips its tutorial. The world section draws it in
/// builds that allow cheats.
class DeveloperPanel {
public:
    /// In the GUI pass.
    void Draw();

private:
    void DrawButtons(float x);
    void Reset(std::string mockName);
    void RestartOnceReset();
    static void SkipTutorial(TutorialSkip skip);

    Ref<IRequestFuture> _requestFuture;
    bool _showCheat = false;
    /// The last reset was refused or went unanswered; said until the next is asked for.
    bool _resetFailed = false;
};

} // namespace Saltwake::World
