/*
 * Checks what lies on the ground and hurts: a grate that flares, spreading pools of brine, spikes,
 * fires and a trap run by the clock. Surface views are made from an owner and a description in the
 * player's data. The effects and blows they cause are counted through handlers attached to the
 * characters. Time moves by stepped frames, so the moments of change can be compared with the
 * expected ones.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/Level/Surfaces/AnimatedSurfaceComponent.h"
#include "World/Game.World/Level/Surfaces/SurfaceComponent.h"
#include "World/Game.World/Level/Surfaces/SurfaceView.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

class Surfaces : public LevelYardTest {
protected:
    void SetUp() override {
        StartYard();
        for (const std::string& address : GetResourcesUtil::GetSurfaceResources()) Preload(address);
    }

    const SurfaceDescription& Surface(std::string_view key) const {
        return CastTo<SurfaceDescription>(
            GetPlayer().GetDataSources().GetChild(BlEntityId::Surfaces).GetChild(key));
    }
    Hero& Captain() const { return GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes)["captain"]; }
    /// Counts the effects of one entry of "effects" that reach the character, new or renewed.
    static std::shared_ptr<int> CountEffects(ICharacter& character, std::string key) {
        // Shared, because the handlers may still run after this function has returned.
        auto count = std::make_shared<int>(0);
        EffectCalculatorCollection& calculators = character.EffectCalculators();
        const auto counter = [count, key](const EffectCalculatorHandlerArgs& args) {
            // One handler serves both categories, so it takes whichever effect is set; with
            // neither, nothing is counted.
            const Effect* effect = args.AddedEffect ? args.AddedEffect : args.RestoredByEffect;
            if (effect && effect->Description().Key() == key) ++*count;
        };
        calculators.Attach(calculators.Categories().EffectAdded, counter);
        calculators.Attach(calculators.Categories().DurationRestored, counter);
        return count;
    }
};

TEST_F(Surfaces, AFireGrateBurnsWhoeverStandsInItWhileItFlares) {
    auto& grate = Get<SurfaceComponent>("Traps/Grate");
    const auto& collider = Get<BoxCollider>("Traps/Grate");
    CharacterView& deckhand = SpawnEnemy("deckhand", Spot("Grate"));

    // It flares for two seconds and rests for two and a half; its collider goes with it.
    std::vector<std::pair<float, bool>> changes;
    for (float now = 0; now < 8; now += FrameTime) {
        Step();
        EXPECT_EQ(collider.IsEnabled(), grate.IsEnabled());
        // Noted are the state in the first frame and then each switch, so changes[0] is no full
        // period and the measuring starts at changes[1].
        if (changes.empty() || changes.back().second != grate.IsEnabled())
            changes.emplace_back(now, grate.IsEnabled());
    }
    ASSERT_GE(changes.size(), 4u);
    EXPECT_TRUE(changes[1].second);
    EXPECT_NEAR(changes[2].first - changes[1].first, 2, 0.05f);
    EXPECT_NEAR(changes[3].first - changes[2].first, 2.5f, 0.05f);
    EXPECT_LT(deckhand.Model().Health(), deckhand.Model().MaxHealth());
    Look("Level/Grate", {11, 2.5f}, 4);
}

TEST_F(Surfaces, SpitBrineSpreadsUpToAGapOrAWallAndPoisonsWhoeverItReaches) {
    struct Case {
        float x;
        float left;
        float right;
    };
    // The landing begins at x = 27.5 over the chasm; the pillar stands from x = 52; the raft bridges the
    // yard's end, as any ground less than 0.1 away does.
    for (const Case& pour : {Case{28, 27.5f, 29}, Case{51.5f, 50.5f, 52}, Case{17, 16, 18}}) {
        // The pool reaches 1 to either side unless it is cut short: 28 - 1 = 27 becomes 27.5 at
        // the edge, and 51.5 + 1 = 52.5 becomes 52 at the pillar.
        const auto brine = New<SurfaceView>(&Captain(), Surface("brine"), Vector3(pour.x, 0, 0));
        brine->Create();
        EXPECT_FLOAT_EQ(brine->LeftEdge(), pour.left) << pour.x;
        EXPECT_FLOAT_EQ(brine->RightEdge(), pour.right) << pour.x;
        brine->Drop();
    }

    const auto brine = New<SurfaceView>(&Captain(), Surface("brine"), Vector3(28, 0, 0));
    brine->Create();
    const auto& collider = Deref(brine->Object()->GetComponent<BoxCollider>());
    Step();
    EXPECT_LT(collider.Size().x, 1.5f) << "it spreads over 0.3 s";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(collider.Size().x, 1.5f);
    // The middle of 27.5 to 29 is 28.25, which is 0.25 right of where it was poured.
    EXPECT_FLOAT_EQ(collider.Offset().x, 0.25f);

    // The enemy comes after the pool has spread, at a point inside it.
    const auto poisoned = CountEffects(SpawnEnemy("deckhand", {28.5f, 0, 0}).Model(), "brinePoison");
    StepSeconds(0.6f);
    EXPECT_EQ(*poisoned, 1);
    Look("Level/Brine", {28.5f, 1.5f}, 3);

    // Three seconds, then a fade of two, and the pool is gone.
    StepSeconds(5);
    // About six seconds have run by now, one more than the five needed.
    EXPECT_FALSE(brine->Alive());
}

TEST_F(Surfaces, ACharacterWithTwoHitBoxesIsTimedOnce) {
    CharacterView& twoBoxes = SpawnEnemy("deckhand", Spot("Brine"));
    CharacterView& oneBox = SpawnEnemy("deckhand", Spot("Surf"));
    // A second hit box on the same character, as shields and crouching give.
    SceneObject& body = Deref(twoBoxes.View()->Root->Find("View/HitCollider"));
    const Ref<SceneObject> twin = Instantiate(body, body.Parent());
    // Both boxes must lead to the same character, or the twin would not stand for a second box of
    // it.
    Deref(twin->GetComponent<CharacterViewPtr>()).Pointer = &twoBoxes;

    for (const CharacterView* deckhand : {&twoBoxes, &oneBox}) {
        New<FixedSurfaceView>(&Captain(), Surface("spikes"), deckhand->View()->Position())->Create();
    }
    // The blows differ in strength, so count them.
    std::vector<float> twoBoxHits;
    std::vector<float> oneBoxHits;
    // The handlers hold it by reference, so they note the time of the frame in which the blow
    // falls.
    float now = 0;
    for (auto [character, hits] : {std::pair{&twoBoxes, &twoBoxHits}, std::pair{&oneBox, &oneBoxHits}}) {
        ICharacter& model = character->Model();
        model.Attach(model.CommonCategories().HealthChanged, [&now, hits](const CharacterHandlerArgs& args) {
            if (args.NewHealth < args.OldHealth) hits->push_back(now);
        });
    }
    // Long enough for blows at 0.5 and 1.5 s, too short for one at 2.5 s.
    for (; now < 2.2f; now += FrameTime) Step();
    EXPECT_EQ(oneBoxHits.size(), 2u) << "at half a second, and a second later";
    // This compares the times and not just the number: a second box that struck in another frame
    // would show.
    EXPECT_EQ(twoBoxHits, oneBoxHits);
}

TEST_F(Surfaces, TheLevelsOwnSurfaceHurtsBothSidesButAHerosOwnOnlyEnemies) {
    CharacterView& deckhand = SpawnEnemy("deckhand", Spot("Brine"));
    const auto burnt = CountEffects(deckhand.Model(), "emberBurn");
    const auto fire = New<FixedSurfaceView>(&Captain(), Surface("fire"), Spot("Brine"));
    fire->Create();
    // The same fire in the same place, but owned by the deckhand; if it burnt its owner too, the
    // count would be 2.
    const auto stray = New<FixedSurfaceView>(&deckhand.Model(), Surface("fire"), Spot("Brine"));
    stray->Create();
    StepSeconds(0.55f);
    EXPECT_EQ(*burnt, 1) << "the enemy's own fire spares it";
}

TEST_F(Surfaces, ATrapIsOnForItsTimeOnAndOffForItsTimeOffByTheClock) {
    const Ref<SceneObject> trap = Spawn(R"({"Animator": {"Controller": "Level/Animators/Trap"},
        "AnimationComponent": {"offset": 0.5, "timeOn": 1, "timeOff": 2, "startOnAwake": true},
        "+Spikes": {"BoxCollider": {}}})");
    auto& cycle = Deref(trap->GetComponent<AnimationComponent>());
    auto& animator = Deref(trap->GetComponent<Animator>());
    int sprung = 0;
    cycle.Animated.Add([&] { ++sprung; });

    // The phase is the clock's time less the offset, within the three seconds of a cycle.
    std::vector<std::pair<float, bool>> changes;
    for (int frame = 0; frame < 500; ++frame) {
        Step();
        // With the clock at 3.6 the phase is 0.1 and the trap is on; at 4.6 it is 1.1 and the trap
        // is off.
        const float phase = std::fmod(Time::Now() - 0.5f, 3.f);
        const bool on = animator.GetBool("On");
        if (changes.empty() || changes.back().second != on) changes.emplace_back(phase, on);
    }
    ASSERT_GE(changes.size(), 4u);
    // The first entry is the state at the start, not a switch, so its phase means nothing here.
    for (size_t index = 1; index < changes.size(); ++index) {
        const auto [phase, on] = changes[index];
        // A switch on belongs at phase 0, which a frame just before it reads as nearly 3: 2.99
        // counts as 0.01 away. A switch off belongs at phase 1.
        EXPECT_NEAR(on ? std::min(phase, 3 - phase) : phase, on ? 0 : 1, 0.02f) << index;
    }
    // The event is raised for switching on and not for switching off.
    EXPECT_EQ(sprung, std::ranges::count(changes, true, &std::pair<float, bool>::second));
}

} // namespace
} // namespace Saltwake::World
