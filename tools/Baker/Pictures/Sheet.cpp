/*
 * Reads SVG sheets into sprite sources, and bakes a sheet that holds a single sprite into a PNG.
 * ReadSheet opens a file and hands its symbols, or else its root, to ReadSprite, which gathers
 * settings and markup and checks them. ReadAtlasFolder joins the sheets of a folder and keeps
 * names unique across them; BakeTexture goes on to draw its one sprite through the cache. Settings
 * on the root serve as defaults for the symbols below it.
 */
#include "Baker/Pictures/Sheet.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Words.h"
#include "Baker/Pictures/Drawing.h"

#include <algorithm>
#include <array>

namespace Saltwake::Baker {

namespace {

// A data- attribute that is not listed here is refused, so a misspelt setting fails the bake
// instead of being ignored. A new setting has to be added here too.
constexpr std::array<std::string_view, 7> Settings = {
    "data-border", "data-colors", "data-density", "data-group", "data-pivot", "data-trim", "data-unit"};

/// The attribute of a sprite's element or, failing that, of its sheet.
pugi::xml_attribute Setting(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute own = element.attribute(name);
    return own ? own : element.parent().attribute(name);
}

// The fallback has a second role: its length is the count of numbers asked of the attribute.
std::vector<float> NumbersOr(pugi::xml_node element, const char* name, std::vector<float> fallback) {
    const pugi::xml_attribute setting = Setting(element, name);
    return setting ? Within(name, [&] { return ParseNumbers(setting.value(), fallback.size()); }) : fallback;
}

// One width serves all four sides. A width of 4 on a sprite of 10 by 6 is refused: 4 + 4 fits into
// 10 but not into 6.
std::vector<float> ReadBorder(pugi::xml_node element, glm::vec2 size) {
    std::vector<float> border = ParseNumbers(Setting(element, "data-border").value());
    if (border.size() == 1) {
        border.resize(4, border[0]);
    }
    const bool fits =
        border.size() == 4 && border[0] + border[2] <= size.x && border[1] + border[3] <= size.y;
    if (!border.empty() && !fits) {
        throw BakeError("data-border should be one or four widths that fit the sprite");
    }
    return border;
}

void CheckSettings(pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") && std::ranges::count(Settings, name) == 0) {
            throw BakeError("unknown setting {}", name);
        }
    }
}

// The sprite leaves its sheet, so its parent and itself are rebuilt as nested groups around copies
// of its children. The content is turned into text first, because the definitions to put before it
// are looked up from that text.
std::string SpriteMarkup(const Drawing& drawing, pugi::xml_node element) {
    pugi::xml_document document;
    pugi::xml_node group = AppendGroupLike(AppendGroupLike(document, element.parent()), element);
    for (const pugi::xml_node child : element.children()) {
        group.append_copy(child);
    }
    const std::string content = Markup(document);
    return fmt::format("<defs>{}</defs>{}", drawing.DefinitionsFor(content), content);
}

SpriteSource ReadSprite(const Drawing& drawing, pugi::xml_node element, const std::string& name) {
    CheckSettings(element.parent());
    CheckSettings(element);
    // A symbol without a viewBox takes the root's before its own width and height count. Where
    // those are missing too, they read as 0 and the size check below refuses the sprite.
    const std::vector<float> box =
        NumbersOr(element, "viewBox",
                  {0, 0, element.attribute("width").as_float(), element.attribute("height").as_float()});
    // The pivot defaults to the middle: a viewBox of "10 20 40 60" gives (30, 50).
    const std::vector<float> pivot =
        NumbersOr(element, "data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});

    SpriteSource sprite;
    sprite.Name = name;
    sprite.Markup = SpriteMarkup(drawing, element);
    sprite.Corner = {box[0], box[1]};
    sprite.Size = {box[2], box[3]};
    sprite.Pivot = {pivot[0], pivot[1]};
    sprite.Density = NumbersOr(element, "data-density", {sprite.Density})[0];
    sprite.WorldUnit = NumbersOr(element, "data-unit", {sprite.WorldUnit})[0];
    sprite.Border = ReadBorder(element, sprite.Size);
    // A border turns trimming off, since its widths are measured from the edges of the full
    // picture.
    sprite.Trim = Setting(element, "data-trim").as_bool() && sprite.Border.empty();
    sprite.Group = Setting(element, "data-group").value();
    if (name.empty() || std::min({sprite.Size.x, sprite.Size.y, sprite.Density, sprite.WorldUnit}) <= 0) {
        throw BakeError("a sprite needs an id, a viewBox with a size, and a density and unit above 0");
    }
    return sprite;
}

std::vector<SpriteSource> ReadSheet(const Studio& studio, const Path& file) {
    const Drawing drawing = studio.Open(file);
    std::vector<SpriteSource> sprites;
    const auto add = [&](pugi::xml_node element, const std::string& name) {
        sprites.push_back(Within(fmt::format("{}: {}", file.string(), name),
                                 [&] { return ReadSprite(drawing, element, name); }));
    };
    for (const pugi::xml_node symbol : drawing.Root().children("symbol")) {
        add(symbol, symbol.attribute("id").value());
    }
    // For the root, the parent is the document itself, which has no attributes, so no setting is
    // inherited.
    if (sprites.empty()) {
        add(drawing.Root(), file.stem());
    }
    return sprites;
}

} // namespace

std::vector<SpriteSource> ReadAtlasFolder(Sources& sources, const Path& folder) {
    const Studio studio(sources);
    std::vector<SpriteSource> sprites;
    std::map<std::string, Path> origins;
    for (const Path& file : sources.List(folder, ".svg")) {
        for (SpriteSource& sprite : ReadSheet(studio, file)) {
            // A failed emplace leaves the earlier entry in place, so the message can name the file
            // that had the name first. Two symbols of one file that share an id are caught as
            // well.
            if (const auto [first, isNew] = origins.emplace(sprite.Name, file); !isNew) {
                throw BakeError("{}: the sprite \"{}\" is already in {}", file.string(), sprite.Name,
                                first->second.string());
            }
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

Products BakeTexture(Sources& sources, const Path& file, const Cache& cache) {
    const std::vector<SpriteSource> sprites = ReadSheet(Studio(sources), file);
    if (sprites.size() != 1) {
        throw BakeError("a sheet of sprites belongs in an .atlas folder");
    }
    const ScratchFolder scratch;
    const Path png = scratch.GetPath() / "texture.png";
    DrawSprites(sprites, cache).front().Texels.Save(png);
    // The product is named after the SVG file, even if its one sprite is a symbol with another id.
    // The PNG is read back before the scratch folder goes out of scope.
    return {{Path(file).replace_extension(".png"), ReadFile(png)}};
}

} // namespace Saltwake::Baker
