/*
 * Checks how much health a hit takes, from the raw amount through bonuses, critical hits, armour
 * and wards to the answers that a victim gives. Tests send amounts straight into the damage
 * pipelines, and the last one goes through effects that find their own amount. Expected numbers
 * come from the curves and plain characters of the base class. A hit of strength A against armour
 * D takes A × A / (A + D), with the fraction dropped.
 */
#include "Base/UnsavedRandom.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Damage/DamagePower.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "tests/Model/Game.Models/Effects/EffectTest.h"

namespace Saltwake::Models {
namespace {

class Damage : public EffectTest {
protected:
    // The random source is shared by all tests, so one that has replaced it must not pass its
    // fixed draw on to the next.
    ~Damage() override { UnsavedRandom::Seed(1); }

    // Measures the target alone; what the owner suffers in return needs a measurement of its own
    // around the call.
    static int Hit(ICharacter& owner, ICharacter& target, int amount, DamageType type = DamageType::Melee) {
        return Loss(target, [&] { DamagePipeline::Do(owner, target, type, amount); });
    }
};

// Difficulty 1 gives the factor 1.5 on the curve from the base class. It applies to an enemy's
// attack and armour, and never to the hero's.
TEST_F(Damage, DifficultyStrengthensOnlyEnemies) {
    Begin("{}", R"({"map-points": {"none": {"difficulty": 1}},
                    "heroes": {"captain": {"meleeResist": 30}},
                    "enemies": {"dummy": {"meleeAttack": 20, "meleeResist": 30}}})");
    // 30 against a defence of 30 × 1.5, and 30 × 1.5 against 30.
    EXPECT_EQ(Hit(Captain(), Dummy(), 30), 12);
    // The dummy's own attack of 20 joins the 10 before the factor: 45 × 45 / (45 + 30) = 27.
    EXPECT_EQ(Hit(Dummy(), Captain(), 10), 27);
    Enemy& ally = Spawn("dummy");
    ally.SetFaction(Factions::Hero);
    // 45 against 45 halves to 22.5, and the fraction is dropped.
    EXPECT_EQ(Hit(ally, Dummy(), 10), 22) << "whichever side an enemy is on";
    EXPECT_EQ(Hit(Dummy(), ally, 10), 22);
    // Clean damage takes the factor but neither attack nor armour: 50 × 1.5.
    EXPECT_EQ(Hit(Dummy(), ally, 50, DamageType::Clean), 75);
    EXPECT_EQ(Hit(GetHero("captain"), Dummy(), 50, DamageType::Absolute), 50);
    // Damage over time is strengthened too: 5 × 1.5 = 7.5, which costs 7.
    EXPECT_EQ(Loss(ally, [&] { DotPipeline::Do(&Dummy(), ally, EffectStatus::Fire, 5); }), 7);
}

TEST_F(Damage, BonusesAndArmourCountForTheirDamageType) {
    Begin(R"({"add": {"::": "baseAddDamage", "permanent": true, "damageType": "Melee", "amount": 20},
              "mult": {"::": "baseDamageMult", "permanent": true, "damageType": "Melee", "amount": 0.5},
              "resist": {"::": "baseResist", "permanent": true, "damageType": "Melee", "amount": 16},
              "resistMult": {"::": "baseResistMult", "permanent": true, "damageType": "Melee", "amount": 0.25}})");
    Apply("add", Captain());
    // The flat bonus comes first and the multiplier works on the total: (20 + 20) × 1.5 = 60 in
    // the next step.
    EXPECT_EQ(Hit(Captain(), Dummy(), 20), 40);
    Apply("mult", Captain());
    EXPECT_EQ(Hit(Captain(), Dummy(), 20), 60);
    Apply("resist", Dummy());
    // 60 × 60 / (60 + 16) = 47.4. The multiplier below raises the armour to 16 × 1.25 = 20, and
    // 3600 / 80 = 45.
    EXPECT_EQ(Hit(Captain(), Dummy(), 20), 47);
    Apply("resistMult", Dummy());
    EXPECT_EQ(Hit(Captain(), Dummy(), 20), 45);
    // All four entries name Melee, so a Range hit passes them by.
    EXPECT_EQ(Hit(Captain(), Dummy(), 20, DamageType::Range), 20);
}

