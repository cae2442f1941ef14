/*
 * Keeps header fields in a flat list that is searched without regard to case, and builds GET and
 * POST requests. Fields that the program sets are checked and replace earlier ones, while fields
 * received from a peer are joined unchecked.
 */
#include "Engine/Platform/HttpMessage.h"

#include "Base/Errors.h"
#include "Base/Strings.h"

#include <algorithm>

namespace Saltwake::Engine {

namespace {

auto FindField(auto& fields, std::string_view name) {
    return std::ranges::find_if(fields, [name](const HttpHeaders::Field& field) {
        return Strings::EqualsIgnoreCase(field.first, name);
    });
}

bool BreaksLine(std::string_view text) {
    // The length is given because the literal holds a null character, where a string view made
    // without it would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

} // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    // A line break would let a value begin another header field, and a colon would end the name
    // early. An empty value is allowed.
    if (name.empty() || name.find_first_of(":; ") != name.npos || BreaksLine(name) || BreaksLine(value))
        throw ArgumentError("The HTTP header \"" + name + "\" holds a character that is not allowed there");
    // A replaced field keeps its place and the spelling of its name: setting "content-type" over
    // "Content-Type" changes the value alone.
    if (const auto field = FindField(_fields, name); field != _fields.end()) field->second = std::move(value);
    else _fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Merge(std::string name, std::string_view value) {
    // The values "a" and then "b" become "a, b".
    if (const auto field = FindField(_fields, name); field != _fields.end())
        field->second.append(", ").append(value);
    else _fields.emplace_back(std::move(name), value);
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto field = FindField(_fields, name);
    return field != _fields.end() ? std::optional(field->second) : std::nullopt;
}

HttpRequest HttpRequest::Get(std::string url) {
    return {.Url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request{.Method = "POST", .Url = std::move(url), .Body = std::move(body)};
    request.Headers.Set("Content-Type", std::move(contentType));
    return request;
}

} // namespace Saltwake::Engine
