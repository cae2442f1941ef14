#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/JsonRawNode/RawNode.h"

/// An entry of the game data may name another of its collection in "::", and then takes what it lacks from
/// it.
namespace Saltwake::BL::Inheritance {

/// The entry merged over its ancestors; nothing for one that inherits from none. An ancestor that is missing
/// is empty, and a chain that comes back to itself an error, which names `where`.
std::optional<Json> Resolve(const RawNode& entry, const RawNode& collection, std::string_view where);

} // namespace Saltwake::BL::Inheritance
