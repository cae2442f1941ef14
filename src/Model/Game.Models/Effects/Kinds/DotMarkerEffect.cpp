/*
 * Starts the service effect that belongs to a marker's status. Poison and fire take over the
 * marker's strength and the marker ends; bleeding leaves it in place, where DotMarkerCalculator
 * finds it and adds up the strongest amounts.
 */
#include "Model/Game.Models/Effects/Kinds/DotMarkerEffect.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Effects/Kinds/StatusEffects.h"

#include <algorithm>

namespace Saltwake::Models {

void DotMarkerEffect::Apply() {
    Effect::Apply();
    if (!Inflict(GetDescription().Status)) return;
    // Has to be set before the switch, since HandOverTo passes it on.
    _amount = GetDescription().GetDamage(*this);

    switch (GetDescription().Status) {
    case EffectStatus::Poison: HandOverTo(CastTo<PoisonEffect>(AddServiceEffect(DOTPoison))); break;
    case EffectStatus::Fire: HandOverTo(CastTo<BurningEffect>(AddServiceEffect(DOTBurning))); break;
    case EffectStatus::Bleeding: AddServiceEffect(DOTBleeding); break;
    default: ThrowUnknownStatus();
    }
}

// Apply destroys poison and fire markers, so only a bleeding one is expected here, and its service
// effect is applied anew.
void DotMarkerEffect::RestoreDuration() {
    Effect::RestoreDuration();
    if (GetDescription().Status != EffectStatus::Bleeding) ThrowUnknownStatus();
    AddServiceEffect(DOTBleeding);
}

Effect& DotMarkerEffect::AddServiceEffect(std::string_view serviceEffect) {
    Effect& effect =
        GetContext().GetChild<EffectCollection>(BlEntityId::Effects).Create(serviceEffect, Owner(), Target());
    effect.Apply();
    return effect;
}

// The stronger amount wins: against a status of 8, a marker of 5 leaves 8 and one of 12 makes it
// 12.
void DotMarkerEffect::HandOverTo(StatusDamageEffect& status) {
    status.SetAmount(std::max(status.Amount(), _amount));
    Destroy();
}

void DotMarkerEffect::ThrowUnknownStatus() const {
    throw Error("Unknown effect status: " + EnumName(GetDescription().Status));
}

Json DotMarkerEffect::Serialize() {
    return SerializeUtil::SetArgs(Effect::Serialize(), {{"a", _amount}});
}

void DotMarkerCalculator::OnCalculate(CalculatorResultBase& result) {
    auto& request = CastTo<DotMarkerCalculatorResult>(result);
    _amounts.clear();
    ForEachEnabled<DotMarkerEffect>(AllSources, [&](const DotMarkerEffect& marker) {
        if (marker.GetDescription().Status == request.Status) _amounts.push_back(marker.Amount());
    });
    // Sorting downwards makes MaxStacks keep the largest amounts: 3, 9 and 5 with a limit of 2 add
    // 9 + 5 = 14. With fewer markers than the limit, all of them count.
    std::sort(_amounts.begin(), _amounts.end(), std::greater<>());
    const int count = std::min(request.MaxStacks, static_cast<int>(_amounts.size()));
    for (int index = 0; index < count; ++index) request.Amount += _amounts[index];
}

} // namespace Saltwake::Models
