/*
 * Turns enumeration values into names and back by a linear search through one table, falling back
 * to plain numbers both ways.
 */
#include "Base/Enum.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"

namespace Saltwake {

// Values stay 0 until the public constructor fills them in, pairing by position, so names and
// values must come in the same order.
EnumTable::EnumTable(std::string_view typeName, std::string_view names) : _typeName(typeName) {
    for (const std::string& name : Strings::Split(names, ',')) {
        _entries.push_back({std::string(Strings::Trim(name)), 0});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::TryParse(std::string_view text, NameMatch match) const {
    text = Strings::Trim(text);
    for (const auto& [name, value] : _entries) {
        if (match == NameMatch::Exact ? name == text : Strings::EqualsIgnoreCase(name, text)) return value;
    }
    // Names go first; a number is accepted even if no entry has it.
    return Numbers::TryParseInt(text);
}

int EnumTable::Parse(std::string_view text, NameMatch match) const {
    if (const std::optional<int> value = TryParse(text, match)) return *value;
    throw ArgumentError(fmt::format("\"{}\" is not a value of {}", text, _typeName));
}

} // namespace Saltwake
