/*
 * Runs a transition as one coroutine: curtain, leaving the old section, entering the new one, with
 * the queued one-time actions fired just before the leaving and the entering. A step starts only
 * after the one before it has ended.
 */
#include "Shell/Game/Sections/SectionSwitcher.h"

#include "Engine/ApplicationStatic.h"
#include "Shell/Game/Futures/FutureUtil.h"

namespace Saltwake::Game::SectionSwitcher {
namespace {

ApplicationStatic<Signal<>> preExit;
ApplicationStatic<Signal<>> preEnter;
ApplicationStatic<Weak<IFuture>> lastSwitch;

/// What an action adds while it runs is kept for the next transition.
void RunOnce(Signal<>& actions) {
    // The signal is emptied before it is called, so an action that adds to it writes to the fresh
    // one.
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
    // The future is noted before it runs, so code in the first step already sees IsSwitching as
    // true.
    const Ref<IFuture> steps = FutureUtil::Coroutine(RunSteps(std::move(transition)));
    *lastSwitch = steps;
    steps->Run();
}

bool IsSwitching() {
    const IFuture* steps = *lastSwitch;
    return steps && !steps->HasEnded() && !steps->IsStranded();
}

} // namespace Saltwake::Game::SectionSwitcher
