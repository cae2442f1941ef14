/*
 * Parses JSON and hands out its members as checked C++ values, throwing a BakeError that says what
 * was expected. The As functions demand a type. The Or functions forgive only absence: a missing
 * key gives the fallback, while one of the wrong type, null included, is still an error.
 * References returned from here point into the caller's value or to a shared empty object, so the
 * caller's value must outlive them.
 */
#include "Baker/Core/JsonText.h"

#include "Baker/Core/BakeError.h"

#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>

#include <algorithm>

namespace Saltwake::Baker {

namespace {

void Expect(bool holds, std::string_view kind, const JsonValue& value) {
    if (!holds) {
        throw BakeError("expected {}, not {:.40}", kind, boost::json::serialize(value));
    }
}

} // namespace

JsonObject ParseObject(std::string_view text) {
    boost::json::stream_parser parser;
    boost::json::error_code error;
    const size_t parsed = parser.write(text, error);
    if (!error) {
        // Finds a document that breaks off early; the text has then been consumed, so the error
        // names its last line.
        parser.finish(error);
    }
    if (error) {
        throw BakeError("line {}: {}", 1 + std::ranges::count(text.substr(0, parsed), '\n'), error.message());
    }
    // Copied into the result before the parsed value dies at the end of the statement.
    return AsObject(parser.release());
}

// Jumps from string to string and takes one followed by a colon for a key. It leans on the text
// having passed ParseObject, where each quote is closed and something follows each string.
std::vector<std::string> WrittenKeys(std::string_view text) {
    std::vector<std::string> keys;
    for (size_t start = text.find('"'); start != std::string_view::npos;) {
        size_t end = start + 1;
        while (text[end] != '"') {
            // Steps over an escaped character, so an escaped quote does not end the string.
            end += text[end] == '\\' ? 2 : 1;
        }
        if (text[text.find_first_not_of(" \t\r\n", end + 1)] == ':') {
            keys.emplace_back(text.substr(start + 1, end - start - 1));
        }
        start = text.find('"', end + 1);
    }
    return keys;
}

const JsonValue& Member(const JsonObject& object, std::string_view key) {
    const JsonValue* value = object.if_contains(key);
    if (!value) {
        throw BakeError("\"{}\" is missing", key);
    }
    return *value;
}

void AllowKeys(const JsonObject& object, std::initializer_list<std::string_view> keys) {
    for (const auto& member : object) {
        const std::string_view key = member.key();
        if (std::ranges::find(keys, key) == keys.end()) {
            throw BakeError("unknown key \"{}\"", key);
        }
    }
}

const JsonObject& AsObject(const JsonValue& value) {
    Expect(value.is_object(), "an object", value);
    return value.get_object();
}

const JsonArray& AsArray(const JsonValue& value) {
    Expect(value.is_array(), "a list", value);
    return value.get_array();
}

std::string AsText(const JsonValue& value) {
    Expect(value.is_string(), "a text", value);
    return std::string(value.get_string());
}

float AsNumber(const JsonValue& value) {
    Expect(value.is_number(), "a number", value);
    return value.to_number<float>();
}

std::vector<float> AsNumbers(const JsonValue& value) {
    if (value.is_number()) {
        return {AsNumber(value)};
    }
    std::vector<float> numbers;
    for (const JsonValue& element : AsArray(value)) {
        numbers.push_back(AsNumber(element));
    }
    return numbers;
}

float NumberOr(const JsonObject& object, std::string_view key, float fallback) {
    // Yields errors such as: fps: expected a number, not "fast".
    return object.contains(key) ? Within(key, [&] { return AsNumber(object.at(key)); }) : fallback;
}

std::string TextOr(const JsonObject& object, std::string_view key, std::string_view fallback) {
    return object.contains(key) ? Within(key, [&] { return AsText(object.at(key)); }) : std::string(fallback);
}

bool FlagOr(const JsonObject& object, std::string_view key, bool fallback) {
    const JsonValue* value = object.if_contains(key);
    if (!value) {
        return fallback;
    }
    Within(key, [&] { Expect(value->is_bool(), "true or false", *value); });
    return value->get_bool();
}

const JsonObject& ObjectOrEmpty(const JsonObject& object, std::string_view key) {
    static const JsonObject empty;
    const JsonValue* value = object.if_contains(key);
    // Within returns by value, so it is given a pointer; an object would be copied and the
    // returned reference left dangling.
    return value ? *Within(key, [&] { return &AsObject(*value); }) : empty;
}

std::string Quoted(std::string_view text) {
    // Goes through the serializer so that quotes and backslashes come out escaped.
    return boost::json::serialize(boost::json::string_view(text));
}

} // namespace Saltwake::Baker
