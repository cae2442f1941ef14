/*
 * Brings up the companions that skill effects give a hero, such as a floating weapon, a thrown
 * turret, a drone and an outline, and measures where they move, whom they target and when they
 * end. In most tests Start builds the stage and hero, Mark applies an effect to that hero, and
 * Behaviour finds the view object the effect produced. Angle helpers and the target search are
 * also called directly with worked values. Effects must be applied before their behaviour can be
 * looked up.
 */
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"
#include "World/Game.World/Effects/FloatingViewBase.h"
#include "World/Game.World/Effects/MarkerViewEffectCollection.h"
#include "World/Game.World/Effects/Skills/DuelistSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/GoblinSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/PathfinderSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/SkillTargets.h"
#include "World/Game.World/Effects/ViewEffectsManager.h"
#include "World/Game.World/VisualEffects/EventSpawnEffectParams.h"
#include "tests/World/Effects/EffectViewTest.h"

namespace Saltwake::World {
namespace {

// A captain figure carrying the objects and points the companions use. The orb is inactive because
// it serves as the original: the weapon test moves and hides a copy of it.
constexpr std::string_view Stand =
    R"({"use": "Characters/Enemies/Kit#Fixed", "with": {"figure": "Characters/Captain"},
    "/Renderer": {"GaussianStrokeComponent": {"blurColor": "#00000000"}},
    "+GoblinTurret": {"use": "Characters/Heroes/SkillCompanions#GoblinTurret"},
    "+PathfinderDrone": {"use": "Characters/Heroes/SkillCompanions#PathfinderDrone"},
    "+View/DronePoint": {"use": "Characters/Heroes/SkillCompanions#DronePoint"},
    "+View/MagicWeaponPoint": {"position": [0.7, 1.6]},
    "+Orb": {"active": false, "FloatingMagicWeaponSettingsComponent": {"floatingPoint": "MagicWeaponPoint"},
             "+Root": {"+View": {"+Renderer": {"SpriteRenderer": "VFX/Shapes#Glow", "LaserTagMaterialComponent": {}}}}}})";

struct Companions : EffectViewTest {
    // Null until Start has run. Mark and Behaviour both dereference it, so a test with its own
    // setup, like the turret's, has to do their work itself.
    CharacterView* hero = nullptr;

    Companions() : EffectViewTest(DisplayMode::Offscreen) {}

    void Start(std::string_view dataPatch = "{}") {
        // The template has to be written before SpawnHero asks for it by name.
        Write("Stand.template.json", Stand);
        StartPlayer(dataPatch);
        StartLevel();
        hero = &SpawnHero("captain", "Stand", Spot("Start"));
    }

    // The hero is both owner and target. The effect is applied here, so its behaviour can be
    // looked up as soon as this returns.
    Ref<Effect> Mark(std::string_view key) {
        Effect& effect = GetPlayer()
                             .GetChild<EffectCollection>(BlEntityId::Effects)
                             .Create(key, &hero->Model(), &hero->Model());
        effect.Apply();
        return &effect;
    }

    // Goes from the hero's marker calculator to the matching view collection, then to the
    // behaviour for this effect's description. The result is null when there is no such
    // collection, so callers assert on it before use.
    template <class T>
    T* Behaviour(const Effect& marker) const {
        auto* markers = hero->GetViewEffectsManager()->FindCollection(
            hero->Model().EffectCalculators().GetCalc(EffectCalculatorType::Marker));
        return markers
                   ? Cast<T>(CastTo<MarkerViewEffectCollection>(*markers).FindBehaviour(marker.Description()))
                   : nullptr;
    }
};

TEST_F(Companions, AFloatingWeaponApproachesItsPointFastFromAfarAndSlowlyNearby) {
    Start();
    const auto weapon = New<FloatingMagicWeapon>(*hero, *hero->View()->Root->Find("Orb"));
    weapon->Show();
    SceneObject& copy = Deref(weapon->GetCopy());
    const Vector3 point = hero->View()->MagicWeaponPoint->Position();
    // Far away the weapon covers 30 units a second, at 0.2 only 1. In the last two cases the
    // expected step equals the distance: less than a frame's travel remains, so it lands on the
    // point without overshooting.
    const struct {
        float distance;
        float step;
    } cases[] = {{10, 30 * FrameTime}, {0.2f, 1 * FrameTime}, {0.01f, 0.01f}, {0.0005f, 0.0005f}};
    for (const auto& c : cases) {
        copy.SetPosition(point + Vector3(c.distance, 0, 0));
        Step();
        // The starting distance minus the gap still left is the way travelled in this one frame.
        EXPECT_NEAR(c.distance - (copy.Position().x - point.x), c.step, 1e-4f) << c.distance;
    }
    weapon->Hide();
    EXPECT_TRUE(weapon->IsLocked());
    // The weapon lets go of its copy at once, but the object itself lives on to fade, which is why
    // the reference taken earlier can still be read.
    EXPECT_EQ(weapon->GetCopy(), nullptr);
    EXPECT_NE(copy.GetComponent<ChangeAlphaComponent>(), nullptr) << "it fades out";
    weapon->DropImmediately();
}

