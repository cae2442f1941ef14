/*
 * Checks damage that effects deal tick by tick, measured as the health lost while the clock moves.
 * Some entries act by themselves; others are markers that start or strengthen a shared poison,
 * burning or bleeding effect on the target. A wait moves the clock in one jump, so due ticks are
 * made up for together, and reloads are placed between ticks to show that the remaining time and
 * amount are kept.
 */
#include "Model/Game.Models/Effects/Kinds/StatusEffects.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileExtraData.h"
#include "tests/Model/Game.Models/Effects/EffectTest.h"

namespace Saltwake::Models {
namespace {

using DamageOverTime = EffectTest;

// The first three entries set the duration, tick and limits of the shared status effects, and the
// markers below bring the amount. An amount of 0 with a "mult" means a share of the weapon's
// damage.
constexpr std::string_view Entries = R"({
    "DOTPoison": {"duration": 4000, "tick": 1000, "maxStackNum": 2},
    "DOTBurning": {"duration": 4000, "tick": 1000, "maxStackNum": 2, "mult": 10},
    "DOTBleeding": {"duration": 4000, "tick": 1000, "maxStackNum": 1, "maxStacks": 2},
    "dot": {"::": "baseDOT", "status": "Fire", "amount": 3, "duration": 4000, "tick": 1000},
    "dot2": {"::": "dot"},
    "share": {"::": "dot", "amount": 0, "mult": 0.5},
    "poison10": {"::": "baseDOTMarker", "status": "Poison", "amount": 10},
    "poison20": {"::": "poison10", "amount": 20},
    "poisonShare": {"::": "poison10", "amount": 0, "mult": 1.27},
    "burn": {"::": "poison10", "status": "Fire", "amount": 4},
    "wound5": {"::": "baseDOTMarker", "status": "Bleeding", "amount": 5, "duration": 2500},
    "wound3": {"::": "wound5", "amount": 3},
    "wound1": {"::": "wound5", "amount": 1, "duration": 9000},
    "odd": {"::": "poison10", "status": "Stun"},
    "block": {"::": "baseMarker", "tag": "Block", "duration": 10},
    "parry": {"::": "block", "tag": "Parry"},
    "antidote": {"::": "baseDecreaseStatusDurationMult", "status": "Poison", "amount": 0.25, "permanent": true}
})";

