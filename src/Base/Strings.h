#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Letter case is known for Latin and Cyrillic.
namespace Saltwake::Strings {

/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// A byte that belongs to no valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);

/// The one order of keys. It decides random picks and the order of saved state, so it must never
/// change: punctuation, then digits (as text: "10" before "2"), then letters whatever their case;
/// keys that differ in case only put the lower case first. Negative, zero or positive.
int CompareKeys(std::string_view left, std::string_view right);
void SortKeys(std::vector<std::string>& keys);

struct KeyLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const {
        return CompareKeys(left, right) < 0;
    }
};

/// A hash (FNV-1a) that is the same in every process and on every machine.
constexpr int32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    return static_cast<int32_t>(hash);
}

/// Fills "{0}", "{1}" and so on in a pattern that comes from data; "{{" and "}}" are braces.
/// A placeholder without an argument, or a stray brace, is a FormatError.
std::string FillFrom(std::string_view pattern, const std::vector<std::string>& arguments);

template <class... Args>
std::string Fill(std::string_view pattern, const Args&... arguments) {
    return FillFrom(pattern, {fmt::to_string(arguments)...});
}

} // namespace Saltwake::Strings
