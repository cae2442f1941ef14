/*
 * Handles UTF-8 text by character, and compares, sorts and fills in strings. TakeCharacter is the
 * one decoder: the case, counting and comparison functions consume a shrinking view through it, so
 * they agree on what a character is and how broken bytes read. Lower and Upper share one table and
 * map one character to one character, so letters outside its ranges keep their case.
 */
#include "Base/Strings.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"

#include <algorithm>
#include <utf8.h>

namespace Saltwake::Strings {
namespace {

/// A run of capital letters whose small letters follow at a fixed distance.
struct Capitals {
    char32_t first;
    char32_t last;
    char32_t distance;
};
// Ordered by first capital, which Lower relies on to stop early. The Latin range is split around
// the multiplication sign at U+00D7, which has no small form.
constexpr Capitals Alphabets[] = {
    {U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32}, {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32}};

char32_t Lower(char32_t letter) {
    for (const auto& [first, last, distance] : Alphabets) {
        if (letter < first) break;
        if (letter <= last) return letter + distance;
    }
    return letter;
}

char32_t Upper(char32_t letter) {
    // No early exit here: the small letters are not in table order, since those of the fourth
    // range start at U+0450 and those of the fifth at U+0430.
    for (const auto& [first, last, distance] : Alphabets) {
        if (letter >= first + distance && letter <= last + distance) return letter - distance;
    }
    return letter;
}

std::string ChangeCase(std::string_view text, char32_t (*change)(char32_t)) {
    // Broken bytes decode to U+FFFD, so they come out as that character and not as they went in.
    std::u32string letters = Decode(text);
    for (char32_t& letter : letters) letter = change(letter);
    return Encode(letters);
}

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // A stray continuation byte also lands in the two-byte case, where validation rejects it. A
    // sequence cut off by the end of the text is shorter than its length and fails likewise.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view sequence = text.substr(0, length);
    const bool isValid = length == 1 || utf8::is_valid(sequence.begin(), sequence.end());
    // A broken sequence gives up one byte only, so a good character right after it is still found,
    // and loops over the text always advance.
    text.remove_prefix(isValid ? length : 1);
    if (length == 1) return lead;
    return isValid ? utf8::unchecked::peek_next(sequence.begin()) : U'\uFFFD';
}

// Orders other ASCII characters before digits and digits before letters. The group size exceeds
// the largest code point, 0x10FFFF, so groups cannot overlap: "_" ranks 95, "1" ranks 0x200000 +
// 49 and "a" ranks 0x400000 + 97.
int KeyRank(char32_t lower) {
    constexpr int GroupSize = 0x200000;
    const bool isDigit = lower >= U'0' && lower <= U'9';
    const bool isLetter = (lower >= U'a' && lower <= U'z') || lower >= 0x80;
    return (isLetter ? 2 : isDigit ? 1 : 0) * GroupSize + static_cast<int>(lower);
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The remainder counts even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // The result is a view into the caller's text. For blanks only, npos + 1 wraps to 0 and the
    // view is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match at 0 forever without shortening the text.
    if (from.empty()) throw ArgumentError("Strings::Replace/Nothing to look for");
    std::string result;
    for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        // Inserted text is not searched again: replacing "aa" by "a" in "aaa" gives "aa".
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, Upper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    while (!left.empty() && !right.empty()) {
        if (Lower(TakeCharacter(left)) != Lower(TakeCharacter(right))) return false;
    }
    return left.empty() && right.empty();
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    // The checked conversion throws for surrogates and for values above 0x10FFFF.
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // What was not consumed gives the length in bytes, so the cut never falls inside a valid
    // character.
    return text.substr(0, text.size() - rest.size());
}

int CompareKeys(std::string_view left, std::string_view right) {
    int byCase = 0;
    for (auto restOfLeft = left, restOfRight = right; !restOfLeft.empty() || !restOfRight.empty();) {
        if (restOfLeft.empty()) return -1;
        if (restOfRight.empty()) return 1;
        const char32_t a = TakeCharacter(restOfLeft);
        const char32_t b = TakeCharacter(restOfRight);
        if (a == b) continue;
        // The first difference beyond case decides at once, overriding any case difference before
        // it: "Ab" comes before "ac".
        if (Lower(a) != Lower(b)) return KeyRank(Lower(a)) - KeyRank(Lower(b));
        // Only the first case difference is kept, small before capital, and it counts only if the
        // keys otherwise match to the end.
        if (byCase == 0) byCase = a == Lower(a) ? -1 : 1;
    }
    // The bytes decide only between keys that differ in broken UTF-8.
    return byCase != 0 ? byCase : left.compare(right);
}

void SortKeys(std::vector<std::string>& keys) {
    std::sort(keys.begin(), keys.end(), KeyLess{});
}

std::string FillFrom(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Doubled braces must be tested before single ones: "{{0}}" gives "{0}" and reads no
        // argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() == '{' || rest.front() == '}') {
            const size_t end = rest.find('}');
            // A lone "}" finds itself at 0 and so counts as not closed, which leads to the
            // exception below.
            const bool isClosed = end != 0 && end != std::string_view::npos;
            // Empty braces and names do not parse and become -1, while "{ 1 }" passes because
            // TryParseInt trims.
            const int index = isClosed ? Numbers::TryParseInt(rest.substr(1, end - 1)).value_or(-1) : -1;
            if (index < 0 || index >= std::ssize(arguments)) {
                throw FormatError(
                    fmt::format("Cannot fill \"{}\" with {} arguments", pattern, arguments.size()));
            }
            // Arguments go in as they are, so braces inside them are not filled.
            result += arguments[static_cast<size_t>(index)];
            rest.remove_prefix(end + 1);
        } else {
            result += rest.front();
            rest.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Saltwake::Strings
