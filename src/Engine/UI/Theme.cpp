/*
 * Loads the named colours and looks of a theme and lets fields refer to them by name. While Load
 * runs, Theme::Current answers with the theme being read, so that its own entries can use names
 * from it; at other times it answers with the theme of the UISystem. The Named types resolve a
 * name as its field is read. Each look takes its style first and then its own fields, which
 * override single values of that style.
 */
#include "Engine/UI/Theme.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/UISystem.h"

namespace Saltwake::Engine {

namespace {

/// While a theme is being read, its later entries build on its earlier ones.
const Theme* themeBeingRead = nullptr;

// Ends the reading on every way out of Load, also when an entry throws; otherwise Current would go
// on pointing at a theme that may be gone. It resets to null and not to an earlier theme, so
// readings cannot be nested.
struct ThemeReading {
    explicit ThemeReading(const Theme& theme) { themeBeingRead = &theme; }
    ~ThemeReading() { themeBeingRead = nullptr; }
};

// The result refers into the map, so it is valid only as long as the entry is. The kind serves the
// message alone.
template <class T>
const T& Named(const OrderedMap<std::string, T>& entries, std::string_view name, std::string_view kind) {
    if (const T* entry = entries.Find(name)) return *entry;
    throw ContentError(fmt::format(R"(the theme has no {} "{}" (it has: {}))", kind, name,
                                   Strings::Join(entries.Keys(), ", ")));
}

struct NamedColor {
    Color Value;

    // A string is a name, a hex code or a name with an opacity, as GetColor reads it; any other
    // JSON is read as a plain colour.
    static NamedColor FromJson(const Json& json, FieldReader& reader) {
        NamedColor color;
        if (json.IsString()) color.Value = Theme::Current().GetColor(json.AsString());
        else reader.ReadPlain(json, color.Value);
        return color;
    }
};

struct NamedSprite {
    Ref<Sprite> Value;

    static NamedSprite FromJson(const Json& json) { return {Theme::Current().GetSprite(json.AsString())}; }
};

/// Looks a style up while its field is read, so that an unknown name is reported at that field.
template <class Look, auto Find>
struct NamedLook {
    // Stays empty when no style is given, which tells DescribeStyle to leave the look alone.
    std::optional<Look> Value;

