#pragma once

namespace Saltwake::Game {

/// Stands still while a cut-scene plays.
class ISuspendable {
public:
    virtual ~ISuspendable() = default;

    virtual void Suspend() = 0;
};

/// Goes on when the cut-scene is over.
class IResumable {
public:
    virtual ~IResumable() = default;

    virtual void Resume() = 0;
};

} // namespace Saltwake::Game
