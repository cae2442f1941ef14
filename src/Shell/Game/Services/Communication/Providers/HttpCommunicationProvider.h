#pragma once

#include "Shell/Game/Services/Communication/Providers/ICommunicationProvider.h"

namespace Saltwake::Game {

/// Posts requests and batches to one address; the server tells them apart by the body.
class HttpCommunicationProvider final : public ICommunicationProvider {
public:
    explicit HttpCommunicationProvider(std::string baseUri) : _baseUri(std::move(baseUri)) {}

    bool Mock() const override { return false; }
    Ref<IRequestFuture> SendRequest(const std::string& userId, const ICommand& request,
                                    Delegate<bool()> flashingCheckFunc) override;
    /// Also appends the batch to the play recording, when GlobalState::Session names one.
    Ref<IRequestFuture> SendCommands(const std::string& userId,
                                     const std::vector<Ref<ICommand>>& commands) override;

private:
    std::string _baseUri;
};

} // namespace Saltwake::Game
