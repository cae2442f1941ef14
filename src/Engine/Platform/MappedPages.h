#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

/// A file as `/proc/<pid>/maps` names it: the device that holds it and its number there.
struct FileId {
    std::string Device;
    std::uint64_t Inode = 0;

    bool operator==(const FileId&) const = default;
};

/// A mapping of a file into the process, as `/proc/self/maps` gives it.
struct FileMapping {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    FileId File;
    std::string Path;
};

/// Gives back the process's pages of mapped files that it has only read: the code and read-only data of
/// its libraries. Such a page is the file's own, held in the system's cache, and touching it again maps it
/// again without reading the disk. A page that the process has written, such as a library's tables that
/// the loader relocated and then made read-only, is a copy of its own and would be lost, so a mapping
/// that holds one is left as it is.
class MappedPages {
public:
    /// Of the mappings that the text of `/proc/<pid>/maps` lists, those of regular files that cannot be
    /// written.
    static std::vector<FileMapping> ReadOnlyMappings(std::string_view maps);
    /// Of a mapping's entries in `/proc/<pid>/pagemap`, one for each page, the bytes that are resident,
    /// or nothing if one of its pages is the process's own copy (written, or swapped out).
    static std::optional<std::size_t> FilePagesResident(std::span<const std::uint64_t> pages);
    /// The files that were mapped as the program started, before its own code ran: the program and the
    /// libraries that it was linked with, whose code every frame runs. Those that it loads later (a
    /// graphics driver, and the compiler that the driver brings) are not among them.
    static std::span<const FileId> StartingFiles();
    /// Gives back the resident pages of this process's read-only mappings of files that hold only the
    /// files' pages, but for those of the files `kept`, and returns how many bytes they were. Call it on
    /// the thread that loads and unloads libraries, so that no mapping changes between reading the list and
    /// giving its pages back.
    static std::size_t Release(std::span<const FileId> kept = {});
    /// What the process holds of files and shared memory; cheap enough to ask every frame.
    static std::size_t ResidentFileBytes();
};

} // namespace Saltwake::Engine
