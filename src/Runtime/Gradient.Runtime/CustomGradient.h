#pragma once

#include "Base/Color.h"
#include "Base/Enum.h"
#include "Base/Object.h"

#include <vector>

namespace Saltwake::Engine {
class Fields;
class Texture;
} // namespace Saltwake::Engine

namespace Saltwake::Gradient {

enum class BlendMode { Linear, Discrete };
SALTWAKE_ENUM_NAMES(BlendMode, Linear, Discrete)

struct ColorKey {
    Color color;
    float time = 0;

    void Describe(Engine::Fields& fields);
};

/// Colours over a time from 0 to 1, blended between keys or stepping to the next one. A value, and a field of
/// the components that use it. It always has a key; a new one runs from white to black.
class CustomGradient {
public:
    BlendMode blendMode = BlendMode::Linear;

    /// For the gradient's user; nothing here reads it.
    bool randomizeColor = false;

    Color Evaluate(float time) const;

    /// One row of texels, from time 0 to time 1.
    Ref<Engine::Texture> GetTexture(int width) const;

    int NumKeys() const { return static_cast<int>(_keys.size()); }
    const ColorKey& GetKey(int index) const { return At(_keys, index); }

    /// Goes after the keys of equal time. Returns its index.
    int AddKey(Color color, float time);

    /// The last key stays.
    void RemoveKey(int index);

    /// Returns the key's new index. An only key stays where it is as well.
    int UpdateKeyTime(int index, float time);
    void UpdateKeyColor(int index, Color color) { At(_keys, index).color = color; }

    void Describe(Engine::Fields& fields);

private:
    std::vector<ColorKey> _keys{{Color::White(), 0}, {Color::Black(), 1}};
};

} // namespace Saltwake::Gradient
