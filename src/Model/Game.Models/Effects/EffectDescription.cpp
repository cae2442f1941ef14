/*
 * Loads the keys that all effects share, rejects contradictory ones and picks each entry's class
 * through EffectFactory.
 */
#include "Model/Game.Models/Effects/EffectDescription.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Effects/EffectFactory.h"

namespace Saltwake::Models {

EffectDescription::EffectDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {
    // The fields are read before this body runs. "permanent" with a "duration" of 500 throws;
    // "permanent" alone passes.
    if (Permanent && (Once || DurationMs > 0 || Buff)) {
        throw Error("EffectDescription::EffectDescription/Permanent && (Once || DurationMs > 0 || Buff)");
    }
}

void EffectDescription::Initialize() {
    // Building a requirement may fetch another effect's description, as HasEffectRequirement does;
    // until this has run, CastRequirement is unset.
    CastRequirement = RequirementFactory::Create(Node().GetNode("castRequirement"), GetContext());
}

EffectStatus EffectDescription::ReadStatus() const {
    return ParseEnum<EffectStatus>(Node().GetString("status"));
}

DamageType EffectDescription::ReadOptionalDamageType() const {
    const std::string name = Node().GetString("damageType");
    return name.empty() ? DamageType::Absolute : ParseEnum<DamageType>(name, NameMatch::Exact);
}

Ref<EffectDescription> EffectDataSource::Factory(const RawNode& partialNode) {
    return EffectFactory::CreateDescription(partialNode, GetContext());
}

} // namespace Saltwake::Models
