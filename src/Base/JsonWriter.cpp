/*
 * Writes a value as compact JSON by recursing through arrays and objects, with each level
 * appending to the one string that ToText owns. Strings and keys share WriteString, which repairs
 * their encoding before escaping. Numbers are written so that parsing gives back the same kind.
 */
#include "Base/Json.h"
#include "Base/Numbers.h"

#include <cmath>
#include <fmt/format.h>
#include <utf8.h>

namespace Saltwake {
namespace {

void WriteValidString(std::string& text, std::string_view value) {
    text += '"';
    for (const char character : value) {
        switch (character) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            if (static_cast<unsigned char>(character) >= 0x20) text += character;
            else text += fmt::format("\\u{:04x}", static_cast<int>(character));
        }
    }
    text += '"';
}

// Broken UTF-8 is replaced, because whatever is written must parse again.
void WriteString(std::string& text, const std::string& value) {
    if (utf8::is_valid(value.begin(), value.end())) WriteValidString(text, value);
    else WriteValidString(text, utf8::replace_invalid(value));
}

template <class Floating>
void WriteFloating(std::string& text, Floating value) {
    const std::string number = Numbers::ToText(value);
    // JSON has no literal for infinity or NaN, so their text goes out in quotes.
    if (!std::isfinite(value)) return WriteString(text, number);
    text += number;
    // A bare 3 would parse as an integer, so it becomes 3.0; text with a point or an exponent
    // already parses as floating.
    if (number.find_first_of(".e") == std::string::npos) text += ".0";
}

} // namespace

std::string Json::ToText() const {
    std::string text;
    Write(text);
    return text;
}

void Json::Write(std::string& text) const {
    // The exchange below yields the empty text once and a comma from then on, so no comma leads or
    // trails.
    const char* separator = "";
    switch (GetKind()) {
    case Kind::Null: text += "null"; break;
    case Kind::Bool: text += AsBool() ? "true" : "false"; break;
    case Kind::Integer: text += fmt::format_int(AsInteger()).c_str(); break;
    case Kind::String: WriteString(text, AsString()); break;
    case Kind::Floating:
        // Keeps the float's own short digits, without the detour through AsDouble.
        if (const auto* single = std::get_if<float>(&_value)) WriteFloating(text, *single);
        else WriteFloating(text, AsDouble());
        break;
    case Kind::Array:
        text += '[';
        for (const Json& element : AsArray()) {
            text += std::exchange(separator, ",");
            element.Write(text);
        }
        text += ']';
        break;
    case Kind::Object:
        text += '{';
        for (const auto& [key, member] : AsObject()) {
            text += std::exchange(separator, ",");
            WriteString(text, key);
            text += ':';
            member.Write(text);
        }
        text += '}';
        break;
    }
}

} // namespace Saltwake
