/*
 * Times one melee hit between a hero and an enemy who each bear twenty effects. The shipped game
 * data is patched with a target of a million health and ten permanent effects, a player is built
 * on the result, and both characters get their effects before the timed loop starts. Each
 * iteration then restores their health and sends one hit through the damage pipeline.
 */
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factories.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Player.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"

#include <benchmark/benchmark.h>

namespace Saltwake::Models {
namespace {

// All of them are kinds that a hit asks about, so that no step of the pipeline is skipped.
constexpr std::string_view Data = R"({
    "enemies": {"dummy": {"health": 1000000}},
    "effects": {
        "e0": {"::": "baseAddDamage", "permanent": true, "amount": 2},
        "e1": {"::": "baseDamageMult", "permanent": true, "damageType": "Melee", "amount": 0.1},
        "e2": {"::": "baseResist", "permanent": true, "damageType": "Melee", "amount": 2},
        "e3": {"::": "baseResistMult", "permanent": true, "damageType": "Melee", "amount": 0.1},
        "e4": {"::": "baseCriticalChance", "permanent": true, "amount": 10},
        "e5": {"::": "baseCriticalDamage", "permanent": true, "amount": 10},
        "e6": {"::": "baseDamageByStatusMult", "permanent": true, "status": "Poison", "amount": 0.1},
        "e7": {"::": "baseDOT", "permanent": true, "status": "Poison", "amount": 1},
        "e8": {"::": "baseMarker", "permanent": true, "tag": "Duelist"},
        "e9": {"::": "baseThornDamageMult", "permanent": true, "amount": 0.1}
    }
})";

void GiveTwentyEffects(Player& player, ICharacter& bearer) {
    auto& effects = player.GetChild<EffectCollection>(BlEntityId::Effects);
    // The remainder runs through the ten patched effects twice: index 3 and index 13 both create
    // e3, so the bearer ends with two of each.
    for (int index = 0; index < 20; ++index)
        effects.Create("e" + std::to_string(index % 10), &bearer, &bearer).Apply();
}

/// A hero's melee hit with the thorns that answer it. The budget is 5 µs.
void HitWithTwentyEffectsOnEachSide(benchmark::State& state) {
    const RawNode data(ShippedData::Patched(ShippedData::GameData(), Data));
    Factories::Register();
    FuncUtil::Reset();
    FuncUtil::Prepare(data.GetNode(BlEntityId::Funcs));
    const auto player = New<Player>(RawNode(ShippedData::NewPlayer()), data, ContextSession());
    player->Initialize();

    Hero& hero = player->GetChild<HeroCollection>(BlEntityId::Heroes)["captain"];
    Enemy& enemy = player->GetChild<EnemyCollection>(BlEntityId::Enemies)["dummy"].AddChild();
    GiveTwentyEffects(*player, hero);
    GiveTwentyEffects(*player, enemy);

    for (auto _ : state) {
        // Both healths are put back before each hit, so that damage does not build up from one
        // iteration to the next. The two calls are inside the timed loop and count towards the
        // result.
        enemy.SetHealth(enemy.Description().MaxHealth);
        hero.SetHealth(50);
        DamagePipeline::Do(hero, enemy, DamageType::Melee, 20);
    }
    // The hero stood at 50 just before the last hit, so exactly 50 here means that nothing struck
    // back.
    if (hero.Health() == 50) state.SkipWithError("No thorns came back");
    player->Destroy();
}
BENCHMARK(HitWithTwentyEffectsOnEachSide)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Saltwake::Models
