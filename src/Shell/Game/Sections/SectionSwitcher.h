#pragma once

#include "Base/Signal.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// The steps of one move from a section to another.
class ISectionTransition : public Object {
public:
    virtual Routine CurtainScreen() = 0;
    virtual Routine ExitPrevSection() = 0;
    virtual Routine EnterNextSection() = 0;
};

namespace SectionSwitcher {

// What is added to one of these runs once, when a transition next comes to that point.
Signal<>& PreExitPrevSection();
Signal<>& PreEnterNextSection();

/// Starts the transition, and does not wait for it.
void Switch(Ref<ISectionTransition> transition);
/// Whether the last transition is still under way. One that has failed is not.
bool IsSwitching();

} // namespace SectionSwitcher

} // namespace Saltwake::Game
