#include "Runtime/JsonRawNodeDataProvider/RawNodeDataProvider.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"

#include <cmath>
#include <utility>

namespace Saltwake::JsonRawNode::RawNodeDataProvider {
namespace {

[[noreturn]] void ThrowOverflow(const Json& data) {
    throw OverflowError(fmt::format("{} is out of range for the integer that is wanted", data.ToText()));
}

template <class Integer>
Integer ToNarrow(const Json& data) {
    const int64_t value = ToLong(data);
    // Compares by value, whatever the signs: as a uint8_t, 255 passes, while 256 and -1 both throw
    // instead of wrapping around.
    if (!std::in_range<Integer>(value)) ThrowOverflow(data);
    return static_cast<Integer>(value);
}

int64_t RoundToLong(const Json& data) {
    // Follows the current rounding mode, which by default sends halves to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(data.AsDouble());
    // The test is negated so that NaN, which fails both comparisons, throws too. The upper bound
    // is exclusive because 2^63 is one more than an int64_t holds, and casting it would be
    // undefined.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) ThrowOverflow(data);
    return static_cast<int64_t>(rounded);
}

std::string WithoutGroupSeparators(std::string_view number) {
    // Without a point, find gives npos, the largest size_t, so the minimum takes the whole text.
    // "1,234.5" splits at 5 into "1,234" and ".5" and becomes "1234.5"; a comma after the point is
    // left for the parser to judge.
    const size_t fraction = std::min(number.find('.'), number.size());
    return Strings::Replace(number.substr(0, fraction), ",", "").append(number.substr(fraction));
}

bool ParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false")
        throw FormatError(fmt::format("\"{}\" is not a truth value", text));
    return word == "true";
}

} // namespace

const JsonObject& ToDictionary(const Json& data) {
    return data.AsObject();
}

const JsonArray& ToList(const Json& data) {
    // Tested first so that null gets an error of its own, apart from the one for a wrong kind.
    if (data.IsNull()) throw NullReferenceError("Expected an array, but found null");
    return data.AsArray();
}

int NodesCount(const Json& data) {
    if (data.IsNull()) return 0;
    // A scalar also takes the second branch, where ToDictionary throws for it.
    return data.IsArray() ? CountOf(data.AsArray()) : CountOf(ToDictionary(data));
}

uint8_t ToByte(const Json& data) {
    return ToNarrow<uint8_t>(data);
}

int ToInt(const Json& data) {
    return ToNarrow<int>(data);
}

int64_t ToLong(const Json& data) {
    switch (data.GetKind()) {
    case Json::Kind::Null: return 0;
    case Json::Kind::Bool: return data.AsBool() ? 1 : 0;
    case Json::Kind::Floating: return RoundToLong(data);
    case Json::Kind::String: return Numbers::ParseLong(data.AsString());
    // Arrays and objects arrive here along with integers, and it is AsInteger that has to refuse
    // them.
    default: return data.AsInteger();
    }
}

float ToFloat(const Json& data) {
    if (data.IsString()) return Numbers::ParseFloat(WithoutGroupSeparators(data.AsString()));
    return data.IsNull() || data.IsBool() ? static_cast<float>(ToLong(data)) : data.AsFloat();
}

double ToDouble(const Json& data) {
    if (data.IsString()) return Numbers::ParseDouble(WithoutGroupSeparators(data.AsString()));
    return data.IsNull() || data.IsBool() ? static_cast<double>(ToLong(data)) : data.AsDouble();
}

bool ToBool(const Json& data) {
    if (data.IsString()) return ParseBool(data.AsString());
    // Goes by the double and not by ToLong, which would round 0.4 to 0 and make it false. Null
    // arrives as 0.
    return ToDouble(data) != 0;
}

std::string ToString(const Json& data) {
    switch (data.GetKind()) {
    case Json::Kind::Null: throw NullReferenceError("Expected text, but found null");
    // Capitalised, yet ParseBool reads it back, since it lowers the case first.
    case Json::Kind::Bool: return data.AsBool() ? "True" : "False";
    case Json::Kind::Integer: return std::to_string(data.AsInteger());
    case Json::Kind::Floating: return Numbers::ToText(data.AsDouble());
    case Json::Kind::String: return data.AsString();
    default: return std::string(data.KindName());
    }
}

} // namespace Saltwake::JsonRawNode::RawNodeDataProvider
