#pragma once

#include "Engine/Render/Bitmap.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Player.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Models {
class Enemy;
}

namespace Saltwake::World {

class HeroController;
class HeroPartyView;

/// A level as a play section sets it up, without the sections and the HUD: a real player on the shipped data,
/// the view descriptions, the world's services, the model's ticks and a `WorldLevelData`.
///
///     StartLevel();
///     CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
///     Hold("D", 0.5f);
class WorldTest : public ShellTest {
protected:
    /// Screenshots need `DisplayMode::Offscreen`. Even then the level is drawn only for them.
    explicit WorldTest(DisplayMode display = DisplayMode::None, SoundMode sound = SoundMode::None);
    ~WorldTest() override;

    /// The game data that every test starts from: the deckhand is the trial dummy, which only reels and dies.
    static constexpr std::string_view TrialDeckhand =
        R"({"^enemies": {"deckhand": {"prefab": "Characters/Enemies/Dummy"}}})";

    /// Loads a new player; see `ShippedData::Patched` for the patches. Once in a test, before `StartLevel`,
    /// which otherwise loads one without any.
    Player& StartPlayer(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");
    /// Loads the scene and makes it the active one.
    void StartLevel(std::string_view scene = "Proving");
    /// Drops the characters and unloads the scene, as a play section does. The player stays.
    void LeaveLevel();

    Player& GetPlayer() const { return *_player; }
    WorldLevelData& Level() const { return *_level; }
    /// A place in the level, by the name of a child of its object "Spots".
    Vector3 Spot(std::string_view name) const;
    /// Instantiates a template in the level.
    Ref<SceneObject> Place(std::string_view address, Vector3 position);

    /// A new enemy of a kind of the game data: registered, active, and with its control components running.
    CharacterView& SpawnEnemy(std::string_view kind, Vector3 position);
    CharacterView& SpawnEnemy(Enemy& model, Vector3 position);

    /// The player's current party, on screen at `position`, ready and under the player's control.
    HeroPartyView& StartParty(Vector3 position);
    /// The view of the hero under control.
    CharacterView& HeroView() const;
    HeroController& HeroControl() const;
    /// Whether the hero's current state is the one of this `HeroStateNames`.
    bool IsIn(int state) const;

    /// Holds a key down, through the window's event queue. `InputSimulator` does the rest.
    void Hold(std::string_view key, float seconds = FrameTime);
    /// Presses and releases the mouse where a player could click the object, then lets `settle` frames pass.
    void Tap(SceneObject& object, int settle = 2);

    /// What the level's camera sees, without saving it.
    Bitmap Capture();
    /// The same, looking at a point with a half height of `size`.
    Bitmap Capture(Vector2 center, float size = 5.625f);
    /// As "screenshots/<name>.png" in the build folder.
    static void SavePicture(const Bitmap& picture, std::string_view name);

    /// Saves what the level's camera sees as "screenshots/<name>.png" in the build folder.
    Bitmap Screenshot(std::string_view name);
    /// The same, looking at a point with a half height of `size`.
    Bitmap Screenshot(std::string_view name, Vector2 center, float size = 5.625f);

private:
    Ref<Player> _player;
    Ref<Scene> _scene;
    Ref<WorldLevelData> _level;
};

} // namespace Saltwake::World
