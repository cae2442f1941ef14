/*
 * Sends a marker's start and finish messages to the character and keeps one skill behaviour per
 * description, chosen by the marker's tag. The map is keyed by the description's address, so
 * adding, restoring, removing and finding must all go through the same description object. A
 * behaviour lives from the first marker until removal or until the collection drops, and Drop is
 * called on it either way.
 */
#include "World/Game.World/Effects/MarkerViewEffectCollection.h"

#include "Model/Game.Models/Effects/Kinds/MarkerEffect.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Effects/Skills/DuelistSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/GadgetSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/GoblinSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/GolemSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/PathfinderSkillViewEffect.h"

namespace Saltwake::World {

void MarkerViewEffectCollection::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    if (!character) return;
    auto& marker = CastTo<MarkerEffect>(effect);
    const MarkerEffectDescription& description = marker.GetDescription();
    // Sent before the duplicate check, so a second marker of the same description sends its start
    // message again.
    if (!description.EventStart.empty()) character->SendMessage(description.EventStart);
    // One behaviour for each description: a second marker of a permanent one keeps the first behaviour.
    if (_behaviours.Contains(&description)) return;
    // Tags without a behaviour give null, which is not stored, so FindBehaviour returns null for
    // them.
    if (Ref<DroppableObjectBase> behaviour = CreateBehaviour(marker))
        _behaviours.Add(&description, std::move(behaviour));
}

Ref<DroppableObjectBase> MarkerViewEffectCollection::CreateBehaviour(MarkerEffect& effect) {
    const MarkerEffectDescription& description = effect.GetDescription();
    switch (description.Tag) {
    case MarkerEffectTag::GadgetSkill: return New<GadgetSkillViewEffect>(*character, description);
    case MarkerEffectTag::GolemSkill: return New<GolemSkillViewEffect>(*character, description);
    case MarkerEffectTag::GoblinSkill: return New<GoblinSkillViewEffect>(*character, effect, *calculator);
    case MarkerEffectTag::Duelist: return New<DuelistSkillViewEffect>(*character, description);
    case MarkerEffectTag::PathfinderSkill: return New<PathfinderSkillViewEffect>(*character);
    default: return nullptr;
    }
}

void MarkerViewEffectCollection::RemoveEffect(Effect& effect) {
    const auto& description = CastTo<MarkerEffect>(effect).GetDescription();
    // The finish message goes out before the base class removes the effect.
    if (!description.EventFinish.empty() && character) character->SendMessage(description.EventFinish);
    ViewEffectCollectionBase::RemoveEffect(effect);
    if (const Ref<DroppableObjectBase>* behaviour = _behaviours.Find(&description)) {
        // Find points into the map, so this copy keeps the behaviour alive after Remove. The entry
        // goes first, and a lookup made during Drop no longer finds it.
        const Ref<DroppableObjectBase> dropped = *behaviour;
        _behaviours.Remove(&description);
        dropped->Drop();
    }
}

void MarkerViewEffectCollection::RestoreEffectDuration(Effect& effect) {
    const auto& description = CastTo<MarkerEffect>(effect).GetDescription();
    // The duelist's behaviour runs its own countdown, which has to be refilled when the effect is
    // renewed; the other tags need nothing here.
    if (description.Tag != MarkerEffectTag::Duelist) return;
    if (const Ref<DroppableObjectBase>* behaviour = _behaviours.Find(&description))
        CastTo<DuelistSkillViewEffect>(**behaviour).Restore();
}

DroppableObjectBase* MarkerViewEffectCollection::FindBehaviour(const EffectDescription& description) const {
    const Ref<DroppableObjectBase>* found = _behaviours.Find(&description);
    return found ? found->Get() : nullptr;
}

void MarkerViewEffectCollection::OnDrop() {
    // Behaviours are dropped before the base class, while the collection they were made for still
    // stands.
    for (const Ref<DroppableObjectBase>& behaviour : _behaviours.Values()) behaviour->Drop();
    _behaviours.Clear();
    ViewEffectCollectionBase::OnDrop();
}

} // namespace Saltwake::World