TEST_F(DamageOverTime, MissedTicksAreMadeUpForUntilTheEnd) {
    Begin(Entries);
    Apply("dot", Captain(), Dummy());
    // Ticks fall due at 1000 and 2000 ms, 3 health each. The 500 ms that are left over must
    // survive the reload, so that the third tick comes at 3000; the long wait then brings the
    // fourth and last.
    EXPECT_EQ(LossOver(2500), 6);
    SaveAndReload();
    EXPECT_EQ(LossOver(500), 3);
    EXPECT_EQ(LossOver(60'000), 3);
    EXPECT_EQ(Running("dot"), 0);
}

TEST_F(DamageOverTime, OneThatComesAfterTheLastHasEndedActsToo) {
    Begin(Entries);
    Apply("dot", Captain(), Dummy());
    EXPECT_EQ(LossOver(60'000), 12);
    EXPECT_EQ(LossOver(60'000), 0);
    // The second run starts with its own time: two ticks before the reload and two after it, none
    // of them for the idle minutes.
    Apply("dot", Captain(), Dummy());
    EXPECT_EQ(LossOver(2500), 6);
    SaveAndReload();
    EXPECT_EQ(LossOver(60'000), 6);
}

TEST_F(DamageOverTime, BlockingAndParryingKeepItOff) {
    Begin(Entries);
    for (const char* guard : {"block", "parry"}) {
        Apply(guard, Dummy());
        Apply("dot", Captain(), Dummy());
        Apply("poison10", Captain(), Dummy());
        // The guard lasts 10 ms and the wait 2000, so the damage must have been refused on
        // application; had it merely been held back, it would show here.
        EXPECT_EQ(LossOver(2000), 0);
    }
    EXPECT_FAILS_WITH(Apply("odd", Captain(), Dummy()), "Unknown effect status: Stun");
}

TEST_F(DamageOverTime, AMissingAmountComesFromTheWeapon) {
    Begin(Entries, R"({"effects": {"harpoonDamage": {"amount": 8}}})");
    // The effect is destroyed after one tick, so that the cases do not add up.
    const auto damageOf = [&](Effect& effect) {
        effect.Apply();
        const int loss = LossOver(1000);
        effect.Destroy();
        return loss;
    };
    // Half of the cutlass's 10, then an unarmed owner, who still takes 1, then half of the
    // harpoon's 8.
    EXPECT_EQ(damageOf(Make("share", Captain(), Dummy())), 5);
    EXPECT_EQ(damageOf(Make("share", Spawn("dummy"), Dummy())), 1);
    EXPECT_EQ(damageOf(Make("share", Spawn("harpooner"), Dummy())), 4);

    Effect& shot = Make("share", Spawn("harpooner"), Dummy());
    const auto arrow = PathUtil::GetDescription<ProjectileDescription>(Context(), "projectiles.arrow");
    // The projectile attached to the shot comes before the one of the owner's weapon: half of the
    // arrow's 20, not of the harpoon's 8.
    shot.ExtraData().SetExtraValue(ProjectileExtraData::Hash, New<ProjectileExtraData>(1.0f, *arrow));
    EXPECT_EQ(damageOf(shot), 10);
}

TEST_F(DamageOverTime, PoisonIsLengthenedButNotStrengthened) {
    Begin(Entries);
    Apply("antidote", Dummy());
    Apply("poison10", Captain(), Dummy());
    const Effect& poison = *Dummy().EffectCalculators().GetCalc(EffectType::DOTPoison).Effects().at(0);
    // The antidote takes a quarter off the 4000 ms.
    EXPECT_EQ(poison.DurationMs(), 3000);
    Apply("poison20", Captain(), Dummy());
    Apply("poison20", Captain(), Dummy());
    // Two more markers arrive, but the length stops at twice 3000 because of the stack limit. The
    // loss is six ticks of the first marker's 10, so the stronger markers add time and no
    // strength.
    EXPECT_EQ(poison.DurationMs(), 6000);
    EXPECT_EQ(LossOver(9000), 60);
    EXPECT_EQ(Running("poison20"), 0);
}

TEST_F(DamageOverTime, AmountsAreReadBackRounded) {
    Begin(Entries);
    Apply("poisonShare", Captain(), Dummy());
    // The share is 10 × 1.27 = 12.7. It costs 12 while the fraction is kept, and 13 once the
    // amount has been saved and read back as a whole number.
    EXPECT_EQ(LossOver(1000), 12);
    SaveAndReload();
    EXPECT_EQ(LossOver(1000), 13);
}

TEST_F(DamageOverTime, AFullyStackedBurnBursts) {
    Begin(Entries);
    Apply("burn", Captain(), Dummy());
    Apply("burn", Captain(), Dummy());
    EXPECT_EQ(LossOver(1000), 4);
    // The third marker fills the stack of 2. The burst takes 4 × 10 at once in place of a normal
    // tick, and the burning ends with it.
    Apply("burn", Captain(), Dummy());
    EXPECT_EQ(LossOver(1000), 40);
    EXPECT_EQ(Running("DOTBurning"), 0);
}

TEST_F(DamageOverTime, BleedingFollowsTheStrongestMarkers) {
    Begin(Entries);
    for (const char* key : {"wound1", "wound5", "wound3"}) Apply(key, Captain(), Dummy());
    // Two markers count at a time, here the 5 and the 3, although the weakest came first. Every
    // tick takes twice their sum, and two ticks have passed.
    EXPECT_EQ(LossOver(2000), (5 + 3) * 2 * 2);
    // At 2600 ms the two stronger markers have run out after 2500, so the tick at 3000 falls to
    // the weakest one, which had been waiting.
    Wait(600);
    EXPECT_EQ(LossOver(400), 1 * 2);
}

TEST_F(DamageOverTime, ItOutlastsItsOwnerOverTwoRestarts) {
    Begin(Entries);
    Enemy& summon = Spawn("dummy");
    Apply("dot", summon, Captain());
    summon.Destroy();
    // Nothing of the summon may be left behind for a later enemy of the same number to take its place.
    const Json saved = Json::Parse(SavedText())["effects"]["dot"]["c"]["1"];
    EXPECT_EQ(std::pair(saved["_o"].AsString(), saved["_o-k"].AsString()),
              std::pair(std::string(), std::string()));
    SaveAndReload();
    EXPECT_EQ(Loss(Captain(), [&] { Wait(1000); }), 3);
    // The second reload starts from a save that was itself written without the owner.
    SaveAndReload();
    EXPECT_EQ(Loss(Captain(), [&] { Wait(1000); }), 3);
}

TEST_F(DamageOverTime, AnEffectDestroyedDuringTheTickNoLongerActs) {
    Begin(Entries);
    Effect& first = Apply("dot", Captain(), Dummy());
    Effect& second = Apply("dot2", Captain(), Dummy());
    // The listener runs after the first effect has used its tick and before the second gets its
    // own, so 3 is lost and not 6.
    first.Attach(first.Categories().Variants.Get<DotEffectCategories>().PostUsed, [&] { second.Destroy(); });
    EXPECT_EQ(LossOver(1000), 3);
}

} // namespace
} // namespace Saltwake::Models
