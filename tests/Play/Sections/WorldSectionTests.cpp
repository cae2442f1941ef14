/*
 * Plays the game through the shared `game` driver to check which layers collide, how server errors
 * take control from the hero, and when the developers' panel is there. The collision check builds
 * the expected layer pairs and compares them with the whole matrix that Physics reports. The panel
 * is looked for by its buttons' labels in the immediate GUI, once without the Cheat setting and
 * once with it.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ImmediateGui.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"

#include <set>

namespace Saltwake::Play {
namespace {

using namespace World;

using TheWorld = GameTest;

TEST_F(TheWorld, LetsOnlyShotsAndTownsfolkCollideAndTakesControlAwayForEachServerError) {
    game.Start();
    game.Begin();

    using enum GameLayers;
    std::set<std::pair<int, int>> expected;
    // The comparison below is exact, so a pair added to the collision matrix or dropped from it
    // has to change here as well.
    for (const auto& [first, second] : {std::pair{Enemy, PlayerProjectile},
                                        {EnemyShield, PlayerProjectile},
                                        {DestructibleObject, PlayerProjectile},
                                        {Player, EnemyProjectile},
                                        {PlayerShield, EnemyProjectile},
                                        {Ground, PlayerProjectile},
                                        {Ground, EnemyProjectile},
                                        {Npc, Ground},
                                        {Npc, Platform}}) {
        const int one = LayerUtil::GetLayer(first);
        const int other = LayerUtil::GetLayer(second);
        // The scan below yields the smaller index first, so these pairs are put in the same order:
        // layers 9 and 4 go in as (4, 9).
        expected.emplace(std::min(one, other), std::max(one, other));
    }
    std::set<std::pair<int, int>> colliding;
    for (int first = 0; first < SceneObject::LayerCount; ++first) {
        // Starting at `first` visits each pair once and includes a layer against itself, so an
        // unexpected self-collision fails the test too.
        for (int second = first; second < SceneObject::LayerCount; ++second)
            if (Physics::LayersCollide(first, second)) colliding.emplace(first, second);
    }
    EXPECT_EQ(colliding, expected);

    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    ASSERT_TRUE(level && level->HeroParty);
    HeroPartyView& party = *level->HeroParty;
    game.WaitUntil("the party is ready", [&] { return party.IsReady(); });
    auto& hero = Deref(Cast<HeroController>(party.Current()->Controller()));
    // A speed other than zero gives the later check its meaning. No frame is stepped in between,
    // so the stop has to come from the event call itself.
    hero.Velocity = {3, 0};
    ASSERT_FALSE(hero.CheckDisabledControlCause(DisableControlCauseEnum::UI));
    // The cause is counted, not just set: two errors make 2, the first decrement leaves 1 and
    // control stays off, the second leaves 0 and gives it back.
    for (int error = 0; error < 2; ++error)
        GEvent::Call(CommunicationService::ServerError, New<Box<bool>>(true));
    EXPECT_EQ(hero.Velocity, Vector2()) << "the hero stops where it is";
    party.DecDisableControlCause(DisableControlCauseEnum::UI);
    EXPECT_TRUE(hero.CheckDisabledControlCause(DisableControlCauseEnum::UI)) << "one count for each error";
    party.DecDisableControlCause(DisableControlCauseEnum::UI);
    EXPECT_FALSE(hero.CheckDisabledControlCause(DisableControlCauseEnum::UI));
}

TEST_F(TheWorld, HasNoDeveloperPanelWithoutCheats) {
    game.Start();
    game.Step(2);
    EXPECT_FALSE(ImmediateGui::Instance().FindButton("SHOW"));
}

TEST_F(TheWorld, DevelopersSkipTheWholeTutorialFromItsPanel) {
    game.Configure({{"Cheat", true}});
    game.Start();
    // A failed ASSERT_TRUE leaves only this lambda, which is enough to keep an empty point from
    // being dereferenced.
    const auto click = [&](std::string_view button) {
        game.Step(2);
        const std::optional<Vector2> point = ImmediateGui::Instance().FindButton(button);
        ASSERT_TRUE(point) << button;
        game.TapAt(*point);
        game.Step(2);
    };
    EXPECT_FALSE(ImmediateGui::Instance().FindButton("Skip2End")) << "hidden until shown";
    click("SHOW");
    for (const char* button : {"Reset", "Restart", "ResetCheat", "Skip2Ship", "Skip2Town"})
        EXPECT_TRUE(ImmediateGui::Instance().FindButton(button)) << button;
    game.Screenshot("World/DeveloperPanel");
    click("Skip2End");
    // The triggers are read only once the skip has brought the game to the town.
    game.WaitForSection(SectionName::Town);
    auto& triggers = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers);
    for (const char* key : {"tutorialStep1", "tutorialStep7", "tutorialStep11", "tutorialStep15"})
        EXPECT_TRUE(triggers[key].Completed()) << key;
}

} // namespace
} // namespace Saltwake::Play