TEST_F(Companions, TheTurretIsThrownAheadTurnsToTheNearestEnemyInSightAndFires) {
    // Start is not used because the turret needs its own hero in the party. The tick of 500 is in
    // milliseconds and gives the half second between shots checked below.
    StartPlayer(
        R"({"effects": {"turretMarker": {"tick": 500}}})",
        R"({"heroes": {"tinker": {"status": 1}}, "hero-parties": {"0": {"set": ["heroes.tinker", "", ""]}}})");
    StartLevel();
    StartParty(Spot("Start"));
    CharacterView& tinker = HeroView();
    // Both enemies stand on the side the hero faces, at 6 and 9, so distance alone decides the
    // target.
    CharacterView& near = SpawnEnemy("deckhand", Spot("Start") + Vector3(6, 0, 0));
    SpawnEnemy("deckhand", Spot("Start") + Vector3(9, 0, 0));

    std::vector<Vector3> shots;
    tinker.Message.Add([&](CharacterView&, std::string_view name, int, Object* argument) {
        if (name == GoblinSkillViewEffect::GoblinTurretFiring)
            shots.push_back(Cast<EventSpawnEffectParams>(argument)->Point);
    });
    Effect& marker = GetPlayer()
                         .GetChild<EffectCollection>(BlEntityId::Effects)
                         .Create("turretMarker", &tinker.Model(), &tinker.Model());
    marker.Apply();
    auto* markers = tinker.GetViewEffectsManager()->FindCollection(
        tinker.Model().EffectCalculators().GetCalc(EffectCalculatorType::Marker));
    auto* turret = Cast<GoblinSkillViewEffect>(
        CastTo<MarkerViewEffectCollection>(Deref(markers)).FindBehaviour(marker.Description()));
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(turret->Turret(), nullptr);
    EXPECT_EQ(turret->BarrelAngle(), 0) << "the hero faces right";

    StepSeconds(0.6f);
    EXPECT_GT(turret->Turret()->Position().x, Spot("Start").x + 0.5f) << "thrown ahead";
    EXPECT_NEAR(turret->Turret()->Position().y, 0, 0.1f) << "and landed";
    EXPECT_EQ(turret->LastTarget(), &near);
    EXPECT_TRUE(turret->IsTargetLocked());
    StepSeconds(1);
    EXPECT_GE(shots.size(), 2u);
    // About 1.6 seconds have passed since the marker was applied. At one shot every 0.5 seconds
    // that allows three at most, and the throw uses up part of the time.
    EXPECT_LE(shots.size(), 3u) << "no more than every half second";
    Screenshot("World/Effects/Turret", {Spot("Start").x + 3, 1.5f}, 3);

    marker.Destroy();
    // Destroying the effect removes its behaviour at once, without a frame in between, so the
    // turret pointer must not be used from here on.
    EXPECT_EQ(CastTo<MarkerViewEffectCollection>(*markers).FindBehaviour(marker.Description()), nullptr);
}

TEST_F(Companions, TheTurretNeverAimsDownwardsCloseByAndTurnsTheShortWay) {
    // Angles above the horizontal stay as they are. Those below it, between 180 and 360, snap to
    // the nearer side: 200 and 260 become 180, while 300 becomes 0.
    const struct {
        float angle;
        float closeRange;
    } aims[] = {{200, 180}, {260, 180}, {300, 0}, {90, 90}, {180, 180}};
    for (const auto& c : aims)
        EXPECT_EQ(GoblinSkillViewEffect::CloseRangeAngle(c.angle), c.closeRange) << c.angle;
    // From 350 to 10 the short way is 20 degrees through zero, so a step of 5 gives 355, not 345.
    // A step larger than what remains stops at the target: 0 towards 3 by 5 gives 3, and even 700
    // does not pass 270.
    const struct {
        float from, to, step, expected;
    } turns[] = {{350, 10, 5, 355}, {10, 350, 5, 5}, {0, 3, 5, 3}, {90, 270, 700, 270}};
    for (const auto& c : turns)
        EXPECT_NEAR(GoblinSkillViewEffect::TurnTowards(c.from, c.to, c.step), c.expected, 1e-4f)
            << c.from << " " << c.to;
}

