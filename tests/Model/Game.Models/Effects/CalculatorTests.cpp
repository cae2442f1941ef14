/*
 * Checks how effects on a character are summed, using critical chance for most rules and a table
 * for the other sums. A test begins with its own effect entries, applies them by key and asks the
 * character's calculators for the result, moving the clock or reloading in between. Sums are
 * cached, so several tests ask once before a change and again after it to show that the change is
 * noticed. Two tests go without applying sums: one builds the shipped entries, the other feeds in
 * bad ones.
 */
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Effects/EffectCalculatorFactory.h"
#include "Model/Game.Models/Effects/EffectFactory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "tests/Model/Game.Models/Effects/EffectTest.h"

#include <set>

namespace Saltwake::Models {
namespace {

using Calculators = EffectTest;

// An entry takes over the fields of the one named by "::" and overrides some of them: "surge2"
// comes by way of "surge1" from "timed", so it lasts 1000 ms but has the amount 200 and the rate
// 2. Auras and surges share the source "aura" and therefore compete, the auras being permanent and
// the surges timed. The last two entries are there to be refused.
constexpr std::string_view Rated = R"({
    "timed": {"::": "baseCriticalChance", "amount": 7, "duration": 1000, "maxStackNum": 2},
    "once": {"::": "timed", "once": true},
    "buff": {"::": "timed", "buff": true, "amount": 20},
    "worn": {"::": "baseCriticalChance", "amount": 10, "permanent": true, "source": "item"},
    "aura1": {"::": "worn", "source": "aura", "rate": 1, "amount": 1},
    "aura2": {"::": "aura1", "rate": 2, "amount": 2},
    "surge1": {"::": "timed", "source": "aura", "rate": 1, "amount": 100},
    "surge2": {"::": "surge1", "rate": 2, "amount": 200},
    "surge3": {"::": "surge1", "rate": 3, "amount": 300},
    "unrated": {"::": "surge1", "rate": 0},
    "stray": {"::": "timed", "source": "nowhere"}
})";

// With the default source the answer covers all effects; with a named one, such as "item", it
// covers the effects of that source alone.
float Chance(ICharacter& character, EffectSource source = {}) {
    return character.EffectCalculators().Calculate(CriticalChanceCalculatorResult(source)).CriticalChance;
}

TEST_F(Calculators, EveryKindIsBuiltFromTheShippedData) {
    Start();
    std::set<EffectType> kinds;
    for (EffectInstanceCollection& effects :
         Child<EffectCollection>(BlEntityId::Effects).GetSortedCollection()) {
        const EffectDescription& entry = effects.Description();
        kinds.insert(entry.Type);
        // Creating an instance proves that the entry can be built; it is destroyed at once and
        // never applied.
        effects.AddChild().Destroy();
        // These join their owner: the copy that the party gives each other hero would count on the owner
        // again.
        const bool joinsOwner = entry.Type == EffectType::CriticalDamage ||
                                entry.Type == EffectType::CriticalChanceMult ||
                                entry.Type == EffectType::CriticalDamageMult;
        EXPECT_FALSE(joinsOwner && entry.IsPartyEffect) << effects.Key();
    }
    // Both counts are tied to the shipped data and the set of calculators, so a new kind of effect
    // in either has to be counted here too.
    EXPECT_EQ(kinds.size(), 41u);
    EXPECT_EQ(Captain().EffectCalculators().ChildCount(), 40);
}