    static NamedLook FromJson(const Json& json) { return {(Theme::Current().*Find)(json.AsString())}; }
};

template <auto Find, class Look>
void DescribeStyle(Fields& fields, Look& look) {
    if (!fields.IsLoading()) return fields.Optional("Style", look.Style);
    NamedLook<Look, Find> named;
    fields.Optional("Style", named);
    // Replaces the whole look, so this has to run before the other fields are read. With a style
    // of size 24 and a "Size" of 30 beside it, the text gets 30; the other way round the 30 would
    // be lost.
    if (named.Value) look = *named.Value;
}

} // namespace

void TextLook::Describe(Fields& fields) {
    DescribeStyle<&Theme::GetText>(fields, *this);
    Theme::DescribeColor(fields, "Color", Tint);
    fields.Optional("Font", Format.Regular);
    fields.Optional("BoldFont", Format.Bold);
    fields.Optional("Size", Format.Size);
    fields.Optional("MinSize", Format.MinSize);
    fields.Optional("LineHeight", Format.LineHeight);
    fields.Optional("Align", Format.Align);
    fields.Optional("Wrap", Format.Wraps);
    fields.Optional("Tags", Format.ReadsTags);
    fields.Optional("Outline", Format.Outline);
    Theme::DescribeColor(fields, "OutlineColor", Format.OutlineColor);
    fields.Optional("Shadow", Format.Shadow);
    Theme::DescribeColor(fields, "ShadowColor", Format.ShadowColor);
    // Written as a negation so that NaN is refused too.
    if (fields.IsLoading() && !(Format.Size > 0)) throw ContentError("the size of a text must be above 0");
}

void ImageLook::Describe(Fields& fields) {
    DescribeStyle<&Theme::GetImage>(fields, *this);
    Theme::DescribeSprite(fields, "Sprite", Picture);
    Theme::DescribeColor(fields, "Color", Tint);
    fields.Optional("Outset", Outset);
    fields.Optional("KeepAspect", KeepsAspect);
    fields.Optional("Blocks", BlocksPointer);
}

void ButtonLook::Describe(Fields& fields) {
    DescribeStyle<&Theme::GetButton>(fields, *this);
    Theme::DescribeSprite(fields, "Sprite", Normal);
    Theme::DescribeSprite(fields, "SelectedSprite", Selected);
    Theme::DescribeSprite(fields, "DisabledSprite", Disabled);
    Theme::DescribeColor(fields, "UnselectedTint", UnselectedTint);
    Theme::DescribeColor(fields, "PressedTint", PressedTint);
    Theme::DescribeColor(fields, "DisabledTint", DisabledTint);
    fields.Optional("Travel", Travel);
}

Theme::Theme() = default;
Theme::~Theme() = default;

Ref<Theme> Theme::Load(const AssetFile& file) {
    const Ref<Theme> theme = New<Theme>();
    // Has to be in place before the read starts, because the entries ask Current for names.
    const ThemeReading reading(*theme);
    FieldReader(file.Name()).Read(file.ReadJson(), *theme);
    return theme;
}

const Theme& Theme::Current() {
    return themeBeingRead ? *themeBeingRead : UISystem::Instance().GetTheme();
}

void Theme::Describe(Fields& fields) {
    // The order matters: the looks find their sprites in the atlas and their tints among the
    // colours, so both are read before them.
    fields.Required("Atlas", _atlas);
    fields.Required("Colors", _colors);
    fields.Required("Texts", _texts);
    fields.Required("Images", _images);
    fields.Required("Buttons", _buttons);
}

const TextLook& Theme::GetText(std::string_view style) const {
    return Named(_texts, style, "text style");
}

const ButtonLook& Theme::GetButton(std::string_view style) const {
    return Named(_buttons, style, "button style");
}

// Returned by value, unlike the other looks, because a style that is only a sprite's name gets a
// look made on the spot.
ImageLook Theme::GetImage(std::string_view style) const {
    if (const ImageLook* look = _images.Find(style)) return *look;
    const Ref<Sprite> sprite = GetSprite(style);
    // A sprite without a border keeps its proportions, while one with a border may be stretched. A
    // null sprite keeps nothing.
    return {.Picture = sprite, .KeepsAspect = sprite && sprite->Layout().Border.IsEmpty()};
}

Ref<Sprite> Theme::GetSprite(std::string_view name) const {
    if (name.empty()) return nullptr;
    // A slash marks an asset address, so such a name is never looked up in the atlas.
    if (name.find('/') != std::string_view::npos) return Assets::Load<Sprite>(name);
    if (const Ref<Sprite> sprite = _atlas->Find(name)) return sprite;
    throw ContentError(fmt::format(R"("{}" has no sprite "{}")", _atlas->Address(), name));
}

Color Theme::GetColor(std::string_view name) const {
    if (name.starts_with('#')) return Color::Parse(name);
    const size_t blank = name.find(' ');
    // A name with a blank but no percent sign at its end is looked up whole, so colours may have
    // blanks in their names.
    if (blank == std::string_view::npos || !name.ends_with('%')) return Named(_colors, name, "colour");
    // For "brass 40%" the blank is at 5 and the length is 9, so the three characters " 40" are
    // parsed, and "brass" is looked up and given 0.4.
    const float percent = Numbers::ParseFloat(name.substr(blank, name.size() - blank - 1));
    return GetColor(name.substr(0, blank)).WithAlpha(percent / 100);
}

void Theme::DescribeColor(Fields& fields, std::string_view name, Color& color) {
    if (!fields.IsLoading()) return fields.Optional(name, color);
    // Starts from the present colour, so a missing field keeps what the style or the default has
    // set.
    NamedColor named{color};
    fields.Optional(name, named);
    color = named.Value;
}

void Theme::DescribeSprite(Fields& fields, std::string_view name, Ref<Sprite>& sprite) {
    if (!fields.IsLoading()) return fields.Optional(name, sprite);
    // Likewise keeps the present sprite when the field is missing, while an empty name clears it.
    NamedSprite named{sprite};
    fields.Optional(name, named);
    sprite = named.Value;
}

} // namespace Saltwake::Engine
