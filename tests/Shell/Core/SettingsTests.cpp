/*
 * Covers what the shell reads from and writes to disk: build information, configuration,
 * translated texts and saved marks. BuildInfo is loaded before Config, which picks its section by
 * build type and fills the build's values into addresses. Locale loads the stored language and
 * falls back to the system's, and SaveDataService maps sections and keys to folders and files.
 * Faulty build files and configurations throw, while unreadable marks and languages are logged and
 * passed over.
 */
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Text.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

using testing::ElementsAre;
using BuildSettings = ShellTest;
using Texts = ShellTest;
using SaveData = ShellTest;

TEST_F(BuildSettings, TheShippedBuildIsOfflineAndHasNoCheats) {
    BuildInfo::Load();
    Config::Load(BuildInfo::BuildType());
    // The joined text is empty only if each of the four addresses is.
    EXPECT_EQ(Config::Server() + Config::Auth() + Config::ReposUrl() + Config::CheckVerUrl(), "");
    EXPECT_FALSE(Config::Cheat());
    Config::Load("LocalCheat");
    EXPECT_TRUE(Config::Cheat());
    Config::Load("Server");
    EXPECT_NE(Config::Server(), "");
}

TEST_F(BuildSettings, AddressesAreExpandedAndFaultsRefused) {
    Write("build-info.txt", "BuildNumber=7?BuildType=Trial?BuildTarget=Android");
    // The braces in ReposUrl are replaced, so it begins with Android/7/ and ends in a version
    // joined by underscores. Bad holds text where a boolean belongs.
    Write(
        "config.json",
        R"({"Trial": {"ReposUrl": "{BuildTarget}/{BuildNumber}/{AppVersion}", "Server": "{BuildNumber}"}, "Bad": {"Cheat": "yes"}})");
    BuildInfo::Load();
    Config::Load("Trial");
    EXPECT_THAT(Config::ReposUrl(), testing::MatchesRegex("Android/7/[0-9]+_[0-9]+_[0-9]+"));
    // The same kind of placeholder comes back as written when Server is read through GetValue.
    EXPECT_EQ(Config::GetValue<std::string>("Server"), "{BuildNumber}");
    // A stamped build reads back as the one it was stamped from.
    BuildInfo::Save(Folders::Data());
    EXPECT_EQ(Files::Read(Folders::Data() / "Configs/Resources/build-info.txt"),
              "BuildTarget=Android?BuildNumber=7?BuildType=Trial");
    EXPECT_THROW(Config::Load("Bad"), FormatError);
    EXPECT_THROW(Config::Load("Unknown"), FormatError);
    // In turn: a name without a value, a missing BuildTarget, and a BuildType given twice.
    for (const char* info :
         {"BuildType", "BuildType=A?BuildNumber=1", "BuildType=A?BuildNumber=1?BuildTarget=B?BuildType=A"}) {
        Write("build-info.txt", info);
        EXPECT_THROW(BuildInfo::Load(), FormatError) << info;
    }
}

TEST_F(Texts, TheStoredLanguageReachesCodeAndTemplates) {
    Write("Locale/ru.json", R"({"Sail": "Парус", "Blank": "  "})");
    Locale::SaveLocale("ru");
    Await(Locale::Initialize());
    EXPECT_EQ(Spawn(R"({"Text": {"Key": "Sail"}})")->GetComponent<Text>()->GetText(), "Парус");
    // A text of spaces counts as missing and shows its key, while an unknown key yields a message.
    // With the second argument set, both give an empty string.
    EXPECT_EQ(Locale::GetString("Blank"), "Blank");
    EXPECT_EQ(Locale::GetString("Oar"), "Key Oar undefined");
    EXPECT_EQ(Locale::GetString("Blank", true) + Locale::GetString("Oar", true), "");
    // The language is loaded already, so the future is done without a frame passing.
    EXPECT_TRUE(Locale::LoadLocale("ru")->IsDone());

    LogCapture log;
    // A failed load keeps the former language and its texts.
    Await(Locale::LoadLocale("xx"));
    EXPECT_FALSE(log.TakeErrors().empty());
    EXPECT_EQ(Locale::GetCurrentLocale(), "ru");
    EXPECT_EQ(Locale::GetString("Sail"), "Парус");
}

