/*
 * Fires single projectiles at enemies, walls, crates and shields and checks where and how they
 * end, what they leave behind and what they release. Most tests start the level, call Fire with a
 * flight written as JSON, step the frames and then look at the view, the victim's health or the
 * number of live objects. Distances, speeds and waits are chosen together, so changing one usually
 * means working out the others again. The later tests compare reused shots with new ones through a
 * text description of their scene objects, and count instances over a long fight and after leaving
 * the level.
 */
#include "Base/Strings.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Application.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "World/Game.World/Aiming/LaserTag.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "World/Game.World/Effects/DestructibleObjectView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/Support/LogCapture.h"
#include "tests/World/Projectiles/ProjectileSupport.h"

namespace Saltwake::World {
namespace {

using testing::IsEmpty;

struct ProjectileFlight : ProjectileTest {
    ProjectileFlight() : ProjectileTest(DisplayMode::Offscreen) {}

    /// A short straight flight of an orb, with a trail, into the arena.
    Ref<ProjectileView> FireOrb() {
        // Covers 4 * 0.4 = 1.6 units and ends in the air by its life time, well short of the
        // arena. Each call gives the same flight, so two orbs fired together can be compared part
        // by part.
        return Fire(Shooter(), "orb", R"({"type": "Linear", "startSpeed": 4, "lifeTime": 0.4})",
                    {Spot("Arena").x - 8, 4.5f, 0}, 20);
    }
};

TEST_F(ProjectileFlight, EachFlightCarriesItsProjectileIntoAnEnemy) {
    StartLevel();
    // aimed hands the enemy to the flight and atPoint hands it the enemy's aim point. Rows that
    // leave them out get false and rely on their angle, or on finding a target by themselves.
    const struct {
        const char* name;
        const char* projectile;
        const char* moving;
        float angle;
        bool aimed;
        bool atPoint;
    } flights[] = {
        {"Linear", "arrow", R"({"type": "Linear", "startSpeed": 12, "acceleration": 4})", 0},
        {"AutoTarget", "waterBolt", R"({"type": "AutoTarget", "startSpeed": 8, "acceleration": 4})", 60,
         true},
        {"Gravity", "splinter", R"({"type": "Gravity", "startSpeed": 9, "gScale": 1, "size": [0.3, 0.3, 0]})",
         5},
        {"Curve", "spit", R"({"type": "Curve", "startSpeed": 1.2, "up": 3})", 0, true},
        {"Target", "orb", R"({"type": "Target", "startSpeed": 9, "straightforward": 0.3})", 90, true},
        {"TargetPosition", "knell", R"({"type": "TargetPosition", "startSpeed": 6, "straightforward": 2})",
         120, false, true},
    };
    for (const auto& flight : flights) {
        SCOPED_TRACE(flight.name);
        CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
        const int health = enemy.Model().Health();
        // Read before firing, as the point that the TargetPosition flight is sent to.
        const Vector3 aim = enemy.View()->GetTargetPosition();
        const auto projectile = Fire(
            Shooter(), flight.projectile, flight.moving, {Spot("Arena").x - 5, 1.2f, 0}, flight.angle,
            flight.aimed ? &enemy : nullptr, flight.atPoint ? std::optional(Vector2(aim)) : std::nullopt);
        StepSeconds(0.25f);
        if (std::string_view(flight.name) == "Curve")
            Screenshot("Projectiles/CurveInFlight", Vector2(aim), 4);
        // Ends with the projectile, or after 300 frames if it never strikes; the check below then
        // fails instead of the test hanging.
        for (int frame = 0; frame < 300 && projectile->Alive(); ++frame) Step();
        EXPECT_FALSE(projectile->Alive());
        EXPECT_LT(enemy.Model().Health(), health) << "the enemy was not hit";
        // Clears the arena, so that the next flight meets a fresh enemy at full health.
        Level().Enemies.Remove(&enemy.Model());
        enemy.Drop();
        Step(2);
    }
}

TEST_F(ProjectileFlight, EveryProjectileOfTheGameCanBeSeenInFlight) {
    StartLevel();
    std::vector<Ref<ProjectileView>> shown;
    // The shots stand in a row 1.1 units apart, at heights that alternate between 2.5 and 3.1. At
    // a speed of 0.01 they hardly move, and their life time of 9 s is far longer than the wait.
    float x = -58;
    for (const IDescription& projectile :
         GetPlayer().GetDataSources().GetChild("projectiles").GetSortedCollection()) {
        SCOPED_TRACE(projectile.Key());
        shown.push_back(Fire(Shooter(), projectile.Key(),
                             R"({"type": "Linear", "startSpeed": 0.01, "lifeTime": 9})",
                             {x, 2.5f + 0.6f * static_cast<float>(shown.size() % 2), 0}, 20));
        x += 1.1f;
    }
    StepSeconds(0.3f);
    for (const Ref<ProjectileView>& projectile : shown) {
        EXPECT_TRUE(projectile->Alive());
        EXPECT_TRUE(projectile->GetSceneObject() && projectile->GetSceneObject()->IsActive());
    }
    // The middle of the row, halfway between its first place at -58 and the end of the loop.
    Screenshot("Projectiles/All", {(x - 58) / 2, 2.8f}, 5.5f);
}

TEST_F(ProjectileFlight, AFastProjectileIsTestedAtEveryUnitOfItsPath) {
    StartLevel();
    // 100 units a second cross more than a unit each frame; without the sweep it would pass the wall.
    const auto wall = Wall(3, 1);
    const auto projectile =
        Fire(Shooter(), "rivet", R"({"type": "Linear", "startSpeed": 100})", {0, 1, 0}, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(projectile->Alive());
    // The wall is 1 wide around x = 3, so its face is at 2.5. The contact must be reported there
    // and not where the frame's movement would have ended.
    EXPECT_NEAR(projectile->ContactPoint().x, 2.5f, 0.05f) << "where the wall begins";
}

TEST_F(ProjectileFlight, ArrowsStickInWallsAndFadeWhileOrbsBurstAtOnce) {
    StartLevel();
    // The shooting range's backstop begins at x = -30.
    const auto arrow = Fire(Shooter(), "arrow", R"({"type": "Linear", "startSpeed": 20})", {-36, 1, 0}, 0);
    // Flies 1.2 units above the arrow, so the two reach the backstop separately.
    const auto orb = Fire(Shooter(), "orb", R"({"type": "Linear", "startSpeed": 20})", {-36, 2.2f, 0}, 0);
    // Enough for 8 units at this speed, while the backstop is 6 units away: both have struck after
    // about 0.3 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(orb->Alive());
    ASSERT_TRUE(arrow->Alive());
    ASSERT_TRUE(arrow->GetSceneObject());
    Screenshot("Projectiles/ArrowInWall", {-31, 1.5f}, 2);
    EXPECT_NEAR(arrow->GetSceneObject()->Position().x, -30, 0.5f) << "its head in the rock";
    // Brings the time to 2.8 s, when the arrow has been stuck for about 2.5 s.
    StepSeconds(2.4f);
    EXPECT_TRUE(arrow->Alive()) << "an arrow stays for 3 s";
    // Now about 4.1 s after the impact, so the stay of 3 s and the fade after it are both over.
    StepSeconds(1.6f);
    EXPECT_FALSE(arrow->Alive());
}

TEST_F(ProjectileFlight, AReflectingProjectileBouncesOffOneWallAndEndsAtTheNext) {
    StartLevel();
    // The walls are 0.1 thick, so their inner faces are at -2.95 and 2.95.
    const auto left = Wall(-3);
    const auto right = Wall(3);
    const auto orb =
        Fire(Shooter(), "orb3", R"({"type": "Linear", "startSpeed": 15, "lifeTime": 5})", {0, 1, 0}, 0);
    // The test rests on the data giving this orb exactly one reflection.
    ASSERT_EQ(orb->ReflectionsAmount(), 1);
    // The orb reaches the right wall after about 0.2 s and is on its way back here. It needs some
    // 0.4 s more to cross to the left wall, which the next wait allows.
    StepSeconds(0.3f);
    ASSERT_TRUE(orb->Alive());
    EXPECT_EQ(orb->ReflectionsAmount(), 0);
    EXPECT_LT(orb->MovingBehaviour()->MovingDirection().x, 0) << "it turned back";
    StepSeconds(0.5f);
    EXPECT_FALSE(orb->Alive());
    // The last contact is at the left wall, which shows that the orb crossed the whole gap after
    // its bounce.
    EXPECT_LT(orb->ContactPoint().x, -2.5f);
}

TEST_F(ProjectileFlight, AThrownProjectileBouncesOnceForEachReflectionAndEndsAtTheNextTouch) {
    StartLevel();
    // Dropped onto the floor: the orb with a reflection hops once, the plain one ends where it lands.
    for (const auto& [projectile, hops] : {std::pair{"orb3", true}, {"orb", false}}) {
        SCOPED_TRACE(projectile);
        const auto thrown =
            Fire(Shooter(), projectile,
                 R"({"type": "Gravity", "startSpeed": 6, "size": [0.36, 0.36, 0], "lifeTime": 5})", {0, 3, 0},
                 270);
        // The shot starts straight down, so an upward direction can come only from a bounce.
        bool rose = false;
        for (int frame = 0; frame < 300 && thrown->Alive(); ++frame) {
            Step();
            // Alive is asked again because the step just made may have ended the flight.
            rose = rose || (thrown->Alive() && thrown->MovingBehaviour()->MovingDirection().y > 0);
        }
        EXPECT_FALSE(thrown->Alive()) << "the touch after its bounces ends it";
        EXPECT_EQ(rose, hops);
        // Holds for both: one orb has spent its reflection and the other had none to begin with.
        EXPECT_EQ(thrown->ReflectionsAmount(), 0);
        EXPECT_NEAR(thrown->ContactPoint().y, 0.2f, 0.2f) << "on the floor";
    }
}

TEST_F(ProjectileFlight, APiercingProjectileStrikesEachBodyOnItsWayOnceWhateverItsSpeedAndFrameRate) {
    // Three pierces; the second body has a shield on the far side of the shot, which it takes from behind:
    // two colliders of one body.
    Write("Shielded.template.json", R"({"use": "Characters/Enemies/Dummy",
        "+View/ShieldCollider": {"layer": "EnemyShield", "BoxCollider": {"Size": [0.4, 1.9], "Offset": [0.6, 0.95]}}})");
    StartPlayer(
        R"({"projectiles": {"arrow3": {"piercing": 3}}, "enemies": {"deckhand": {"health": 1000}, "skitter": {"health": 1000}},
        "^enemies": {"skitter": {"prefab": "Shielded"}}})");
    StartLevel();
    // The speeds and rates set how far the arrow moves in a frame: 2 at 60 is 0.03 units, so it
    // stays inside a body for many frames, while 40 at 30 is 1.33 units, more than one sweep step.
    // Neither may change the number of pierces.
    const struct {
        float speed;
        int framesPerSecond;
    } cases[] = {{14, 60}, {14, 30}, {2, 60}, {2, 30}, {40, 30}};
    for (const auto& flight : cases) {
        SCOPED_TRACE(testing::Message() << flight.speed << " units a second at " << flight.framesPerSecond);
        // Sets the length of a frame for the whole application, so it must come before the steps
        // of this case.
        Application::Current().SetVirtualFrameTime(1.0f / static_cast<float>(flight.framesPerSecond));
        CharacterView& first = SpawnEnemy("deckhand", {4, 0, 0});
        CharacterView& second = SpawnEnemy("skitter", {8, 0, 0});
        second.View()->SetDirection(HorizontalDirection::Right);
        const auto arrow =
            Fire(Shooter(), "arrow3",
                 Strings::Fill(R"({{"type": "Linear", "startSpeed": {0}, "lifeTime": 20}})", flight.speed),
                 {0, 1.2f, 0}, 0);
        // The second body stands at 8, so beyond 10 the arrow has passed both. The object is
        // checked first, because an ended projectile may have given it back.
        const auto beyond = [&] {
            return arrow->GetSceneObject() && arrow->GetSceneObject()->Position().x > 10;
        };
        for (int frame = 0; frame < 2000 && arrow->Alive() && !beyond(); ++frame) Step();
        EXPECT_LT(first.Model().Health(), first.Model().MaxHealth());
        EXPECT_LT(second.Model().Health(), second.Model().MaxHealth());
        EXPECT_TRUE(arrow->Alive()) << "it has a pierce to spare";
        // Three pierces less two bodies leave one. Counting the shield apart from its bearer would
        // leave none.
        EXPECT_EQ(arrow->PiercingAmount(), 1) << "one pierce for each body";
        // With a life time of 20 s it would otherwise still be flying during the next case.
        if (arrow->Alive()) arrow->Drop();
        for (CharacterView* enemy : {&first, &second}) {
            Level().Enemies.Remove(&enemy->Model());
            enemy->Drop();
        }
        Step(2);
    }
}

TEST_F(ProjectileFlight, AHerosShotBreaksOrPiercesWhatItHitsWhileAnEnemysFliesThrough) {
    StartLevel();
    const Vector3 arena = Spot("Arena");
    // Each crate gets a model of its own, so blows to one do not count for the other. The test
    // holds the views and drops them at the end.
    const auto crate = [&](float x) {
        DestructibleObject& model =
            PathUtil::GetModel<DestructibleObjectInstanceCollection>(GetPlayer(), "destructibles.crate")
                .AddChild();
        return New<DestructibleObjectView>(model, *Place("Props/Breakables/Crate", arena + Vector3(x, 0, 0)));
    };
    // Two crates of two blows each, a unit wide, in the line of fire.
    const auto near = crate(0);
    const auto far = crate(3);
    const Vector3 from = arena + Vector3(-6, 0.5f, 0);
    constexpr auto line = R"({"type": "Linear", "startSpeed": 20, "lifeTime": 1})";

    // The shooter stands 14 units behind the point where its harpoon starts, out of the line of
    // fire.
    CharacterView& enemy = SpawnEnemy("deckhand", arena + Vector3(-20, 0, 0));
    const auto harpoon = Fire(enemy.Model(), "harpoon", line, from, 0);
    // 0.4 s at 20 units a second takes the harpoon from -6 to about 2: past the first crate and
    // not yet at the second, which begins at 2.5.
    StepSeconds(0.4f);
    ASSERT_TRUE(harpoon->Alive());
    EXPECT_GT(harpoon->GetSceneObject()->Position().x, arena.x + 1) << "past the first crate";
    EXPECT_EQ(near->Model().Health(), 2);

    const auto arrow = Fire(Shooter(), "arrow3", line, from, 0);
    // The arrow needs 8.5 units to the second crate and could fly 12 in this time.
    StepSeconds(0.6f);
    EXPECT_FALSE(arrow->Alive());
    EXPECT_EQ(near->Model().Health(), 1) << "struck once on the way through";
    EXPECT_EQ(far->Model().Health(), 1) << "and stopped by the next";
    // The face of the second crate, half a unit before its middle at 3.
    EXPECT_NEAR(arrow->ContactPoint().x, arena.x + 2.5f, 0.3f);
    near->Drop();
    far->Drop();
}

TEST_F(ProjectileFlight, AShieldContactWithoutAShieldItemStrikesTheCharacter) {
    StartLevel();
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    // Without speed and far from the enemy the harpoon touches nothing by itself; the contact is
    // handed to it in the next line.
    const auto harpoon = Fire(Shooter(), "harpoon", R"({"type": "Linear", "startSpeed": 0})", {-5, 1, 0}, 0);
    harpoon->ContactWith({ProjectileCollisionType::Shield, &enemy, nullptr, nullptr});
    EXPECT_LT(enemy.Model().Health(), enemy.Model().MaxHealth());
}

TEST_F(ProjectileFlight, AShieldBlocksTheHitOrParriesItBackAtTheShooter) {
    // Gives the enemy a shield item by default, which the contacts below need in order to be
    // treated as a block or a parry.
    StartPlayer(
        R"({"enemies": {"deckhand": {"slots": {"shield": {"slotType": "Shield", "default": "items.shield1"}}}},
            "items": {"shield1": {"effects": {"BlockSelf": ["effects.blockStamina"]}}}})");
    StartLevel();
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    // The same contact serves for both harpoons, so IsParring alone makes the difference between
    // them.
    const CollisionData shield{ProjectileCollisionType::Shield, &enemy, nullptr, nullptr};

