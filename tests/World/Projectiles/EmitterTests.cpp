/*
 * Checks how emitters turn a description into shots: the angles of a fan, bursts over time, the
 * choice of targets, generations and the emitters of an item. A typical test adds data to the
 * player, starts the level, creates an emitter by its key and places it. It then records the
 * angles sent out and calls Emit, whose result tells whether anything was fired.
 */
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "tests/World/Projectiles/ProjectileSupport.h"

namespace Saltwake::World {
namespace {

TEST(EmitterUtil, DividesAFanOrACircleIntoItsParts) {
    // A fan of n parts has n - 1 gaps, so 60 in 3 parts steps by 30 from -30. The two ends of a
    // full circle meet, so 4 parts have 4 gaps of 90 and 180 is left out. One part goes down the
    // middle, and none gives nothing.
    const struct {
        float angle;
        int parts;
        std::vector<float> angles;
    } cases[] = {
        {60, 0, {}},
        {60, 1, {0}},
        {60, 3, {-30, 0, 30}},
        {360, 4, {-180, -90, 0, 90}},
        {90, 2, {-45, 45}},
        {40, 5, {-20, -10, 0, 10, 20}},
        {360, 5, {-180, -108, -36, 36, 108}},
    };
    for (const auto& fan : cases) {
        SCOPED_TRACE(fan.parts);
        EXPECT_EQ(EmitterUtil::DivideAngle(fan.angle, fan.parts, true), fan.angles);
    }
    EXPECT_EQ(EmitterUtil::DivideAngle(60, 3, false), (std::vector<float>{30, 0, -30}));
    EXPECT_FLOAT_EQ(EmitterUtil::Between2(350, 10), 20);
    EXPECT_FLOAT_EQ(EmitterUtil::Between2(10, 100), 90);
}

struct Emitters : ProjectileTest {
    /// Notes the angle of every shot of the emitter, for `ShotsOf` in the order of recording.
    void Record(EmitterBase& emitter) {
        // Owned by both the handler and the list, so a shot can be noted as long as the emitter
        // lives.
        auto shots = std::make_shared<std::vector<float>>();
        emitter.Emitted.Add([shots](Vector3, float angle, const EmitData&) { shots->push_back(angle); });
        _shots.push_back(shots);
    }
    const std::vector<float>& ShotsOf(int index) const { return *_shots.at(index); }

    std::vector<std::shared_ptr<std::vector<float>>> _shots;
};

TEST_F(Emitters, BurstsFollowOneAnotherAndAOnceEmitterThenDropsItself) {
    StartPlayer(R"({"emitters": {"volley": {"type": "Simple", "projectile": "projectiles.rivet", "once": true,
                     "sequence": {"amount": 3, "time": 0.5}, "spread": {"angle": 40, "parts": 5},
                     "moving": {"type": "Linear", "startSpeed": 10, "lifeTime": 0.1}}}})");
    StartLevel();
    const Ref<EmitterBase> emitter = EmitterFactory::Create(Shooter(), EmitterAt("volley"));
    emitter->SetStaticPosition({0, 1, 0});
    emitter->SetAngle(-90);
    // The angle is brought back into the circle: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(emitter->GetAngle(), 270);
    Record(*emitter);

    ASSERT_TRUE(emitter->Emit(EmitData::Empty));
    // 270 with the fan of -20 to 20 in steps of 10; the first burst leaves within Emit itself.
    EXPECT_EQ(ShotsOf(0), (std::vector<float>{250, 260, 270, 280, 290}));
    // Bursts come at 0, 0.5 and 1 s; the steps stop at 0.45, 0.55 and 1.05 s, just before or after
    // them.
    StepSeconds(0.45f);
    EXPECT_EQ(ShotsOf(0).size(), 5u);
    StepSeconds(0.1f);
    EXPECT_EQ(ShotsOf(0).size(), 10u);
    EXPECT_TRUE(emitter->Alive());
    StepSeconds(0.5f);
    EXPECT_EQ(ShotsOf(0).size(), 15u);
    EXPECT_FALSE(emitter->Alive()) << "dropped after the third burst";
    EXPECT_THROW(emitter->Emit(EmitData::Empty), InvalidOperationError);
}

TEST_F(Emitters, AnExplosionBeyondItsGenerationFiresNothing) {
    StartLevel();
    const Ref<EmitterBase> splinters = EmitterFactory::Create(Shooter(), EmitterAt("splinters"));
    Record(*splinters);
    // The explosion may fire in generation 1 but not in 2, and a refused Emit returns false
    // without raising the event.
    splinters->Generation = 2;
    EXPECT_FALSE(splinters->Emit(EmitData::Empty));
    EXPECT_TRUE(ShotsOf(0).empty());
    splinters->Generation = 1;
    EXPECT_TRUE(splinters->Emit(EmitData::Empty));
    // Two shots, 50 to either side of 90.
    EXPECT_EQ(ShotsOf(0), (std::vector<float>{40, 140})) << "a fixed direction of 90";
}

