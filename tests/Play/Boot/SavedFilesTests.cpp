#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Files.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "tests/Play/Support/GameTest.h"

namespace Saltwake::Play {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SavedFiles : public GameTest {
protected:
    std::string PlayerName() {
        return game.GetPlayer().GetChild<PlayerSettings>(BlEntityId::Settings).GetPlayerName();
    }

    /// Adds to the captain's name in the menu, and closes the menu, which keeps it.
    void AddToName(std::string_view text) {
        game.Tap("MainMenuButtonGO");
        game.WaitFor("NickName");
        game.Wait(0.5f);
        game.Tap("NickName");
        InputSimulator::Type(text);
        game.Step(2);
        game.Tap("MainMenu/BackButton");
        game.WaitUntilGone("NickName");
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

} // namespace
} // namespace Saltwake::Play
