#pragma once

#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "World/Game.World/Library.h"

/// The GEvent categories by which a dialog, which brings its own actors, tells the world that its camera
/// shutters have closed over the scene and that they have gone again.
namespace Saltwake::World::DialogEvents {

inline const std::string Start = GEvent::GetUniqueCategory();
inline const std::string Finish = GEvent::GetUniqueCategory();
inline const std::string& DialogStart = Start;
inline const std::string& DialogFinish = Finish;

} // namespace Saltwake::World::DialogEvents