TEST_F(Calculators, BadEntriesAreRefusedWithAReason) {
    Begin(Rated);
    // Pairs an entry with a part of the reason expected for it. These fail while the description
    // is being created, before any character is involved.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Soaring"})", "unknown description.Type"},
        {R"({"type": "Levitation"})", "unknown description.Type"},
        {R"({})", "has no type"},
        {R"({"type": "Stun", "permanent": true, "duration": 1})",
         "Permanent && (Once || DurationMs > 0 || Buff)"},
        {R"({"type": "EnergyShield", "source": "item"})", "Source != Default"},
        {R"({"type": "Resist", "damageType": "melee"})", "DamageType"},
        {R"({"type": "DOT"})", "EffectStatus"},
    };
    for (const auto& [entry, message] : cases) {
        EXPECT_FAILS_WITH(EffectFactory::CreateDescription(ParseNode(entry), Context()), message) << entry;
    }
    // The entry is empty here; the kind that is refused comes from the name given to the node.
    EXPECT_FAILS_WITH(EffectCalculatorFactory::CreateDescription(ParseNode("{}", "Experience"), Context()),
                      "unknown description.Type");
    // These two entries load without complaint in Begin and fail when they are applied.
    EXPECT_FAILS_WITH(Apply("unrated", Dummy()), "Rate < 1");
    EXPECT_THROW(Apply("stray", Dummy()), KeyNotFoundError);
}

// The first effect is held throughout, and later ones of the same entry are destroyed after
// refreshing it. The reference to the first therefore stays good for the whole test.
TEST_F(Calculators, ATimedEffectRefreshesItsLikeAndExpires) {
    Begin(Rated);
    int refreshes = 0;
    Dummy().Attach(Dummy().CommonCategories().EffectCalculator.DurationRestored, [&] { ++refreshes; });
    Effect& held = Apply("timed", Dummy());
    // The pauses add up to 1800 ms, well beyond the duration of 1000, so the effect survives
    // because its time starts again on each application. The stack number goes from 0 to 1 and 2
    // and then stays at the limit of 2, while the third application still refreshes.
    for (const int stack : {1, 2, 2}) {
        Wait(600);
        EXPECT_TRUE(Apply("timed", Dummy()).IsDestroyed());
        EXPECT_EQ(held.StackNum(), stack);
    }
    EXPECT_EQ(refreshes, 3);
    // The last refresh came at 1800 ms, so the effect ends at 2800. It still counts at exactly
    // that moment and is gone one millisecond later. Its amount is 7 in spite of the stacks.
    Wait(1000);
    EXPECT_EQ(Chance(Dummy()), 7);
    Wait(1);
    EXPECT_EQ(Chance(Dummy()), 0);
    EXPECT_EQ(Running("timed"), 0);
}

TEST_F(Calculators, PermanentEffectsAddUpAndOutlastRemovals) {
    Begin(Rated);
    for (const char* key : {"worn", "worn", "timed", "buff", "once"}) Apply(key, Dummy());
    // 10 + 10 + 7 + 20 + 7: two permanent effects of one entry both count, instead of the second
    // refreshing the first.
    EXPECT_EQ(Chance(Dummy()), 54);
    EXPECT_EQ(Chance(Dummy(), "item"), 20);
    // The "once" effect was used up by being asked for, which leaves 54 - 7.
    EXPECT_EQ(Chance(Dummy()), 47);
    // Without the flag the timed 7 goes and the buff of 20 stays; with it the buff goes as well,
    // and the two permanent effects remain.
    Dummy().EffectCalculators().RemoveAllTemporaryEffects(false);
    EXPECT_EQ(Chance(Dummy()), 40);
    Dummy().EffectCalculators().RemoveAllTemporaryEffects(true);
    EXPECT_EQ(Chance(Dummy()), 20);
}

TEST_F(Calculators, OnlyTheBestOfARatedSourceCounts) {
    Begin(Rated);
    Apply("surge2", Dummy());
    // Against a better rate a timed effect is dropped for good, while a permanent one is merely
    // disabled and waits for its turn.
    EXPECT_TRUE(Apply("surge1", Dummy()).IsDestroyed());
    EXPECT_TRUE(Apply("aura1", Dummy()).IsDisabled());
    EXPECT_EQ(Chance(Dummy()), 200);

    // The waiting aura must not slip back in while one surge gives way to the next.
    Apply("surge3", Dummy());
    EXPECT_EQ(Running("surge2"), 0);
    EXPECT_EQ(Chance(Dummy()), 300);

    // Nor may a listener who asks in between leave a stale sum behind.
    Dummy().Attach(Dummy().CommonCategories().EffectCalculator.EffectRemoved, [&] { Chance(Dummy()); });
    // One millisecond past the surge's duration the aura takes over. The listener asks for the sum
    // in the middle of that change, so a result cached there would still be wrong afterwards.
    Wait(1001);
    EXPECT_EQ(Chance(Dummy()), 1);
}

