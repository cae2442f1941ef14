#pragma once

#include "Base/Enum.h"
#include "Base/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::JsonRawNode {

/// A read-only list that shares the cache it came from, so it may outlive the node that gave it.
template <class T>
class SharedList {
public:
    explicit SharedList(std::shared_ptr<const std::vector<T>> elements) : _elements(std::move(elements)) {}

    auto begin() const { return _elements->begin(); }
    auto end() const { return _elements->end(); }
    size_t size() const { return _elements->size(); }
    bool empty() const { return _elements->empty(); }
    const T& operator[](size_t index) const { return (*_elements)[index]; }
    std::vector<T> ToVector() const { return *_elements; }

private:
    std::shared_ptr<const std::vector<T>> _elements;
};

/// The read-only view through which the game reads JSON: one value, and the key that it was found under.
/// A cheap value that shares its data. Main thread only.
///
/// A missing key is never an error: getters give their default, and `GetNode` a node without data, which
/// reads every default in turn. A member that is null counts as present. Asking an array or a scalar for a
/// key throws. RawNodeDataProvider has the rules by which values convert.
class RawNode {
public:
    RawNode() = default;
    explicit RawNode(Json rawData, std::string key = {})
        : _rawData(std::move(rawData)), _key(std::move(key)) {}

    /// No data and no key.
    static const RawNode& EmptyNode();

    /// Empty for an element of an array.
    const std::string& Key() const { return _key; }
    const Json& RawData() const { return _rawData; }
    /// Whether the node has data.
    bool Initialized() const { return !_rawData.IsNull(); }
    bool IsArray() const { return _rawData.IsArray(); }
    bool IsDictionary() const { return _rawData.IsObject(); }
    int NodesCount() const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    // Empty for a node without data; data of another kind throws.
    JsonArray ToArray() const { return ToList(); }
    const JsonArray& ToList() const;
    const JsonObject& ToDictionary() const;

    RawNode GetNode(std::string_view key) const;
    /// An index out of range throws; a node that is no array gives the empty node.
    RawNode GetNode(int index) const;
    std::vector<RawNode> GetRawNodeArray(std::string_view key, std::vector<RawNode> defaultValue = {}) const;
    /// Gives the default for anything but an array.
    std::vector<RawNode> ToRawNodeArray(std::vector<RawNode> defaultValue = {}) const;

    // An object's keys and members in the one order of keys, sorted once for each node.
    SharedList<std::string> GetSortedKeys() const;
    SharedList<RawNode> GetSortedCollection() const;

    uint8_t GetByte(std::string_view key, uint8_t defaultValue = 0) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// For a text whose absence differs from its being empty.
    std::optional<std::string> GetOptionalString(std::string_view key) const;

    /// By name or number; an unknown name throws.
    template <NamedEnum Enum>
    Enum GetEnum(std::string_view key, Enum defaultValue, NameMatch match = NameMatch::IgnoreCase) const {
        return HasKey(key) ? ParseEnum<Enum>(GetString(key), match) : defaultValue;
    }

    uint8_t ToByte(uint8_t defaultValue = 0) const;
    int ToInt(int defaultValue = 0) const;
    int64_t ToLong(int64_t defaultValue = 0) const;
    float ToFloat(float defaultValue = 0) const;
    double ToDouble(double defaultValue = 0) const;
    bool ToBool(bool defaultValue = false) const;
    std::string ToString(std::string_view defaultValue = {}) const;

    std::vector<uint8_t> GetByteArray(std::string_view key, std::vector<uint8_t> defaultValue = {}) const;
    std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue = {}) const;
    std::vector<int64_t> GetLongArray(std::string_view key, std::vector<int64_t> defaultValue = {}) const;
    std::vector<float> GetFloatArray(std::string_view key, std::vector<float> defaultValue = {}) const;
    std::vector<double> GetDoubleArray(std::string_view key, std::vector<double> defaultValue = {}) const;
    std::vector<bool> GetBoolArray(std::string_view key, std::vector<bool> defaultValue = {}) const;
    std::vector<std::string> GetStringArray(std::string_view key,
                                            std::vector<std::string> defaultValue = {}) const;

    std::vector<uint8_t> ToByteArray(std::vector<uint8_t> defaultValue = {}) const;
    std::vector<int> ToIntArray(std::vector<int> defaultValue = {}) const;
    std::vector<int64_t> ToLongArray(std::vector<int64_t> defaultValue = {}) const;
    std::vector<float> ToFloatArray(std::vector<float> defaultValue = {}) const;
    std::vector<double> ToDoubleArray(std::vector<double> defaultValue = {}) const;
    std::vector<bool> ToBoolArray(std::vector<bool> defaultValue = {}) const;
    std::vector<std::string> ToStringArray(std::vector<std::string> defaultValue = {}) const;

private:
    const Json* Find(std::string_view key) const;
    const Json* Own() const { return Initialized() ? &_rawData : nullptr; }

    Json _rawData;
    std::string _key;
    mutable std::shared_ptr<const std::vector<std::string>> _sortedCacheKeys;
    mutable std::shared_ptr<const std::vector<RawNode>> _sortedCache;
};

} // namespace Saltwake::JsonRawNode
