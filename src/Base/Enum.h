#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives an enumeration its names as text. Goes right after it, at namespace scope:
///
///     enum class DamageType { Clean, Absolute, Melee, Range };
///     SALTWAKE_ENUM_NAMES(DamageType, Clean, Absolute, Melee, Range)
#define SALTWAKE_ENUM_NAMES(Type, ...)                                                                       \
    [[maybe_unused]] inline const ::Saltwake::EnumTable& EnumTableOf(Type) {                                 \
        using enum Type;                                                                                     \
        static const ::Saltwake::EnumTable table(#Type, #__VA_ARGS__, {__VA_ARGS__});                        \
        return table;                                                                                        \
    }

namespace Saltwake {

enum class NameMatch { Exact, IgnoreCase };

/// The names and numbers of one enumeration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    template <class Enum>
    EnumTable(std::string_view typeName, std::string_view names, std::initializer_list<Enum> values)
        : EnumTable(typeName, names) {
        auto entry = _entries.begin();
        for (const Enum value : values) (entry++)->value = static_cast<int>(value);
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    /// A value without a name gives its number.
    std::string NameOf(int value) const;
    /// Takes a name or any number.
    std::optional<int> TryParse(std::string_view text, NameMatch match) const;
    /// The same, throwing ArgumentError.
    int Parse(std::string_view text, NameMatch match) const;

private:
    EnumTable(std::string_view typeName, std::string_view names);

    std::string _typeName;
    std::vector<Entry> _entries;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { EnumTableOf(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum Enum>
Enum ParseEnum(std::string_view text, NameMatch match = NameMatch::IgnoreCase) {
    return static_cast<Enum>(EnumTableOf(Enum{}).Parse(text, match));
}

template <NamedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view text, NameMatch match = NameMatch::IgnoreCase) {
    const std::optional<int> value = EnumTableOf(Enum{}).TryParse(text, match);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTableOf(Enum{}).Entries()) {
        values.push_back(static_cast<Enum>(entry.value));
    }
    return values;
}

} // namespace Saltwake
