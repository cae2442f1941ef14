#pragma once

#include <boost/json/value.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace Saltwake::Baker {

using JsonValue = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// Parses a document that is one object. A syntax error is reported with its line.
JsonObject ParseObject(std::string_view text);

/// The keys of all objects in a valid document as they are written, with the repeats that parsing hides.
std::vector<std::string> WrittenKeys(std::string_view text);

/// The member, which must be there.
const JsonValue& Member(const JsonObject& object, std::string_view key);

/// Throws if `object` has a key that is not listed.
void AllowKeys(const JsonObject& object, std::initializer_list<std::string_view> keys);

const JsonObject& AsObject(const JsonValue& value);
const JsonArray& AsArray(const JsonValue& value);
std::string AsText(const JsonValue& value);
float AsNumber(const JsonValue& value);

/// A list of numbers; a bare number is a list of one.
std::vector<float> AsNumbers(const JsonValue& value);

float NumberOr(const JsonObject& object, std::string_view key, float fallback);
std::string TextOr(const JsonObject& object, std::string_view key, std::string_view fallback);
bool FlagOr(const JsonObject& object, std::string_view key, bool fallback);

/// The member if it is there, otherwise an empty object.
const JsonObject& ObjectOrEmpty(const JsonObject& object, std::string_view key);

/// `text` as a JSON string.
std::string Quoted(std::string_view text);

} // namespace Saltwake::Baker