    const auto blocked = Fire(Shooter(), "harpoon", R"({"type": "Linear", "startSpeed": 0})", {-5, 1, 0}, 0);
    blocked->ContactWith(shield);
    EXPECT_FALSE(blocked->Alive());
    EXPECT_LT(enemy.Model().Health(), enemy.Model().MaxHealth())
        << "a block lets the hit through, for the shield's own effects to soften";

    // Read again after the block, which has already cost the enemy some health.
    const int health = enemy.Model().Health();
    enemy.Controller()->IsParring = true;
    const auto parried = Fire(Shooter(), "harpoon", R"({"type": "Linear", "startSpeed": 0})", {-5, 1, 0}, 0);
    // Counted with the second harpoon already made and still held by the test, so the one added
    // below is the reflected copy.
    const int before = LiveCount("ProjectileView");
    parried->ContactWith(shield);
    EXPECT_FALSE(parried->Alive());
    EXPECT_EQ(LiveCount("ProjectileView"), before + 1) << "a reflected copy flies back";
    EXPECT_EQ(enemy.Model().Health(), health) << "a parry takes no hit";
}

TEST_F(ProjectileFlight, AnExplosionBurstsIntoItsEmitterOnceAndIgnoresLaterRequests) {
    // Slow splinters, so that both are still in the air when they are counted.
    StartPlayer(R"({"emitters": {"splinters": {"moving": {"startSpeed": 1}}}})");
    StartLevel();
    // Down onto the open floor.
    const auto bomb =
        Fire(Shooter(), "bossBarrage", R"({"type": "Linear", "startSpeed": 15})", {0, 4, 0}, 270);
    // The bomb is included and stays held through the burst, so the difference is the splinters
    // alone.
    const int before = LiveCount("ProjectileView");
    // The bomb falls 4 units at 15 a second and lands after about 0.27 s; the limit covers a burst
    // that never comes.
    for (int frame = 0; frame < 60 && !bomb->SpawnedEmitter(); ++frame) Step();
    ASSERT_TRUE(bomb->SpawnedEmitter());
    // The bomb keeps its reference to the emitter after the emitter has ended, which is why it can
    // still be asked.
    EXPECT_FALSE(bomb->SpawnedEmitter()->Alive()) << "its emitter fires once";
    EXPECT_EQ(LiveCount("ProjectileView"), before + 2) << "two splinters";
    Screenshot("Projectiles/Burst", {0, 1.5f}, 2.5f);
    // The emitter dropped itself; another request must not reach it.
    EXPECT_NO_THROW(bomb->SpawnEmitter({0, 1, 0}, 0.5f));
}

