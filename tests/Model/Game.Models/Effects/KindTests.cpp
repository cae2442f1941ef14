/*
 * Checks effect kinds end to end: small JSON patches declare the effects, the fixture applies them
 * to the captain or the dummy, and the outcome is read back from health, stamina, events or
 * calculator queries. Begin or BeginAboard has to run first, because the keys given to Apply and
 * Make refer to effects declared in its patch. Time moves through Wait, and several tests call
 * SaveAndReload halfway, so that a half-spent duration, shield or listener has to survive a load.
 * Effects derive from one another through "::", which keeps the fields they do not override.
 */
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Effects/Kinds/EnergyShieldEffect.h"
#include "Model/Game.Models/Effects/Kinds/MovementEffects.h"
#include "Model/Game.Models/Effects/Kinds/SpawnEmitterEffect.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileExtraData.h"
#include "tests/Model/Game.Models/Effects/EffectTest.h"

namespace Saltwake::Models {
namespace {

class Kinds : public EffectTest {
protected:
    /// The party can be changed only there.
    void BeginAboard(std::string_view effects) { Begin(effects, "{}", "ship"); }

    // The hero is enabled with the inventory before being put into the party slot. Needs
    // BeginAboard, since the party can be changed there; these tests pass slots 1 and 2 and leave
    // the captain's place alone.
    Hero& Recruit(std::string_view key, int slot) {
        Hero& hero = GetHero(key);
        hero.Enable(Inventory::Of(Context()));
        Party().Current().Set(slot, hero);
        return hero;
    }

    /// Whether the effect's cast requirement passes.
    static bool Casts(Effect& effect) {
        // The verdict is read after Destroy, so it outlives the effect itself. Destroying matters
        // because many of the tested effects are permanent and would otherwise stay on the dummy
        // during later checks.
        effect.Apply();
        effect.Destroy();
        return effect.CastRequirementPassed();
    }
    // The captain is the owner and the dummy the target, so a requirement on the owner looks at
    // the captain.
    bool Casts(std::string_view key) { return Casts(Make(key, Captain(), Dummy())); }
};

TEST_F(Kinds, HealingActsAtOnceOrOverTime) {
    BeginAboard(R"({"heal": {"::": "baseHealing", "amount": 10}, "feast": {"::": "heal", "party": true},
              "mend": {"::": "baseHOT", "amount": 0, "duration": 5000, "tick": 1000}})");
    Hero& archer = Recruit("archer", 1);
    Captain().SetHealth(10);
    archer.SetHealth(10);
    std::string events;
    const EffectCalculatorCategories& categories = Captain().CommonCategories().EffectCalculator;
    Captain().Attach(categories.EffectAdded, [&] { events += '+'; });
    Captain().Attach(categories.EffectRemoved, [&] { events += '-'; });

    // An instant effect is added and removed within the one Apply, which is why both events are
    // there before any time passes.
    EXPECT_TRUE(Apply("heal", Captain()).IsDestroyed());
    EXPECT_EQ(events, "+-");
    Apply("feast", Captain());
    // The captain got both heals, 10 + 10 + 10 = 30, and the archer just the party-wide one, 10 +
    // 10 = 20.
    EXPECT_EQ(std::pair(Captain().Health(), archer.Health()), std::pair(30, 20));

