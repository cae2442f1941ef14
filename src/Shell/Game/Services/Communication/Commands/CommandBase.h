#pragma once

#include "Base/Json.h"
#include "Model/BLFrameworkV3/Library.h"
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
///
/// A command is made in one of two ways. Its `Create` performs the model's operation and then queues it, so
/// the game calls that in place of the operation. Or its `Handler` makes it from a model event, whoever
/// caused that; ModelCommands lists those. The server replays the ids and keys exactly as they are spelt.
class CommandBase : public ICommand {
public:
    using Arguments = std::initializer_list<std::pair<std::string_view, Json>>;

    bool IsRequest() const override { return false; }
    Json Serialize() const override { return _message; }

protected:
    /// Stamps the message with the player's clock, or with 0 while there is no player. An argument that is
    /// null is left out.
    explicit CommandBase(std::string_view id, Arguments arguments = {});

    /// The path by which the server finds a model. For an instance it is that of its collection.
    static std::string PathOf(IModel& model);
    /// The same for the model that raised an event, even if an earlier handler has destroyed it.
    static std::string PathOf(const ModelPath& eventPath);
    /// Hands the command to the current CommunicationService. Throws while there is none.
    static void Queue(Ref<ICommand> command);

private:
    Json _message;
};

} // namespace Saltwake::Game
