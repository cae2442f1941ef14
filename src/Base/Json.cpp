/*
 * Keeps a JSON value as one of eight variant alternatives, with arrays and objects behind shared
 * pointers, so that copying a value copies a pointer. EditArray and EditObject pass through
 * Unshare, which splits off a separate container before a reference is handed out for writing.
 * GetKind folds the variant's index into seven kinds, on which lookups, equality and error texts
 * rest. The typed readers return what is stored, or end in ThrowNotA.
 */
#include "Base/Json.h"

#include "Base/Numbers.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Saltwake {
namespace {

using SharedArray = std::shared_ptr<JsonArray>;
using SharedObject = std::shared_ptr<JsonObject>;

template <class Container>
Container& Unshare(std::shared_ptr<Container>& container) {
    // The copy is one level deep: nested arrays and objects stay shared until they are edited
    // themselves.
    if (container.use_count() > 1) container = std::make_shared<Container>(*container);
    return *container;
}

bool HaveEqualMembers(const JsonObject& left, const JsonObject& right) {
    // The size test is needed because only the left side is walked; without it {a} would equal {a,
    // b}.
    return left.size() == right.size() && std::ranges::all_of(left, [&](const JsonObject::Entry& member) {
               const Json* other = right.Find(member.first);
               return other && *other == member.second;
           });
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(JsonArray value) : _value(std::make_shared<JsonArray>(std::move(value))) {}
Json::Json(JsonObject value) : _value(std::make_shared<JsonObject>(std::move(value))) {}
Json::Json(const Json& other) = default;
// Leaves the source null. A plain variant move would leave it an array or object with an empty
// pointer, which AsArray or AsObject would then dereference.
Json::Json(Json&& other) noexcept : _value(std::exchange(other._value, std::monostate{})) {}
Json::~Json() = default;

// Taking the value by copy lets a value be assigned one of its own members: the parameter holds
// the member before the old container is released.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json::Kind Json::GetKind() const {
    using enum Kind;
    // Must follow the order of the variant's alternatives; double and float both map to Floating.
    static constexpr Kind KindOfAlternative[] = {Null,     Bool,   Integer, Floating,
                                                 Floating, String, Array,   Object};
    return KindOfAlternative[_value.index()];
}

std::string_view Json::KindName() const {
    static constexpr std::array Names = {"null",   "a flag",   "an integer", "a floating number",
                                         "a text", "an array", "an object"};
    return Names[static_cast<size_t>(GetKind())];
}

bool Json::AsBool() const {
    if (const auto* value = std::get_if<bool>(&_value)) return *value;
    ThrowNotA("a flag");
}

int64_t Json::AsInteger() const {
    if (const auto* value = std::get_if<int64_t>(&_value)) return *value;
    ThrowNotA("an integer");
}

// An integer beyond 2^53 may be rounded. A float of 0.1 gives the double 0.1, where a cast would
// give about 0.10000000149.
double Json::AsDouble() const {
    if (const auto* value = std::get_if<double>(&_value)) return *value;
    if (const auto* value = std::get_if<int64_t>(&_value)) return static_cast<double>(*value);
    // Through its text, so that a value reads the same before it is written as after it is parsed.
    if (const auto* value = std::get_if<float>(&_value)) return Numbers::ParseDouble(Numbers::ToText(*value));
    ThrowNotA("a number");
}

float Json::AsFloat() const {
    if (const auto* value = std::get_if<float>(&_value)) return *value;
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    if (const auto* value = std::get_if<std::string>(&_value)) return *value;
    ThrowNotA("a text");
}

const JsonArray& Json::AsArray() const {
    if (const auto* value = std::get_if<SharedArray>(&_value)) return **value;
    ThrowNotA("an array");
}

const JsonObject& Json::AsObject() const {
    if (const auto* value = std::get_if<SharedObject>(&_value)) return **value;
    ThrowNotA("an object");
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting null serves as the result of every miss, so lookups can be chained through
    // absent members without a test at each step.
    static const Json none;
    const Json* member = Find(key);
    return member ? *member : none;
}

JsonArray& Json::EditArray() {
    if (IsNull()) *this = JsonArray{};
    // Sharing is tested only here, so a later write through an old reference would also show in
    // copies taken since.
    if (auto* value = std::get_if<SharedArray>(&_value)) return Unshare(*value);
    ThrowNotA("an array");
}

JsonObject& Json::EditObject() {
    if (IsNull()) *this = JsonObject{};
    if (auto* value = std::get_if<SharedObject>(&_value)) return Unshare(*value);
    ThrowNotA("an object");
}

bool Json::operator==(const Json& other) const {
    if (GetKind() != other.GetKind()) return false;
    switch (GetKind()) {
    // Goes through AsDouble because a float and a double are different alternatives, which the
    // variant would call unequal.
    case Kind::Floating: return AsDouble() == other.AsDouble();
    case Kind::Array: return AsArray() == other.AsArray();
    case Kind::Object: return HaveEqualMembers(AsObject(), other.AsObject());
    // Fits only kinds stored by value; for arrays and objects the variant would compare pointers,
    // not contents.
    default: return _value == other._value;
    }
}

void Json::ThrowNotA(std::string_view wanted) const {
    throw InvalidCastError(fmt::format("Expected {}, found {}", wanted, KindName()));
}

} // namespace Saltwake
