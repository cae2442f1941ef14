#include "Engine/Scene/ComponentRegistry.h"

#include "Base/TypeName.h"

#include <map>

namespace Saltwake::Engine {
namespace {

auto& Types() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

} // namespace

void RegisterComponent(std::string_view name, const ComponentType& type) {
    const auto [entry, added] = Types().emplace(name, &type);
    if (!added && entry->second != &type)
        throw InvalidOperationError("Two component classes are registered as " + entry->first);
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto entry = Types().find(name);
    return entry == Types().end() ? nullptr : entry->second;
}

std::string NameOf(const ComponentType& type) {
    for (const auto& [name, registered] : Types())
        if (registered == &type) return name;
    return TypeName(type.Class);
}

} // namespace Saltwake::Engine
