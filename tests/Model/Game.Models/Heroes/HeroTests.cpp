/*
 * Follows single characters through a running model: heroes grow, die, return and are upgraded,
 * enemies are spawned, killed and cleaned away, and the hospital heals for gold. A test starts the
 * model, at times with changed data or a changed save, acts on it and compares values and recorded
 * events. TakeEvents also empties the record, so a check covers just what happened since the one
 * before. Gold starts at 100, and many of the expected sums rest on that.
 */
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "tests/Model/Game.Models/Heroes/ArenaTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Heroes = ArenaTest;
using Enemies = ArenaTest;
using Hospital = ArenaTest;

TEST_F(Heroes, GrowByTheCurvesOfLevelAndGrade) {
    // 300 experience lies between the 256 that level 2 needs and the 384 of level 3, so the knight
    // is at level 2.
    Start("{}", R"({"heroes": {"knight": {"exp": 300, "g": 1}}})");
    const Hero& knight = Knight();
    EXPECT_EQ(knight.Level(), 2);
    EXPECT_EQ(knight.Level2Exp(), 256);
    EXPECT_EQ(knight.NextLevel2Exp(), 384);
    EXPECT_EQ(knight.Health(), 225);
    EXPECT_EQ(knight.GetMaxHealth(0, 0), 100);
    EXPECT_EQ(knight.GetBaseAttack(), 40);
    // The same level read at grade 0 gives 30 instead of 40, so the grade alone adds 10 here.
    EXPECT_EQ(knight.GetBaseAttack(DamageType::Melee, 2, 0), 30);
    EXPECT_EQ(Scout().GetBaseAttack(), 7);
    EXPECT_FAILS_WITH(knight.GetBaseResist(DamageType::Clean), "Unknown damage type Clean");
}

TEST_F(Heroes, DieAndComeBackThroughTheirHealth) {
    Start();
    Hero& knight = Knight();
    Record(knight, knight.Categories().Damaged, "damaged");
    Record(knight, knight.Categories().HealthChanged, "health");
    Record(knight, knight.Categories().Died, "died");
    Record(knight, knight.Categories().Resurrect, "back");

    knight.DoHarm({.amount = 0});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The second argument is a floor: 100 - 500 stops at 1 and the knight survives. The health
    // event of this call is the first of the four expected below.
    knight.ChangeHealth(-500, 1);
    EXPECT_EQ(knight.Health(), 1);
    knight.DoHarm({.attacker = &Spawn("dummy"), .amount = 7});
    EXPECT_THAT(TakeEvents(), ElementsAre("health", "damaged", "health", "died"));
    // The damage that killed the hero can still be read after the death events are over.
    EXPECT_EQ(knight.CurrentDamageData().amount, 7);

    // Adding the largest int must end at the maximum of 100 and not wrap round. The hero had 0
    // health, so the gain also counts as a resurrection.
    knight.ChangeHealth(std::numeric_limits<int>::max());
    EXPECT_THAT(TakeEvents(), ElementsAre("health", "back"));
    EXPECT_EQ(knight.Health(), 100);
    EXPECT_THROW(knight.Kill(false), NotImplementedError);
}

TEST_F(Heroes, AreOpenedAsSoonAsTheirRewardIsCalculated) {
    Start();
    Hero& squire = GetHero("squire");
    EXPECT_FAILS_WITH(squire.SetHealth(1), "Hero is not ready");
    Record(squire, squire.Categories().Opened, "opened");

    const auto reward =
        RewardFactory::Create(ParseNode(R"({"type": "hero", "path": "heroes.squire"})"), Context());
    // Calculate alone already makes the hero ready. The Award that follows must not open it again,
    // so one event covers both calls.
    EXPECT_EQ(Cast<HeroRewardResult>(reward->Calculate())->Hero, &squire);
    EXPECT_EQ(squire.ReadyStatus(), Hero::StatusReady);
    reward->Award();
    EXPECT_THAT(TakeEvents(), ElementsAre("opened"));
    EXPECT_TRUE(EquipmentUtil::FindWeapon(squire));
}