    Apply("mend", Captain());
    // Two ticks fall at 1000 and 2000, leaving 500 of the third interval to be carried through the
    // save. The further 500 completes it, so three ticks heal 1 point apiece despite the amount of
    // 0: 30 + 3 = 33.
    Wait(2500);
    SaveAndReload();
    Wait(500);
    EXPECT_EQ(Captain().Health(), 33);
}

TEST_F(Kinds, ResurrectionRaisesOneHeroByLotOrAll) {
    BeginAboard(R"({"one": {"::": "baseResurrection", "amount": 7}, "all": {"::": "one", "party": true}})");
    Hero& archer = Recruit("archer", 1);
    Hero& mage = Recruit("mage", 2);
    // With nobody dead there is no lot to draw, so the saved stream must stay where it was.
    const int seed = ModelAt<IRandom>("random.resurrect").GetSeed();
    Apply("one", Captain());
    EXPECT_EQ(ModelAt<IRandom>("random.resurrect").GetSeed(), seed);

    for (const auto& [key, health] : {std::pair("one", 7), std::pair("all", 14)}) {
        archer.SetHealth(0);
        mage.SetHealth(0);
        Apply(key, Captain(), Dummy());
        // The sum is compared because the lot decides which of the two rises: 7 + 0 for "one", 7 +
        // 7 for "all".
        EXPECT_EQ(archer.Health() + mage.Health(), health);
    }
}

TEST_F(Kinds, MaximumHealthAndExperienceGrow) {
    Begin(R"({"add": {"::": "baseAddMaxHealth", "permanent": true, "amount": 20},
              "mult": {"::": "baseMaxHealth", "permanent": true, "amount": 0.25, "heal": true},
              "more": {"::": "mult", "heal": false},
              "book": {"::": "baseExperience", "amount": 25}})");
    Captain().SetHealth(10);
    Apply("add", Captain());
    EXPECT_EQ(Captain().MaxHealth(), 120);
    Apply("mult", Captain());
    // The maximum becomes 120 × 1.25 = 150, and "heal" fills the captain up to it from far below.
    EXPECT_EQ(Captain().Health(), 150);
    // An empty name asks for a source of its own, and must not leave the total of all of them stale.
    Apply("more", Captain());
    EXPECT_EQ(Ask(Captain(), MultMaxHealthCalculatorResult("")).MultMaxHealthAmount, 0);
    // The multipliers add up before they are applied: 120 × (1 + 0.25 + 0.25) = 180, whereas
    // compounding them would give 187.5.
    EXPECT_EQ(Captain().MaxHealth(), 180);

    EXPECT_TRUE(Apply("book", Captain()).IsDestroyed());
    EXPECT_EQ(Captain().Experience(), 25);
    // Experience belongs to heroes, so an enemy as the target fails the cast instead of being
    // passed over.
    EXPECT_THROW(Apply("book", Dummy()), InvalidCastError);
}

TEST_F(Kinds, StaminaIsRestoredAtOnceOrOverTime) {
    Begin(R"({"tonic": {"::": "baseRestoreStamina", "amount": 20, "castRequirement": {"type": "false"}},
              "draught": {"::": "baseRestoreStamina", "amount": 20},
              "breath": {"::": "baseSOT", "amount": 4, "tick": 500, "duration": 5000}})");
    std::vector<std::string> shown;
    const EffectCalculatorCategories& calculators = Captain().CommonCategories().EffectCalculator;
    Captain().Attach(calculators.EffectAdded, [&](const EffectCalculatorHandlerArgs& args) {
        shown.push_back("added " + args.AddedEffect->Description().Key());
    });
    Captain().Attach(calculators.EffectRemoved, [&](const EffectCalculatorHandlerArgs& args) {
        shown.push_back("removed " + args.RemovedEffect->Description().Key());
    });

    Party().ChangeStamina(-100, true);
    const float before = Party().Stamina();
    EXPECT_TRUE(Apply("tonic", Captain()).IsDestroyed());
    EXPECT_EQ(Party().Stamina(), before + 20) << "it restores whatever its requirement says";
    EXPECT_TRUE(Apply("draught", Captain()).IsDestroyed());
    EXPECT_EQ(Party().Stamina(), before + 40);
    EXPECT_THAT(shown, testing::ElementsAre("added draught", "removed draught"))
        << "only an admitted one is shown";

    Apply("breath", Captain());
    // Ticks at 500 and 1000 give 2 × 4 = 8 on top of the 40 restored before. The next 200 reach
    // 1500 and the third tick, hence 52.
    Wait(1300);
    EXPECT_EQ(Party().Stamina(), before + 48);
    Wait(200);
    EXPECT_EQ(Party().Stamina(), before + 52);
}

TEST_F(Kinds, AShieldWearsOut) {
    Begin(R"({"shield": {"::": "baseEnergyShield", "permanent": true, "amount": 50}})");
    // Gives the damage left after the shield. Asking is not a mere query here: it wears the shield
    // down, so the order and number of calls matter.
    const auto passing = [&](int damage) {
        EnergyShieldCalculatorResult hit;
        hit.Damage = damage;
        return Ask(Dummy(), hit).Damage;
    };
    Effect& shield = Apply("shield", Dummy());
    EnergyShieldEffectHandlerArgs change;
    shield.Attach(shield.Categories().Variants.Get<EnergyShieldEffectCategories>().Changed,
                  [&](const EnergyShieldEffectHandlerArgs& args) { change = args; });
    EXPECT_EQ(passing(30), 0);
    EXPECT_EQ(std::pair(change.OldValue, change.NewValue), std::pair(50, 20));
    SaveAndReload();
    // The 20 points left over from before the save absorb part of the 80, and 60 pass. Emptied,
    // the shield is gone although it is permanent.
    EXPECT_EQ(passing(80), 60);
    EXPECT_EQ(Running("shield"), 0);
}

