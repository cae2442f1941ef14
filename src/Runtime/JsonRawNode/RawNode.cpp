/*
 * Reads a JSON tree through nodes that answer missing data with a default. The typed getters first
 * obtain a Json pointer, by key through Find or for the node itself through Own, where null means
 * missing; Read and ReadArray then hand it to a converter of the provider or give back the
 * default. GetNode wraps a member or element in a node of its own, and so walks down the tree. Two
 * sorted views of an object, its keys and its members, are built on first request and kept.
 */
#include "Runtime/JsonRawNode/RawNode.h"

#include "Base/Strings.h"
#include "Runtime/JsonRawNodeDataProvider/RawNodeDataProvider.h"

namespace Saltwake::JsonRawNode {
namespace {

namespace Provider = RawNodeDataProvider;

// The default has a type of its own, so T follows from the converter alone: GetString passes a
// string_view and still gets a std::string. A value that is present goes to the converter, and the
// default plays no part.
template <class T, class Default>
T Read(const Json* data, T (*convert)(const Json&), Default defaultValue) {
    return data ? convert(*data) : T(defaultValue);
}

// The default stands for the whole array, not for single elements.
template <class T>
std::vector<T> ReadArray(const Json* data, T (*convert)(const Json&), std::vector<T> defaultValue) {
    if (!data) return defaultValue;
    return Provider::ToAnyArray(*data, convert);
}

RawNode ToKeylessNode(const Json& data) {
    return RawNode(data);
}

} // namespace

const RawNode& RawNode::EmptyNode() {
    static const RawNode empty;
    return empty;
}

// Null means that the member is missing, which the callers turn into their default. A node that
// holds something other than an object throws instead, so GetInt on an array node fails even
// though it was given a default.
const Json* RawNode::Find(std::string_view key) const {
    if (Initialized() && !IsDictionary()) {
        throw InvalidCastError(
            fmt::format("Cannot look for \"{}\" in \"{}\", which is no object", key, _key));
    }
    return _rawData.Find(key);
}

int RawNode::NodesCount() const {
    return Provider::NodesCount(_rawData);
}

const JsonArray& RawNode::ToList() const {
    // The method returns a reference, so the empty list has to outlive the call.
    static const JsonArray empty;
    return Initialized() ? Provider::ToList(_rawData) : empty;
}

const JsonObject& RawNode::ToDictionary() const {
    static const JsonObject empty;
    return Initialized() ? Provider::ToDictionary(_rawData) : empty;
}

RawNode RawNode::GetNode(std::string_view key) const {
    const Json* member = Find(key);
    // The node of a missing member still carries its key, which Find names in its error message.
    return RawNode(member ? *member : Json(), std::string(key));
}

RawNode RawNode::GetNode(int index) const {
    // On a node that is no array the index is not looked at, and any value gives the empty node.
    return IsArray() ? RawNode(At(ToList(), index)) : EmptyNode();
}

std::vector<RawNode> RawNode::GetRawNodeArray(std::string_view key, std::vector<RawNode> defaultValue) const {
    return ReadArray(Find(key), ToKeylessNode, std::move(defaultValue));
}

std::vector<RawNode> RawNode::ToRawNodeArray(std::vector<RawNode> defaultValue) const {
    // Asks IsArray instead of Own as the typed array methods do, so a node that holds an object or
    // a number gives the default here.
    return ReadArray(IsArray() ? &_rawData : nullptr, ToKeylessNode, std::move(defaultValue));
}

// The first call sorts the keys and later calls share that one list; nothing here refreshes it. A
// const call may thus write to the node, so first calls on one node belong on a single thread.
SharedList<std::string> RawNode::GetSortedKeys() const {
    if (!_sortedCacheKeys) {
        std::vector<std::string> keys = ToDictionary().Keys();
        Strings::SortKeys(keys);
        _sortedCacheKeys = std::make_shared<std::vector<std::string>>(std::move(keys));
    }
    return SharedList(_sortedCacheKeys);
}

SharedList<RawNode> RawNode::GetSortedCollection() const {
    if (!_sortedCache) {
        std::vector<RawNode> members;
        // Goes by the sorted keys, so the member at an index belongs to the key at the same index
        // in GetSortedKeys.
        for (const std::string& key : GetSortedKeys()) members.push_back(GetNode(key));
        _sortedCache = std::make_shared<std::vector<RawNode>>(std::move(members));
    }
    return SharedList(_sortedCache);
}

// Tells a missing member from one whose text happens to equal a default, which GetString cannot.
std::optional<std::string> RawNode::GetOptionalString(std::string_view key) const {
    const Json* member = Find(key);
    return member ? std::optional(Provider::ToString(*member)) : std::nullopt;
}

// The getters by key down to GetString share this path. With a member a of 3, GetInt for a and a
// default of 5 gives 3, and for an unknown key 5.
uint8_t RawNode::GetByte(std::string_view key, uint8_t defaultValue) const {
    return Read(Find(key), Provider::ToByte, defaultValue);
}

int RawNode::GetInt(std::string_view key, int defaultValue) const {
    return Read(Find(key), Provider::ToInt, defaultValue);
}

int64_t RawNode::GetLong(std::string_view key, int64_t defaultValue) const {
    return Read(Find(key), Provider::ToLong, defaultValue);
}

float RawNode::GetFloat(std::string_view key, float defaultValue) const {
    return Read(Find(key), Provider::ToFloat, defaultValue);
}

double RawNode::GetDouble(std::string_view key, double defaultValue) const {
    return Read(Find(key), Provider::ToDouble, defaultValue);
}

bool RawNode::GetBool(std::string_view key, bool defaultValue) const {
    return Read(Find(key), Provider::ToBool, defaultValue);
}

std::string RawNode::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read(Find(key), Provider::ToString, defaultValue);
}