// Both "aura2" and "surge2" have the rate 2, and the later one wins. Destroying a third, weaker
// effect that was itself waiting must not wake the displaced aura, which would give 202.
TEST_F(Calculators, AnEffectDisplacedByItsEqualKeepsWaiting) {
    Begin(Rated);
    Apply("aura2", Dummy());
    Apply("surge2", Dummy());
    Apply("aura1", Dummy()).Destroy();
    EXPECT_EQ(Chance(Dummy()), 200);
}

TEST_F(Calculators, ItemsScaleAmountsAndAnEnchantmentIsNoticed) {
    Begin(Rated,
          R"({"items": {"cutlass1": {"effects": {"Auto": ["effects.cutlass1Damage", "effects.worn"]}}}})");
    // Grade 2 of 4 and enchantment 4 of 8 each give a half on the test's curves, and the two
    // multiply: 10 × 1.5 × 1.5. A grade of -1 leaves the amount as it is.
    EXPECT_EQ(Effect::GetUpgradedAmount(10, 2, 4), 22.5f);
    EXPECT_EQ(Effect::GetUpgradedAmount(10, -1, 0), 10);

    // Asking now puts the unenchanted sum in the cache, so the check after the loop fails if
    // enchanting does not renew it. Two levels of 8 add a quarter: 10 × 1.25.
    EXPECT_EQ(Chance(Captain()), 10);
    EquipItem& weapon = *EquipmentUtil::FindWeapon(Captain());
    while (weapon.Enchantment() < 2) weapon.Enchant(true);
    EXPECT_EQ(Chance(Captain()), 12.5f);

    // The cached sum comes back rounded, and the link to the item whole.
    SaveAndReload();
    EXPECT_EQ(Chance(Captain()), 12);
    EXPECT_EQ(Chance(Captain(), "item"), 12.5f);
}