TEST_F(Kinds, AStunIsShortenedOrShruggedOff) {
    Begin(R"({"stun": {"::": "baseStun", "duration": 2000},
              "tough": {"::": "baseDecreaseStatusDurationMult", "status": "Stun", "amount": 0.25, "permanent": true},
              "tougher": {"::": "tough", "amount": 1.25},
              "immune": {"::": "baseMarker", "tag": "StunImmunity", "permanent": true}})");
    Apply("tough", Dummy());
    Apply("stun", Dummy());
    // The stun lasts 2000 × (1 - 0.25) = 1500. It still holds at exactly 1500 and ends one
    // millisecond later.
    Wait(1500);
    EXPECT_TRUE(Ask(Dummy(), StunCalculatorResult()).Stun);
    Wait(1);
    EXPECT_FALSE(Ask(Dummy(), StunCalculatorResult()).Stun);

    // "tougher" alone takes away more than the whole duration, 1 - 1.25 being below zero, so the
    // stun ends within Apply. The captain gets the same result from the immunity marker instead.
    Apply("tougher", Dummy());
    Apply("immune", Captain());
    EXPECT_TRUE(Apply("stun", Dummy()).IsDestroyed());
    EXPECT_TRUE(Apply("stun", Captain()).IsDestroyed());
}

TEST_F(Kinds, TheWorldLearnsOfMovesPushesAndEmitters) {
    Begin(
        R"({"jump1": {"::": "baseDoubleJump", "permanent": true, "count": 1}, "jump2": {"::": "jump1", "count": 2},
              "glide": {"::": "baseAddState", "permanent": true, "source": "soaring"},
              "push": {"::": "baseImpulse", "power": 3},
              "bomb": {"::": "baseSpawnEmitter", "action": "enemyDeath", "emitter": "emitters.splinters", "duration": 9}})");
    std::vector<Effect*> added;
    Dummy().Attach(Dummy().CommonCategories().EffectCalculator.EffectAdded,
                   [&](const EffectCalculatorHandlerArgs& args) { added.push_back(args.AddedEffect); });
    // The order is part of the test: "push" and "bomb" must come first to be found at 0 and 1 in
    // `added`, and "jump2" precedes "jump1" so that the later, smaller count could overwrite it.
    for (const char* key : {"push", "bomb", "jump2", "jump1", "glide"}) Apply(key, Dummy());
    EXPECT_EQ(CastTo<ImpulseEffect>(*added.at(0)).GetDescription().Power, 3);
    EXPECT_EQ(CastTo<SpawnEmitterEffect>(*added.at(1)).GetDescription().Action,
              SpawnEmitterAction::EnemyDeath);
    // The largest count wins; a sum would give 3 and the latest one 1.
    EXPECT_EQ(Ask(Dummy(), DoubleJumpCalculatorResult()).DoubleJumpCount, 2);
    EXPECT_TRUE(Ask(Dummy(), AddStateCalculatorResult("soaring")).Enabled);
    EXPECT_FALSE(Ask(Dummy(), AddStateCalculatorResult("airDash")).Enabled);
    // A tick with no time passing is enough to end the impulse, so its description is read through
    // `added` before this.
    Wait(0);
    EXPECT_EQ(Running("push"), 0);
}

TEST_F(Kinds, InvisibilityEndsWithTheBearersOwnHit) {
    Begin(R"({"cloak": {"::": "baseInvisibility", "duration": 9000}})");
    Apply("cloak", Captain());
    SaveAndReload();
    // A stranger's hit on the same target leaves the cloak on. It follows the reload, so the
    // captain's hit below has to be noticed by the restored effect.
    DamagePipeline::Do(Spawn("dummy"), Dummy(), DamageType::Melee, 5);
    EXPECT_TRUE(Ask(Captain(), InvisibilityCalculatorResult()).Has);
    DamagePipeline::Do(Captain(), Dummy(), DamageType::Melee, 5);
    EXPECT_FALSE(Ask(Captain(), InvisibilityCalculatorResult()).Has);
    EXPECT_FAILS_WITH(Apply("cloak", Dummy()), "Owner.Faction == Factions.Enemy");
}