TEST_F(Companions, TheDroneTiesTheNearestEnemyAndLeavesWhenItsHeroIsNoLongerInPlay) {
    Start();
    CharacterView& near = SpawnEnemy("deckhand", Spot("Start") + Vector3(4, 0, 0));
    SpawnEnemy("deckhand", Spot("Start") + Vector3(7, 0, 0));
    const Ref<Effect> marker = Mark("gullMarker");
    auto* drone = Behaviour<PathfinderSkillViewEffect>(*marker);
    ASSERT_NE(drone, nullptr);
    ASSERT_NE(drone->GetCopy(), nullptr);
    StepSeconds(0.7f);
    EXPECT_EQ(drone->CurrentTarget(), &near);
    ASSERT_NE(drone->Beam(), nullptr);
    Screenshot("World/Effects/Drone", {2, 2}, 3);

    // Selecting another slot takes the hero out of play while the marker stays applied. No frame
    // follows, so the drone must clean up within the call.
    GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Select(1, true);
    EXPECT_TRUE(drone->IsLocked());
    EXPECT_EQ(drone->GetCopy(), nullptr);
    EXPECT_EQ(drone->CurrentTarget(), nullptr);
    EXPECT_EQ(drone->Beam(), nullptr) << "the beam goes at once";
    // The same drone object is asked again: its lock ended only the copy, not the behaviour.
    GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Select(0, true);
    EXPECT_NE(drone->GetCopy(), nullptr) << "a new copy comes with the hero";
}

TEST_F(Companions, TheDuelistsOutlineThinsAsTheSkillRunsOutAndIsRenewed) {
    Start(R"({"effects": {"duel": {"::": "baseMarker", "tag": "Duelist", "duration": 4000}},
              "^effects": {"duel": {"color": [255, 90, 60, 255], "power": 10}}})");
    const Ref<Effect> marker = Mark("duel");
    auto* duelist = Behaviour<DuelistSkillViewEffect>(*marker);
    ASSERT_NE(duelist, nullptr);
    auto& stroke = *hero->View()->Renderer->GetComponent<GaussianStrokeComponent>();
    Step();
    // The power is 3 plus the effect's 10 scaled by the time left, cut to a whole number. One
    // frame into 4 seconds gives just under 13, hence 12.
    EXPECT_EQ(stroke.BlurPower, 12) << "13 at the start, less a frame";
    StepSeconds(2);
    // Two seconds and a frame have passed, so slightly less than half is left: 10 scaled by it is
    // just under 5 and is cut to 4.
    EXPECT_EQ(stroke.BlurPower, 3 + 4);
    EXPECT_EQ(stroke.BlurColor, Color::FromBytes(255, 90, 60, 255));
    // Renewing starts the duration over, so a frame later the value is 12 again, as after the
    // first frame.
    duelist->Restore();
    Step();
    EXPECT_EQ(stroke.BlurPower, 12);
}

TEST_F(Companions, GroundHidesAnEnemyFromTheTurretAndCostsTheDroneFiveUnits) {
    Start();
    // The ledge stands from x = 40 to 44, four units high.
    CharacterView& hidden = SpawnEnemy("deckhand", {46, 0, 0});
    // The visible enemy is 3 to the left with open ground between. The hidden one is 7.5 to the
    // right behind the ledge, and the last is 11.5 away, out of reach for both searches.
    CharacterView& visible = SpawnEnemy("deckhand", {35.5f, 0, 0});
    SpawnEnemy("deckhand", {27, 3, 0}); // beyond the reach of ten
    const Vector3 from{38.5f, 1, 0};

    // With -1 an enemy behind ground is left out altogether.
    const std::vector<Target> turret = SkillTargets::Find(Level(), from, -1);
    ASSERT_EQ(turret.size(), 1u);
    EXPECT_EQ(turret[0].character.Get(), &visible);

    // With 5 a hidden enemy stays in the list but counts as five units farther: about 7.5 + 5 =
    // 12.5. It is still returned, so the reach of ten is held against the real distance and the
    // extra affects only the order.
    const std::vector<Target> drone = SkillTargets::Find(Level(), from, 5);
    ASSERT_EQ(drone.size(), 2u);
    EXPECT_EQ(drone[0].character.Get(), &visible) << "the hidden one counts as more than ten away";
    EXPECT_EQ(drone[1].character.Get(), &hidden);
}

TEST_F(Companions, AMarkedEnemyDyingFiresNothingWithoutTheViewOfItsOwner) {
    Start(
        R"({"effects": {"ember": {"::": "baseSpawnEmitter", "emitter": "emitters.fireAura", "duration": 5000}}})");
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    // Owner and target differ here: the hero owns the effect and the enemy carries it.
    Effect& mark = GetPlayer()
                       .GetChild<EffectCollection>(BlEntityId::Effects)
                       .Create("ember", &hero->Model(), &enemy.Model());
    mark.Apply();
    // Shows that the emitter really sits on the enemy. Otherwise the count of zero projectiles
    // would prove nothing.
    ASSERT_EQ(enemy.Model().EffectCalculators().GetCalc(EffectCalculatorType::SpawnEmitter).EffectCount(), 1);
    enemy.Model().Kill(false);
    Step();
    EXPECT_EQ(Projectiles(), 0) << "the owner is no hero of the level's party";
}

} // namespace
} // namespace Saltwake::World
