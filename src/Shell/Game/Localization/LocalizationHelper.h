#pragma once

#include "Model/Game.Models/Items/ItemTypes.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game::LocalizationHelper {

/// The name of one of the six equipment slots. Any other type is an OutOfRangeError.
const std::string& GetItemTypeText(ItemSlotType type);

} // namespace Saltwake::Game::LocalizationHelper
