#pragma once

#include "Engine/Platform/Guid.h"
#include "Shell/Game/Library.h"
#include <string_view>

/// Identifiers as 22 characters of URL-safe base64.

namespace Saltwake::Game::ShortGuidUtil {

/// A new random one.
std::string Generate();
/// Throws FormatError for any other text.
Guid Parse(std::string_view shortGuid);

} // namespace Saltwake::Game::ShortGuidUtil
