/*
 * Works out where the data and cache folders lie and creates them before handing them out. One
 * process-wide root, guarded by a mutex, decides whether they come from the environment or from a
 * replacement. The scope classes swap that root when they are built and put the earlier one back
 * when they end, so nested scopes must end in reverse order. The program's own folder is
 * independent of it.
 */
#include "Engine/Platform/Folders.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlatformError.h"
#include "Engine/Platform/Preferences.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace Saltwake::Engine {

namespace fs = std::filesystem;

namespace {

std::mutex rootMutex;

/// Empty unless a `RelocatedFolders` lives.
fs::path& ReplacementRoot() {
    static fs::path root;
    return root;
}

// Preferences are unloaded while the old root is still in force, and before the lock is taken:
// `rootMutex` is not recursive, so a request for a folder made under it would deadlock.
fs::path ReplaceRoot(fs::path root) {
    Preferences::Unload();
    const std::lock_guard lock(rootMutex);
    return std::exchange(ReplacementRoot(), std::move(root));
}

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// With XDG_DATA_HOME unset and HOME at "/home/player", the data base is
// "/home/player/.local/share". An empty variable counts as unset, since an empty path is not
// absolute.
fs::path BaseFolder(const char* variable, const char* underHome) {
    // The XDG rules have a relative path ignored.
    if (fs::path base = FromEnvironment(variable); base.is_absolute()) return base;
    const fs::path home = FromEnvironment("HOME");
    if (home.empty())
        throw PlatformError(std::string("Neither ") + variable +
                            " nor HOME is set, so there is nowhere to keep files");
    return home / underHome;
}

fs::path Provide(const char* replacementName, const char* variable, const char* underHome) {
    // Held until the folder is made, so that the root cannot change between the choice and the
    // creation.
    const std::lock_guard lock(rootMutex);
    const fs::path& root = ReplacementRoot();
    fs::path folder = root.empty() ? BaseFolder(variable, underHome) / "saltwake" : root / replacementName;
    Files::CreateFolder(folder);
    return folder;
}

fs::path CreateTemporaryRoot() {
    std::string name = (fs::temp_directory_path() / "saltwake-XXXXXX").string();
    // `mkdtemp` overwrites the six X's in place, so `name` holds the real folder afterwards.
    if (!::mkdtemp(name.data())) throw PlatformError("Cannot create the folder \"" + name + "\"");
    return name;
}

} // namespace

fs::path Folders::Data() {
    return Provide("data", "XDG_DATA_HOME", ".local/share");
}

fs::path Folders::Cache() {
    return Provide("cache", "XDG_CACHE_HOME", ".cache");
}

fs::path Folders::Program() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

RelocatedFolders::RelocatedFolders(fs::path root) : _previousRoot(ReplaceRoot(std::move(root))) {}

RelocatedFolders::~RelocatedFolders() {
    ReplaceRoot(_previousRoot);
}

TemporaryFolders::TemporaryFolders() : _root(CreateTemporaryRoot()), _relocation(_root) {}

TemporaryFolders::~TemporaryFolders() {
    std::error_code ignored;
    // The overload with an error code keeps a file system error from being thrown out of the
    // destructor.
    fs::remove_all(_root, ignored);
}

} // namespace Saltwake::Engine
