/*
 * Exercises files, the standard folders and preferences on a real disk, below a temporary root.
 * Preferences are held in memory and written to a JSON file in the data folder; the tests call
 * Unload to force that write, so that the next access has to read the file again.
 */
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Preferences.h"
#include "tests/Engine/Support/EnvironmentVariable.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

namespace Saltwake::Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public testing::Test {
protected:
    TemporaryFolders folders;
    const fs::path root = folders.Root();
};

TEST_F(StorageTest, WritingReplacesTheWholeFileAndLeavesNothingBeside) {
    const fs::path file = root / "a/b/save";
    Files::Write(file, "a longer first version");
    const std::string bytes("x\0\xfe", 3);
    // The explicit length above keeps the zero byte. This shorter text must leave no tail of the
    // first version, and the restricted permissions must survive the Append that follows.
    Files::Write(file, bytes, FileAccess::OwnerOnly);
    Files::Append(file, "!");

    EXPECT_EQ(Files::Read(file), bytes + "!");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The listing would also show any temporary file left behind by the writes.
    EXPECT_THAT(Files::ListRecursively(root), ElementsAre(file));
}

TEST_F(StorageTest, FailuresNameTheFileAndLoseNothing) {
    Files::Write(root / "taken/kept", "kept");
    // The target is a folder, so the write must fail, leave its content alone and clean up after
    // itself.
    EXPECT_FAILS_WITH(Files::Write(root / "taken", "x"), "taken\": Is a directory");
    EXPECT_THAT(Files::ListRecursively(root), ElementsAre(root / "taken/kept"));

    EXPECT_FAILS_WITH(Files::Read(root / "absent"), "absent\": No such file");
    EXPECT_EQ(Files::TryRead(root / "absent"), std::nullopt);
    // Unreadable must not pass for absent, or a new game would overwrite the save.
    EXPECT_FAILS_WITH(Files::TryRead(root / "taken"), "Cannot read");
}

TEST_F(StorageTest, ListsInOrderAndMeasuresFreeSpace) {
    for (const char* name : {"b", "sub/c", "a"}) Files::Write(root / name, "");
    // Files come sorted whatever the order of writing, and those in subfolders are left out. A
    // missing folder lists as empty rather than failing.
    EXPECT_THAT(Files::List(root), ElementsAre(root / "a", root / "b"));
    EXPECT_THAT(Files::ListFolders(root), ElementsAre(root / "sub"));
    EXPECT_THAT(Files::List(root / "absent"), ElementsAre());
    EXPECT_GT(Files::FreeSpace(root), 0);
    EXPECT_EQ(Files::FreeSpace(root / "absent"), -1);
}

TEST(FoldersTest, FollowTheXdgVariablesAndIgnoreRelativeOnes) {
    // The temporary object dies with this statement and only the path remains, so the test deletes
    // the folder itself at the end.
    const fs::path home = TemporaryFolders().Root();
    {
        const EnvironmentVariable homeVariable("HOME", home);
        const EnvironmentVariable data("XDG_DATA_HOME", home / "xdg");
        // A relative path is ignored, so the cache falls back to .cache under HOME.
        const EnvironmentVariable cache("XDG_CACHE_HOME", "relative");
        EXPECT_EQ(Folders::Data(), home / "xdg/saltwake");
        EXPECT_EQ(Folders::Cache(), home / ".cache/saltwake");
    }
    EXPECT_TRUE(Files::FolderExists(home / "xdg/saltwake"));
    Files::Delete(home);
}

TEST_F(StorageTest, PreferencesReachTheDiskWithoutBeingSaved) {
    Preferences::SetString("Locale", "ру\"");
    Preferences::SetString("Empty", "");
    Preferences::SetInt("Count", -3);
    Preferences::SetFloat("Level", 0.1f);
    // A whole number must still come back as a float, even if the file shows it without a
    // fraction.
    Preferences::SetFloat("Whole", 2);
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetString("Locale"), "ру\"");
    EXPECT_TRUE(Preferences::HasKey("Empty"));
    EXPECT_EQ(Preferences::GetInt("Count"), -3);
    EXPECT_EQ(Preferences::GetFloat("Level"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("Whole"), 2);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
    // The key exists but holds a string, so the caller's default is returned.
    EXPECT_EQ(Preferences::GetInt("Locale", 7), 7);

    Preferences::DeleteAll();
    // Reading again from disk shows that the deletion was written too, not just made in memory.
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("Locale"));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
    LogCapture log;
    Files::Write(Folders::Data() / "preferences.json", "{\"Locale\": ");
    // The first access loads the file, so a mere write is enough to find the damage. The old bytes
    // are kept under another name before new preferences can replace them.
    Preferences::SetInt("Count", 1);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("preferences.json\" is damaged")));
    EXPECT_EQ(Files::Read(Folders::Data() / "preferences.json.damaged"), "{\"Locale\": ");
}

} // namespace
} // namespace Saltwake::Engine
