#pragma once

#include "Shell/Game/Components/PtrBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

class CharacterView;

/// On a character's root and on each of its hit colliders.
struct CharacterViewPtr final : PtrBase<CharacterView> {};

} // namespace Saltwake::World
