#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
struct CharacterHandlerArgs;
} // namespace Saltwake::Models

/// What happens in a fight.

namespace Saltwake::Game {

/// An enemy died. The server knows nothing of summoned and empty ones.
class KillEnemyCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "killEnemy";

    KillEnemyCommand(const std::string& enemyPath, const std::string& enemyKey, bool noDrop)
        : CommandBase(Id, {{"enemyPath", enemyPath}, {"enemyKey", enemyKey}, {"noDrop", noDrop}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const CharacterHandlerArgs& args);
};

/// A crate or the like was smashed.
class DestroyDestructibleObjectCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "destroyObject";

    DestroyDestructibleObjectCommand(const std::string& path, const std::string& key)
        : CommandBase(Id, {{"path", path}, {"key", key}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// The party fled.
class RunAwayCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "runAway";

    RunAwayCommand() : CommandBase(Id) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// The party entered a room.
class SetCurrentRoomCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "setCurrentRoom";

    SetCurrentRoomCommand(int roomX, int roomY) : CommandBase(Id, {{"x", roomX}, {"y", roomY}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

} // namespace Saltwake::Game
