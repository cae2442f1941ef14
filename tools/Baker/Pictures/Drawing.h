#pragma once

#include "Baker/Core/Sources.h"
#include "Baker/Pictures/Palette.h"

#include <pugixml.hpp>

#include <memory>

namespace Saltwake::Baker {

/// An SVG source, parsed, with its palette references turned into colours.
class Drawing {
public:
    /// The root's "data-colors" adds to `palette`, and `recolouring` overrides both. `shared` holds
    /// the elements that the drawing may refer to without defining them.
    Drawing(std::string_view text, Palette palette, std::shared_ptr<const Drawing> shared = nullptr,
            const std::map<std::string, std::string>& recolouring = {});

    pugi::xml_node Root() const { return _document.document_element(); }

    /// The markup of all elements that `markup` refers to by id, however indirectly, but does not
    /// hold. A sprite so depends on just what it shows, and stays cached while its sheet changes.
    std::string DefinitionsFor(std::string_view markup) const;

    /// The element with this id, here or among the shared ones.
    pugi::xml_node Find(const std::string& id) const;

private:
    pugi::xml_document _document;
    std::map<std::string, pugi::xml_node> _elements;
    std::shared_ptr<const Drawing> _shared;
};

/// What all drawings have in common: "Art/Palette.json" and "Art/Defs.svg".
class Studio {
public:
    explicit Studio(Sources& sources);

    Drawing Open(const Path& file, const std::map<std::string, std::string>& recolouring = {}) const;

private:
    Sources& _sources;
    Palette _palette;
    std::shared_ptr<const Drawing> _shared;
};

std::string Markup(pugi::xml_node node);

/// Adds a group that passes on what `element` passes on to its children: fill, stroke and the like.
pugi::xml_node AppendGroupLike(pugi::xml_node parent, pugi::xml_node element);

} // namespace Saltwake::Baker
