#include "Engine/Platform/MappedPages.h"

#include "Base/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <system_error>

namespace Saltwake::Engine {
namespace {

constexpr std::uint64_t Present = std::uint64_t{1} << 63;
constexpr std::uint64_t Swapped = std::uint64_t{1} << 62;
/// A page of a file, or shared memory; else the process's own.
constexpr std::uint64_t OfFile = std::uint64_t{1} << 61;

/// Says what failed, with the system's reason. The same call would fail alike at every release, so each is
/// told of once, and the game goes on with those pages resident.
void Tell(std::string_view what) {
    Log::Warning("{}: {}; pages of mapped files stay resident", what,
                 std::error_code(errno, std::generic_category()).message());
}

std::atomic<bool> toldOfPagemap = false;
std::atomic<bool> toldOfAdvice = false;

std::size_t PageBytes() {
    static const auto bytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return bytes;
}

std::string ReadProcFile(const char* path) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    // The kernel writes the text as it is read, so its length is known only at the end.
    std::string text(64 * 1024, '\0');
    std::size_t length = 0;
    for (ssize_t read = 0; (read = ::read(file, text.data() + length, text.size() - length)) > 0;) {
        length += static_cast<std::size_t>(read);
        if (length == text.size()) text.resize(2 * length);
    }
    close(file);
    text.resize(length);
    return text;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text, int base) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void SkipSpaces(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

/// The next of the fields that spaces part, taken from the front of `text`.
std::string_view TakeField(std::string_view& text) {
    SkipSpaces(text);
    const std::string_view field = text.substr(0, text.find(' '));
    text.remove_prefix(field.size());
    return field;
}

/// A line is "begin-end perms offset device inode path", the path perhaps with spaces.
std::optional<FileMapping> ParseReadOnlyFile(std::string_view line) {
    const std::string_view range = TakeField(line);
    const std::string_view permissions = TakeField(line);
    TakeField(line); // the offset
    const std::string_view device = TakeField(line);
    const std::optional inode = Parse<std::uint64_t>(TakeField(line), 10);
    SkipSpaces(line);
    const std::string_view path = line;
    // A device's memory, a deleted file (a memfd among them) or an anonymous mapping is not a file whose
    // pages the kernel can read again; a writable mapping may hold what was written.
    const bool isFile = inode && *inode != 0 && path.starts_with('/') && !path.starts_with("/dev/") &&
                        !path.ends_with(" (deleted)");
    if (!isFile || permissions.size() != 4 || permissions[1] != '-') return std::nullopt;
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto begin = Parse<std::uintptr_t>(range.substr(0, dash), 16);
    const auto end = Parse<std::uintptr_t>(range.substr(dash + 1), 16);
    if (!begin || !end || *end <= *begin) return std::nullopt;
    return FileMapping{*begin, *end, {std::string(device), *inode}, std::string(path)};
}

/// Reads the pagemap's entries for a mapping into `pages`, or leaves it empty if they cannot be read.
void ReadPages(int pagemap, const FileMapping& mapping, std::vector<std::uint64_t>& pages) {
    const std::size_t first = mapping.Begin / PageBytes();
    pages.resize((mapping.End - mapping.Begin) / PageBytes());
    const auto wanted = static_cast<ssize_t>(pages.size() * sizeof(std::uint64_t));
    if (pread(pagemap, pages.data(), static_cast<std::size_t>(wanted),
              static_cast<off_t>(first * sizeof(std::uint64_t))) != wanted)
        pages.clear();
}

/// The mappings to give back, and the bytes resident in each.
struct Giving {
    std::vector<iovec> Ranges;
    std::vector<std::size_t> Resident;
};

/// Whether the system takes advice on several ranges of this process's own in one call.
std::atomic<bool> adviceOnManyRanges = true;

/// Gives back the ranges in one call where the system can, which has it flush the processors' tables of
/// pages, shared by every thread, once for all rather than once a range; those that it did not take, one by
/// one. Returns the bytes that were resident in the ranges given back.
std::size_t GiveBack(const Giving& giving) {
    const std::size_t count = giving.Ranges.size();
    std::size_t released = 0;
    std::size_t done = 0;
#if defined(SYS_process_madvise) && defined(SYS_pidfd_open)
    const int self = adviceOnManyRanges ? static_cast<int>(syscall(SYS_pidfd_open, getpid(), 0)) : -1;
    while (self >= 0 && done < count) {
        const std::size_t asked = std::min<std::size_t>(count - done, IOV_MAX);
        const long advised =
            syscall(SYS_process_madvise, self, giving.Ranges.data() + done, asked, MADV_DONTNEED, 0u);
        // A system that takes only other kinds of advice this way refuses the first call whole: it is not
        // asked again.
        if (advised < 0 && done == 0) adviceOnManyRanges = false;
        if (advised <= 0) break;
        // It stops at a range that it refuses, having taken those before.
        std::size_t taken = 0;
        for (std::size_t bytes = 0; taken < asked; ++taken) {
            bytes += giving.Ranges[done + taken].iov_len;
            if (bytes > static_cast<std::size_t>(advised)) break;
            released += giving.Resident[done + taken];
        }
        done += taken;
        if (taken < asked) break;
    }
    if (self >= 0) close(self);
#endif
    for (; done < count; ++done) {
        if (madvise(giving.Ranges[done].iov_base, giving.Ranges[done].iov_len, MADV_DONTNEED) == 0)
            released += giving.Resident[done];
        else if (!toldOfAdvice.exchange(true)) Tell("Cannot give back the pages of a mapping");
    }
    return released;
}

/// Read before `main`, while only the program and the libraries that it was linked with are mapped.
const std::vector<FileId> startingFiles = [] {
    std::vector<FileId> files;
    for (FileMapping& mapping : MappedPages::ReadOnlyMappings(ReadProcFile("/proc/self/maps"))) {
        if (std::ranges::find(files, mapping.File) == files.end()) files.push_back(std::move(mapping.File));
    }
    return files;
}();

} // namespace

std::vector<FileMapping> MappedPages::ReadOnlyMappings(std::string_view maps) {
    std::vector<FileMapping> mappings;
    while (!maps.empty()) {
        const std::size_t end = std::min(maps.find('\n'), maps.size());
        if (auto mapping = ParseReadOnlyFile(maps.substr(0, end))) mappings.push_back(std::move(*mapping));
        maps.remove_prefix(std::min(end + 1, maps.size()));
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

std::span<const FileId> MappedPages::StartingFiles() {
    return startingFiles;
}

std::size_t MappedPages::Release(std::span<const FileId> kept) {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) {
        if (!toldOfPagemap.exchange(true)) Tell("Cannot read which pages are resident");
        return 0;
    }
    Giving giving;
    std::vector<std::uint64_t> pages;
    for (const FileMapping& mapping : ReadOnlyMappings(ReadProcFile("/proc/self/maps"))) {
        if (std::ranges::find(kept, mapping.File) != kept.end()) continue;
        ReadPages(pagemap, mapping, pages);
        const std::optional<std::size_t> resident = FilePagesResident(pages);
        // The range is the mapping's own, and each of its pages comes back from the file.
        if (pages.empty() || !resident || *resident == 0) continue;
        giving.Ranges.push_back({reinterpret_cast<void*>(mapping.Begin), mapping.End - mapping.Begin});
        giving.Resident.push_back(*resident);
    }
    close(pagemap);
    return GiveBack(giving);
}

std::size_t MappedPages::ResidentFileBytes() {
    // Kept open, as it is read every frame.
    static const int statm = [] {
        const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
        if (file < 0) Tell("Cannot read the resident size");
        return file;
    }();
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
