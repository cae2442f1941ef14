#pragma once

#include "Base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

/// What the tags around a character make of it.
struct Emphasis {
    std::optional<Color> Tint;
    bool IsBold = false;
    bool IsUnderlined = false;
    /// An index into `RichText::Links`, or -1.
    int Link = -1;

    bool operator==(const Emphasis&) const = default;
};

/// A text with its tags taken out: `<color=#RRGGBB[AA]>`, `<b>`, `<u>`, `<link=id>` and `<br>`.
/// Whatever else stands in angle brackets, and a tag that closes nothing, is ordinary text.
struct RichText {
    static RichText Parse(std::string_view markup);
    /// Takes tags as ordinary text too, as what a player typed must be.
    static RichText Plain(std::string_view text);

    std::u32string Characters;
    /// One for each character.
    std::vector<Emphasis> Emphases;
    std::vector<std::string> Links;
};

} // namespace Saltwake::Engine
