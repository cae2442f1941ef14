#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Text/TextBlock.h"
#include "Engine/UI/Placement.h"

namespace Saltwake::Engine {

class Fields;
class Sprite;
class SpriteAtlas;
struct AssetFile;

// Each look declares "Style" first: the look of the theme that it starts from.

struct TextLook {
    std::string Style;
    TextFormat Format;
    Color Tint = Color::White();

    void Describe(Fields& fields);
};

struct ImageLook {
    /// May also name a sprite.
    std::string Style;
    Ref<Sprite> Picture;
    Color Tint = Color::White();
    /// How far the picture sticks out of the rectangle, as its shadow or halo should.
    Insets Outset;
    bool KeepsAspect = false;
    bool BlocksPointer = true;

    void Describe(Fields& fields);
};

struct ButtonLook {
    std::string Style;
    /// The others fall back on this one. Without it the button has no face of its own.
    Ref<Sprite> Normal;
    Ref<Sprite> Selected;
    Ref<Sprite> Disabled;
    // These tint the objects below the button too.
    Color UnselectedTint = Color::White();
    Color PressedTint{0.8f, 0.8f, 0.8f, 1};
    Color DisabledTint{0.6f, 0.6f, 0.6f, 1};
    /// How far it sinks while it is pressed.
    float Travel = 2;

    void Describe(Fields& fields);
};

/// The named colours and looks that every widget starts from. It is loaded on first use and kept
/// by the `UISystem`.
class Theme final : public Asset {
public:
    static constexpr std::string_view DefaultAddress = "UI/Kit/Theme";

    Theme();
    ~Theme() override;

    static Ref<Theme> Load(const AssetFile& file);
    static const Theme& Current();

    // An unknown name is a ContentError that lists the known ones.
    const TextLook& GetText(std::string_view style) const;
    const ButtonLook& GetButton(std::string_view style) const;
    /// A style, or else a sprite as `GetSprite` finds it.
    ImageLook GetImage(std::string_view style) const;
    /// A sprite of the theme's atlas, or an address with its folder.
    Ref<Sprite> GetSprite(std::string_view name) const;
    /// "brass", "brass 40%" for an opacity, or "#rrggbb[aa]".
    Color GetColor(std::string_view name) const;

    // Declare a field that templates may set by the theme's names.
    static void DescribeColor(Fields& fields, std::string_view name, Color& color);
    static void DescribeSprite(Fields& fields, std::string_view name, Ref<Sprite>& sprite);

    void Describe(Fields& fields);

private:
    Ref<SpriteAtlas> _atlas;
    OrderedMap<std::string, Color> _colors;
    OrderedMap<std::string, TextLook> _texts;
    OrderedMap<std::string, ImageLook> _images;
    OrderedMap<std::string, ButtonLook> _buttons;
};

} // namespace Saltwake::Engine
