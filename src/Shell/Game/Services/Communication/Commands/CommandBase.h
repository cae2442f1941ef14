#pragma once

#include "Base/Json.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// A message for the game server. It does not change once it is made.
class ICommand : public Object {
public:
    /// A request is sent alone and waited for; everything else is queued and goes in a batch.
    virtual bool IsRequest() const = 0;
    virtual Json Serialize() const = 0;
};

/// The envelope of every message: "id", "ts", and then the command's own keys beside them.
class CommandBase : public ICommand {
public:
    using Arguments = std::initializer_list<std::pair<std::string_view, Json>>;

    bool IsRequest() const override { return false; }
    Json Serialize() const override { return _message; }

protected:
    /// Stamps the message with the player's clock, or with 0 while there is no player. An argument that is
    /// null is left out.
    explicit CommandBase(std::string_view id, Arguments arguments = {});

private:
    Json _message;
};

} // namespace Saltwake::Game
