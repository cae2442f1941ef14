#pragma once

#include "Base/Json.h"

#include <cstdint>
#include <string_view>

namespace Saltwake::Engine {

/// The names that content uses for the 32 layers of scene objects, as "Settings/Layers" gives them.
namespace Layers {

/// Throws for a name that the settings do not have.
int Find(std::string_view name);
/// A name or a number.
int FromJson(const Json& json);

/// Reads the settings; the `Application` does so as it starts.
void Load();

} // namespace Layers

/// A set of layers, bit n standing for layer n. In JSON: "All", one layer, or a list of them.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask FromJson(const Json& json);

    constexpr bool Contains(int layer) const { return (Bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Saltwake::Engine
