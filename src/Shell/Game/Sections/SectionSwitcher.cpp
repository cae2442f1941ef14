#include "Shell/Game/Sections/SectionSwitcher.h"

#include "Engine/ApplicationStatic.h"
#include "Shell/Game/Futures/FutureUtil.h"

namespace Saltwake::Game::SectionSwitcher {
namespace {

ApplicationStatic<Signal<>> preExit;
ApplicationStatic<Signal<>> preEnter;

/// What an action adds while it runs is kept for the next transition.
void RunOnce(Signal<>& actions) {
    std::exchange(actions, {})();
}

Routine RunSteps(Ref<ISectionTransition> transition) {
    co_yield FutureUtil::Coroutine(transition->CurtainScreen())->Run();
    RunOnce(*preExit);
    co_yield FutureUtil::Coroutine(transition->ExitPrevSection())->Run();
    RunOnce(*preEnter);
    co_yield FutureUtil::Coroutine(transition->EnterNextSection())->Run();
}

} // namespace

Signal<>& PreExitPrevSection() {
    return *preExit;
}

Signal<>& PreEnterNextSection() {
    return *preEnter;
}

void Switch(Ref<ISectionTransition> transition) {
    FutureUtil::Coroutine(RunSteps(std::move(transition)))->Run();
}

} // namespace Saltwake::Game::SectionSwitcher