TEST_F(Emitters, AHeroAimsAtTheNearestEnemiesInViewAndDropsAOnceEmitterAfterTheLast) {
    StartPlayer(
        R"({"emitters": {"twin": {"type": "AutoTarget", "projectile": "projectiles.arrow", "once": true,
                     "range": 12, "angleLimit": 0, "maxTargets": 2,
                     "moving": {"type": "Linear", "startSpeed": 20, "lifeTime": 0.1}}}})");
    StartLevel();
    CharacterView& near = SpawnEnemy("deckhand", {3, 0, 0});
    CharacterView& middle = SpawnEnemy("deckhand", {-5, 0, 0});
    SpawnEnemy("deckhand", {9, 0, 0});
    const Ref<EmitterBase> emitter = EmitterFactory::Create(Shooter(), EmitterAt("twin"));
    // At the height of the targets, so that the shots go level, at 0 and 180.
    emitter->SetStaticPosition(Vector3(0, near.View()->GetTargetPosition().y, 0));
    Record(*emitter);

    ASSERT_TRUE(emitter->Emit(EmitData::Empty));
    // All three stand within the range of 12, at 3, 5 and 9; a choice of the far one in place of
    // the second would give an angle near 0 twice.
    ASSERT_EQ(ShotsOf(0).size(), 2u);
    EXPECT_NEAR(ShotsOf(0)[0], 0, 1) << "at the nearest first";
    EXPECT_NEAR(ShotsOf(0)[1], 180, 1);
    EXPECT_FALSE(emitter->Alive());
    (void)middle;
}

TEST_F(Emitters, AWallOrTheConeHidesAnEnemyUnlessTheEmitterSeesThroughWalls) {
    // The entry xray is built on look, so the two differ in seeThroughWall alone.
    StartPlayer(
        R"({"emitters": {"look": {"type": "AutoTarget", "projectile": "projectiles.arrow", "range": 12,
                     "angleLimit": 40, "emitIfTargetExist": true,
                     "moving": {"type": "Linear", "startSpeed": 20, "lifeTime": 0.1}},
                    "xray": {"::": "look", "seeThroughWall": true}}})");
    StartLevel();
    CharacterView& enemy = SpawnEnemy("deckhand", {6, 0, 0});
    const Vector3 from(0, enemy.View()->GetTargetPosition().y, 0);
    const auto wall = Wall(3);
    for (const char* key : {"look", "xray"}) {
        const Ref<EmitterBase> emitter = EmitterFactory::Create(Shooter(), EmitterAt(key));
        emitter->SetStaticPosition(from);
        EXPECT_EQ(emitter->Emit(EmitData::Empty), std::string_view(key) == "xray") << key;
        // The enemy is now 180 away from the aim, outside a cone of 40, so seeing through walls
        // does not help.
        emitter->SetAngle(180);
        EXPECT_FALSE(emitter->Emit(EmitData::Empty)) << key << ": the enemy is behind";
        emitter->Drop();
    }
}

TEST_F(Emitters, AfterARestartTheNewPlayersShotsAreOfItsOwnData) {
    // Gives the description that the shot was fired with, or null if none was; it is looked up
    // while the event runs, from the path the emitter holds at that moment.
    const auto fireOnce = [this] {
        const Ref<EmitterBase> emitter = EmitterFactory::Create(Shooter(), EmitterAt("harpoon"));
        emitter->SetStaticPosition({0, 1, 0});
        const ProjectileDescription* fired = nullptr;
        emitter->Emitted.Add([&fired, &emitter](Vector3, float, const EmitData&) {
            fired = &EmitterBase::GetProjectileDescription(emitter->Owner->GetContext(),
                                                           emitter->CurrentProjectilePath);
        });
        EXPECT_TRUE(emitter->Emit(EmitData::Empty));
        emitter->Drop();
        return fired;
    };
    StartPlayer(R"({"projectiles": {"harpoon": {"piercing": 1}}})");
    StartLevel();
    const ProjectileDescription* first = fireOnce();
    ASSERT_TRUE(first);
    // Read before the player is destroyed, as the description belongs to its data.
    EXPECT_EQ(first->Piercing, 1);
    LeaveLevel();

    GEvent::Call(GlobalEvents::Restart);
    GetPlayer().Destroy();
    Locator::Unregister(WorldSetup::Container, /*destroy=*/true);
    StartPlayer(R"({"projectiles": {"harpoon": {"piercing": 2}}})");
    StartLevel();
    const ProjectileDescription* second = fireOnce();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Piercing, 2) << "not the dropped player's";
    // The address is compared as well: equal values from another copy would not do.
    EXPECT_EQ(second, &Projectile("harpoon"));
}

TEST_F(Emitters, AFiringPointBuildsTheEmittersOfTheItemInItsSlot) {
    StartPlayer(R"({"items": {"deckhandWeapon": {"emitters": ["emitters.harpoon", "emitters.bossFan"]}}})");
    StartLevel();
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    // The child Spare asks for a slot that the deckhand does not have; it is created by hand
    // further down, apart from the point itself.
    Write("FiringPoint.template.json",
          R"({"ItemEmitterComponent": {"slotType": "weapon", "emitSound": "SFX/sfx_proj_bow"},
                                           "+Spare": {"ItemEmitterComponent": {"slotType": "Shield"}}})");
    const Ref<SceneObject> point = Place("FiringPoint", {4, 1, 0});
    point->SetParent(enemy.View()->Root.Get());
    auto& byType = *point->GetComponent<ItemEmitterComponent>();
    byType.Create(enemy);
    ASSERT_TRUE(byType.Validate());
    ASSERT_EQ(byType.Emitters().size(), 2u);
    EXPECT_EQ(&byType.GetEmitter(1).Description->GetProjectileDescription(), &Projectile("bossHarpoon"));
    EXPECT_EQ(byType.GetEmitter(0).Position(), point->Position()) << "it tracks its point";
    EXPECT_TRUE(byType.GetEmitter(1).Emit(EmitData::Empty));

    auto& missing = *point->Find("Spare")->GetComponent<ItemEmitterComponent>();
    EXPECT_THROW(missing.Create(enemy), InvalidOperationError) << "a deckhand has no shield";
    // The reference keeps the emitter in being, so that it can be asked after the point is gone.
    const Ref<EmitterBase> first = &byType.GetEmitter(0);
    point->Destroy();
    Step();
    EXPECT_FALSE(first->Alive()) << "its emitters go with the point";
}

} // namespace
} // namespace Saltwake::World
