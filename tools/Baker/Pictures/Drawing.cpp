/*
 * Parses SVG sources, replaces their palette references with colours, and gathers the elements
 * that a piece of markup needs. `Studio` loads the common palette and definitions once, and each
 * drawing it opens gets a copy of the palette and a share in the definitions. Lookups by id try
 * the drawing first and then the shared one. The nodes handed out belong to their drawing's
 * document, so it must outlive them.
 */
#include "Baker/Pictures/Drawing.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/JsonText.h"
#include "Baker/Core/Words.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace Saltwake::Baker {

namespace {

template <class Visit>
void ForEachElement(pugi::xml_node element, const Visit& visit) {
    visit(element);
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            ForEachElement(child, visit);
        }
    }
}

/// Each name in `markup` that directly follows `opening`.
std::vector<std::string> NamesAfter(std::string_view markup, std::string_view opening) {
    std::vector<std::string> names;
    // A name ends at a quote or a bracket, whichever comes first: after "url(#", the text
    // "url(#glow)" gives "glow".
    for (size_t at = markup.find(opening); at != std::string_view::npos; at = markup.find(opening, at)) {
        at += opening.size();
        names.emplace_back(markup.substr(at, markup.find_first_of("\")", at) - at));
    }
    return names;
}

// Entries whose name is overridden are still checked for form but not defined, or they would
// replace the override. With "coat:red hat:blue" and an override of coat to green, coat stays
// green and hat becomes blue.
void DefineLocalColours(Palette& palette, std::string_view list,
                        const std::map<std::string, std::string>& overrides) {
    for (const auto& [name, colour] : overrides) {
        palette.Define(name, colour);
    }
    for (const std::string& entry : SplitWords(list)) {
        const std::vector<std::string> parts = SplitWords(entry, ":");
        if (parts.size() != 2) {
            throw BakeError("data-colors: \"{}\" should be name:colour", entry);
        }
        if (!overrides.contains(parts[0])) {
            palette.Define(parts[0], parts[1]);
        }
    }
}

} // namespace

Drawing::Drawing(std::string_view text, Palette palette, std::shared_ptr<const Drawing> shared,
                 const std::map<std::string, std::string>& recolouring)
    : _shared(std::move(shared)) {
    if (const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size()); !result) {
        throw BakeError("line {}: {}", 1 + std::ranges::count(text.substr(0, result.offset), '\n'),
                        result.description());
    }
    // Must come before the walk below, which puts the colours into the attributes. `palette` is
    // this drawing's own copy, so its local colours do not reach other drawings.
    DefineLocalColours(palette, Root().attribute("data-colors").value(), recolouring);

    ForEachElement(Root(), [&](pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (const std::string_view value = attribute.value(); value.find('$') != std::string_view::npos) {
                attribute.set_value(palette.Apply(value).c_str());
            }
        }
        const pugi::xml_attribute id = element.attribute("id");
        if (id && !_elements.emplace(id.value(), element).second) {
            throw BakeError("the id \"{}\" is used twice", id.value());
        }
    });
}

// Searches the text itself, so it relies on double quotes, which `Markup` writes. The space before
// "id" keeps attributes such as "data-id" from counting as ids.
std::string Drawing::DefinitionsFor(std::string_view markup) const {
    std::set<std::string> known;
    std::vector<std::string> wanted;
    const auto scan = [&](std::string_view text) {
        for (const std::string& id : NamesAfter(text, " id=\"")) {
            known.insert(id);
        }
        for (const std::string_view opening : {"href=\"#", "url(#"}) {
            std::ranges::move(NamesAfter(text, opening), std::back_inserter(wanted));
        }
    };

    scan(markup);
    std::string definitions;
    // `wanted` grows during the loop, hence the index. If the markup uses "glow" and glow refers
    // to "stops", scanning glow's definition adds stops to the end of the list. The same scan
    // marks glow as known, so elements that refer to each other do not loop forever.
    for (size_t next = 0; next < wanted.size(); ++next) {
        if (!known.contains(wanted[next])) {
            const std::string definition = Markup(Find(wanted[next]));
            definitions += definition;
            scan(definition);
        }
    }
    return definitions;
}

// An id defined here hides the same id among the shared elements; only an id missing from the
// whole chain is an error.
pugi::xml_node Drawing::Find(const std::string& id) const {
    if (const auto found = _elements.find(id); found != _elements.end()) {
        return found->second;
    }
    if (!_shared) {
        throw BakeError("nothing has the id \"{}\"", id);
    }
    return _shared->Find(id);
}

Studio::Studio(Sources& sources) : _sources(sources) {
    constexpr std::string_view paletteFile = "Art/Palette.json";
    Within(paletteFile, [&] {
        for (const auto& [name, colour] : ParseObject(sources.Read(paletteFile))) {
            _palette.Define(name, AsText(colour));
        }
    });
    // Needs the palette filled, since `Open` copies it. `_shared` is still null here, so the
    // definitions can refer only to one another.
    _shared = std::make_shared<Drawing>(Open("Art/Defs.svg"));
}

Drawing Studio::Open(const Path& file, const std::map<std::string, std::string>& recolouring) const {
    return Within(file.native(),
                  [&] { return Drawing(_sources.Read(file), _palette, _shared, recolouring); });
}

std::string Markup(pugi::xml_node node) {
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return stream.str();
}

// Copies attributes only, not children. The id stays behind so that two elements do not answer to
// it, as do the attributes that size the picture; a transform is passed on.
pugi::xml_node AppendGroupLike(pugi::xml_node parent, pugi::xml_node element) {
    constexpr std::string_view placement[] = {"id", "viewBox", "width", "height", "xmlns", "xmlns:xlink"};
    pugi::xml_node group = parent.append_child("g");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with("data-") && std::ranges::count(placement, name) == 0) {
            group.append_copy(attribute);
        }
    }
    return group;
}

} // namespace Saltwake::Baker
