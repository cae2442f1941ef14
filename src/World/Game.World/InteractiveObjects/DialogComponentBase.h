#pragma once

#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Hud/HudLinks.h"

#include <string_view>

namespace Saltwake::World {

/// What the things around an NPC need of its scripted dialog. The dialog component derives from it; a scene
/// names it where an object starts a dialog.
class DialogComponentBase : public WaitForInitializationComponent {
public:
    /// Raised, with the dialog component, when a dialog begins and when it has given everything back.
    static inline const std::string& Start = HudLinks::DialogStart();
    static inline const std::string& Finish = HudLinks::DialogFinish();

    /// Runs the dialog's graph from the state of that name.
    virtual void StartDialog(std::string_view state) = 0;

protected:
    bool InitializationCheck() override { return true; }
    void Initialize() override {}
};

} // namespace Saltwake::World
