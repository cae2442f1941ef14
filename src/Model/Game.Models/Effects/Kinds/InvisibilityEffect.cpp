/*
 * Ties invisibility to the enemies' Damaged event: the effect listens from OnInitialize until
 * Destroy, and ends itself when its target is the attacker. The calculator reports whether any
 * such effect is enabled.
 */
#include "Model/Game.Models/Effects/Kinds/InvisibilityEffect.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Enemies/Enemy.h"

namespace Saltwake::Models {

void InvisibilityEffect::OnInitialize() {
    Effect::OnInitialize();
    auto& enemies = GetContext().GetChild<EnemyCollection>(BlEntityId::Enemies);
    enemies.Attach(enemies.Categories().Damaged, this, &InvisibilityEffect::OnEnemyDamage);
}

void InvisibilityEffect::Apply() {
    // Checked before the base Apply, so that a refused target never gets that far.
    if (Deref(Target()).GetFaction() == Factions::Enemy) throw Error("Owner.Faction == Factions.Enemy");
    Effect::Apply();
    Join(Target());
}

// Destroy detaches this handler while the event is still being raised.
void InvisibilityEffect::OnEnemyDamage(const CharacterHandlerArgs& args) {
    if (args.DamageData.attacker == Target()) Destroy();
}

void InvisibilityEffect::Destroy() {
    auto& enemies = GetContext().GetChild<EnemyCollection>(BlEntityId::Enemies);
    // Has to name the same event, object and method as Attach in OnInitialize, or the handler
    // would stay attached after the effect is gone.
    enemies.Detach(enemies.Categories().Damaged, this, &InvisibilityEffect::OnEnemyDamage);
    Effect::Destroy();
}

void InvisibilityCalculator::OnCalculate(CalculatorResultBase& result) {
    CastTo<InvisibilityCalculatorResult>(result).Has =
        AnyEnabled<InvisibilityEffect>([](const InvisibilityEffect&) { return true; });
}

} // namespace Saltwake::Models