TEST_F(ProjectileFlight, AnArcWithNeitherCharacterNorPointEndsAtOnce) {
    StartLevel();
    // The flight finds no course when it is created, so the projectile has ended by the time Fire
    // returns.
    const auto lost = Fire(Shooter(), "spit", R"({"type": "Curve", "startSpeed": 1})", {0, 1, 0}, 0);
    EXPECT_FALSE(lost->Alive());
    const auto aimed = Fire(Shooter(), "spit", R"({"type": "Curve", "startSpeed": 1})", {0, 1, 0}, 0, nullptr,
                            Vector2(6, 0));
    EXPECT_TRUE(aimed->Alive());
    const int before = LiveCount("SurfaceView");
    // At a speed of 1 the arc takes 1 s, whatever its length, so it has landed by now.
    StepSeconds(1.2f);
    EXPECT_FALSE(aimed->Alive());
    EXPECT_NEAR(aimed->ContactPoint().x, 6, 0.6f);
    EXPECT_EQ(LiveCount("SurfaceView"), before + 1) << "the gob leaves a pool of brine where it lands";
    StepSeconds(0.4f);
    Screenshot("Projectiles/BrinePool", {6, 1}, 2);
}

TEST_F(ProjectileFlight, AGobThatMissesItsCharacterLandsAndLeavesItsPool) {
    StartLevel();
    // Its arc ends a little above where the character stands, or above what is under one in the air: here
    // the floor and the planks, through which projectiles fly. The character has stepped aside by then.
    const struct {
        const char* name;
        Vector3 at;
        float ground;
    } landings[] = {{"floor", Spot("Arena"), 0}, {"planks", {15, 5, 0}, 2.5f}};
    for (const auto& landing : landings) {
        SCOPED_TRACE(landing.name);
        CharacterView& enemy = SpawnEnemy("deckhand", landing.at);
        Step(2);
        // Read after two frames, so the one placed in the air is measured where it is when the gob
        // is fired.
        const Vector3 stood = enemy.View()->Position();
        const int before = LiveCount("SurfaceView");
        const auto gob =
            Fire(Shooter(), "spit", R"({"type": "Curve", "startSpeed": 2, "up": 2, "lifeTime": 3})",
                 {stood.x - 5, landing.ground + 1.2f, 0}, 0, &enemy);
        // Moved away right after the shot. The landing point is fixed when the arc begins; if it
        // followed the character, the contact would lie 30 units further on.
        enemy.View()->SetPosition(stood + Vector3(30, 0, 0));
        // The arc takes 0.5 s and the life time is 3 s, so a gob that is gone by now has landed
        // and not run out of time.
        StepSeconds(0.8f);
        EXPECT_FALSE(gob->Alive()) << "it does not hang over the ground until its time is up";
        EXPECT_NEAR(gob->ContactPoint().x, stood.x, 0.3f);
        // Allows a contact from the surface itself up to half a unit above it.
        EXPECT_NEAR(gob->ContactPoint().y, landing.ground + 0.25f, 0.25f);
        EXPECT_EQ(LiveCount("SurfaceView"), before + 1) << "a pool where it landed";
        if (landing.ground > 0) Screenshot("Projectiles/PoolOnThePlanks", {stood.x, landing.ground + 1}, 2);
        Level().Enemies.Remove(&enemy.Model());
        enemy.Drop();
        Step(2);
    }
}

