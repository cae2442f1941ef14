#pragma once

#include "Base/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The rules by which a RawNode reads a JSON value as the type that its caller wants. Numbers, truth values
/// and text convert into one another, whatever the locale; an array or an object where one of them is
/// wanted is an InvalidCastError.
namespace Saltwake::JsonRawNode::RawNodeDataProvider {

/// Throws for anything but an object.
const JsonObject& ToDictionary(const Json& data);
/// Throws for anything but an array.
const JsonArray& ToList(const Json& data);
/// The elements of an array or the members of an object; 0 for null.
int NodesCount(const Json& data);

// Null gives 0. Halves round to even, text must hold a whole number, and a value that does not fit is an
// OverflowError.
uint8_t ToByte(const Json& data);
int ToInt(const Json& data);
int64_t ToLong(const Json& data);

// Null gives 0. In text, "." starts the fraction and "," groups the digits before it.
float ToFloat(const Json& data);
double ToDouble(const Json& data);

/// Null gives false. Text must be "true" or "false", in any case.
bool ToBool(const Json& data);
/// Null is a NullReferenceError. An array or an object gives the name of its kind.
std::string ToString(const Json& data);

template <class T>
std::vector<T> ToAnyArray(const Json& data, T (*convert)(const Json&)) {
    const JsonArray& elements = ToList(data);
    std::vector<T> converted;
    converted.reserve(elements.size());
    for (const Json& element : elements) converted.push_back(convert(element));
    return converted;
}

} // namespace Saltwake::JsonRawNode::RawNodeDataProvider
