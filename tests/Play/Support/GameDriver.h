#pragma once

#include "App/Bootstrap/Library.h"
#include "Base/Json.h"
#include "Shell/Game/Screens/MessageType.h"
#include "Shell/Game/Sections/SectionName.h"
#include "tests/Play/Support/PlayDriver.h"

namespace Saltwake::Models {
class Player;
}

namespace Saltwake::Play {

using namespace Bootstrap;

/// Plays the real game, from the entry that `main` calls. The introductory comic is left out unless it is
/// asked for, and the state console takes a free port, so that tests can run side by side.
class GameDriver : public PlayDriver {
public:
    GameDriver();

    // What the next launch finds.

    /// A section of "config.json", such as `{{"Cheat", true}}`.
    void Configure(JsonObject section);
    /// Adds a content file, or hides the game's own of that name.
    void WriteContent(std::string_view fileName, std::string_view bytes);
    void WriteSave(std::string_view text);
    void KeepComic();
    /// Starts offline games without a save of their own as a new player, whose story begins on the shore.
    /// Otherwise such a game starts `Aboard`.
    void AsNewPlayer() { _newPlayer = true; }

    /// The state of a new player with `patch` laid over it. Objects merge; any other value replaces.
    static Json NewPlayer(std::string_view patch = "{}");
    /// A player aboard who has played the tutorial to its end, with `patch` laid over it as over a new
    /// player.
    static Json Aboard(std::string_view patch = "{}");
    /// The same player in the vault's hall, come down from the ship: away from the ship and the towns.
    static Json InTheVaultsHall(std::string_view patch = "{}");
    std::filesystem::path DataFolder() const { return Folder().Path() / "user/data"; }
    std::filesystem::path CacheFolder() const { return Folder().Path() / "user/cache"; }

    /// Runs no more than the first frame.
    void LaunchGame(Vector2Int screen = DefaultScreen);
    /// Launches the game and waits for the start screen.
    void Start(Vector2Int screen = DefaultScreen);
    /// Until its begin button can be tapped.
    void WaitForStartScreen();
    /// Taps the begin button and waits for the section of the player's map point.
    void Begin();
    /// Raises the event and waits for the start screen, with the player loaded afresh.
    void Restart();

    /// Until it is initialised and the curtain is gone.
    void WaitForSection(SectionName name);
    /// Holds the key a moment at a time, walking the hero, until the button is on show.
    void WalkUntilShown(std::string_view button, std::string_view key, float patience);
    /// Walks astern until the boat offers its button, taps it and waits for the section it rows to.
    void TakeTheBoat(SectionName arrival);
    /// Opens the menu and types at the end of the captain's name, leaving the field being typed in.
    void TypeIntoTheName(std::string_view text);
    /// Waits for the overlay with that message, and taps its OK.
    void Confirm(MessageType message);
    /// Loads the texts of a language, such as "ru", and lets the screen take them up.
    void SwitchLanguage(std::string_view language);
    /// Drops the hero through the planks under its feet, with a jump while it crouches, and lets it fall.
    void DropThroughPlanks();
    /// `WaitUntil` for what depends on the network or a worker thread: its patience is in real time.
    void Await(std::string_view what, FunctionRef<bool()> condition);

    Player& GetPlayer();

private:
    bool _newPlayer = false;
    bool _online = false;
};

} // namespace Saltwake::Play
