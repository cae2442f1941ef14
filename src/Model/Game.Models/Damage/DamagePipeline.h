#pragma once

#include "Model/Game.Models/Characters/DamageData.h"

#include <vector>

namespace Saltwake::Models {

/// The road of every direct hit, from the weapon's number to the target's health. All of the pipelines
/// spare the dead, and those that harm need a current map point.
namespace DamagePipeline {

/// `Melee` and `Range` hits pass through both characters' effects, the difficulty, the target's defence and
/// a critical roll, and are answered by stamina and thorns. The other two types know only the difficulty.
void Do(ICharacter& owner, ICharacter& target, DamageType initialDamageType, int initialDamage);
/// Whether the latest `Do` was a critical hit.
bool WasCritical();
/// What the target suffers from now. A status can appear twice.
std::vector<EffectStatus> GetStatuses(const ICharacter& target);

} // namespace DamagePipeline

/// Harm that is sent back to an attacker. Nothing scales it, and nothing answers it.
namespace ThornDamagePipeline {

/// With `isSafe` the target is left alive.
void Do(ICharacter& owner, ICharacter& target, int initialDamage, bool isSafe);

} // namespace ThornDamagePipeline

/// One tick of damage over time, which may have outlasted its owner.
namespace DotPipeline {

void Do(ICharacter* owner, ICharacter& target, EffectStatus status, int initialDamage);

} // namespace DotPipeline

namespace HealingPipeline {

void Do(ICharacter* owner, ICharacter& target, int amount);

} // namespace HealingPipeline

} // namespace Saltwake::Models
