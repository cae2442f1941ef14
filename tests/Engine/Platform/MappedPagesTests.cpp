/*
 * Checks how memory held by read-only file mappings is found, counted and given back to the
 * system. The first two tests feed made-up text and page entries to the parser and the counter.
 * The fixture then maps a real file of eight pages, touches them so that they become resident,
 * calls Release and looks in the process's own page map to see which are still present. Release
 * acts on the whole process, so these tests look at their own mappings or at lower bounds. The
 * last test compares the total with the kernel's figures.
 */
#include "Engine/Platform/MappedPages.h"
#include "tests/Engine/Support/PageMap.h"
#include "tests/Engine/Support/TemporaryFolder.h"
#include "tests/Support/Expect.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace Saltwake::Engine {
namespace {

constexpr std::uint64_t Present = PagePresent;
constexpr std::uint64_t Swapped = PageSwapped;
constexpr std::uint64_t OfFile = PageOfFile;

TEST(MappedPagesTest, ListsTheMappingsOfFilesThatCannotBeWritten) {
    // Of these eleven lines, only the two read-only ones of libcode.so and the font remain. The
    // others are writable, have no file behind them, belong to a device or a memfd, or cannot be
    // parsed; the last ends before it begins. The font's path shows that spaces belong to the
    // name.
    const std::string maps = "7f00a0000000-7f00a0200000 r-xp 00000000 08:01 1234    /usr/lib/libcode.so\n"
                             "7f00a0200000-7f00a0210000 r--p 00200000 08:01 1234    /usr/lib/libcode.so\n"
                             "7f00a0210000-7f00a0220000 rw-p 00210000 08:01 1234    /usr/lib/libcode.so\n"
                             "7f00a0220000-7f00a0230000 rw-s 00000000 08:01 88      /var/cache/index\n"
                             "7f00a0230000-7f00a0240000 r--p 00000000 00:00 0\n"
                             "7f00a0240000-7f00a0242000 r-xp 00000000 00:00 0       [vdso]\n"
                             "7f00a0250000-7f00a0260000 r--s 00000000 00:05 9       /dev/dri/card0\n"
                             "7f00a0260000-7f00a0270000 r--p 00000000 00:01 77      /memfd:pool (deleted)\n"
                             "7f00a0270000-7f00a0280000 r--s 00000000 08:01 55      /home/a b/font face.ttf\n"
                             "no mapping at all\n"
                             "7f00a0290000-7f00a0280000 r--p 00000000 08:01 56      /backwards\n";
    const std::vector<FileMapping> found = MappedPages::ReadOnlyMappings(maps);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Begin, 0x7f00a0000000u);
    EXPECT_EQ(found[0].End, 0x7f00a0200000u);
    EXPECT_EQ(found[0].Path, "/usr/lib/libcode.so");
    EXPECT_EQ(found[0].File, (FileId{"08:01", 1234}));
    // Read-only now, though the loader may have written it: its pages tell.
    EXPECT_EQ(found[1].Begin, 0x7f00a0200000u);
    EXPECT_EQ(found[2].Path, "/home/a b/font face.ttf");
    EXPECT_EQ(found[2].File, (FileId{"08:01", 55}));
}

TEST(MappedPagesTest, CountsTheFilesPagesAndRefusesAMappingWithPagesOfItsOwn) {
    const auto pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // An empty result differs from zero: zero means that nothing is resident, empty that the
    // mapping must be left alone because some page is its own. In the third case two of three
    // entries are present, which makes 8192 bytes with pages of 4096; the further bits in the last
    // entry do not matter.
    const struct {
        std::vector<std::uint64_t> Pages;
        std::optional<std::size_t> Resident;
    } cases[] = {
        {{}, 0},
        {{0, 0}, 0},
        {{Present | OfFile, 0, Present | OfFile | 1234}, 2 * pageBytes},
        {{Present | OfFile, Present}, std::nullopt}, // written, so a copy of its own
        {{0, Swapped}, std::nullopt},
    };
    for (const auto& [pages, resident] : cases)
        EXPECT_EQ(MappedPages::FilePagesResident(pages), resident) << pages.size();
}

/// A file of a few pages, each filled with its number.
class MappedFileTest : public testing::Test {
protected:
    static constexpr int Pages = 8;

