/*
 * Plays the town, the strand, the dungeon hall and an encounter with their real content, starting
 * from a save at the right map point. BeginAt writes the save, starts the game, enters the given
 * points and taps through the start screen, so a test begins with the hero standing in the
 * section. From there the tests hold keys, tap buttons or fell the party, and read the outcome
 * from the loaded scenes, the hero's position and the player's model. A section, its content and
 * its level are separate scenes, as with `Town`, `TownContent` and `Quamir`, so a check has to
 * name the right one.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "World/Game.World/Characters/Npcs/FsmNpcComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldDungeon/WorldDungeonSection.h"
#include "World/Game.WorldDungeon/WorldDungeonView.h"
#include "World/Game.WorldLocation/LocationView.h"
#include "World/Game.WorldLocation/WorldLocationSection.h"
#include "World/Game.WorldTown/TownView.h"
#include "World/Game.WorldTown/WorldTownSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

using namespace World;
using namespace WorldTown;

/// The islands' play sections, entered from the start screen with a save that stands at their map point.
/// The ship, where their ways out lead, is a section without content here.
class PlaySections : public GameTest {
protected:
    // Takes the place of the base's setup and does not start the game, because the save depends on
    // the points that a test hands to BeginAt.
    void SetUp() override {
        if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
        game.WriteContent("Scenes/Ship.scene.json", R"({"+Ship": {"TestSection": {"Section": "Ship"}}})");
    }

    /// Enters the points from the ship, as the chart's buttons do, and taps the start screen. `more` adds
    /// to the save.
    void BeginAt(std::initializer_list<std::string_view> points, std::string_view more = "") {
        // The ship lies at the chart's cell of the place, as after a voyage there.
        const std::map<std::string_view, std::pair<float, float>> cells = {{"1", {13.5f, 12.5f}},
                                                                           {"driftwood", {19.5f, 9.5f}},
                                                                           {"vault", {34.5f, 13.5f}},
                                                                           {"tutorial", {13.5f, 12.5f}}};
        // The last point is where the party ends up, so it alone needs a cell: {"vault1", "vault"}
        // looks up `vault`, while `vault1` in last place would throw. The list must not be empty.
        const auto [x, y] = cells.at(*std::rbegin(points));
        // `more` follows directly after the `traveling` object, so it has to begin with a comma,
        // as in `, "items": {...}`.
        game.WriteSave(
            GameDriver::Aboard(fmt::format(R"({{"traveling": {{"x": {}, "y": {}}}{}}})", x, y, more))
                .ToText());
        game.Start();
        auto& mapPoints = game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints);
        // The order matters: the last point entered becomes the current one and the one before it
        // the previous, from which the hall picks its starting spot.
        for (std::string_view point : points) EnterMapPointCommand::Create(mapPoints[point]);
        game.Begin();
    }

    /// Every hero of the current party dies at once.
    void FellTheParty() {
        for (Models::Hero* hero :
             game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current().GetAll())
            hero->ChangeHealth(-1000000);
    }

    // Looked up anew at each call, so that a test does not hold on to a hero of a level that a
    // restart has replaced.
    CharacterView& Hero() { return Deref(Locator::Resolve<WorldLevelData>()->Hero()); }
    Vector3 HeroPosition() { return Hero().View()->Position(); }

    /// Walks with a key for a while, jumping whenever the hero stops.
    void Walk(std::string_view key, float seconds) {
        // The condition is never met, so the time alone ends the walk.
        WalkUntil(key, [] { return false; }, seconds);
    }

    // `scene` is the scene that holds the object, which for things in the level is `Quamir` or
    // `Vault` and not the section's `Town` or `WorldDungeon`.
    static SceneObject& Find(std::string_view scene, std::string_view path) {
        return Deref(Deref(Scenes::Find(scene)).Find(path));
    }
};

TEST_F(PlaySections, TheTownHasItsStreetItsStrollingFolkAndADoorIntoTheTavern) {
    BeginAt({"1"});
    auto& section = Deref(Deref(Scenes::Find("Town")).FindComponent<WorldTownSection>());
    ASSERT_TRUE(section.Initialized());
    EXPECT_EQ(Scenes::Active().Name(), "TownContent");
    const float start = HeroPosition().x;
    // The save names only the map point, so the hero has to come in at the level's own start spot.
    EXPECT_NEAR(start, Find("Quamir", "Spots/Start").Position().x, 0.5f);

    const auto folk = Deref(Scenes::Find("Quamir")).FindComponents<FsmNpcComponent>();
    ASSERT_GE(folk.size(), 3u);
    std::vector<float> before;
    // Noted before the walk west, so that the folk have all of that time to stroll before they are
    // compared.
    for (auto* one : folk) before.push_back(one->GetSceneObject().Position().x);
    game.Wait(1);
    game.Screenshot("Sections/Town");

    // West with the keys, to the tavern's door.
    Walk("A", 2.2f);
    // The hero ends up west of the tavern's door, which is why the way back to it is walked with
    // `D`.
    EXPECT_LT(HeroPosition().x, start - 4);
    game.Wait(6);
    int moved = 0;
    // Compares where each one stands now with where it stood, by index. Someone who strolled and
    // came back does not count, so a single one who moved is enough.
    for (size_t i = 0; i < folk.size(); ++i)
        if (std::abs(folk[i]->GetSceneObject().Position().x - before[i]) > 0.5f) ++moved;
    EXPECT_GT(moved, 0) << "nobody in the street walked";

    InputSimulator::KeyDown("D");
    // The door is at x = -8, so the hero has arrived anywhere between -9 and -7. The key stays
    // down during the wait and must be released afterwards, or the hero would walk on past the
    // door.
    game.WaitUntil("the tavern's door", [&] { return std::abs(HeroPosition().x - -8.f) < 1.f; }, 8);
    InputSimulator::KeyUp("D");
    game.Step();
    game.WaitFor("Enter/Button");
    game.Tap("Enter/Button");
    // Asked right after the tap, while the sound is still playing; after the waits below it could
    // have ended.
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_level_door")) << "the door creaks open";
    // The inside and the front change places: the one is shown while the other is hidden, and
    // leaving turns this round.
    game.WaitUntil("the inside", [&] { return Find("Quamir", "Tavern/Inside").IsActiveInHierarchy(); }, 5);
    EXPECT_FALSE(Find("Quamir", "Tavern/Front").IsActiveInHierarchy());
    game.Wait(1.5f);
    game.Screenshot("Sections/TownTavern");

    // And out again by the inner door, which creaks as well.
    game.WaitFor("Exit/Button");
    game.Tap("Exit/Button");
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_level_door"));
    game.WaitUntil("the street", [&] { return Find("Quamir", "Tavern/Front").IsActiveInHierarchy(); }, 5);
}

TEST_F(PlaySections, TheShipyardsStarShinesWhileTheHoldPaysForAShipUpgrade) {
    // The hold starts with 40 wood and 500 gold, which leaves room to take wood away down to the
    // exact price.
    BeginAt({"1"}, R"(, "simple-resources": {"gold": {"amount": 500}},
                      "items": {"wood": {"c": {"1": {"amount": 40}}, "lid": 1}},
                      "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "wood", "1"]})");
    const SceneObject& star = Find("Quamir", "Shipyard/Upgrade");
    EXPECT_TRUE(star.IsActive()) << "the drafting table asks for gold and 5 wood";

    Inventory& hold = game.GetPlayer().GetChild<Inventory>(BlEntityId::Inventory);
    const auto& wood = *PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(), "items.wood");
    // 40 - 35 leaves 5 wood, just what the table asks for, so the star still shines.
    hold.RemoveItems(wood, 35);
    EXPECT_TRUE(star.IsActive());
    // Now 4 are left, one too few. No frame passes between the change and the check, so the star
    // has to follow the hold at once.
    hold.RemoveItems(wood, 1);
    EXPECT_FALSE(star.IsActive()) << "the drafting table's wood is short, and nothing else can be paid";
    hold.PutItems(wood, 1);
    EXPECT_TRUE(star.IsActive());
}

TEST_F(PlaySections, TheTownSpeaksRussianAfterARestart) {
    BeginAt({"1"});
    // Only stored here: the restart below is what brings the game up in the new language.
    Locale::SaveLocale("ru");
    game.Restart();
    game.Begin();
    // BeginAt is not called again, so this shows that the save itself brought the party back to
    // the town.
    ASSERT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "1");
    // From the start spot the door lies to the west, unlike in the first test, which comes back to
    // it from beyond.
    InputSimulator::KeyDown("A");
    game.WaitUntil("the tavern's door", [&] { return std::abs(HeroPosition().x - -8.f) < 1.f; }, 8);
    InputSimulator::KeyUp("A");
    game.WaitFor("Enter/Button");
    game.Wait(1);
    game.Screenshot("Sections/Town_ru");
}

TEST_F(PlaySections, TheStrandTheHallAndTheEncounterSpeakRussianToo) {
    // The town has its own Russian test; the sea's other places and an encounter with its maps follow here.
    for (const std::string_view point : {"driftwood", "vault", "tutorial"}) {
        // Adds the point's name to a failure inside the loop, which would otherwise not tell which
        // place it came from.
        SCOPED_TRACE(point);
        BeginAt({point});
        game.Wait(1);
        game.Screenshot(fmt::format("Sections/{}_en", point));
        Locale::SaveLocale("ru");
        game.Restart();
        game.Begin();
        game.Wait(1);
        game.Screenshot(fmt::format("Sections/{}_ru", point));
        if (point == "tutorial") {
            game.Tap("ShowFullMapButton");
            game.WaitFor("FullMiniMap/CloseButton");
            game.Wait(0.5f);
            game.Screenshot("Sections/tutorial_map_ru");
            game.Tap("FullMiniMap/CloseButton");
            // The map has to be closed before the round ends, which shows that its button works in
            // Russian too.
            game.WaitUntilGone("FullMiniMap/CloseButton");
        }
        // The stored language outlives the quit, so without this the next point's `_en` picture
        // would be taken in Russian.
        Locale::SaveLocale("en");
        // BeginAt starts the game anew for the next point, so this one has to end first.
        game.Quit();
    }
}

TEST_F(PlaySections, TheLocationPlacesItsEnemiesAndBreakablesAndAWalkCrossesIt) {
    BeginAt({"driftwood"});
    auto& section =
        Deref(Deref(Scenes::Find("Location")).FindComponent<WorldLocation::WorldLocationSection>());
    ASSERT_TRUE(section.Initialized());
    WorldLocation::LocationView& view = Deref(section.View());
    // The enemies are read from the level's shared data and the breakables from the section's
    // view, so both must have been filled by the time the section counts as initialized.
    EXPECT_FALSE(Locator::Resolve<WorldLevelData>()->Enemies.empty());
    EXPECT_GT(view.DestructibleViewCount(), 0u);
    EXPECT_TRUE(Find("Driftwood", "Cave").IsActiveInHierarchy())
        << "the strand leads into the smugglers' cave";
    game.Wait(1);
    game.Screenshot("Sections/Location");
    const float start = HeroPosition().x;
    Walk("D", 3);
    // More than 3 units in 3 seconds shows that the hero got past what stands in the way and did
    // not stay stuck at it.
    EXPECT_GT(HeroPosition().x, start + 3);
    game.Screenshot("Sections/LocationStrand");
}

TEST_F(PlaySections, WhenTheWholePartyFallsInALocationItWakesOnTheShip) {
    BeginAt({"driftwood"});
    FellTheParty();
    // Shorter than the two seconds the party lies there, so the location must still be loaded.
    game.Wait(1.5f);
    EXPECT_TRUE(Scenes::IsLoaded("Location")) << "the party lies there for two seconds";
    // Waits for both, as the ship may already be loaded while the location is still on its way
    // out.
    game.WaitUntil("the ship", [] { return Scenes::IsLoaded("Ship") && !Scenes::IsLoaded("Location"); });
    const auto& point = Player::GetCurrentMapPoint(game.GetPlayer());
    EXPECT_EQ(Deref(point.Current()).Key(), "ship");
    // The fall moves the party by way of the map points, so the strand is kept as the place it
    // came from.
    EXPECT_EQ(Deref(point.Previous()).Key(), "driftwood");
    EXPECT_EQ(Preferences::GetInt(HeroPartyView::PartyIsDead), 1);
    EXPECT_FALSE(Scenes::IsLoaded("Driftwood")) << "the level goes with its section";
    EXPECT_FALSE(Scenes::IsLoaded("LocationContent"));
}

TEST_F(PlaySections, TheDungeonHallStartsAtItsStartOrAtTheExitOfTheDescentLeft) {
    BeginAt({"vault"});
    ASSERT_TRUE(Deref(Deref(Scenes::Find("WorldDungeon")).FindComponent<WorldDungeon::WorldDungeonSection>())
                    .Initialized());
    // No descent was entered before the hall, so the hero stands at the ordinary start.
    EXPECT_NEAR(HeroPosition().x, Find("Vault", "Spots/Start").Position().x, 0.5f);
    game.Wait(1);
    game.Screenshot("Sections/Dungeon");
    const float start = HeroPosition().x;
    Walk("D", 2);
    EXPECT_GT(HeroPosition().x, start + 3);
    // On to the middle descent, whose button opens the dungeon's entrance.
    InputSimulator::KeyDown("D");
    // The middle descent is at x = 6, so anywhere between 5 and 7 will do for its button to
    // appear.
    game.WaitUntil("the descent", [&] { return std::abs(HeroPosition().x - 6.f) < 1.f; }, 8);
    InputSimulator::KeyUp("D");
    game.WaitFor("Use/Button");
    game.Tap("Use/Button");
    game.WaitFor("DungeonEntranceWindow");
    game.Wait(0.8f);
    game.Screenshot("Sections/DungeonEntrance");
}

TEST_F(PlaySections, WhenTheWholePartyFallsInTheDungeonHallItWakesOnTheShip) {
    BeginAt({"vault"});
    // Cleared first, so that the 1 found at the end can come only from this fall.
    Preferences::SetInt(HeroPartyView::PartyIsDead, 0);
    FellTheParty();
    game.Wait(1.5f);
    EXPECT_TRUE(Scenes::IsLoaded("Vault")) << "the party lies there for two seconds";
    game.WaitUntil("the ship", [] { return Scenes::IsLoaded("Ship") && !Scenes::IsLoaded("Vault"); });
    EXPECT_EQ(Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key(), "ship");
    EXPECT_EQ(Preferences::GetInt(HeroPartyView::PartyIsDead), 1) << "the lesson of the fall waits on deck";
}

TEST_F(PlaySections, ReturningFromADungeonEncounterStandsBeforeItsDescent) {
    // `vault1` is entered before the hall and so becomes the previous point, as if the party had
    // just left that encounter.
    BeginAt({"vault1", "vault"});
    // The 1 in the spot's name matches `vault1`; without that previous point the hero would stand
    // at `Spots/Start`.
    EXPECT_NEAR(HeroPosition().x, Find("Vault", "Spots/EncounterExit1").Position().x, 0.5f);
}

} // namespace
} // namespace Saltwake::Play
