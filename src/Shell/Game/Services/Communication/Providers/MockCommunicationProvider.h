#pragma once

#include "Shell/Game/Services/Communication/Providers/ICommunicationProvider.h"

namespace Saltwake::Game {

/// An answer that is there as soon as the future runs.
class MockRequestFuture final : public IRequestFuture {
public:
    explicit MockRequestFuture(std::string result, HttpHeaders headers = {}) {
        SetAnswer(std::move(result), std::move(headers));
    }

private:
    void OnRun() override { Complete(); }
};

/// The offline game's server: it answers from the saved player, or from a built-in state when there is none.
class MockCommunicationProvider final : public ICommunicationProvider {
public:
    /// The built-in state that a new game starts from, below "_Data/".
    static std::string GetCurrentMockName();

    bool Mock() const override { return true; }
    /// A save that is there but cannot be read is a PlatformError, and is left alone.
    Ref<IRequestFuture> SendRequest(const std::string& userId, const ICommand& request,
                                    Delegate<bool()> flashingCheckFunc) override;
    Ref<IRequestFuture> SendCommands(const std::string& userId,
                                     const std::vector<Ref<ICommand>>& commands) override;
};

} // namespace Saltwake::Game