TEST_F(Damage, CriticalHitsComeByRatingOrByWeakness) {
    Begin(R"({"chance": {"::": "baseCriticalChance", "permanent": true, "amount": 25},
              "chanceMult": {"::": "baseCriticalChanceMult", "permanent": true, "amount": 1},
              "power": {"::": "baseCriticalDamage", "permanent": true, "amount": 25},
              "powerMult": {"::": "baseCriticalDamageMult", "permanent": true, "amount": 1},
              "weak": {"::": "baseMarker", "permanent": true, "tag": "criticalWeaknessRange100"}})");
    // With a fixed draw of 0.4 the outcome depends on the chance alone: a rating of 25 gives 0.25
    // and misses, and doubled by "chanceMult" it gives 0.5 and hits.
    UnsavedRandom::Replace([] { return 0.4; });
    for (const char* key : {"chance", "power", "powerMult"}) Apply(key, Captain());
    Apply("weak", Dummy());
    EXPECT_EQ(Hit(Captain(), Dummy(), 40), 40);
    EXPECT_FALSE(DamagePipeline::WasCritical());
    // The target's weakness makes this Range hit critical in spite of the draw. The power of 25
    // gives 0.25, doubled to 0.5 by "powerMult": 40 × 1.5.
    EXPECT_EQ(Hit(Captain(), Dummy(), 40, DamageType::Range), 60);
    Apply("chanceMult", Captain());
    EXPECT_EQ(Hit(Captain(), Dummy(), 40), 60);
    EXPECT_TRUE(DamagePipeline::WasCritical());
    // The flag tells of the latest hit, so even one without damage has to clear it.
    Hit(Captain(), Dummy(), 0);
    EXPECT_FALSE(DamagePipeline::WasCritical());
}

TEST_F(Damage, BonusesAgainstStatusesCompound) {
    Begin(
        R"({"vsPoison": {"::": "baseDamageByStatusMult", "permanent": true, "status": "Poison", "amount": 0.5},
              "vsBleeding": {"::": "vsPoison", "status": "Bleeding"},
              "vsStun": {"::": "vsPoison", "status": "Stun", "amount": 1},
              "venom": {"::": "baseDOT", "status": "Poison", "amount": 1, "duration": 1000},
              "wound": {"::": "baseDOTMarker", "status": "Bleeding", "amount": 1, "duration": 1000},
              "stun": {"::": "baseStun", "duration": 1000}})");
    for (const char* key : {"vsPoison", "vsBleeding", "vsStun"}) Apply(key, Captain());
    EXPECT_EQ(Hit(Captain(), Dummy(), 40), 40);
    for (const char* key : {"venom", "wound"}) Apply(key, Captain(), Dummy());
    // The bonuses multiply: 40 × 1.5 × 1.5 = 90, where adding them would give 80. The stun then
    // doubles it. No time passes, so the venom itself takes nothing.
    EXPECT_EQ(Hit(Captain(), Dummy(), 40), 90);
    Apply("stun", Captain(), Dummy());
    EXPECT_EQ(Hit(Captain(), Dummy(), 40), 180);
    SaveAndReload();
    EXPECT_EQ(Hit(Captain(), Dummy(), 40), 180);
}

TEST_F(Damage, AWardTakesEveryHarmFirstUntilItIsWornOut) {
    Begin(R"({"ward": {"::": "baseEnergyShield", "amount": 12, "duration": 8000, "buff": true}})");
    Apply("ward", Captain(), Dummy());
    // Even Absolute damage goes to the ward first. It leaves 2 of the 12, which the burning of 5
    // uses up, and 3 get through.
    EXPECT_EQ(Hit(Captain(), Dummy(), 10, DamageType::Absolute), 0);
    EXPECT_EQ(Loss(Dummy(), [&] { DotPipeline::Do(&Captain(), Dummy(), EffectStatus::Fire, 5); }), 3);
    EXPECT_EQ(Running("ward"), 0) << "a worn-out ward goes";
    EXPECT_EQ(Hit(Captain(), Dummy(), 10, DamageType::Absolute), 10);
}

constexpr std::string_view Answers = R"({
    "thorns": {"::": "baseThornDamageMult", "permanent": true, "amount": 0.5},
    "grit": {"::": "baseStaminaByDamage", "permanent": true, "amount": 6}})";

