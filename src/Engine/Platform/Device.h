#pragma once

#include <string>
#include <string_view>

namespace Saltwake::Engine {

/// What the game runs on.
namespace Device {

/// "Linux", or "Android" on a phone.
std::string PlatformName();
bool IsPhone();

/// The user's first language as a lower-case code, such as "ru"; "en" when none is set.
std::string Language();

} // namespace Device

/// The system's clipboard. A headless run has one of its own.
namespace Clipboard {

std::string GetText();
void SetText(std::string_view text);

} // namespace Clipboard

} // namespace Saltwake::Engine
