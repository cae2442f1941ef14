/*
 * Plays a hero party in a level rendered offscreen and checks what shots do by the health, mana
 * and items they change. Start loads the data, then the level, then puts the party at the Arena
 * spot, so an enemy placed at an offset from that spot stands that far from the hero. Shots come
 * either from key presses or from emitters built by hand, which get their position, and where
 * needed their angle, before Emit. Time passes only through the stepping calls, so each check
 * depends on how far a shot has flown by then. Where several shooters follow one another in a
 * test, each is removed from the level's enemies and dropped before the next appears.
 */
#include "Base/Lists.h"
#include "Engine/Input/InputSimulator.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Projectiles/ProjectileSupport.h"

namespace Saltwake::World {
namespace {

/// The whole party, and enemies that take a beating without striking back.
constexpr std::string_view Party = R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
    "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}}})";
// The high health lets an enemy live through several hits, so its health can be compared again and
// again.
constexpr std::string_view Punchbags = R"({"enemies": {"deckhand": {"health": 400, "meleeAttack": 0}}})";

struct HeroProjectiles : ProjectileTest {
    HeroProjectiles() : ProjectileTest(DisplayMode::Offscreen) {}

    // The player's data has to be in place before the level starts, and the level before a spot in
    // it can be asked for. Data passed in replaces Punchbags and is not merged with it.
    void Start(std::string_view data = Punchbags) {
        StartPlayer(data, Party);
        StartLevel();
        StartParty(Spot("Arena"));
    }
    // Holds the key for one frame and releases it in the next, so a second call is a fresh press.
    // The action itself may begin some frames after this returns.
    void Press(std::string_view key) {
        InputSimulator::KeyDown(key);
        Step();
        InputSimulator::KeyUp(key);
        Step();
    }
    // Compares with the maximum, so it speaks of a single hit only for a character that began at
    // full health. Later hits need a health value stored beforehand.
    static bool Hurt(const CharacterView& character) {
        return character.Model().Health() < character.Model().MaxHealth();
    }
};

TEST_F(HeroProjectiles, TheArchersArrowAndTheMagesBoltsStrikeEnemiesAhead) {
    Start();
    CharacterView& target = SpawnEnemy("deckhand", Spot("Arena") + Vector3(6, 0, 0));
    Press("2");
    ASSERT_EQ(HeroView().Model().Key(), "archer");
    const int mana = HeroView().Model().Mana();
    Press("Backspace");
    // The arrow leaves some frames after the key, so the test waits for a live projectile. The
    // limit of 60 frames keeps a shot that never comes from hanging the test.
    for (int frame = 0; frame < 60 && LiveCount("ProjectileView") == 0; ++frame) Step();
    Step(4);
    Screenshot("Projectiles/ArcherShot", Vector2(HeroView().View()->Position()) + Vector2(3, 1), 3.5f);
    StepSeconds(1);
    EXPECT_TRUE(Hurt(target)) << "the bow's arrow";
    EXPECT_GT(HeroView().Model().Mana(), mana) << "a hit restores mana";

    // Read after the arrow has struck, so that a further fall can be put down to the mage's bolts.
    const int health = target.Model().Health();
    StepSeconds(1);
    Press("3");
    ASSERT_EQ(HeroView().Model().Key(), "mage");
    // Ensures that the cost of the skill does not keep it from being cast.
    HeroView().Model().ChangeMana(1000);
    Press("Q");
    StepSeconds(0.6f);
    Screenshot("Projectiles/WaterBolts", Vector2(HeroView().View()->Position()) + Vector2(3, 1), 3.5f);
    StepSeconds(1.5f);
    EXPECT_LT(target.Model().Health(), health) << "the skill's weaving bolts find it";
}

TEST_F(HeroProjectiles, EmbersCircleTheHeroAndBurnWhoeverComesNear) {
    Start();
    CharacterView& near = SpawnEnemy("deckhand", Spot("Arena") + Vector3(1.8f, 0, 0));
    // The far enemy is the control: it stands in the same arena for the same time, and must stay
    // unhurt for the aura to count as short-ranged.
    CharacterView& far = SpawnEnemy("deckhand", Spot("Arena") + Vector3(7, 0, 0));
    const Ref<EmitterBase> aura = EmitterFactory::Create(HeroView().Model(), EmitterAt("fireAura"));
    aura->SetStaticPosition(HeroView().View()->GetTargetPosition());
    aura->Emit(EmitData::Empty);
    StepSeconds(0.2f);
    Hold("D", 0.3f);
    StepSeconds(0.8f);
    Screenshot("Projectiles/FireAura", Vector2(HeroView().View()->Position()) + Vector2(0, 1), 3);
    StepSeconds(1);
    EXPECT_TRUE(Hurt(near));
    EXPECT_FALSE(Hurt(far));
    aura->Drop();
}

TEST_F(HeroProjectiles, AnEnemysShotsFindTheHeroByEachOfTheirFlights) {
    Start();
    // Taken once, before the first shot, and used to aim in all the passes below.
    const Vector3 hero = HeroView().View()->GetTargetPosition();
    for (const char* key : {"harpoon", "spit", "knell", "bossFan", "bossHarpoon", "bossBarrage"}) {
        SCOPED_TRACE(key);
        CharacterView& shooter = SpawnEnemy("deckhand", Spot("Arena") + Vector3(6, 0, 0));
        const int health = HeroView().Model().Health();
        const Ref<EmitterBase> emitter = EmitterFactory::Create(shooter.Model(), EmitterAt(key));
        emitter->SetStaticPosition(shooter.View()->GetTargetPosition());
        // The shooter stands 6 units to the right of the hero, so the difference points left and
        // the angle is about 180 degrees.
        emitter->SetAngle(VectorExtensions::ToAngle(hero - shooter.View()->GetTargetPosition()));
        ASSERT_TRUE(emitter->Emit(EmitData::Empty));
        StepSeconds(3);
        EXPECT_LT(HeroView().Model().Health(), health);
        emitter->Drop();
        // The shooter leaves the level's collection before its view is dropped, and the next pass
        // brings a new one.
        Level().Enemies.Remove(&shooter.Model());
        shooter.Drop();
        // Makes up for the hits of this pass, so that the hero survives the whole list. The next
        // pass reads its starting health after this.
        HeroView().Model().ChangeHealth(1000);
        Step(2);
    }
}

TEST_F(HeroProjectiles, EachPatternOfShotsStrikesTheCharactersItIsMadeFor) {
    Start();
    const Vector3 arena = Spot("Arena");
    const auto health = [](const CharacterView& character) { return character.Model().Health(); };

    {
        SCOPED_TRACE("a fan of three, one for each of three enemies below");
        std::vector<CharacterView*> enemies;
        for (const float x : {-2.0f, 0.0f, 2.0f})
            enemies.push_back(&SpawnEnemy("deckhand", arena + Vector3(x, 0, 0)));
        // The three enemies are of one kind on one floor, so the middle one's aim height serves
        // for all. The height comes out as 2 / tan(22.5°), about 4.83 units above it; falling that
        // far, an outer shot drifts 4.83 * 0.414 = 2 units sideways, which is where the outer
        // enemies stand.
        const float aimHeight = enemies[1]->View()->GetTargetPosition().y;
        // From this height the fan's outer shots, 22.5 degrees off the vertical, cross the outer aim points.
        const float height = aimHeight + 2 / std::tan(22.5f * Math::DegreesToRadians);
        const Ref<EmitterBase> fan = EmitterFactory::Create(Shooter(), EmitterAt("bossFan"));
        fan->SetStaticPosition({arena.x, height, 0});
        // Angles run counterclockwise from the right, so 270 points straight down.
        fan->SetAngle(270);
        ASSERT_TRUE(fan->Emit(EmitData::Empty));
        StepSeconds(1);
        for (CharacterView* enemy : enemies) {
            EXPECT_TRUE(Hurt(*enemy)) << "the enemy at " << enemy->View()->Position().x - arena.x;
            Level().Enemies.Remove(&enemy->Model());
            enemy->Drop();
        }
        fan->Drop();
        Step(2);
    }
    {
        SCOPED_TRACE("a hero's shots aimed by themselves at the two nearest enemies");
        // The enemies stand on opposite sides of the hero, so a single straight shot could not
        // account for both hits.
        CharacterView& left = SpawnEnemy("deckhand", arena + Vector3(-5, 0, 0));
        CharacterView& right = SpawnEnemy("deckhand", arena + Vector3(4, 0, 0));
        const Ref<EmitterBase> bolts = EmitterFactory::Create(Shooter(), EmitterAt("waterBolts"));
        bolts->SetStaticPosition(HeroView().View()->GetTargetPosition());
        ASSERT_TRUE(bolts->Emit(EmitData::Empty));
        StepSeconds(2);
        EXPECT_TRUE(Hurt(left));
        EXPECT_TRUE(Hurt(right));
        for (CharacterView* enemy : {&left, &right}) {
            Level().Enemies.Remove(&enemy->Model());
            enemy->Drop();
        }
        bolts->Drop();
        Step(2);
    }
    {
        SCOPED_TRACE("bursts one after another, each striking the hero");
        CharacterView& shooter = SpawnEnemy("deckhand", arena + Vector3(6, 0, 0));
        const Ref<EmitterBase> volley = EmitterFactory::Create(shooter.Model(), EmitterAt("bossHarpoon"));
        volley->SetStaticPosition(shooter.View()->GetTargetPosition());
        volley->SetAngle(180);
        const int before = health(HeroView());
        ASSERT_TRUE(volley->Emit(EmitData::Empty));
        // The reading has to fall between two arrivals. With bursts 0.35 s apart, the first must
        // land later than 0.25 s and before 0.6 s for the second to be still on its way here.
        StepSeconds(0.6f);
        const int afterFirst = health(HeroView());
        EXPECT_LT(afterFirst, before) << "the first burst";
        StepSeconds(1);
        EXPECT_LT(health(HeroView()), afterFirst) << "the second, 0.35 s later";
        volley->Drop();
        Level().Enemies.Remove(&shooter.Model());
        shooter.Drop();
        HeroView().Model().ChangeHealth(1000);
        Step(2);
    }
    {
        SCOPED_TRACE("a bomb that misses bursts into splinters that do not");
        CharacterView& shooter = SpawnEnemy("deckhand", arena + Vector3(8, 0, 0));
        // Uses the position and not the aim point, because the bomb's start is measured from where
        // the hero stands.
        const Vector3 hero = HeroView().View()->Position();
        const Ref<EmitterBase> bombs = EmitterFactory::Create(shooter.Model(), EmitterAt("bossBarrage"));
        // Straight down onto the floor just behind the hero, which it does not touch on the way.
        bombs->SetStaticPosition({hero.x - 1.5f, hero.y + 6, 0});
        bombs->SetAngle(270);
        const int before = health(HeroView());
        ASSERT_TRUE(bombs->Emit(EmitData::Empty));
        // Two readings split the event: up to 0.3 s the bomb has done nothing to the hero, so a
        // loss in the following 1.5 s comes from what it burst into.
        StepSeconds(0.3f);
        EXPECT_EQ(health(HeroView()), before) << "the bomb itself has not struck";
        StepSeconds(1.5f);
        EXPECT_LT(health(HeroView()), before) << "a splinter has";
        bombs->Drop();
        Level().Enemies.Remove(&shooter.Model());
        shooter.Drop();
    }
}

TEST_F(HeroProjectiles, AParryingHeroSendsTheHarpoonBackAtItsThrower) {
    Start();
    ASSERT_EQ(HeroView().Model().Key(), "captain");
    CharacterView& thrower = SpawnEnemy("deckhand", Spot("Arena") + Vector3(4, 0, 0));
    const int health = HeroView().Model().Health();
    const Ref<EmitterBase> emitter = EmitterFactory::Create(thrower.Model(), EmitterAt("harpoon"));
    // The harpoon starts 0.8 units in front of the thrower, which leaves it about 3.2 units to fly
    // to the hero.
    emitter->SetStaticPosition(thrower.View()->GetTargetPosition() + Vector3(-0.8f, 0, 0));
    emitter->SetAngle(180);
    StepSeconds(2);
    Press("LeftShift");
    Step();
    // Checked right before the shot, since the parry has to outlast the released key until the
    // harpoon arrives.
    EXPECT_TRUE(HeroControl().IsParring);
    EXPECT_TRUE(emitter->Emit(EmitData::Empty));
    StepSeconds(0.3f);
    Screenshot("Projectiles/Parried", Vector2(HeroView().View()->Position()) + Vector2(1, 1.2f), 2);
    StepSeconds(1.2f);
    EXPECT_EQ(HeroView().Model().Health(), health) << "parried";
    EXPECT_TRUE(Hurt(thrower)) << "by its own harpoon";
    emitter->Drop();
}

TEST_F(HeroProjectiles, LootIsThrownOutFliesToTheHeroAndReachesTheInventory) {
    // Every enemy leaves a rope.
    Start(R"({"drop-groups": {"enemy": {"difficulty": {"0": {"choice": {"elements": [["drop.rope", 1]]}},
        "1": {"choice": {"elements": [["drop.rope", 1]]}}, "2": {"choice": {"elements": [["drop.rope", 1]]}}}}}})");
    auto& location = GetPlayer().GetChild<LocationCollection>(BlEntityId::Locations)["driftwood"];
    GetPlayer().GetChild<CurrentLocation>(BlEntityId::CurrentLocation).StartLocation(location);
    // The location's enemies drop their loot when they die.
    for (const auto& enemy : location.Enemies()) {
        // One item is enough, so the killing stops as soon as an enemy has left something.
        if (!location.Items().empty()) break;
        enemy->Kill(false);
    }
    ASSERT_FALSE(location.Items().empty());
    DropItem& loot = *location.Items().front();
    auto& inventory = GetPlayer().GetChild<Inventory>(BlEntityId::Inventory);
    const int before = inventory.CountItems();

    // The view starts 2.5 units to the left of the hero and 1 unit up, so a positive horizontal
    // speed carries the loot towards the hero.
    const auto view = New<DropItemView>(loot, HeroView().View()->Position() + Vector3(-2.5f, 1, 0), false);
    EXPECT_GT(view->Velocity.x, 0) << "out to the side that the hero faces";
    StepSeconds(0.3f);
    Screenshot("Drops/Thrown", Vector2(HeroView().View()->Position()) + Vector2(-1, 1), 2.5f);
    // Homing is a passing state that may be over when the loop ends, so it is noted frame by
    // frame. The loop ends when the loot's object goes inactive, or after 240 frames.
    bool homed = false;
    for (int frame = 0; frame < 240 && view->GetSceneObject()->IsActive(); ++frame) {
        Step();
        homed = homed || view->IsMovingToPlayer();
    }
    EXPECT_TRUE(homed);
    EXPECT_FALSE(Contains(location.Items(), &loot)) << "the location gave its reward";
    EXPECT_GT(inventory.CountItems(), before);
    EXPECT_FALSE(view->GetSceneObject()->IsActive());
    // Being picked up hides the view's object; the test still drops the view itself.
    view->Drop();
}

} // namespace
} // namespace Saltwake::World