TEST_F(ProjectileFlight, AProjectileWithoutATemplateOrWithAnOddColliderIsRefused) {
    Write("OddShot.template.json", R"({"PolygonCollider": [[0, 0], [0.5, 0], [0, 0.5]]})");
    StartPlayer(
        R"({"projectiles": {"odd": {}, "bare": {}}, "^projectiles": {"odd": {"prefab": "OddShot"}}})");
    StartLevel();
    // This one has an entry in the data but no prefab; the next has a prefab whose collider is a
    // polygon. Both must throw out of Fire.
    EXPECT_THROW(Fire(Shooter(), "bare", R"({"type": "Linear"})", {0, 1, 0}, 0), InvalidOperationError);
    EXPECT_THROW(Fire(Shooter(), "odd", R"({"type": "Linear"})", {0, 1, 0}, 0), InvalidOperationError);
    // Gives objects that are waiting to be destroyed a frame to go before the scene is searched.
    Step();
    EXPECT_EQ(Scenes::Active().Find("OddShot"), nullptr) << "nothing is left lying about";
}

TEST_F(ProjectileFlight, ALongFightKeepsLoopHooksOnlyForTheWaitsAndFadesUnderWay) {
    // Every wait and tween holds a hook on a loop while it runs: arrows stuck in walls, pools of brine and
    // hit reactions fading out. They come and go with the fight, and none is left once it is over.
    StartPlayer(R"({"^enemies": {"deckhand": {"prefab": "Characters/Enemies/Deckhand"}}})");
    StartLevel();
    Preload(LaserTag::RedLine); // the archer's aim, which the world section loads beforehand
    StartParty(Spot("Arena"));
    const Vector3 centre = Spot("Arena");
    // The models of five kinds of enemies, which take turns as the owners of the shots below.
    std::vector<ICharacter*> shooters;
    for (const char* kind : {"deckhand", "harpooner", "bulwark", "skitter", "gloomgull"})
        shooters.push_back(&SpawnEnemy(kind, centre + Vector3(3, 1, 0)).Model());
    // Collects first, so that objects already given up but not yet freed do not count as hooks.
    const auto hooks = [] {
        Object::Collect();
        const auto live = Object::LiveInstances();
        return live.contains("ControlLoopTransit") ? live.at("ControlLoopTransit") : 0;
    };
    // Taken once the party and the enemies are there, so the hooks they hold all the time belong
    // to the baseline.
    const int before = hooks();

    constexpr const char* heroShots[] = {"arrow", "orb", "waterBolt", "rivet"};
    constexpr const char* enemyShots[] = {"harpoon", "spit", "knell", "splinter"};
    constexpr std::string_view flight = R"({"type": "Linear", "startSpeed": 5, "lifeTime": 2.5})";
    std::vector<Ref<ProjectileView>> flying;
    int shot = 0;
    int firstHalf = 0;
    int secondHalf = 0;
    for (int frame = 1; frame <= 900; ++frame) {
        // Ended shots are let go and replaced at once, which keeps 60 in the air throughout.
        std::erase_if(flying, [](const Ref<ProjectileView>& view) { return !view->Alive(); });
        for (; flying.size() < 60; ++shot) {
            const bool byHero = shot % 3 == 0;
            ICharacter& owner =
                byHero ? static_cast<ICharacter&>(Shooter()) : *shooters[shot % shooters.size()];
            // Owner, kind, place and angle all follow from the shot's number, so each run fires
            // the same series. Shot 5 belongs to the first enemy, is a "spit", starts 5.5 units
            // left of the centre at a height of 3 and flies at 235 degrees.
            const Vector3 from = centre + Vector3(static_cast<float>(shot * 37 % 160) / 10 - 8,
                                                  0.5f + static_cast<float>(shot * 13 % 40) / 10, 0);
            flying.push_back(Fire(owner, byHero ? heroShots[shot % 4] : enemyShots[shot % 4], flight, from,
                                  static_cast<float>(shot * 47 % 360)));
        }
        // Healing every fourth frame keeps the fight going. Enemies that died all the same are
        // left dead.
        if (frame % 4 == 0) {
            for (const auto& [model, view] : Level().HeroParty->Heroes())
                model->ChangeHealth(model->MaxHealth());
            for (const auto& [model, view] : Level().Enemies)
                if (!model->IsDead()) model->ChangeHealth(model->MaxHealth());
        }
        Step();
        if (frame % 100 == 0) {
            // Samples from frames 100 to 400 go to the first half and those from 500 to 900 to the
            // second.
            int& peak = frame <= 450 ? firstHalf : secondHalf;
            peak = std::max(peak, hooks());
        }
    }
    EXPECT_GT(firstHalf, before) << "the fight has waits and fades under way";
    // Hooks that piled up evenly would reach about 900 / 400 = 2.25 times the first peak, so a
    // factor of two tells them from the ups and downs of the fight.
    EXPECT_LE(secondHalf, firstHalf * 2) << "and they do not pile up";

    flying.clear();
    // Longer than the 2.5 s of a flight and the 3 s that an arrow stays in a wall, with time left
    // for the fades.
    StepSeconds(10);
    EXPECT_EQ(hooks(), before) << "each went with its work";
}

