/*
 * Creates running effects under their entry's key, building each from the description that its
 * entry shares.
 */
#include "Model/Game.Models/Effects/EffectCollection.h"

#include "Model/Game.Models/Effects/EffectFactory.h"

namespace Saltwake::Models {

Ref<Effect> EffectInstanceCollection::Factory(const RawNode& partialInitNode) {
    return EffectFactory::CreateModel(partialInitNode, Categories(), Description(), GetContext());
}

Effect& EffectCollection::Create(std::string_view key, ICharacter* owner, ICharacter* target) {
    Effect& effect = Item(key).AddChild();
    // The actors are set before the caller sees the effect; applying it is left to the caller.
    effect.SetActors(owner, target);
    return effect;
}

} // namespace Saltwake::Models
