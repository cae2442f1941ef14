#pragma once

#include "Base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Saltwake {

class Json;
using JsonArray = std::vector<Json>;
using JsonObject = OrderedMap<std::string, Json>;

/// A JSON value. Objects keep the order of their members, and integers stay apart from floating
/// numbers.
///
/// A copy is cheap: it shares its arrays and objects until one side edits them. So a copy is also a
/// snapshot, and may be handed to another thread.
///
///     Json state = JsonObject{{"g", 2}, {"ids", JsonArray{"a", "b"}}};
class Json {
public:
    enum class Kind { Null, Bool, Integer, Floating, String, Array, Object };
    static constexpr size_t MaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(std::same_as<bool> auto value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : _value(static_cast<int64_t>(value)) {}
    /// Is written in the shortest form that reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(JsonArray value);
    Json(JsonObject value);
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws FormatError with the line and column of the first fault. A repeated key keeps its
    /// first place and its last value.
    static Json Parse(std::string_view text);
    /// Compact text. A whole floating number keeps its ".0"; one that is not finite becomes a string.
    std::string ToText() const;

    Kind GetKind() const;
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsFloating() const { return GetKind() == Kind::Floating; }
    bool IsNumber() const { return IsInteger() || IsFloating(); }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // A value of another kind is an InvalidCastError, except that any number reads as floating.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    const JsonObject& AsObject() const;

    /// The member, or null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member, or a null value when there is none or this is no object.
    const Json& operator[](std::string_view key) const;

    // For changes in place; a null value becomes an empty container. The reference must not be kept
    // across a copy of this value.
    JsonArray& EditArray();
    JsonObject& EditObject();

    /// Deep equality. The order of members does not count; the kind of a number does.
    bool operator==(const Json& other) const;

private:
    void Write(std::string& text) const;
    [[noreturn]] void ThrowNotA(std::string_view wanted) const;

    std::variant<std::monostate, bool, int64_t, double, float, std::string, std::shared_ptr<JsonArray>,
                 std::shared_ptr<JsonObject>>
        _value;
};

} // namespace Saltwake
