#pragma once

#include "Model/BLFrameworkV3/Library.h"

/// The rules of the game and the state of one player, with `Player` at the root. Nothing here knows a screen.
namespace Saltwake::Models {

using namespace BL;

} // namespace Saltwake::Models
