/*
 * Prepares a player with simple numbers and offers the short helpers that the effect and damage
 * tests are written with. Begin has to come first, since the other helpers work on the captain and
 * the dummy it sets up.
 */
#include "tests/Model/Game.Models/Effects/EffectTest.h"

namespace Saltwake::Models {
namespace {

// The curves are straight lines that make results easy to work out by hand: a critical rating of
// 25 is a chance of 0.25, and difficulty 1 is a factor of 1.5.
constexpr std::string_view PlainData = R"({
    "funcs": {
        "DifficultyK": {"startY": 1, "points": [[0, 0], [4, 2]]},
        "CritChanceRating": {"startY": 0, "points": [[0, 0], [100, 1]]},
        "CritPowerRating": {"startY": 0, "points": [[0, 0], [100, 1]]},
        "ItemGrade": {"startY": 0, "points": [[0, 0], [4, 1]]},
        "ItemEnchant": {"startY": 0, "points": [[0, 0], [8, 1]]}
    },
    "map-points": {"none": {"difficulty": 0}},
    "heroes": {"captain": {
        "health": 100, "meleeAttack": 0, "rangeAttack": 0, "meleeResist": 0, "rangeResist": 0,
        "criticalChance": 0, "criticalPower": 0, "staminaConsumption": 0
    }},
    "enemies": {"dummy": {"health": 1000}},
    "effects": {"captainPassive": {"amount": 0}, "cutlass1Damage": {"amount": 10}, "arrowDamage": {"amount": 20}}
})";

} // namespace

// The layers go on in order, so a test's effects override the plain data and `dataPatch` overrides
// both. `effects` is spliced in as a value and must be a complete JSON object.
void EffectTest::Begin(std::string_view effects, std::string_view dataPatch, std::string_view mapPoint) {
    Json data = ShippedData::Patched(ShippedData::GameData(), PlainData);
    data = ShippedData::Patched(data, R"({"effects": )" + std::string(effects) + "}");
    const std::string place =
        R"({"current-map-point": {"current": "map-points.)" + std::string(mapPoint) + "\"}}";
    StartWith(ShippedData::Patched(data, dataPatch), ShippedData::Patched(ShippedData::NewPlayer(), place));
    // The player's starting health need not match the patched maximum.
    Captain().SetHealth(Captain().MaxHealth());
    // Must be the first dummy spawned, as Dummy() looks it up by the key "1".
    Spawn("dummy");
}

Effect& EffectTest::Make(std::string_view key, ICharacter& owner, ICharacter& target) const {
    return Child<EffectCollection>(BlEntityId::Effects).Create(key, &owner, &target);
}

Effect& EffectTest::Apply(std::string_view key, ICharacter& owner, ICharacter& target) const {
    // The effect may already be destroyed or disabled when it is returned, and tests ask it about
    // that.
    Effect& effect = Make(key, owner, target);
    effect.Apply();
    return effect;
}

int EffectTest::Running(std::string_view key) const {
    return Child<EffectCollection>(BlEntityId::Effects)[key].Count();
}

void EffectTest::Wait(int64_t milliseconds) {
    // One jump and one tick for each of the two, however long the wait; other characters are not
    // ticked.
    AdvanceTime(milliseconds);
    Captain().Tick(Context().UtcNow());
    Dummy().Tick(Context().UtcNow());
}

int EffectTest::Loss(ICharacter& target, FunctionRef<void()> action) {
    const int before = target.Health();
    action();
    return before - target.Health();
}

} // namespace Saltwake::Models
