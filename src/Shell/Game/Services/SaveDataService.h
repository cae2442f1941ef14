#pragma once

#include "Shell/Game/Library.h"
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// Small local state that is no part of the player: hints shown, rooms seen, badges. Each key is the file
/// `<data folder>/<section>/<primary key>/<key>`, and an empty file serves as a marker.
///
/// Nothing is cached, so any thread may call. What is missing is no error. A key that cannot be read counts
/// as missing, and a change that the file system refuses is logged and lost, so that a full disk stops no
/// play; a folder that cannot be listed is a PlatformError, and a name that would lead out of its folder an
/// ArgumentError.

namespace Saltwake::Game::SaveDataService {

struct Entry {
    /// The key up to its last dot.
    std::string Name;
    std::string Text;

    bool operator==(const Entry&) const = default;
};

void CreateKey(std::string_view sectionKey, std::string_view primaryKey, std::string_view key,
               std::string_view value = {});
bool CheckKey(std::string_view sectionKey, std::string_view primaryKey, std::string_view key);
std::optional<std::string> ReadKey(std::string_view sectionKey, std::string_view primaryKey,
                                   std::string_view key);
std::vector<Entry> ReadAllKey(std::string_view sectionKey, std::string_view primaryKey);
void DeleteKey(std::string_view sectionKey, std::string_view primaryKey, std::string_view key);

bool CheckPrimaryKey(std::string_view sectionKey, std::string_view primaryKey);
void DeletePrimaryKey(std::string_view sectionKey, std::string_view primaryKey);
std::set<std::string> GetPrimaryKeys(std::string_view sectionKey);

/// The fog mask of an encounter's mini-map, as the bytes of a PNG.
void CreateMask(std::string_view primaryKey, std::string_view imageData);
std::optional<std::string> LoadMask(std::string_view primaryKey);

/// Deletes the game's four sections. The account and the offline player stay.
void WipeAll();

/// Joins texts into a key, with nothing between them.
template <class... Pieces>
std::string ComposeString(const Pieces&... pieces) {
    std::string text;
    ((text += pieces), ...);
    return text;
}

std::filesystem::path GetPath(std::string_view sectionKey);
std::filesystem::path GetPath(std::string_view sectionKey, std::string_view primaryKey);
std::filesystem::path GetPath(std::string_view sectionKey, std::string_view primaryKey, std::string_view key);

} // namespace Saltwake::Game::SaveDataService
