/*
 * Maps component names to types and types back to one name, in two tables that registering fills
 * together; a name clash throws before the second table is touched.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include "Base/TypeName.h"

#include <map>
#include <unordered_map>

namespace Saltwake::Engine {
namespace {

auto& Types() {
    // Built on first use, so that registering from a static initialiser works too.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

/// The first in the order of names of those that each class is registered under.
auto& Names() {
    static std::unordered_map<const ComponentType*, std::string> names;
    return names;
}

} // namespace

void RegisterComponent(std::string_view name, const ComponentType& type) {
    const auto [entry, added] = Types().emplace(name, &type);
    if (!added && entry->second != &type)
        throw InvalidOperationError("Two component classes are registered as " + entry->first);
    const auto [named, first] = Names().emplace(&type, name);
    // A class registered as "Mover" and as "Drift" is reported as "Drift", whichever came first,
    // while both names still find it.
    if (!first && name < named->second) named->second = name;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto entry = Types().find(name);
    return entry == Types().end() ? nullptr : entry->second;
}

std::string NameOf(const ComponentType& type) {
    const auto named = Names().find(&type);
    return named == Names().end() ? TypeName(type.Class) : named->second;
}

} // namespace Saltwake::Engine
