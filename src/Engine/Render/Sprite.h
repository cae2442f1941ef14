#pragma once

#include "Base/Math.h"
#include "Engine/Assets/Assets.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Saltwake::Engine {

class Texture;

/// The margins of a sprite, in texels, that keep their size when it is stretched.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool IsEmpty() const { return Left + Bottom + Right + Top == 0; }
};

/// Where a sprite lies in its texture and how large it is drawn. Texels, y up.
struct SpriteLayout {
    Bounds Area;
    /// From the lower left corner of the area; trimming may leave it outside.
    Vector2 Pivot;
    float PixelsPerUnit = 64;
    /// Texels per pixel of a canvas.
    float Density = 2;
    SpriteBorder Border;
    /// No texel lets anything through.
    bool Opaque = false;
    /// For a large picture with much empty space: rectangles that hold all that shows, in fractions
    /// of the area. Drawing only these spares the rasteriser the rest.
    std::vector<Bounds> Patches;
    /// Named places, such as a hand, measured like the pivot.
    std::map<std::string, Vector2, std::less<>> Points;
};

/// An immutable picture within a texture. It keeps the texture alive.
class Sprite final : public Asset {
public:
    Sprite(Ref<Texture> texture, SpriteLayout layout);
    /// The whole texture; `pivot` is in fractions of its size.
    Sprite(Ref<Texture> texture, Vector2 pivot, float pixelsPerUnit);
    ~Sprite() override;

    /// Never empty: a sprite is made within its texture.
    Texture& GetTexture() const { return *_texture.Held(); }
    const SpriteLayout& Layout() const { return _layout; }
    /// The area in fractions of the texture.
    const Bounds& Uv() const { return _uv; }
    /// In world units around the pivot.
    const Bounds& LocalBounds() const { return _bounds; }
    /// In the pixels of a canvas.
    Vector2 NativeSize() const;
    /// In world units from the pivot.
    std::optional<Vector2> FindPoint(std::string_view name) const;

private:
    Ref<Texture> _texture;
    Bounds _uv;
    Bounds _bounds;
    SpriteLayout _layout;
};

/// Named sprites that share a few textures, as the baker packs them.
class SpriteAtlas final : public Asset {
public:
    static Ref<SpriteAtlas> Load(const AssetFile& file);

    /// Empty for an unknown name.
    Ref<Sprite> Find(std::string_view name) const;
    Ref<Asset> FindPart(std::string_view name) override;
    const std::map<std::string, Ref<Sprite>, std::less<>>& Sprites() const { return _sprites; }

private:
    std::map<std::string, Ref<Sprite>, std::less<>> _sprites;
};

} // namespace Saltwake::Engine
