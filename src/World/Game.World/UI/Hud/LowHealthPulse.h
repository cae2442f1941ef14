#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class ClipPlayer;
} // namespace Saltwake::Engine

namespace Saltwake::Game {
class ViewSynchronizationService;
} // namespace Saltwake::Game

namespace Saltwake::World {

/// The beat of a hero's low health, which the health bar and the hero slots show in step: each clip starts at
/// the phase of one clock that all of them share. Asked again, a running pulse goes on and a stopped one
/// stays stopped, so the widgets can ask at every change of health.
class LowHealthPulse {
public:
    bool IsOn() const { return _on; }
    void Start(ViewSynchronizationService& clocks, ClipPlayer& animation);
    void Stop(ViewSynchronizationService& clocks, ClipPlayer& animation);

private:
    bool _on = false;
};

} // namespace Saltwake::World
