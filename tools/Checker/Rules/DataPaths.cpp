/*
 * Walks the game data and reports strings that look like data paths but name an entry that does
 * not exist. CheckDataPaths starts one recursive walk for each top-level collection, and the whole
 * root goes along because a path can point into another collection.
 */
#include "Base/Strings.h"
#include "Checker/GameData.h"
#include "Checker/Rules.h"

namespace Saltwake::Checker {
namespace {

/// Only the first two keys are followed: what lies below an entry depends on its kind. Selectors are passed
/// over.
bool LeadsNowhere(const RawNode& root, const std::string& text) {
    if (text.find_first_of("*~!, ") != text.npos) return false;
    const std::vector<std::string> keys = Strings::Split(text, '.');
    // "items.sword.icon" is faulted when "items" exists without "sword". Text whose first key is
    // unknown counts as ordinary text, not as a path.
    return keys.size() >= 2 && root.HasKey(keys[0]) && !root.GetNode(keys[0]).HasKey(keys[1]);
}

void CheckPathsIn(ContentCheck& check, const RawNode& root, const Json& value, const std::string& where) {
    if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject())
            CheckPathsIn(check, root, member, where + "." + key);
    } else if (value.IsArray()) {
        for (const Json& element : value.AsArray()) CheckPathsIn(check, root, element, where);
    } else if (value.IsString() && LeadsNowhere(root, value.AsString())) {
        check.Report(where, fmt::format("there is no \"{}\"", value.AsString()));
    }
}

} // namespace

void CheckDataPaths(ContentCheck& check) {
    const GameData data(check);
    for (const auto& [key, collection] : data.Root().ToDictionary()) {
        CheckPathsIn(check, data.Root(), collection, "_Data: " + key);
    }
}

} // namespace Saltwake::Checker
