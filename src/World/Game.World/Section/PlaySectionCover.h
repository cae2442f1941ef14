#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Game {
class SequenceSceneDisabler;
}

namespace Saltwake::World {

/// What every play section does when another section covers it, and when it is uncovered again: the HUD
/// goes (only once the section is ready), the hero stops obeying, and its cut-scene objects are switched off;
/// and all of that back.
namespace PlaySectionCover {

void Suspend(bool initialized, SequenceSceneDisabler& sequences);
void Resume(bool initialized, SequenceSceneDisabler& sequences);

} // namespace PlaySectionCover

} // namespace Saltwake::World
