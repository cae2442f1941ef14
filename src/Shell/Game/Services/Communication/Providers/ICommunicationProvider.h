#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"
#include "Shell/Game/Services/Communication/Futures/IRequestFuture.h"

namespace Saltwake::Game {

/// How messages reach the game server, or what takes its place. The futures have not been run yet.
class ICommunicationProvider : public Object {
public:
    /// True when there is no server, so that commands need not be queued.
    virtual bool Mock() const = 0;
    /// Nothing is sent before `flashingCheckFunc` tells that the batch in flight is finished.
    virtual Ref<IRequestFuture> SendRequest(const std::string& userId, const ICommand& request,
                                            Delegate<bool()> flashingCheckFunc) = 0;
    virtual Ref<IRequestFuture> SendCommands(const std::string& userId,
                                             const std::vector<Ref<ICommand>>& commands) = 0;
};

} // namespace Saltwake::Game
