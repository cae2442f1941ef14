#pragma once

#include "Base/Color.h"
#include "Shell/Game/Library.h"

#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Game {

enum class RichTextTag { Underline };

/// Wraps texts in the markup that a Text draws.
namespace RichTextUtil {

/// The first tag is the innermost.
std::string GetRichText(std::string_view text, const std::vector<RichTextTag>& tags);
std::string GetColorizedText(std::string_view text, Color color);

} // namespace RichTextUtil

} // namespace Saltwake::Game