/// What a part of a shot shows and how it stands, below and with `root`, as text.
std::string Look(const SceneObject& root) {
    std::string look;
    // A lambda cannot call itself by name, so it is handed to itself as the first argument.
    // Children are written inside their parent's brackets, which puts the tree's structure into
    // the text as well.
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        look +=
            fmt::format("[{} {} layer {} at {:.3f} {:.3f} {:.1f} scale {}", object.Name(),
                        object.IsActiveInHierarchy() ? "shown" : "hidden", object.Layer(),
                        object.Position().x, object.Position().y, object.Rotation(), object.LocalScale().x);
        // Takes in what a used object could carry over from its last flight: switched-off
        // components, leftover particles, a faded tint or a half-spent timer. Rounded numbers keep
        // tiny differences in the arithmetic out of the comparison.
        for (const auto& component : object.Components()) {
            look += " " + component->ComponentName() + (component->IsEnabled() ? "" : " (off)");
            if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.Get()))
                look += fmt::format(" {} particles {}", emitter->ParticleCount(),
                                    emitter->IsPlaying() ? "playing" : "not playing");
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.Get()))
                look += fmt::format(" tint {}", sprite->GetColor().a);
            if (const auto* ending = dynamic_cast<const Game::DelayedDestroyComponent*>(component.Get()))
                look += fmt::format(" ends in {:.3f}{}", ending->Delay, ending->IsPaused() ? " paused" : "");
        }
        for (const auto& child : object.Children()) self(self, *child);
        look += "]";
    };
    visit(visit, root);
    return look;
}

