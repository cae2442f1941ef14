/*
 * Gives the start-up's routines their common ways to run, wait and fail. RunStep drives a routine
 * under supervision, so that an error in it quits the game, and the other functions start a notice
 * or a download and return its future for the caller to wait on.
 */
#include "App/Bootstrap/Steps.h"

#include "Engine/Application.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/WebRequestFuture.h"
#include "Shell/Game/Screens/NotificationsComponent.h"

namespace Saltwake::Bootstrap {
namespace {

bool AdvanceOrQuit(Routine& step) {
    try {
        return step.Advance();
    } catch (...) {
        // The quit is requested before the error travels on to whoever runs the step.
        Application::Current().QuitWithFailure();
        throw;
    }
}

// Owns the step, which must outlive the call to RunStep, and passes on each future that it waits
// for.
Routine Supervise(Routine step) {
    while (AdvanceOrQuit(step)) co_yield step.Current();
}

Ref<IFuture> CreateRepoErrorNotice() {
    return NotificationsComponent::Instance().ShowNotificationAsync(OverlayUIType::Info,
                                                                    MessageType::RepoError,
                                                                    /*closeImmediately=*/false);
}

} // namespace

Ref<IFuture> RunStep(Routine step) {
    return FutureUtil::Coroutine(Supervise(std::move(step)))->Run();
}

Ref<IFuture> Notify(MessageType message, OverlayUIType type) {
    return NotificationsComponent::Instance()
        .ShowNotificationAsync(type, message, /*closeImmediately=*/true)
        ->Run();
}

Ref<IFuture> NotifyRepoError() {
    return CreateRepoErrorNotice()->Run();
}

Ref<WebRequestFuture> Download(std::string url) {
    const auto request = New<WebRequestFuture>(std::move(url), MessageType::RepoError);
    // Already started on return: the caller yields it to wait, then reads the body from the same
    // reference.
    request->Run();
    return request;
}

} // namespace Saltwake::Bootstrap