TEST_F(Texts, AStoredLanguageTheGameLacksShowsTheSystemsTexts) {
    Write("Locale/en.json", R"({"Sail": "Sail"})");
    Write("Locale/ru.json", R"({"Sail": "Парус"})");
    // Loads the language that is not the system's first, so the fallback below has to make a real
    // change.
    Await(Locale::LoadLocale(Locale::GetSystemLocale() == "ru" ? "en" : "ru"));
    Locale::SaveLocale("de");
    LogCapture log;
    Await(Locale::Initialize());
    EXPECT_EQ(Locale::GetCurrentLocale(), Locale::GetSystemLocale());
    EXPECT_EQ(Locale::GetString("Sail"), Locale::GetSystemLocale() == "ru" ? "Парус" : "Sail");
    // The fallback changes what is shown but leaves the stored choice alone.
    EXPECT_EQ(Preferences::GetString("Locale"), "de");
    EXPECT_FALSE(log.TakeWarnings().empty());
}

TEST_F(SaveData, KeysAreFilesThatNeverLeaveTheirFolder) {
    using namespace SaveDataService;
    Files::Write(Folders::Data() / "data.json", "{}");
    CreateKey("Map", "FMP", "isle.2", "text");
    CreateKey("Map", "Traveling", "Paused", "once set");
    // Creating an existing key without a text replaces the old content with an empty one.
    CreateKey("Map", "Traveling", "Paused");
    // A half-written file bears this prefix and must not turn up among the entries read below.
    Files::Write(GetPath("Map", "FMP") / (std::string(Files::UnfinishedPrefix) + "1"), "half");
    EXPECT_EQ(ReadKey("Map", "Traveling", "Paused"), "");
    EXPECT_EQ(ReadKey("Map", "Traveling", "Other"), std::nullopt);
    // The entry comes back as isle: the part of the name after the dot is not in its key.
    EXPECT_THAT(ReadAllKey("Map", "FMP"), ElementsAre(Entry{"isle", "text"}));
    EXPECT_THAT(GetPrimaryKeys("Map"), ElementsAre("FMP", "Traveling"));
    EXPECT_THAT(GetPrimaryKeys("Global"), testing::IsEmpty());
    EXPECT_EQ(LoadMask("7"), std::nullopt);
    // The length is given because the data ends in a zero byte, which a plain literal would lose.
    CreateMask("7", std::string("\x89PNG\0", 5));
    EXPECT_EQ(LoadMask("7"), std::string("\x89PNG\0", 5));
    EXPECT_TRUE(Files::Exists(GetPath("Encounter", "7", "mask.png")));
    for (const char* key : {"..", "", "../..", "/tmp/elsewhere"})
        EXPECT_THROW(DeletePrimaryKey("Map", key), ArgumentError);
    WipeAll();
    EXPECT_FALSE(CheckPrimaryKey("Map", "FMP"));
    // The wipe is confined to the saved marks, so a file beside them in the data folder survives.
    EXPECT_TRUE(Files::Exists(Folders::Data() / "data.json"));
}

TEST_F(SaveData, AMarkThatCannotBeReadOrWrittenIsLoggedAndMissed) {
    using namespace SaveDataService;
    // A folder where a mark's file belongs, and a file where a section's folder belongs.
    Files::CreateFolder(GetPath("Encounter", "7", "RV0_0"));
    Files::Write(GetPath("Global"), "not a folder");
    LogCapture log;
    EXPECT_EQ(ReadKey("Encounter", "7", "RV0_0"), std::nullopt);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::HasSubstr("RV0_0")));
    // The failed read gave a warning, whereas failed writes give errors. Neither throws, so the
    // second write is still tried.
    CreateKey("Encounter", "7", "RV0_0", "2");
    CreateKey("Global", "Tutorial", "shown");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("RV0_0"), testing::HasSubstr("Global")));
    EXPECT_FALSE(CheckKey("Global", "Tutorial", "shown"));
}

} // namespace

} // namespace Saltwake::Game
