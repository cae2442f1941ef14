/*
 * Round trips through raw deflate and through zip archives on disk, with damaged or hostile input
 * that must fail by throwing an error. The deflate tests work on strings in memory. The zip tests
 * share a fixture whose archive, source and target paths lie under one temporary root: CreateZip
 * packs source into the archive, ExtractZip unpacks it into target, and libzip builds by hand the
 * archives that CreateZip would not produce.
 */
#include "Engine/Platform/Compression.h"
#include "Engine/Platform/Encoding.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "tests/Support/Expect.h"

#include <zip.h>

namespace Saltwake::Engine {
namespace {

namespace fs = std::filesystem;

TEST(DeflateTest, RoundTripsAndReadsOthersStreams) {
    std::string large;
    // Digits alone use ten of the 256 byte values, so the text must shrink below two thirds of its
    // size.
    for (int number = 0; number < 40000; ++number) large += std::to_string(number * 7919);
    for (const std::string& text : {std::string(), std::string("Солёный след"), large})
        EXPECT_EQ(Compression::Inflate(Compression::Deflate(text)), text);
    EXPECT_LT(Compression::Deflate(large).size(), large.size() * 2 / 3);

    // Packed by another program, with no header.
    EXPECT_EQ(Compression::Inflate(Encoding::FromBase64("y0jNyckHAA==")), "hello");
}

TEST(DeflateTest, RefusesDamagedStreams) {
    const std::string packed = Compression::Deflate("a text that will lose its end");
    // A stream without its end, one whose first block has the reserved type (the low three bits of
    // 0xff), and no bytes at all. Empty input is an error too, so Deflate must return some bytes
    // even for an empty text.
    for (const std::string& bad :
         {packed.substr(0, packed.size() - 3), std::string("\xff\xff"), std::string()})
        EXPECT_FAILS_WITH(Compression::Inflate(bad), "Bad deflate stream");
}

class ZipTest : public testing::Test {
protected:
    void WriteArchive(std::initializer_list<std::string> names) {
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip does not copy the buffer and reads it only in zip_close; the literal "x" lives
        // long enough for that.
        for (const std::string& name : names)
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, "x", 1, 0), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }

    TemporaryFolders folders;
    const fs::path archive = folders.Root() / "data.zip";
    const fs::path source = folders.Root() / "source";
    const fs::path target = folders.Root() / "target";
};

TEST_F(ZipTest, RoundTripsAFolderOverAnOlderArchive) {
    WriteArchive({"stale"});
    Files::Write(source / "герои/a.json", std::string(50000, 'a'));
    Files::Write(source / "nothing", "");
    Files::CreateFolder(source / "bare");
    Compression::CreateZip(source, archive);
    Compression::ExtractZip(archive, target);

    // The Latin name sorts before the Cyrillic one. The stale entry is gone, and the bare folder
    // is missing here because only files are listed.
    EXPECT_THAT(Files::ListRecursively(target),
                testing::ElementsAre(target / "nothing", target / "герои/a.json"));
    EXPECT_EQ(Files::Read(target / "герои/a.json"), std::string(50000, 'a'));
    EXPECT_TRUE(Files::FolderExists(target / "bare"));
}

TEST_F(ZipTest, RoundTripsAnEmptyFolder) {
    Files::CreateFolder(source);
    Compression::CreateZip(source, archive);
    Compression::ExtractZip(archive, target);
    EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(ZipTest, RefusesAnEscapingEntryBeforeWritingAnything) {
    const std::string absolute = folders.Root() / "out";
    for (const char* name : {"../out", "a/../../out", "..\\out", absolute.c_str()}) {
        // The harmless entry comes first, so checking names one at a time while extracting would
        // already have written it.
        WriteArchive({"harmless", name});
        EXPECT_FAILS_WITH(Compression::ExtractZip(archive, target), "leads outside") << name;
        EXPECT_THAT(Files::ListRecursively(folders.Root()), testing::ElementsAre(archive));
    }
}

TEST_F(ZipTest, NamesAFileThatIsNoArchive) {
    Files::Write(archive, "<html>Not found</html>");
    EXPECT_FAILS_WITH(Compression::ExtractZip(archive, target), "data.zip");
}

} // namespace
} // namespace Saltwake::Engine