TEST_F(Heroes, LevelUpForGoldAndUpgradeAtTheCap) {
    Start();
    Hero& knight = Knight();
    UseItem& books = Give("tBook", 30);
    EXPECT_FAILS_WITH(knight.Upgrade(), "Upgrade attempt up to Grade: 1 at Level: 0.");
    // Five books cost 50, so one costs 10, although two of them are enough to reach the level cap
    // of grade 0.
    EXPECT_EQ(knight.GetLevelUpPrice({{&books, 5}}), 50) << "the price looks past the cap";

    Gold().Change(-90);
    // 10 gold is left and two books cost 20. The refusal must not use up books, which the count of
    // 28 further down confirms: 30 - 2.
    EXPECT_FAILS_WITH(knight.LevelUp({{&books, 2}}), "Not enough gold");
    Gold().Change(10);
    knight.LevelUp({{&books, 2}});
    EXPECT_EQ(knight.Level(), 2);
    EXPECT_EQ(knight.Health(), 150);
    EXPECT_EQ(books.GetAmount(), 28);
    EXPECT_FAILS_WITH(knight.AddExperience(1), "Already max Level for current Grade");
    EXPECT_FAILS_WITH(knight.Upgrade(), "Hero::Upgrade/Price.Check()");

    Gold().Change(50);
    // The upgrade costs the 50 gold just added and fills the slot "late", which has no weapon at
    // grade 0.
    knight.Upgrade();
    EXPECT_EQ(Gold().GetAmount(), 0);
    EXPECT_TRUE(EquipmentUtil::FindWeapon(knight, "late"));
    EXPECT_FAILS_WITH(knight.Upgrade(), "Already max grade");
    // At the last grade surplus experience is cut off and not refused: 9999 more leaves 512, the
    // value found after the reload.
    knight.AddExperience(9999);

    SaveAndReload();
    EXPECT_EQ(Knight().Experience(), 512);
    EXPECT_EQ(Knight().Grade(), 1);
    EXPECT_EQ(Knight().Health(), 225);
}

TEST_F(Heroes, HoldManaUpToTheCostOfTheirSkill) {
    Start();
    Record(Knight(), Knight().Categories().ManaChanged, "mana");
    Knight().ChangeMana(50);
    // The mana is already at its limit of 12, so this gain changes nothing. The three calls on the
    // knight raise a single event between them.
    Knight().ChangeMana(1);
    EXPECT_EQ(Knight().Mana(), 12);
    Knight().SetMana(-4);
    EXPECT_EQ(Knight().Mana(), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("mana"));

    GetHero("page").ChangeMana(5);
    EXPECT_EQ(GetHero("page").Mana(), 0);
}

TEST_F(Heroes, EquipmentTellsItsImpulse) {
    Start();
    using namespace EquipmentUtil;
    EXPECT_EQ(FindWeaponImpulsePower(*FindWeapon(Knight()), 2), 3);
    EXPECT_EQ(FindProjectileImpulsePower(Context(), FindProjectileDescription(*FindWeapon(Scout())), 4),
              1.5f);
    EXPECT_EQ(FindWeaponImpulsePower(*FindMagic(Knight())), 0);
    EXPECT_FALSE(FindShield(Knight()));
    // A known slot without a weapon gives null, while a slot name the hero does not have throws.
    // Callers need to tell the two apart.
    EXPECT_FALSE(FindWeapon(Knight(), "late"));
    EXPECT_THROW(FindWeapon(Knight(), "pocket"), KeyNotFoundError);
}

TEST_F(Enemies, StartUnscaledAndAreRaisedButNeverLoweredByDifficulty) {
    Start(R"({"funcs": {"DifficultyK": {"startY": 1.5}}})");
    Enemy& enemy = Spawn("dummy");
    // A spawned enemy begins with its plain 100 health. The difficulty factor of 1.5 shows once
    // its health is restored: 100 * 1.5 = 150.
    EXPECT_EQ(enemy.Health(), 100);
    enemy.RestoreHealth();
    EXPECT_EQ(enemy.Health(), 150);

    Start(R"({"funcs": {"DifficultyK": {"startY": 0.5}},
              "enemies": {"brute": {"::": "dummy", "CriticalPower": 7}, "lout": {"::": "dummy", "criticalPower": 7}}})");
    // A factor of 0.5 would give 50, but factors below 1 do not reduce an enemy.
    EXPECT_EQ(Spawn("dummy").MaxHealth(), 100);
    // Enemies spell the key of their critical power with a capital, unlike heroes.
    EXPECT_EQ(Spawn("brute").CharacterDescription().BaseCriticalPowerRating, 7);
    EXPECT_EQ(Spawn("lout").CharacterDescription().BaseCriticalPowerRating, 0);
}

