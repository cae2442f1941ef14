#include "Engine/Platform/MappedPages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Saltwake::Engine {
namespace {

constexpr std::uint64_t Present = std::uint64_t{1} << 63;
constexpr std::uint64_t Swapped = std::uint64_t{1} << 62;
/// A page of a file, or shared memory; else the process's own.
constexpr std::uint64_t OfFile = std::uint64_t{1} << 61;

std::size_t PageBytes() {
    static const auto bytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return bytes;
}

std::string ReadProcFile(const char* path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<std::uintptr_t> ParseHex(std::string_view text) {
    std::uintptr_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A line is "begin-end perms offset device inode path", the path perhaps with spaces.
std::optional<FileMapping> ParseReadOnlyFile(const std::string& line) {
    std::istringstream fields(line);
    std::string range;
    std::string permissions;
    std::string offset;
    std::string device;
    std::string inode;
    if (!(fields >> range >> permissions >> offset >> device >> inode)) return std::nullopt;
    std::string path;
    std::getline(fields >> std::ws, path);
    // A device's memory, a deleted file (a memfd among them) or an anonymous mapping is not a file whose
    // pages the kernel can read again; a writable mapping may hold what was written.
    const bool isFile =
        inode != "0" && path.starts_with('/') && !path.starts_with("/dev/") && !path.ends_with(" (deleted)");
    if (!isFile || permissions.size() != 4 || permissions[1] != '-') return std::nullopt;
    const std::size_t dash = range.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto begin = ParseHex(std::string_view(range).substr(0, dash));
    const auto end = ParseHex(std::string_view(range).substr(dash + 1));
    if (!begin || !end || *end <= *begin) return std::nullopt;
    return FileMapping{*begin, *end, std::move(path)};
}

/// The pagemap's entries for a mapping, or none if they cannot be read.
std::vector<std::uint64_t> ReadPages(int pagemap, const FileMapping& mapping) {
    const std::size_t first = mapping.Begin / PageBytes();
    std::vector<std::uint64_t> pages((mapping.End - mapping.Begin) / PageBytes());
    const auto wanted = static_cast<ssize_t>(pages.size() * sizeof(std::uint64_t));
    if (pread(pagemap, pages.data(), static_cast<std::size_t>(wanted),
              static_cast<off_t>(first * sizeof(std::uint64_t))) != wanted)
        return {};
    return pages;
}

} // namespace

std::vector<FileMapping> MappedPages::ReadOnlyMappings(std::string_view maps) {
    std::vector<FileMapping> mappings;
    std::istringstream lines{std::string(maps)};
    for (std::string line; std::getline(lines, line);) {
        if (auto mapping = ParseReadOnlyFile(line)) mappings.push_back(std::move(*mapping));
    }
    return mappings;
}

std::optional<std::size_t> MappedPages::FilePagesResident(std::span<const std::uint64_t> pages) {
    std::size_t resident = 0;
    for (const std::uint64_t page : pages) {
        if ((page & Swapped) != 0 || ((page & Present) != 0 && (page & OfFile) == 0)) return std::nullopt;
        if ((page & Present) != 0) resident += PageBytes();
    }
    return resident;
}

std::size_t MappedPages::Release() {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return 0;
    std::size_t released = 0;
    for (const FileMapping& mapping : ReadOnlyMappings(ReadProcFile("/proc/self/maps"))) {
        const std::vector<std::uint64_t> pages = ReadPages(pagemap, mapping);
        const std::optional<std::size_t> resident = FilePagesResident(pages);
        if (pages.empty() || !resident || *resident == 0) continue;
        // The range is the mapping's own, and each of its pages comes back from the file.
        if (madvise(reinterpret_cast<void*>(mapping.Begin), mapping.End - mapping.Begin, MADV_DONTNEED) == 0)
            released += *resident;
    }
    close(pagemap);
    return released;
}

std::size_t MappedPages::ResidentFileBytes() {
    // Kept open, as it is read every frame.
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    char text[128];
    const ssize_t length = statm < 0 ? -1 : pread(statm, text, sizeof text, 0);
    if (length <= 0) return 0;
    // In pages: the size, what is resident, and of that what belongs to files or shared memory.
    std::string_view fields(text, static_cast<std::size_t>(length));
    std::size_t shared = 0;
    for (int field = 0; field < 3; ++field) {
        fields.remove_prefix(std::min(fields.find_first_not_of(' '), fields.size()));
        const auto [end, error] = std::from_chars(fields.data(), fields.data() + fields.size(), shared);
        if (error != std::errc()) return 0;
        fields.remove_prefix(static_cast<std::size_t>(end - fields.data()));
    }
    return shared * PageBytes();
}

} // namespace Saltwake::Engine
