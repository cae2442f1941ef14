#pragma once

#include <filesystem>

namespace Saltwake::Engine {

/// Where the game keeps its files. Safe on any thread.
namespace Folders {

/// Saves and preferences: "saltwake" under XDG_DATA_HOME. Made when asked for.
std::filesystem::path Data();
/// What can be fetched again: "saltwake" under XDG_CACHE_HOME. Made when asked for.
std::filesystem::path Cache();
/// The folder of the running program.
std::filesystem::path Program();

} // namespace Folders

/// While it lives, the data and cache folders are fresh, empty ones, deleted at its end. It keeps
/// tests and measurements away from the player's own save. Scopes may nest.
class TemporaryFolders {
public:
    TemporaryFolders();
    ~TemporaryFolders();

    TemporaryFolders(const TemporaryFolders&) = delete;
    TemporaryFolders& operator=(const TemporaryFolders&) = delete;

    /// Holds "data" and "cache", and has room for other scratch files.
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
    std::filesystem::path _previousRoot;
};

} // namespace Saltwake::Engine
