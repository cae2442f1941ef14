#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "tests/Play/Support/GameTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Saltwake::Play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Holds a folder as another copy of the game does while it runs.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder)
        : _descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        EXPECT_EQ(::flock(_descriptor, LOCK_EX | LOCK_NB), 0);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy() { ::close(_descriptor); }

private:
    int _descriptor;
};

class SavedFiles : public GameTest {
protected:
    std::string PlayerName() {
        return game.GetPlayer().GetChild<PlayerSettings>(BlEntityId::Settings).GetPlayerName();
    }

    /// Adds to the captain's name in the menu, and closes the menu, which keeps it.
    void AddToName(std::string_view text) {
        game.TypeIntoTheName(text);
        game.Tap("MainMenu/BackButton");
        game.WaitUntilGone("NickName");
    }

    /// Launches the game, which shows a notice and ends once it is confirmed.
    void StartToItsEnd(MessageType notice, const std::string& picture) {
        game.LaunchGame();
        game.WaitFor("OkButton");
        game.Wait(1);
        game.Screenshot(picture);
        game.Confirm(notice);
        game.Await("the game's end", [] { return Application::Current().IsQuitRequested(); });
        EXPECT_TRUE(Application::Current().HasFailed());
        game.Quit();
    }

    /// A folder where the save is written first makes every write of it fail, as a full disk would.
    void BlockSaving(bool blocked) {
        const std::filesystem::path temporary = game.DataFolder() / "data.json.tmp";
        if (blocked) Files::CreateFolder(temporary);
        else Files::Delete(temporary);
    }
};

TEST_F(SavedFiles, AFailedSaveIsToldOnceAndTriedAgainAtTheQuit) {
    game.WriteSave(GameDriver::Aboard(R"({"settings": {"name": "Old Salt"}})").ToText());
    game.Start();
    game.Begin();
    LogCapture log;
    for (const std::string language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        game.SwitchLanguage(language);
        BlockSaving(true);
        AddToName("s");
        game.WaitFor("OkButton");
        game.Wait(1);
        game.Screenshot("Saves/NotSaved_" + language);
        game.Confirm(MessageType::SaveError);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("data.json")));

        // Further failures say nothing more, until a save has succeeded.
        AddToName("s");
        game.Wait(2);
        EXPECT_FALSE(game.IsShown("OkButton"));
        BlockSaving(false);
        if (language == "en") AddToName(" ");
    }
    log.TakeErrors();
    const std::string name = PlayerName();
    ASSERT_EQ(name, "Old Saltss ss");
    game.Quit();
    game.Start();
    EXPECT_EQ(PlayerName(), name);
}

TEST_F(SavedFiles, ASecondCopyOnTheSameFilesSaysSoAndEndsWithoutTouchingThem) {
    const std::filesystem::path folder = game.DataFolder();
    const std::string save = GameDriver::Aboard(R"({"settings": {"name": "Old Salt"}})").ToText();
    game.WriteSave(save);
    Files::Write(folder / "account.id", "the first copy's key");
    for (const std::string language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const std::string preferences = fmt::format(R"({{"Locale": "{}"}})", language);
        Files::Write(folder / "preferences.json", preferences);
        Preferences::Unload();
        const OtherCopy first(folder);
        LogCapture log;
        StartToItsEnd(MessageType::AlreadyRunning, "Saves/AlreadyOpen_" + language);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Another copy of the game")));
        EXPECT_EQ(Files::Read(folder / "data.json"), save);
        EXPECT_EQ(Files::Read(folder / "account.id"), "the first copy's key");
        EXPECT_EQ(Files::Read(folder / "preferences.json"), preferences);
    }
    // Once the other copy has closed, the game starts as ever.
    game.Start();
    EXPECT_EQ(PlayerName(), "Old Salt");
}

TEST_F(SavedFiles, AFirstStartThatCannotKeepTheDevicesKeySaysSoAndEnds) {
    const std::filesystem::path account = game.DataFolder() / "account.id";
    // A folder where the key belongs can be neither read nor written over, as a full disk cannot be written.
    Files::Write(account / "blocker", "");
    for (const std::string language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        Files::Write(game.DataFolder() / "preferences.json", fmt::format(R"({{"Locale": "{}"}})", language));
        Preferences::Unload();
        LogCapture log;
        StartToItsEnd(MessageType::CannotKeepFiles, "Saves/CannotStart_" + language);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("account.id")));
    }
    Files::Delete(account);
    game.Start();
    EXPECT_TRUE(Files::Exists(account));
}

/// The small marks beside the save, such as the rooms of an encounter, are lost when they cannot be written,
/// and the fight goes on without them.
TEST_F(SavedFiles, AFightGoesOnWhereItsMarksCannotBeWritten) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 19.5, "y": 9.5}})").ToText());
    // Not a new device, whose start would clear the marks away.
    Files::Write(game.DataFolder() / "account.id", "a key");
    Files::Write(game.DataFolder() / "Encounter", "a file where the folder of the encounters' marks belongs");
    LogCapture log;
    game.Start();
    auto& points = game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints);
    for (const std::string_view point : {"driftwood", "smugglers"})
        EnterMapPointCommand::Create(points[point]);
    game.Begin();
    const Encounter& encounter =
        Deref(game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    const EncounterRoom* first = encounter.CurrentRoom();
    WalkUntil("D", [&] { return encounter.CurrentRoom() != first; }, 40, /*fighting=*/true);
    EXPECT_NE(encounter.CurrentRoom(), first);
    game.Screenshot("Saves/FightWithoutMarks");
    game.Quit();
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Encounter")));
}

} // namespace
} // namespace Saltwake::Play