TEST_F(Enemies, DieOnceAndForGood) {
    Start();
    auto& enemies = Child<EnemyCollection>(BlEntityId::Enemies);
    std::vector<bool> noDrops;
    enemies.Attach(enemies.Categories().Died,
                   [&](const EnemyHandlerArgs& args) { noDrops.push_back(args.NoDrop); });
    Record(enemies, enemies.Categories().Damaged, "damaged");
    Record(enemies, enemies.Categories().HealthChanged, "health");
    Record(enemies, enemies.Categories().Died, "died");

    Enemy& enemy = Spawn("dummy");
    enemy.ChangeHealth(-10);
    enemy.Heal(5);
    enemy.DoHarm({.amount = 500});
    enemy.DoHarm({.amount = 1});
    enemy.Kill(true);
    enemy.RestoreHealth();
    // Six calls on one enemy raise three events in all. Once it is dead, more harm, a kill and a
    // restore must stay silent, or its death would be counted and rewarded twice.
    EXPECT_THAT(TakeEvents(), ElementsAre("damaged", "health", "died"));

    // Harm to this enemy is not announced by the collection, so the next check finds nothing but
    // the death of the second dummy.
    Spawn("global").DoHarm({.amount = 5});
    Spawn("dummy").Kill(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("died"));
    // Death by harm leaves a drop, while Kill(true) passes its flag on. The earlier Kill(true) on
    // the dead enemy adds no entry.
    EXPECT_THAT(noDrops, ElementsAre(false, true));
}

TEST_F(Enemies, ThatWereSummonedAreCleanedAwayAlsoAfterALoad) {
    Start();
    Spawn("dummy").SetSummon(true);
    Spawn("dummy").SetSpawnPointKey("gate");
    SaveAndReload();
    Child<EnemyCollection>(BlEntityId::Enemies).CleanSummonedEnemies();

    auto& dummies = ModelAt<EnemyInstanceCollection>("enemies.dummy");
    // The summon mark survives the save, so the first dummy is removed. The second keeps its key
    // "2" and is not renumbered.
    EXPECT_EQ(dummies.Count(), 1);
    EXPECT_EQ(dummies["2"].SpawnPointKey(), "gate");
}

TEST_F(Hospital, ChargesOnceAPeriodAndOnlyWhenItHeals) {
    Start();
    // Looks the hospital up at each call, because SaveAndReload comes in between and a reference
    // held from before would not reach the reloaded model.
    const auto hospital = [&]() -> auto& { return Child<HeroHospital>(BlEntityId::Hospital); };
    hospital().Heal();
    EXPECT_FALSE(hospital().LastHealingResult());
    EXPECT_EQ(Gold().GetAmount(), 100);

    Scout().SetHealth(0);
    hospital().Heal();
    EXPECT_EQ(Scout().Health(), 100);
    EXPECT_EQ(Gold().GetAmount(), 90);

    Pass(59'000);
    SaveAndReload();
    // The period is 60,000 ms: after 59,000 there are 1000 left, and the reload must not restart
    // the count.
    EXPECT_EQ(hospital().LastMs(), 1000);
    EXPECT_FAILS_WITH(hospital().Heal(), "HeroHospital::Heal/not ready");
    Pass(1000);
    hospital().Heal();
    Gold().Change(-90);
    // With no gold left the price is checked and refused even though nobody needs healing.
    EXPECT_FAILS_WITH(hospital().Heal(), "HeroHospital::Heal/Price.Check()");
}

TEST_F(Hospital, IsFreeWhileItsRequirementHolds) {
    Start(R"({"hospital": {"free": null}})");
    auto& hospital = Child<HeroHospital>(BlEntityId::Hospital);
    Knight().SetHealth(1);
    hospital.Heal();
    EXPECT_TRUE(hospital.LastHealingResult());
    // The knight is healed, yet no time is noted and no gold is taken.
    EXPECT_EQ(hospital.Ts(), 0);
    EXPECT_EQ(Gold().GetAmount(), 100);
}

} // namespace
} // namespace Saltwake::Models
