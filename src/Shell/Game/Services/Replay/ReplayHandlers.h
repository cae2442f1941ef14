#pragma once

#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Models {
class Player;
}

namespace Saltwake::Game {

/// Turns one recorded command message back into the model operation that the server performs for it, on a
/// given player, without sending anything.
class HandlerBase : public Object {
public:
    explicit HandlerBase(RawNode message) : message(std::move(message)) {}

    void Execute(Player& player) { OnExecute(player); }

protected:
    virtual void OnExecute(Player& player) = 0;

    RawNode message;
};

class HandlerFactory {
public:
    /// Throws "Unknown message: " and the id for a command that has no handler.
    static Ref<HandlerBase> Create(RawNode message);
    /// The ids that have a handler, in the order of the table.
    static std::vector<std::string_view> Ids();
};

} // namespace Saltwake::Game
