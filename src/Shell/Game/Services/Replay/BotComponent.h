#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Futures/Future.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Library.h"

#include <functional>

namespace Saltwake::Models {
class Player;
}

namespace Saltwake::Game {

/// What a replay waits on in step mode: done only when something completes it.
class InterruptBotFuture final : public Future {
protected:
    void OnRun() override {}
    void OnComplete() override {}
};

/// Replays a recorded session: "player.json", the player it started from, and "commands.txt", the batches
/// that the game sent. The player is uploaded to the statistics server and installed as the game's; each
/// batch is applied to it as the server applies it and sent again to the game server under `serverKey`.
/// In step mode each batch waits for "Continue". Everything blocks the main thread: a developer tool.
class BotComponent final : public Component {
public:
    /// Registers the player's services, on the offline provider and without saving, before the world
    /// section is let go. The start-up sets it.
    using ServiceRegistration = std::function<void(Player&)>;
    static void SetServiceRegistration(ServiceRegistration registration);

    void Describe(Fields& fields) override;
    void OnGui() override;

    /// The folder of the recording: "Sessions" beside the data folder.
    std::filesystem::path Folder() const;

    void Continue();
    void Start();
    /// Walks the lines of "commands.txt", replaying the marked batches on `player`.
    Routine Play(std::vector<std::string> commands, Ref<Player> player);

private:
    std::string _directory;
    std::string _statServer;
    std::string _serverKey;
    bool _traceMode = false;
    Ref<InterruptBotFuture> _currentInterrupt;
};

} // namespace Saltwake::Game