// The methods from here to ToString convert the node's own value. They look up no key, so the
// object check in Find does not apply to them.
uint8_t RawNode::ToByte(uint8_t defaultValue) const {
    return Read(Own(), Provider::ToByte, defaultValue);
}

int RawNode::ToInt(int defaultValue) const {
    return Read(Own(), Provider::ToInt, defaultValue);
}

int64_t RawNode::ToLong(int64_t defaultValue) const {
    return Read(Own(), Provider::ToLong, defaultValue);
}

float RawNode::ToFloat(float defaultValue) const {
    return Read(Own(), Provider::ToFloat, defaultValue);
}

double RawNode::ToDouble(double defaultValue) const {
    return Read(Own(), Provider::ToDouble, defaultValue);
}

bool RawNode::ToBool(bool defaultValue) const {
    return Read(Own(), Provider::ToBool, defaultValue);
}

std::string RawNode::ToString(std::string_view defaultValue) const {
    return Read(Own(), Provider::ToString, defaultValue);
}

// The typed arrays by key run the same converters as the single values, once the member is found.
// The default is moved through, so a caller's large list is not copied on the way back.
std::vector<uint8_t> RawNode::GetByteArray(std::string_view key, std::vector<uint8_t> defaultValue) const {
    return ReadArray(Find(key), Provider::ToByte, std::move(defaultValue));
}

std::vector<int> RawNode::GetIntArray(std::string_view key, std::vector<int> defaultValue) const {
    return ReadArray(Find(key), Provider::ToInt, std::move(defaultValue));
}

std::vector<int64_t> RawNode::GetLongArray(std::string_view key, std::vector<int64_t> defaultValue) const {
    return ReadArray(Find(key), Provider::ToLong, std::move(defaultValue));
}

std::vector<float> RawNode::GetFloatArray(std::string_view key, std::vector<float> defaultValue) const {
    return ReadArray(Find(key), Provider::ToFloat, std::move(defaultValue));
}

std::vector<double> RawNode::GetDoubleArray(std::string_view key, std::vector<double> defaultValue) const {
    return ReadArray(Find(key), Provider::ToDouble, std::move(defaultValue));
}

std::vector<bool> RawNode::GetBoolArray(std::string_view key, std::vector<bool> defaultValue) const {
    return ReadArray(Find(key), Provider::ToBool, std::move(defaultValue));
}

std::vector<std::string> RawNode::GetStringArray(std::string_view key,
                                                 std::vector<std::string> defaultValue) const {
    return ReadArray(Find(key), Provider::ToString, std::move(defaultValue));
}

// From here on the arrays come from the node itself, and the default is returned when Own gives
// null.
std::vector<uint8_t> RawNode::ToByteArray(std::vector<uint8_t> defaultValue) const {
    return ReadArray(Own(), Provider::ToByte, std::move(defaultValue));
}

std::vector<int> RawNode::ToIntArray(std::vector<int> defaultValue) const {
    return ReadArray(Own(), Provider::ToInt, std::move(defaultValue));
}

std::vector<int64_t> RawNode::ToLongArray(std::vector<int64_t> defaultValue) const {
    return ReadArray(Own(), Provider::ToLong, std::move(defaultValue));
}

std::vector<float> RawNode::ToFloatArray(std::vector<float> defaultValue) const {
    return ReadArray(Own(), Provider::ToFloat, std::move(defaultValue));
}

std::vector<double> RawNode::ToDoubleArray(std::vector<double> defaultValue) const {
    return ReadArray(Own(), Provider::ToDouble, std::move(defaultValue));
}

std::vector<bool> RawNode::ToBoolArray(std::vector<bool> defaultValue) const {
    return ReadArray(Own(), Provider::ToBool, std::move(defaultValue));
}

std::vector<std::string> RawNode::ToStringArray(std::vector<std::string> defaultValue) const {
    return ReadArray(Own(), Provider::ToString, std::move(defaultValue));
}

} // namespace Saltwake::JsonRawNode
