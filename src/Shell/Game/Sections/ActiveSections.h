#pragma once

#include "Base/OrderedMap.h"
#include "Shell/Game/Sections/SectionBase.h"

/// The sections that are running, at most one of each name.

namespace Saltwake::Game::ActiveSections {

/// In the order in which they started.
const OrderedMap<SectionName, Ref<SectionBase>>& Sections();

/// Throws for a name that is taken.
void AddSection(SectionName name, SectionBase& section);
void RemoveSection(SectionName name);
/// Throws for a section that is not running.
SectionBase& GetSection(SectionName name);
SectionBase* FindSection(SectionName name);

/// False while there is none at all.
bool AreAllInitialized();

} // namespace Saltwake::Game::ActiveSections
