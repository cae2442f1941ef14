#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/Communication/Providers/ICommunicationProvider.h"

namespace Saltwake::Game {

class ModelCommands;

/// The one road to the game server, made anew for each load of the player. Commands are queued and sent in
/// batches, one batch at a time. Nothing is ever sent twice, because commands are not idempotent: after a
/// failure the service falls silent, and a restart fetches the server's state.
class CommunicationService final : public DroppableObjectBase, public IDestroyable {
public:
    /// Carries a `Box<bool>`: true when no answer came, false when the server refused.
    static inline const std::string ServerError = GEvent::GetUniqueCategory();
    /// Seconds from one flush to the next.
    static constexpr float SendingTime = 6;

    CommunicationService(std::string userId, Ref<ICommunicationProvider> provider);
    ~CommunicationService() override;

    /// From now on the player's changes queue their commands by themselves.
    void Attach(IContext& context);
    void AddCommand(Ref<ICommand> command);

    /// Sends the queue as one batch, unless something is under way or the service is in its error state.
    void Flush();
    bool IsFlushingCompleted() const;
    /// A running future that ends when every command has been answered, or the service is in its error
    /// state. A restart waits for it before it destroys the service.
    Ref<IFuture> FlushAll();

    /// The future is already running. There is one request at a time.
    Ref<IRequestFuture> SendRequest(const Ref<ICommand>& command);
    void ClearError() { _hasError = false; }

    void Destroy() override;

private:
    bool FlushAndCheckSettled();
    void BlockUntilBatchIsAnswered();
    void OnExit();
    void OnBatchAnswered(IFuture& batch);
    void OnRequestEnded(IFuture& request);
    void CheckAnswer(const IRequestFuture& exchange);
    void Detach();

    std::string _userId;
    Ref<ICommunicationProvider> _provider;
    Ref<ModelCommands> _modelCommands;
    std::vector<Ref<ICommand>> _commands;
    Ref<IFuture> _currentMessage;
    bool _blockedByRequest = false;
    bool _hasError = false;
};

} // namespace Saltwake::Game
