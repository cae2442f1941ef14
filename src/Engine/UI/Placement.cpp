/*
 * Turns the short texts and numbers of templates into placements and margins. Placement::Parse
 * goes word by word: an anchor, a keyword whose value is the next word, "free", or else a size. A
 * later word overwrites an earlier one of the same kind, and a word that is none of these ends in
 * a FormatError.
 */
#include "Engine/UI/Placement.h"

#include "Base/Errors.h"
#include "Base/Json.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"

namespace Saltwake::Engine {

namespace {

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : Strings::Split(text, ',')) numbers.push_back(Numbers::ParseFloat(piece));
    return numbers;
}

Vector2 ParsePoint(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() != 2) throw FormatError(fmt::format(R"("{}" is no point such as "8,-16")", text));
    return {numbers[0], numbers[1]};
}

// Reads one side of a size: "56" is a fixed length, "2*" a stretch with a share of 2 and the whole
// fraction, "50%" a stretch with both share and fraction 0.5. Gives nothing for other text, so
// that the caller can name the whole word in its error.
std::optional<Placement::Extent> TryParseExtent(std::string_view text) {
    if (text == "auto") return {{Sizing::Content}};
    if (text == "*") return {{Sizing::Stretch, 1}};

    const bool hasUnit = text.ends_with('*') || text.ends_with('%');
    // The bool counts as 0 or 1, so a character is cut off only when it is a unit.
    const auto number = Numbers::TryParseFloat(text.substr(0, text.size() - hasUnit));
    if (!number) return std::nullopt;
    if (text.ends_with('%')) return {{Sizing::Stretch, *number / 100, *number / 100}};
    return {{hasUnit ? Sizing::Stretch : Sizing::Fixed, *number}};
}

std::array<Placement::Extent, 2> ParseExtents(std::string_view text) {
    // Without an "x" the front and back are the same piece, so "200" means 200 by 200.
    const std::vector<std::string> sides = Strings::Split(text == "fill" ? "*" : text, 'x');
    const auto width = TryParseExtent(sides.front());
    const auto height = TryParseExtent(sides.back());
    if (sides.size() > 2 || !width || !height) {
        throw FormatError(
            fmt::format(R"("{}" is no anchor such as "top-left" and no size such as "200x56")", text));
    }
    return {*width, *height};
}

/// A side that is no number has no limit.
Vector2 ParseLimit(std::string_view text, float none) {
    // As a maximum, "400xauto" limits the width to 400 and leaves the height at infinity.
    const auto [width, height] = ParseExtents(text);
    return {width.Kind == Sizing::Fixed ? width.Amount : none,
            height.Kind == Sizing::Fixed ? height.Amount : none};
}

} // namespace

Insets Insets::FromNumbers(const std::vector<float>& numbers) {
    switch (numbers.size()) {
    case 1: return {numbers[0], numbers[0], numbers[0], numbers[0]};
    case 2: return {numbers[0], numbers[1], numbers[0], numbers[1]};
    case 4: return {numbers[0], numbers[1], numbers[2], numbers[3]};
    default: throw FormatError("Margins are one, two or four numbers");
    }
}

Insets Insets::FromJson(const Json& json) {
    if (!json.IsArray()) return FromNumbers({json.AsFloat()});
    std::vector<float> numbers;
    for (const Json& number : json.AsArray()) numbers.push_back(number.AsFloat());
    return FromNumbers(numbers);
}

Bounds Insets::Shrink(const Bounds& area) const {
    // With y up, the bottom margin raises the minimum and the top one lowers the maximum: 0,0 to
    // 100,50 shrunk by 8 is 8,8 to 92,42.
    return {area.min + Vector2(Left, Bottom), area.max - Vector2(Right, Top)};
}

Bounds Insets::Grow(const Bounds& area) const {
    return {area.min - Vector2(Left, Bottom), area.max + Vector2(Right, Top)};
}

Placement Placement::Parse(std::string_view text) {
    std::vector<std::string> words = Strings::Split(text, ' ');
    // Repeated spaces leave empty pieces, which would otherwise be read as words.
    std::erase(words, "");

    Placement placement;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Steps the loop's own index, so that the value is not read again as a word; `word` still
        // names the keyword in the error.
        const auto argument = [&]() -> const std::string& {
            if (++i == words.size()) throw FormatError(fmt::format(R"("{}" needs a value after it)", word));
            return words[i];
        };
        if (const auto anchor = Alignment::TryParse(word)) placement.Anchor = *anchor;
        else if (word == "at") placement.Offset = ParsePoint(argument());
        else if (word == "inset") placement.Inset = Insets::FromNumbers(ParseNumbers(argument()));
        else if (word == "pivot") placement.Pivot = ParsePoint(argument());
        else if (word == "min") placement.MinSize = ParseLimit(argument(), 0);
        else if (word == "max") placement.MaxSize = ParseLimit(argument(), Math::Infinity);
        else if (word == "free") placement.IgnoresLayout = true;
        else placement.Extents = ParseExtents(word);
    }
    return placement;
}

Placement Placement::FromJson(const Json& json) {
    return Parse(json.IsNumber() ? json.ToText() : json.AsString());
}

} // namespace Saltwake::Engine
