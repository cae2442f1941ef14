/*
 * Queues commands and sends them in batches, driven by a timer, by a caller waiting in FlushAll,
 * or by the quit. A batch leaves only when the last one is finished, no request is running and no
 * error is set, which keeps the commands in order. A request holds back new batches until it ends,
 * and is itself given a check to wait for the batch in flight. Both kinds of answer meet in
 * CheckAnswer, whose error state stops further batches until ClearError.
 */
#include "Shell/Game/Services/Communication/CommunicationService.h"

#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Platform/HttpClient.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Services/Communication/Commands/ModelCommands.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"

#include <thread>

namespace Saltwake::Game {

CommunicationService::CommunicationService(std::string userId, Ref<ICommunicationProvider> provider)
    : _userId(std::move(userId)), _provider(std::move(provider)) {
    // Weakly, because a load that is broken off leaves the service in no container that would destroy it.
    TimerUtil::Create(CustomLoops::ServerCommunication, SendingTime,
                      ITimer::Handler::Weakly(this, &CommunicationService::Flush),
                      /*once=*/false, /*callInCurrentFrame=*/false)
        ->Bind(this);
    GEvent::Attach(GlobalEvents::Exit, GEvent::Handler::Weakly(this, &CommunicationService::OnExit), this);
}

CommunicationService::~CommunicationService() = default;

void CommunicationService::Attach(IContext& context) {
    // An older ModelCommands is detached first, or the same change could queue its command twice.
    Detach();
    _modelCommands = New<ModelCommands>(context, *this);
}

void CommunicationService::Detach() {
    // The member is already null when Detach runs, so a repeated call does nothing.
    if (_modelCommands) std::exchange(_modelCommands, nullptr)->Detach();
}

void CommunicationService::AddCommand(Ref<ICommand> command) {
    const ICommand& added = *command;
    if (added.IsRequest()) throw ArgumentError("command is request");
    // With a mock provider the command is not kept, but the event below is still raised, so the
    // player is saved either way.
    if (!_provider->Mock()) _commands.push_back(command);
    Log::Info("command: {}", FullTypeName(typeid(added)));
    GEvent::Call(GlobalEvents::PlayerSerialize);
}

void CommunicationService::Flush() {
    if (_hasError || _blockedByRequest || _commands.empty() || !IsFlushingCompleted()) return;
    _currentMessage = _provider->SendCommands(_userId, _commands);
    // The queue is emptied without waiting for the answer, so a batch that fails cannot go out
    // again.
    _commands.clear();
    _currentMessage->AddListener(FutureCompletionState::Done, {this, &CommunicationService::OnBatchAnswered})
        ->Run();
}

bool CommunicationService::IsFlushingCompleted() const {
    return !_currentMessage || _currentMessage->IsDone();
}

Ref<IFuture> CommunicationService::FlushAll() {
    const Delegate<bool()> isSettled{this, &CommunicationService::FlushAndCheckSettled};
    return New<WaitConditionFuture>(isSettled, /*checkInterval=*/0.f)->Run();
}

bool CommunicationService::FlushAndCheckSettled() {
    // A dropped service will send nothing more, so the wait has to end here.
    if (!Alive()) return true;
    Flush();
    return _hasError || (_commands.empty() && IsFlushingCompleted());
}

void CommunicationService::OnExit() {
    if (_hasError) return;
    // Flush refuses while a batch is in flight, so that one is awaited first. The second wait is
    // for the batch just sent.
    BlockUntilBatchIsAnswered();
    Flush();
    BlockUntilBatchIsAnswered();
}

// No frame follows the quit, so the exchange is driven from here.
void CommunicationService::BlockUntilBatchIsAnswered() {
    using namespace std::chrono;
    // Each wait has its own deadline, so a silent server can hold up the quit for about two
    // timeouts.
    const auto deadline = steady_clock::now() + WebRequestHelper::Timeout();
    while (!IsFlushingCompleted() && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(2));
        HttpClient::Poll();
    }
}

Ref<IRequestFuture> CommunicationService::SendRequest(const Ref<ICommand>& command) {
    if (!command->IsRequest()) throw ArgumentError("command is not request");
    if (_blockedByRequest) throw InvalidOperationError("is blocked by previous request");

    const auto request =
        _provider->SendRequest(_userId, *command, {this, &CommunicationService::IsFlushingCompleted});
    // This must come before Run: a request that ends within Run clears the flag, and setting it
    // afterwards would hold back every later batch.
    _blockedByRequest = true;
    request->AddListener(FutureCompletionState::Both, {this, &CommunicationService::OnRequestEnded});
    FutureExtension::Bind(request, this)->Run();
    return request;
}

void CommunicationService::OnBatchAnswered(IFuture& batch) {
    CheckAnswer(*batch.Cast<IRequestFuture>());
}

void CommunicationService::OnRequestEnded(IFuture& request) {
    _blockedByRequest = false;
    // A request that was cancelled lifts the block but is not judged as a failure.
    if (request.IsDone()) CheckAnswer(*request.Cast<IRequestFuture>());
}

void CommunicationService::CheckAnswer(const IRequestFuture& exchange) {
    const bool isUnanswered = exchange.IsCompletedForcibly();
    if (!isUnanswered && exchange.Result() != "error") return;
    // The state is set before the event, so listeners already find the service silent.
    _hasError = true;
    Log::Write(LogLevel::Error, isUnanswered ? "connection error" : "Server error");
    GEvent::Call(ServerError, New<Box<bool>>(isUnanswered).Get());
}

void CommunicationService::Destroy() {
    if (_currentMessage) _currentMessage->Cancel();
    Detach();
    Flush();
    Drop();
}

} // namespace Saltwake::Game