    void SetUp() override {
        std::string bytes;
        // Page 0 is filled with 'a' and page 7 with 'h', so one byte tells which page was read.
        for (int page = 0; page < Pages; ++page) bytes.append(PageBytes, static_cast<char>('a' + page));
        _folder.Write("pages.bin", bytes);
        _file = open((_folder.Path() / "pages.bin").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(_file, 0);
    }

    void TearDown() override {
        for (void* mapping : _mappings) munmap(mapping, Pages * PageBytes);
        close(_file);
    }

    char* Map(int protection) {
        // A private mapping may be writable although the file is open only for reading: a write
        // goes to a copy of the page and never reaches the file.
        void* mapping = mmap(nullptr, Pages * PageBytes, protection, MAP_PRIVATE, _file, 0);
        EXPECT_NE(mapping, MAP_FAILED);
        _mappings.push_back(mapping);
        return static_cast<char*>(mapping);
    }

    /// Reads every page, so that all are resident.
    static int Touch(const char* mapping) {
        int sum = 0;
        // One byte is enough to bring in a page, and volatile keeps the compiler from dropping the
        // read. For the untouched file the sum is 97 + 98 + ... + 104 = 804.
        for (int page = 0; page < Pages; ++page) sum += *(volatile const char*)(mapping + page * PageBytes);
        return sum;
    }

    /// The file of the mapping that begins at `address`, as the system lists it.
    static FileId FileAt(const void* address) {
        // Works only while the mapping is read-only, since ReadOnlyMappings leaves out the
        // writable ones.
        std::ifstream maps("/proc/self/maps");
        const std::string text{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
        for (const FileMapping& mapping : MappedPages::ReadOnlyMappings(text)) {
            if (mapping.Begin == reinterpret_cast<std::uintptr_t>(address)) return mapping.File;
        }
        ADD_FAILURE() << "Not mapped";
        return {};
    }

    static inline const auto PageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

private:
    TemporaryFolder _folder;
    int _file = -1;
    std::vector<void*> _mappings;
};

TEST_F(MappedFileTest, GivesBackPagesOnlyReadAndKeepsThoseWritten) {
    const char* read = Map(PROT_READ);
    const int sum = Touch(read);
    // Like a library's tables, which the loader relocates and then makes read-only.
    char* written = Map(PROT_READ | PROT_WRITE);
    // Only page 1 gets a copy of its own, yet that must keep the whole mapping from being
    // released. Giving up the page would lose the 'z' bytes, which the file does not contain.
    std::memset(written + PageBytes, 'z', PageBytes);
    ASSERT_EQ(mprotect(written, Pages * PageBytes, PROT_READ), 0);
    Touch(written);
    // Without this check, pages that were never resident would pass for released ones below.
    ASSERT_NE(PageMapEntry(read) & Present, 0u);

    // A lower bound, because other files mapped by the process may be released in the same call.
    EXPECT_GE(MappedPages::Release(), Pages * PageBytes);
    for (int page = 0; page < Pages; ++page)
        EXPECT_EQ(PageMapEntry(read + page * PageBytes) & Present, 0u) << page;
    for (int page = 0; page < Pages; ++page)
        EXPECT_NE(PageMapEntry(written + page * PageBytes) & Present, 0u) << page;

    // Both read as before: the one from the file again, the other from its own pages.
    EXPECT_EQ(Touch(read), sum);
    EXPECT_EQ(read[3 * PageBytes], 'd');
    EXPECT_EQ(written[PageBytes + 17], 'z');
    // Page 2 was never written, so it still shows the file's own 'c'.
    EXPECT_EQ(written[2 * PageBytes], 'c');
}

TEST_F(MappedFileTest, KeepsThePagesOfTheFilesAskedAndOfThoseThatTheProgramStartedWith) {
    const char* read = Map(PROT_READ);
    Touch(read);
    const FileId file = FileAt(read);
    // The test's own file, mapped later, is not among those that the program started with; the program is.
    const std::span<const FileId> starting = MappedPages::StartingFiles();
    EXPECT_EQ(std::ranges::find(starting, file), starting.end());
    struct stat program{};
    ASSERT_EQ(stat("/proc/self/exe", &program), 0);
    // Only inodes are compared: stat gives the device as a number, while FileId holds it as text.
    EXPECT_TRUE(std::ranges::any_of(starting,
                                    [&](const FileId& started) { return started.Inode == program.st_ino; }));

    const FileId kept[] = {file};
    // The same mapping goes through both calls. The first names its file and must leave it
    // resident; the second names only the starting files, so now it is released.
    MappedPages::Release(kept);
    for (int page = 0; page < Pages; ++page)
        EXPECT_NE(PageMapEntry(read + page * PageBytes) & Present, 0u) << page;
    MappedPages::Release(starting);
    for (int page = 0; page < Pages; ++page)
        EXPECT_EQ(PageMapEntry(read + page * PageBytes) & Present, 0u) << page;
}

TEST(MappedPagesTest, TellsWhatIsResidentOfFilesAsTheKernelCountsIt) {
    const auto statusKilobytes = [](std::string_view key) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            // stoull skips the blanks before the number and stops at the unit after it. A missing
            // key counts as 0.
            if (line.starts_with(key)) return std::stoull(line.substr(key.size()));
        }
        return 0ull;
    };
    const double counted = static_cast<double>(statusKilobytes("RssFile:") + statusKilobytes("RssShmem:"));
    // Both sides are in kilobytes. The two readings are taken at different moments, so they may
    // differ by up to 1024, one mebibyte.
    EXPECT_NEAR(static_cast<double>(MappedPages::ResidentFileBytes()) / 1024, counted, 1024);
}

} // namespace
} // namespace Saltwake::Engine
