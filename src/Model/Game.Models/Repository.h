#pragma once

#include "Base/FunctionRef.h"
#include "Base/Json.h"

#include <string>
#include <string_view>
#include <vector>

/// Puts the built-in game data together: one JSON object with a member for each collection.
namespace Saltwake::Models::Repository {

/// The folder of the supplements: objects whose members are merged into the collections of the same keys.
constexpr std::string_view SupplementFolder = "_Data/comp";

/// Gives the text at an address without extension, such as "_Data/files".
using ReadText = FunctionRef<std::string(const std::string& address)>;

/// Merges the files that "_Data/files" lists for each collection, and then the `supplements`, given by
/// address.
Json ComposeRepo(ReadText readText, const std::vector<std::string>& supplements = {});

/// Adds to `dict1` what it lacks of `dict2`, descending into objects: the first plain value or array under a
/// key stays. `info` tells the log where `dict2` came from.
void DictMerge(Json& dict1, const Json& dict2, std::string_view info);

} // namespace Saltwake::Models::Repository
