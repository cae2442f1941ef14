/*
 * Builds markup around a text by plain formatting; markup characters already in the text are not
 * escaped.
 */
#include "Shell/Game/Utils/RichTextUtil.h"

#include "Base/Errors.h"
#include "Base/Strings.h"

namespace Saltwake::Game::RichTextUtil {

std::string GetRichText(std::string_view text, const std::vector<RichTextTag>& tags) {
    std::string wrapped(text);
    // Each pass wraps the previous result, so a tag listed twice nests twice, and an empty list
    // returns the text unchanged.
    for (const RichTextTag tag : tags) {
        if (tag != RichTextTag::Underline)
            throw OutOfRangeError(fmt::format("There is no rich-text tag {}", static_cast<int>(tag)));
        wrapped = fmt::format("<u>{}</u>", wrapped);
    }
    return wrapped;
}

std::string GetColorizedText(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", color.ToHexRgba(), text);
}

} // namespace Saltwake::Game::RichTextUtil
