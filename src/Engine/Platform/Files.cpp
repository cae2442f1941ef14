/*
 * Reads, writes, lists and removes files and folders, throwing on failure except where absence is
 * an ordinary answer. A whole-file write fills a temporary file, flushes it and renames it over
 * the target, so readers find either the old bytes or the new. Appending works on the file in
 * place. The POSIX calls report through `errno`, so nothing that may change it can come between a
 * failed call and its report. The folder claim keeps one locked descriptor for the whole process,
 * behind a mutex.
 */
#include "Engine/Platform/Files.h"

#include "Engine/Platform/PlatformError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>

namespace Saltwake::Engine::Files {

namespace fs = std::filesystem;

namespace {

// The default error is taken from `errno` at the call, before building the message can disturb it.
// A caller that cleans up first must save the code and pass it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw PlatformError("Cannot " + std::string(action) + " \"" + path.string() + "\": " + error.message());
}

/// A file descriptor that closes itself. After a failed open, `errno` tells why.
class Descriptor {
public:
    // The mode counts only when the file is created, so an `OwnerOnly` file is closed to others
    // from its first moment.
    Descriptor(const fs::path& path, int flags, FileAccess access = FileAccess::Default)
        : _number(::open(path.c_str(), flags | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    bool Flush() const { return ::fsync(_number) == 0; }

    bool ReadAll(std::string& bytes) const {
        // The size is only a hint for the memory. The loop reads until `read` gives 0, so a file
        // that has grown meanwhile is still read to its end.
        if (struct stat status; ::fstat(_number, &status) == 0)
            bytes.reserve(static_cast<std::size_t>(status.st_size));
        char block[16384];
        while (const ssize_t count = ::read(_number, block, sizeof block)) {
            if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
            else if (errno != EINTR) return false;
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only a part: if 4096 of 10000 bytes go out, the next round offers
            // the other 5904.
            const ssize_t count = ::write(_number, bytes.data(), bytes.size());
            if (count >= 0) bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR) return false;
        }
        return true;
    }

private:
    int _number;
};

// A bare "save.dat" has an empty parent, which could be neither created nor opened.
fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// Unique among threads and processes, and in the same folder so that renaming it is atomic.
fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter;
    return FolderOf(file) /
           (std::string(UnfinishedPrefix) + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

enum class EntryKind { File, Folder };

template <class Iterator>
std::vector<fs::path> ListEntries(const fs::path& folder, EntryKind kind) {
    std::vector<fs::path> paths;
    if (!FolderExists(folder)) return paths;
    std::error_code error;
    // A failed step also ends the loop, and the check after it throws. An entry that disappears
    // before its kind is asked only sets `vanished` and is left out.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code vanished;
        if (kind == EntryKind::Folder ? entry->is_directory(vanished) : entry->is_regular_file(vanished))
            paths.push_back(entry->path());
    }
    if (error) Fail("list", folder, error);
    // Compares whole strings, not path parts: "a-b" comes before "a/c", because "-" sorts before
    // "/".
    std::ranges::sort(paths, [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return paths;
}

} // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string Read(const fs::path& file) {
    std::optional<std::string> bytes = TryRead(file);
    if (!bytes) Fail("read", file, std::make_error_code(std::errc::no_such_file_or_directory));
    return std::move(*bytes);
}

std::optional<std::string> TryRead(const fs::path& file) {
    const Descriptor source(file, O_RDONLY);
    // `ENOTDIR` means that a file stands where the path needs a folder, so the target cannot exist
    // either. Other failures, such as a lack of permission, throw.
    if (!source.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string bytes;
    if (!source.IsOpen() || !source.ReadAll(bytes)) Fail("read", file);
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes, FileAccess access) {
    WriteVia(TemporaryBeside(file), file, bytes, access);
}

// Both paths must lie on one file system, or the rename fails.
void WriteVia(const fs::path& temporary, const fs::path& file, std::string_view bytes, FileAccess access) {
    CreateFolder(FolderOf(file));
    ::unlink(temporary.c_str()); // A crashed run may have left it.
    // `O_EXCL` insists on a new file, so `access` surely applies and no other writer's file is
    // reused.
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_EXCL, access);
    // The flush must come before the rename, or a power cut could leave the final name on
    // incomplete data.
    if (!target.IsOpen() || !target.WriteAll(bytes) || !target.Flush() ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, because `unlink` may overwrite `errno`.
        const std::error_code error(errno, std::generic_category());
        ::unlink(temporary.c_str());
        Fail("write", file, error);
    }
    // Makes the rename durable too. Not every file system can, and either version of the file is whole.
    Descriptor(FolderOf(file), O_RDONLY | O_DIRECTORY).Flush();
}

void Append(const fs::path& file, std::string_view bytes) {
    CreateFolder(FolderOf(file));
    const Descriptor target(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!target.IsOpen() || !target.WriteAll(bytes)) Fail("append to", file);
}

void Move(const fs::path& from, const fs::path& to) {
    // A file already at `to` is replaced.
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
}

void Delete(const fs::path& path) {
    std::error_code error;
    // Takes a folder with all its contents. A path that does not exist is no error.
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error);
}

std::vector<fs::path> List(const fs::path& folder) {
    return ListEntries<fs::directory_iterator>(folder, EntryKind::File);
}

std::vector<fs::path> ListRecursively(const fs::path& folder) {
    return ListEntries<fs::recursive_directory_iterator>(folder, EntryKind::File);
}

std::vector<fs::path> ListFolders(const fs::path& folder) {
    return ListEntries<fs::directory_iterator>(folder, EntryKind::Folder);
}

bool ClaimFolder(const fs::path& folder) {
    static std::mutex mutex;
    static int claim = -1;
    static fs::path claimed;
    const std::lock_guard lock(mutex);
    // Locking the same folder through a second descriptor would clash with our own lock and look
    // like another process's claim.
    if (claim >= 0 && claimed == folder) return true;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail("open", folder);
    // Gives up at once instead of waiting. The lock lasts as long as the descriptor is open, so
    // the descriptor is kept and ends with the process at the latest.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const std::error_code error(errno, std::generic_category());
        ::close(descriptor);
        if (error == std::errc::resource_unavailable_try_again) return false;
        Fail("lock", folder, error);
    }
    // The earlier claim is let go only now, so a failed attempt keeps it.
    if (claim >= 0) ::close(claim);
    claim = descriptor;
    claimed = folder;
    return true;
}

std::int64_t FreeSpace(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // -1 means unknown, which keeps 0 for a disk that is really full.
    return error ? -1 : static_cast<std::int64_t>(space.available);
}

} // namespace Saltwake::Engine::Files