TEST_F(Damage, AHitIsAnsweredByThornsAndStamina) {
    Begin(Answers);
    Apply("thorns", Captain());
    Apply("grit", Captain());
    // Makes room below the maximum, so that the stamina gained can be seen.
    Party().ChangeStamina(-100, true);
    const float stamina = Party().Stamina();
    // Half of 13, with the fraction dropped, comes back at the attacker.
    EXPECT_EQ(Loss(Dummy(), [&] { Hit(Dummy(), Captain(), 13); }), 6);
    EXPECT_EQ(Loss(Dummy(), [&] { Hit(Dummy(), Captain(), 13, DamageType::Absolute); }), 0);
    // Two hits were taken but 6 is gained once: the Absolute hit brings neither thorns nor
    // stamina.
    EXPECT_EQ(Party().Stamina(), stamina + 6);
}

TEST_F(Damage, NothingKillsAHeroInASafePlace) {
    Begin(Answers, R"({"map-points": {"none": {"safe": true}}})");
    Apply("thorns", Dummy());
    const std::function<void()> harms[] = {
        [&] { Hit(Dummy(), Captain(), 500); },
        [&] { Hit(Dummy(), Captain(), 500, DamageType::Clean); },
        [&] { DotPipeline::Do(&Dummy(), Captain(), EffectStatus::Poison, 500); },
        [&] { Hit(Captain(), Dummy(), 500); },
    };
    for (const auto& harm : harms) {
        Captain().SetHealth(100);
        harm();
        EXPECT_EQ(Captain().Health(), 1);
    }
    // Together with the last harm above this makes 1000, the dummy's full health; enemies are not
    // spared in a safe place.
    Hit(Captain(), Dummy(), 500);
    EXPECT_TRUE(Dummy().IsDead());
}

TEST_F(Damage, AHitTakesItsAmountFromTheEntryTheSwingOrTheWeapon) {
    Begin(R"({"slash": {"::": "baseDamage", "amount": 10},
              "trap": {"::": "slash", "damageType": "Clean"},
              "share": {"::": "slash", "mult": 1.5},
              "cleave": {"::": "slash", "amountAlt": 30, "altRequirement": {"type": "eMultHit", "mult": 2}},
              "denied": {"::": "slash", "castRequirement": {"type": "false"}}})");
    Enemy& unarmed = Spawn("dummy");
    Enemy& archer = Spawn("harpooner");
    const auto swing = [&](const char* key, ICharacter& owner, float mod = 0, int struck = 1,
                           bool isReflected = false) {
        // The swing's modifier and the number of targets struck travel with the effect, so they
        // are set before it is applied.
        Effect& effect = Make(key, owner, Dummy());
        effect.ExtraData().SetExtraValue(TargetDamageEffectExtraData::Hash,
                                         New<TargetDamageEffectExtraData>(mod, struck));
        effect.SetIsReflected(isReflected);
        const int loss = Loss(Dummy(), [&] { effect.Apply(); });
        // A hit is over as soon as it has been applied and leaves no running effect behind.
        EXPECT_EQ(Running(key), 0);
        return loss;
    };
    // 10 × 1.25 = 12.5 becomes 12. A reflected hit doubles the whole number, giving 24 and not 25.
    EXPECT_EQ(swing("slash", Captain(), 0.25f), 12);
    EXPECT_EQ(swing("slash", Captain(), 0.25f, 1, true), 24);
    // Neither the modifier nor the reflection touches this Clean entry.
    EXPECT_EQ(swing("trap", unarmed, 0.25f, 1, true), 10);
    // With a "mult" the entry's own 10 is left aside and the weapon's damage counts, here 10 × 1.5
    // without the modifier. That is why the unarmed owner below gets 0.
    EXPECT_EQ(swing("share", Captain(), 0.25f), 15);
    EXPECT_EQ(swing("cleave", Captain()), 10);
    // Two targets struck meet the entry's requirement and bring in the alternative amount.
    EXPECT_EQ(swing("cleave", Captain(), 0, 2), 30);
    // A cast requirement that fails does not stop an effect that is applied directly.
    EXPECT_EQ(swing("denied", Captain()), 10);
    EXPECT_EQ(swing("slash", unarmed), 10);
    EXPECT_EQ(swing("share", unarmed), 0);

    const EquipItem& launcher = *EquipmentUtil::FindWeapon(archer);
    const float harpoon = EquipmentUtil::CalcProjectileDamagePower(
        launcher, EquipmentUtil::FindProjectileDescription(launcher));
    // The share is cut to a whole number before the archer's own attack is added, and the cast
    // repeats that order.
    EXPECT_EQ(swing("share", archer),
              static_cast<int>(harpoon * 1.5f) + archer.GetBaseAttack(DamageType::Melee));
}

} // namespace
} // namespace Saltwake::Models
