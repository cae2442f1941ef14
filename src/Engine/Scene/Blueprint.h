#pragma once

#include "Engine/Assets/Assets.h"

#include <map>

namespace Saltwake::Engine {

struct ComponentType;

/// A node of a template after everything that it uses has been merged in and overridden.
struct Blueprint {
    struct ComponentEntry {
        /// As written, with any "#2" that tells it from another of its type.
        std::string Key;
        const ComponentType* Type;
        Json Settings;
    };

    /// As written, with any "#2" that tells it from a sibling of its name.
    std::string Key;
    std::string Name;
    /// "active", "layer", "position", "rotation" and "scale", where given.
    JsonObject Properties{};
    std::vector<ComponentEntry> Components{};
    std::vector<Blueprint> Children{};
    /// How many levels up the node stands whose "use" brought this one in; 0 when none did.
    int LevelsBelowUse = 0;
};

/// The files that templates have used, by address, so that each is parsed once.
using UsedDocuments = std::map<std::string, Json, std::less<>>;

/// Throws `ContentError` with the file and the node.
Blueprint ReadBlueprint(const AssetFile& file, UsedDocuments& used);

} // namespace Saltwake::Engine