/// The parts of that name that have left their shots, with their looks.
std::vector<std::string> Loose(std::string_view name) {
    // Looks at the roots of the scene, so a part still attached to its shot is not counted. Nor is
    // one already marked for destruction.
    std::vector<std::string> looks;
    for (const auto& root : Scenes::Active().Roots())
        if (root->Name() == name && !root->IsDoomed()) looks.push_back(Look(*root));
    return looks;
}

TEST_F(ProjectileFlight, AShotMadeFromOneThatEndedIsAsANewOne) {
    StartLevel();
    const auto first = FireOrb();
    // Remembers which object the shot used without keeping it alive.
    const Weak<SceneObject> used = first->GetSceneObject();
    // The flight takes 0.4 s; the rest is for the burst and the trail to fade.
    StepSeconds(2);
    ASSERT_FALSE(first->Alive());
    EXPECT_FALSE(first->GetSceneObject()) << "it has gone back";
    EXPECT_THAT(Loose("Hit"), IsEmpty());
    EXPECT_THAT(Loose("Trail"), IsEmpty());

    // The order matters: the first of the two takes the returned object, and the second, fired
    // while that is in use, gets another one to compare it with.
    const auto again = FireOrb();
    const auto fresh = FireOrb();
    ASSERT_EQ(again->GetSceneObject().Get(), used.Get()) << "taken again";
    // Compares them as they are right after firing and again six frames later, because a leftover
    // may show only once the parts have run.
    for (const int frames : {0, 6}) {
        Step(frames);
        EXPECT_EQ(Look(*again->GetSceneObject()), Look(*fresh->GetSceneObject())) << frames;
        const std::vector<std::string> trails = Loose("Trail");
        ASSERT_EQ(trails.size(), 2u);
        EXPECT_EQ(trails[0], trails[1]);
    }
    // Together with the six frames this outlasts the life time of 0.4 s, while the bursts are
    // still to be seen.
    StepSeconds(0.4f);
    EXPECT_FALSE(again->Alive());
    EXPECT_FALSE(fresh->Alive());
    const std::vector<std::string> hits = Loose("Hit");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], hits[1]) << "each bursts where it ended";
}

