#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Association;
}

/// The task text of a quest's association, filled with the names, numbers and colours of its data.
namespace Saltwake::World::QuestDescriptions {

/// `isShort` takes the association's short text, for the HUD and the notices; `removeLineBreakers` turns each
/// "<br>" into a space; `underline` underlines the item and enemy names that a row lets the player tap. A
/// null association has the empty text.
std::string GetText(const Association* association, bool isShort, bool removeLineBreakers, bool underline);

} // namespace Saltwake::World::QuestDescriptions