TEST_F(Calculators, EachSumAnswersBeforeAndAfterARestart) {
    // Base completes the name of a "base..." entry, Keys holds further fields for it, and Answer
    // asks the matching calculator and picks the number out of its result. The lambdas capture
    // nothing, so they fit a plain function pointer.
    struct Case {
        const char* Base;
        const char* Keys;
        float (*Answer)(ICharacter&);
    };
    // The leading comma is needed because the text is appended after the last field of the entry.
    constexpr const char* Melee = R"(, "damageType": "Melee")";
    constexpr const char* Fire = R"(, "status": "fire")";
    // clang-format off
    const Case cases[] = {
        {"CriticalDamage", "", [](ICharacter& c) { return Ask(c, CriticalDamageCalculatorResult()).CriticalDamage; }},
        {"CriticalChanceMult", "", [](ICharacter& c) { return Ask(c, CriticalChanceMultCalculatorResult()).CriticalChanceMult; }},
        {"CriticalDamageMult", "", [](ICharacter& c) { return Ask(c, CriticalDamageMultCalculatorResult()).CriticalDamageMult; }},
        {"AddManaByHit", "", [](ICharacter& c) { return Ask(c, AddManaByHitCalculatorResult()).Amount; }},
        {"ManaByHitMult", "", [](ICharacter& c) { return Ask(c, ManaByHitMultCalculatorResult()).MultAmount; }},
        {"AddStaminaConsumption", "", [](ICharacter& c) { return Ask(c, AddStaminaConsumptionCalculatorResult()).Amount; }},
        {"StaminaConsumptionMult", "", [](ICharacter& c) { return Ask(c, StaminaConsumptionMultCalculatorResult()).MultAmount; }},
        {"StaminaByDamage", "", [](ICharacter& c) { return float(Ask(c, StaminaByDamageCalculatorResult()).Amount); }},
        {"AddMaxHealth", "", [](ICharacter& c) { return Ask(c, AddMaxHealthCalculatorResult()).AddMaxHealthAmount; }},
        {"MaxHealth", "", [](ICharacter& c) { return Ask(c, MultMaxHealthCalculatorResult()).MultMaxHealthAmount; }},
        {"ThornDamageMult", "", [](ICharacter& c) { return Ask(c, ThornDamageMultCalculatorResult()).MultAmount; }},
        {"Vampiric", "", [](ICharacter& c) { return Ask(c, VampiricCalculatorResult()).MultAmount; }},
        {"AddDamage", Melee, [](ICharacter& c) { return Ask(c, AddDamageCalculatorResult()).Melee; }},
        {"DamageMult", Melee, [](ICharacter& c) { return Ask(c, DamageMultCalculatorResult(DamageType::Melee)).DamageMultAmount; }},
        {"Resist", Melee, [](ICharacter& c) { return Ask(c, ResistCalculatorResult(DamageType::Melee)).ResistAmount; }},
        {"ResistMult", Melee, [](ICharacter& c) { return Ask(c, ResistMultCalculatorResult(DamageType::Melee)).ResistMultAmount; }},
        {"IncreaseApplyStatus", Fire, [](ICharacter& c) { return Ask(c, IncreaseApplyStatusCalculatorResult(EffectStatus::Fire)).Amount; }},
        {"DecreaseStatusDurationMult", Fire, [](ICharacter& c) { return Ask(c, DecreaseStatusDurationMultCalculatorResult(EffectStatus::Fire)).MultAmount; }},
        {"DamageByStatusMult", Fire, [](ICharacter& c) { return Ask(c, DamageByStatusMultCalculatorResult()).Statuses->GetOr(EffectStatus::Fire); }},
    };
    // clang-format on
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.Base);
        // Doubled braces come out of the format as single ones. The second entry differs from the
        // first in source and amount, so both sources must reach the same sum.
        Begin(fmt::format(R"({{"a": {{"::": "base{}", "permanent": true, "amount": 2{}}},
                              "b": {{"::": "a", "source": "item", "amount": 3}}}})",
                          kind.Base, kind.Keys));
        // A sum without effects is 0, for the multipliers too; what they multiply is not applied
        // here.
        EXPECT_EQ(kind.Answer(Dummy()), 0);
        Apply("a", Dummy());
        Apply("b", Dummy());
        EXPECT_EQ(kind.Answer(Dummy()), 5);
        SaveAndReload();
        EXPECT_EQ(kind.Answer(Dummy()), 5);
        // Adding to a restored sum shows that it can still grow after the reload: 2 + 3 + 2.
        Apply("a", Dummy());
        EXPECT_EQ(kind.Answer(Dummy()), 7);
    }
}

// All three effects are cast by the captain at the dummy. The plain one lands on the dummy, the
// one marked "self" on the captain, and critical damage goes to its owner without being marked.
TEST_F(Calculators, EffectsFindTheirBearer) {
    Begin(R"({"chance": {"::": "baseCriticalChance", "amount": 1, "duration": 9},
              "own": {"::": "chance", "self": true, "amount": 2},
              "power": {"::": "baseCriticalDamage", "amount": 4, "duration": 9}})");
    for (const char* key : {"chance", "own", "power"}) Apply(key, Captain(), Dummy());
    EXPECT_EQ(Chance(Dummy()), 1);
    EXPECT_EQ(Chance(Captain()), 2);
    EXPECT_EQ(Ask(Captain(), CriticalDamageCalculatorResult()).CriticalDamage, 4);

    // Only the calculator that holds an effect is written, so the dummy's save shows no trace of
    // the other kinds.
    const RawNode saved(Dummy().EffectCalculators().Serialize());
    EXPECT_EQ(saved.GetSortedKeys().ToVector(), std::vector<std::string>{"CriticalChance"});
}

} // namespace
} // namespace Saltwake::Models
