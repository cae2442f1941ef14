/*
 * Decides whether an effect may be applied, either by a random draw or by the circumstances of one
 * application. The draws answer Check alone; the others get the owner, target and hit data through
 * IsMet.
 */
#include "Model/Game.Models/Effects/EffectRequirements.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Projectiles/ProjectileExtraData.h"

namespace Saltwake::Models {

// These requirements share one stream, so an added or reordered check shifts the later draws.
ProbabilityRequirement::ProbabilityRequirement(const RawNode& node, IContext& context)
    : Requirement(node, context), _rnd(&context.GetChild<RandomCollection>(BlEntityId::Random)["effectReq"]) {
}

bool ApplyStatusProbabilityRequirement::Check() {
    const Hero* hero = GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero();
    // With a probability of 0.25 and a bonus of 0.5, a draw below 0.75 passes. Without a current
    // hero the bonus is 0.
    return Draw(
        hero ? hero->EffectCalculators().Calculate(IncreaseApplyStatusCalculatorResult(_status)).Amount : 0);
}

HasEffectRequirement::HasEffectRequirement(const RawNode& node, IContext& context)
    : ApplicationRequirement(node, context),
      _effectDescription(*PathUtil::GetDescription<EffectDescription>(context, node.GetString("effect"))) {}

bool HasEffectRequirement::IsMet(const EffectHandlerArgs& args) const {
    return !(_target ? args.Target : args.Owner)->EffectCalculators().Find(_effectDescription).empty();
}

bool MultHitRequirement::IsMet(const EffectHandlerArgs& args) const {
    const auto* swing = args.ExtraData->GetExtraValue<TargetDamageEffectExtraData>();
    // A hit without swing data, such as a projectile's, fails whatever "mult" says.
    return swing && swing->Mult >= Mult;
}

bool NoDamageRequirement::IsMet(const EffectHandlerArgs& args) const {
    return args.Owner->EffectCalculators().Calculate(NoDamageCalculatorResult()).NoDamage;
}

bool OwnerHealthRequirement::IsMet(const EffectHandlerArgs& args) const {
    // A factor of 0.25 and a maximum of 200 give a threshold of 50 points.
    const float threshold = _healthFactor * static_cast<float>(args.Owner->MaxHealth());
    return CompareEquality(static_cast<float>(args.Owner->Health()), threshold);
}

bool TargetHealthRequirement::IsMet(const EffectHandlerArgs& args) const {
    return CompareEquality(static_cast<float>(args.Target->Health()), _health);
}

bool ProjectileRangeRequirement::IsMet(const EffectHandlerArgs& args) const {
    const auto* shot = args.ExtraData->GetExtraValue<ProjectileExtraData>();
    // The null test comes first, so a hit that is no projectile's fails under any comparison.
    return shot && CompareEquality(shot->Distance, _distance);
}

bool TargetTypeRequirement::IsMet(const EffectHandlerArgs& args) const {
    return args.Target->GetCharacterSubType() == _characterSubType;
}

} // namespace Saltwake::Models
