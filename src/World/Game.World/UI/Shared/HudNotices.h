#pragma once

#include "World/Game.World/Library.h"

#include <functional>
#include <string_view>

/// Short notices that an action is not possible now, for world objects that cannot see the HUD. The HUD sets
/// the handler while it is shown; without one a notice goes nowhere.
namespace Saltwake::World::HudNotices {

using Handler = std::function<void(std::string_view type, std::string_view text)>;

void SetHandler(Handler handler);
/// The HUD limits how often a type is shown.
void Show(std::string_view type, std::string_view text);

} // namespace Saltwake::World::HudNotices