TEST_F(ProjectileFlight, AShotTakenAgainWhileTheTrailOfItsLastFlightStillFadesLeavesItsNewTrailLoose) {
    StartLevel();
    const auto first = FireOrb();
    const Weak<SceneObject> used = first->GetSceneObject();
    // The flight ended at 0.4 s, so the object is free to be used again although its trail has not
    // finished fading.
    StepSeconds(0.5f);
    ASSERT_FALSE(first->Alive());
    ASSERT_EQ(Loose("Trail").size(), 1u) << "the first trail still fades";

    const auto again = FireOrb();
    ASSERT_EQ(again->GetSceneObject().Get(), used.Get()) << "taken again";
    EXPECT_FALSE(again->GetSceneObject()->Find("Trail")) << "its new trail flies on its own";
    Step(6);
    // The old trail is still fading beside the new one; taking the object again must not cut it
    // short.
    EXPECT_EQ(Loose("Trail").size(), 2u);
    StepSeconds(2);
    EXPECT_THAT(Loose("Trail"), IsEmpty());
}

TEST_F(ProjectileFlight, NothingOfAThousandProjectilesOutlivesTheLevel) {
    StartLevel();
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    // Taken before the emitters exist, so whatever they and their shots leave behind shows up as a
    // surplus.
    const auto before = Object::LiveInstances();
    {
        const Ref<EmitterBase> fan = EmitterFactory::Create(Shooter(), EmitterAt("bossFan"));
        const Ref<EmitterBase> bombs = EmitterFactory::Create(Shooter(), EmitterAt("bossBarrage"));
        fan->SetStaticPosition({-2, 1.2f, 0});
        bombs->SetStaticPosition({-2, 2, 0});
        // Counts the shots of these two emitters. A volley is three from the fan and one bomb, so
        // 250 volleys make 1000; the splinters come from other emitters and are not included.
        int fired = 0;
        for (EmitterBase* emitter : {fan.Get(), bombs.Get()})
            emitter->Emitted.Add([&fired](Vector3, float, const EmitData&) { ++fired; });
        for (int volley = 0; volley < 250; ++volley) {
            fan->Emit(EmitData::Empty);
            bombs->Emit({&enemy, std::nullopt});
            Step();
        }
        EXPECT_EQ(fired, 1000);
        // The emitters are dropped and their references end with this block, so the test itself
        // keeps none of them alive in the count below.
        fan->Drop();
        bombs->Drop();
        // Loot that its owner forgot goes with the level too.
        New<DropItemView>(
            CastTo<DropItem>(GetPlayer().GetChild<ItemCollection>(BlEntityId::Drop)["rope"].AddChild()),
            Vector3(0, 1, 0), false);
    }
    // Leaves the level while late shots may still be under way, since those have to go with it
    // too.
    StepSeconds(0.5f);
    LeaveLevel();
    Step(3);
    // Frees what was given up during the last steps, so that the count shows objects still held by
    // something.
    Object::Collect();
    for (const auto& [name, live] : Object::LiveInstances()) {
        // A class that did not exist before counts as 0, so a single leftover of it is enough to
        // fail.
        const int was = before.contains(name) ? before.at(name) : 0;
        // Descriptions are the game's data and may be loaded during the fight, so their number is
        // left out.
        if (name.ends_with("Description")) continue;
        for (const char* kind :
             {"ProjectileView", "Behaviour", "Emitter", "FakeProjectile", "DropItemView", "SceneObject"}) {
            // Fewer than before is fine, because the level's own objects, the enemy's among them,
            // were counted at the start and have gone as well.
            if (name.find(kind) != std::string::npos) EXPECT_LE(live, was) << name;
        }
    }
}

} // namespace
} // namespace Saltwake::World
