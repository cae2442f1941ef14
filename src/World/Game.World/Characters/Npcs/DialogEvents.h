#pragma once

#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "World/Game.World/Library.h"

/// The GEvent categories by which a dialog, which brings its own actors, tells the world that it is playing.
namespace Saltwake::World::DialogEvents {

inline const std::string Start = GEvent::GetUniqueCategory();
inline const std::string Finish = GEvent::GetUniqueCategory();

} // namespace Saltwake::World::DialogEvents
