/*
 * Reads the keys of one animated property and blends between them. The constructor turns each
 * accepted form into calls of AddKey and ends with at least one key, in order of time, which
 * Evaluate needs for its binary search. The first key added fixes the number of components and
 * whether the track is a flag.
 */
#include "Engine/Animation/Track.h"

#include "Base/Color.h"
#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"

namespace Saltwake::Engine {
namespace {

std::vector<float> NumbersOf(const Json& value) {
    if (value.IsBool()) return {value.AsBool() ? 1.0f : 0.0f};
    if (value.IsNumber()) return {value.AsFloat()};
    if (value.IsString()) {
        const Color color = Color::Parse(value.AsString());
        return {color.r, color.g, color.b, color.a};
    }
    std::vector<float> numbers;
    for (const Json& number : value.AsArray()) numbers.push_back(number.AsFloat());
    return numbers;
}

} // namespace

Track::Track(std::string target, const Json& keys, Ease defaultEase) : _target(std::move(target)) {
    if (keys.IsObject()) {
        for (const auto& [label, value] : keys.AsObject()) {
            const std::vector<std::string> words = Strings::Split(label, ' ');
            // "0.5 OutQuad" is a key at half the clip that is approached with OutQuad; "0.5" alone
            // takes the default ease.
            AddKey(ParseClipTime(words[0]), words.size() > 1 ? ParseEnum<Ease>(words[1]) : defaultEase,
                   value);
        }
        StableSortBy(_keys, [](const Key& key) { return key.Time; });
    } else {
        // The outer array is always the list of keys: [1, 2] is two keys of one number, while [[1,
        // 2]] is one key of two.
        const JsonArray values = keys.IsArray() ? keys.AsArray() : JsonArray{keys};
        // Five values lie 0.25 apart. A single one lies at 0, and the lower bound keeps its
        // division from being 0 by 0.
        const auto segments = static_cast<float>(std::max(CountOf(values) - 1, 1));
        for (const Json& value : values)
            AddKey(static_cast<float>(_keys.size()) / segments, defaultEase, value);
    }
    if (_keys.empty()) throw FormatError("A track needs a key");
}

void Track::AddKey(float time, Ease arrival, const Json& value) {
    const std::vector<float> numbers = NumbersOf(value);
    if (_keys.empty()) {
        _width = CountOf(numbers);
        _isFlag = value.IsBool();
    }
    // Checked before anything is stored, since a value has room for four numbers.
    if (_width < 1 || _width > 4 || _width != CountOf(numbers)) {
        throw FormatError("The values of a track must all have the same one to four numbers");
    }
    _keys.push_back({time, arrival, {}});
    for (int i = 0; i < _width; ++i) _keys.back().Value[i] = At(numbers, i);
}

std::string_view Track::ObjectPath() const {
    const size_t colon = _target.rfind(':');
    return std::string_view(_target).substr(0, colon == std::string::npos ? 0 : colon);
}

std::string_view Track::Property() const {
    const size_t colon = _target.rfind(':');
    return std::string_view(_target).substr(colon == std::string::npos ? 0 : colon + 1);
}

Vector4 Track::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& previous = next[-1];
    // A flag keeps its value until the next key's time, so it is never between 0 and 1. After the
    // last key the value stays.
    if (next == _keys.end() || _isFlag) return previous.Value;
    // The ease belongs to the key being approached, not the one being left.
    return Eased(next->Arrival, previous.Value, next->Value,
                 Math::InverseLerp(previous.Time, next->Time, time));
}

float ParseClipTime(std::string_view text) {
    const float time = Numbers::ParseFloat(text);
    // Written as a negation so that NaN is refused too.
    if (!(time >= 0 && time <= 1))
        throw FormatError(fmt::format("The time {} is no fraction of the clip", text));
    return time;
}

} // namespace Saltwake::Engine