TEST_F(Kinds, AWoundRestartsTheWaitForNoDamage) {
    Begin(R"({"calm": {"::": "baseNoDamage", "permanent": true, "noHitDuration": 3000},
              "ifCalm": {"::": "baseMarker", "castRequirement": {"type": "eNoDamage"}}})");
    Apply("calm", Captain());
    Wait(2000);
    SaveAndReload();
    // The wound starts the count of 3000 again; without that, 2000 + 2999 would already be enough.
    // The later rise to 60 is healing and does not restart it, so one more millisecond completes
    // the wait.
    Captain().SetHealth(50);
    Wait(2999);
    EXPECT_FALSE(Casts("ifCalm"));
    Captain().SetHealth(60);
    Wait(1);
    EXPECT_TRUE(Casts("ifCalm"));
}

TEST_F(Kinds, RequirementsTestTheActorsAndTheHit) {
    Begin(R"({"mark": {"::": "baseMarker", "permanent": true},
              "ifOwnerMarked": {"::": "mark", "castRequirement": {"type": "eHasEffect", "effect": "effects.mark"}},
              "ifMarked": {"::": "ifOwnerMarked", "castRequirement": {"target": true}},
              "ifHurt": {"::": "mark", "castRequirement": {"type": "eOwnerHealth", "op": "<=", "health": 0.25}},
              "ifWeak": {"::": "mark", "castRequirement": {"type": "eHealth", "op": "<", "health": 100}},
              "ifBoss": {"::": "mark", "castRequirement": {"type": "eType", "subType": "boss"}},
              "ifFar": {"::": "mark", "castRequirement": {"type": "eRange", "distance": 5}},
              "ifMany": {"::": "mark", "castRequirement": {"type": "eMultHit"}}})");
    Apply("mark", Dummy());
    // These values sit just on the failing side: 26 is above a quarter of 100, and 100 is not
    // below 100. "ifFar" and "ifMany" fail for want of any hit data.
    Captain().SetHealth(26);
    Dummy().SetHealth(100);
    for (const char* key : {"ifOwnerMarked", "ifHurt", "ifWeak", "ifBoss", "ifFar", "ifMany"})
        EXPECT_FALSE(Casts(key)) << key;

    Captain().SetHealth(25);
    Dummy().SetHealth(99);
    for (const char* key : {"ifMarked", "ifHurt", "ifWeak"}) EXPECT_TRUE(Casts(key)) << key;
    EXPECT_TRUE(Casts(Make("ifBoss", Captain(), Spawn("archerBoss"))));

    const auto arrow = PathUtil::GetDescription<ProjectileDescription>(Context(), "projectiles.arrow");
    for (const float distance : {4.9f, 5.0f}) {
        Effect& shot = Make("ifFar", Captain(), Dummy());
        // The hit data must be in place before Casts, because Apply is what tests the requirement.
        // The bare Check below has no hit to measure and throws.
        shot.ExtraData().SetExtraValue(ProjectileExtraData::Hash, New<ProjectileExtraData>(distance, *arrow));
        EXPECT_EQ(Casts(shot), distance >= 5);
        EXPECT_THROW(shot.Description().CastRequirement->Check(), NotSupportedError);
    }
}

TEST_F(Kinds, ChancesAreDrawnFromTheSavedStream) {
    Begin(
        R"({"quarter": {"::": "baseMarker", "castRequirement": {"type": "eProbability", "probability": 0.25}},
              "ignite": {"::": "quarter", "castRequirement": {"type": "eStatusProbability", "status": "Fire"}},
              "tinder": {"::": "baseIncreaseApplyStatus", "permanent": true, "status": "Fire", "amount": 0.5}})");
    Apply("tinder", Captain());
    IRandom& stream = ModelAt<IRandom>("random.effectReq");
    for (int round = 0; round < 20; ++round) {
        for (const auto& [key, chance] : {std::pair("quarter", 0.25), std::pair("ignite", 0.75)}) {
            const int seed = stream.GetSeed();
            // Passing false looks at the coming number without using it up, so the cast draws the
            // same one. "ignite" inherits 0.25 and gains 0.5 from "tinder", making 0.75: a draw of
            // 0.6 fails "quarter" and passes "ignite".
            const double draw = stream.NextDouble(false);
            EXPECT_EQ(Casts(key), draw < chance);
            EXPECT_NE(stream.GetSeed(), seed);
        }
    }
}

} // namespace
} // namespace Saltwake::Models
