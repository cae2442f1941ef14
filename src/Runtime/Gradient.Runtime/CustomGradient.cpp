/*
 * Keeps colour keys sorted by time and looks colours up among them by binary search. AddKey and
 * the loading in Describe hold the order that Evaluate relies on, and GetTexture bakes Evaluate
 * into a row of pixels.
 */
#include "Runtime/Gradient.Runtime/CustomGradient.h"

#include "Base/Lists.h"
#include "Base/Math.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Saltwake::Gradient {

void ColorKey::Describe(Engine::Fields& fields) {
    fields.Required("Color", color);
    fields.Required("Time", time);
}

Color CustomGradient::Evaluate(float time) const {
    const auto right = std::ranges::lower_bound(_keys, time, {}, &ColorKey::time);
    if (right == _keys.end()) return _keys.back().color;
    // Between the two starting keys, 0.25 finds the black key at 1: Discrete gives black, Linear
    // goes on and blends a quarter of the way from white.
    if (right == _keys.begin() || right->time == time || blendMode == BlendMode::Discrete)
        return right->color;

    const ColorKey& left = *std::prev(right);
    // The time lies strictly between the two keys here, so the divisor is above zero.
    return Math::Lerp(left.color, right->color, (time - left.time) / (right->time - left.time));
}

Ref<Engine::Texture> CustomGradient::GetTexture(int width) const {
    const auto texture = New<Engine::Texture>(width, 1);
    // Width 5 divides by 4 and samples 0, 0.25, 0.5, 0.75 and 1; width 1 divides by 1 and samples
    // 0.
    const auto last = static_cast<float>(std::max(width - 1, 1));
    for (int x = 0; x < width; ++x) texture->SetPixel(x, 0, Evaluate(static_cast<float>(x) / last));
    return texture;
}

int CustomGradient::AddKey(Color color, float time) {
    const auto added =
        _keys.insert(std::ranges::upper_bound(_keys, time, {}, &ColorKey::time), {color, time});
    return static_cast<int>(added - _keys.begin());
}

void CustomGradient::RemoveKey(int index) {
    if (NumKeys() == 1) return;
    if (index < 0 || index >= NumKeys()) ThrowIndexOutOfRange(index, _keys.size());
    _keys.erase(_keys.begin() + index);
}

int CustomGradient::UpdateKeyTime(int index, float time) {
    const Color color = GetKey(index).color;
    RemoveKey(index);
    return AddKey(color, time);
}

void CustomGradient::Describe(Engine::Fields& fields) {
    fields.Optional("Keys", _keys);
    fields.Optional("BlendMode", blendMode);
    fields.Optional("RandomizeColor", randomizeColor);

    if (_keys.empty()) throw ArgumentError("A gradient needs at least one key");
    // Stable, so keys of equal time keep their saved order.
    if (fields.IsLoading()) StableSortBy(_keys, [](const ColorKey& key) { return key.time; });
}

} // namespace Saltwake::Gradient
