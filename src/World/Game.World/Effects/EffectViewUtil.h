#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class ICharacter;
}

namespace Saltwake::World {

class CharacterView;
class WorldLevelData;

namespace EffectViewUtil {

/// The character's view in the level; null without a level, before the party's view exists, or for a
/// character that has none.
CharacterView* FindView(WorldLevelData* level, ICharacter& model);

} // namespace EffectViewUtil

} // namespace Saltwake::World
