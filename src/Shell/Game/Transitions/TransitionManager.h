#pragma once

#include "Base/Delegate.h"
#include "Shell/Game/Library.h"
#include "Shell/Game/Sections/SectionName.h"

namespace Saltwake::Models {
enum class MapPointType;
}

namespace Saltwake::Game {

/// Every move of the player from one section to another.
namespace TransitionManager {

/// The section that the next switch leaves. Each section but the world's names itself here when it starts.
SectionName CurrentActive();
void SetCurrentActive(SectionName name);

/// Closes the curtain, calls `onExit`, drops the current section, calls `onEnter` and loads the scene of the
/// new one, which opens the curtain when it is ready. Does not wait; start one switch at a time.
void Switch(SectionName sectionName, Action onExit = {}, Action onEnter = {});

} // namespace TransitionManager

namespace SectionsUtils {

/// Throws OutOfRangeError for a type that no section shows.
SectionName MapPointType2SectionName(MapPointType type);

} // namespace SectionsUtils

} // namespace Saltwake::Game
