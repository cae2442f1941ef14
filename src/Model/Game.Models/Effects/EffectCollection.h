#pragma once

#include "Model/BLFrameworkV3/Core/InstanceReferentialCollection.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Effects/Effect.h"

namespace Saltwake::Models {

/// The running effects of one entry.
class EffectInstanceCollection final
    : public InstanceReferentialCollection<Effect, EffectCategories, EffectDescription> {
public:
    using InstanceReferentialCollection::InstanceReferentialCollection;

private:
    Ref<Effect> Factory(const RawNode& partialInitNode) override;
};

/// Every running effect, whoever bears it. Calculators only link to them.
class EffectCollection final
    : public ReferentialCollectionOf<EffectInstanceCollection, EffectCategories, EffectDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;

    /// A new effect of the entry `key`, with its actors set and not yet applied.
    Effect& Create(std::string_view key, ICharacter* owner, ICharacter* target);
};

} // namespace Saltwake::Models
