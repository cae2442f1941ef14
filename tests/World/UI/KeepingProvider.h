/*
 * Takes the place of a communication provider so that a test can read back, as JSON in Sent, the
 * commands that went out in batches.
 */
#pragma once

#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"

#include <vector>

namespace Saltwake::World {

/// Answers every batch "ok" and keeps the commands, in order.
class KeepingProvider final : public ICommunicationProvider {
public:
    bool Mock() const override { return false; }
    // A single request gets the same answer but leaves nothing in Sent.
    Ref<IRequestFuture> SendRequest(const std::string&, const ICommand&, Delegate<bool()>) override {
        return New<MockRequestFuture>("ok");
    }
    Ref<IRequestFuture> SendCommands(const std::string&,
                                     const std::vector<Ref<ICommand>>& commands) override {
        // Serialising here fixes a command's state at the moment of sending; successive batches
        // join into one flat list.
        for (const Ref<ICommand>& command : commands) Sent.push_back(command->Serialize());
        return New<MockRequestFuture>("ok");
    }

    std::vector<Json> Sent;
};

} // namespace Saltwake::World
