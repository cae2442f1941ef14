/*
 * Checks that effects in the game data can reach their calculators and carry the values that their
 * kind needs. CheckEffects first compares the "calc" collection with the list of effect types,
 * then verifies three status entries by name, and finally passes the entries of "effects" to
 * CheckEffect. The two Find functions return the first problem they meet as text, or an empty
 * view, and CheckEffect does the reporting.
 */
#include "Base/Lists.h"
#include "Base/Strings.h"
#include "Checker/GameData.h"
#include "Checker/Rules.h"
#include "Model/Game.Models/Effects/EffectType.h"

namespace Saltwake::Checker {
namespace {

using Models::EffectType;
using enum EffectType;

constexpr EffectType PeriodicKinds[] = {SOT, HOT, DOT, DOTPoison, DOTBurning, DOTBleeding};
/// These join their owner's calculators, so every hero's copy would land on the same hero.
constexpr EffectType UnshareableKinds[] = {CriticalDamage, CriticalChanceMult, CriticalDamageMult};

/// The entries that only serve to be inherited from are never applied.
bool IsBase(const RawNode& effect, EffectType type) {
    // For the type DOTPoison this is the entry with the key "baseDOTPoison".
    return effect.Key() == "base" + EnumName(type);
}

/// What is wrong with the effect's way into a calculator; empty when nothing is.
std::string_view FindCalculatorProblem(const GameData& data, const RawNode& effect, EffectType type) {
    if (type == Experience) return {};
    // A missing "calc" reads as SpawnEmitter, so leaving it out is a fault for the other kinds
    // that get this far.
    if (effect.GetEnum("calc", SpawnEmitter) != type) return "\"calc\" must be the same as \"type\"";
    const RawNode sources = data.Entry("calc." + EnumName(type)).GetNode("sources");
    const std::string source = effect.GetString("source", "default");
    if (!sources.HasKey(source)) return "its calculator does not list its \"source\"";
    // The rate matters only where the calculator marks the source as rated.
    if (sources.GetNode(source).GetBool("rate") && effect.GetInt("rate") < 1)
        return "a rated source needs a \"rate\" of 1 or more";
    return {};
}

// The returned views point at string literals, so they stay valid after the call. Text built
// inside the function would not.
std::string_view FindKindProblem(const RawNode& effect, EffectType type) {
    if (Contains(PeriodicKinds, type) && effect.GetLong("tick") <= 0) return "without \"tick\" it never acts";
    if (Contains(UnshareableKinds, type) && effect.GetBool("party")) return "this kind cannot be \"party\"";
    if (type == Resurrection && effect.GetInt("amount") < 1)
        return "a hero must come back with an \"amount\" of 1 or more";
    if (type == Marker && !TryParseEnum<Models::MarkerEffectTag>(effect.GetString("tag")))
        return "\"tag\" names no tag";
    return {};
}

void CheckEffect(ContentCheck& check, const GameData& data, const RawNode& effect) {
    const std::string where = "_Data: effects." + effect.Key();
    check.Attempt(where, [&] {
        const auto type = ParseEnum<EffectType>(effect.GetString("type"));
        if (const auto problem = FindCalculatorProblem(data, effect, type); !problem.empty())
            check.Report(where, problem);
        // Base entries leave only after the calculator check, so they must still name a valid
        // "calc" and "source" but may lack values such as "tick".
        if (IsBase(effect, type)) return;
        if (const auto problem = FindKindProblem(effect, type); !problem.empty())
            check.Report(where, problem);
    });
}

} // namespace

void CheckEffects(ContentCheck& check) {
    const GameData data(check);
    for (const EffectType type : EnumValues<EffectType>()) {
        const bool isNeeded = type != Experience && type != Soaring;
        // Comparing for inequality catches both directions, a calculator that is missing and one
        // that should not exist.
        if (data.Root().GetNode("calc").HasKey(EnumName(type)) != isNeeded) {
            check.Report("_Data: calc." + EnumName(type),
                         isNeeded ? "is missing" : "this kind has no calculator");
        }
    }
    for (const EffectType status : {DOTPoison, DOTBurning, DOTBleeding}) {
        const std::string name = EnumName(status);
        if (data.Entry("effects." + name).GetString("type") != name) {
            check.Report("_Data: effects." + name,
                         "markers start this entry, so it must be of the type that it is named for");
        }
    }
    for (const RawNode& effect : data.Entries("effects")) CheckEffect(check, data, effect);
}

} // namespace Saltwake::Checker
