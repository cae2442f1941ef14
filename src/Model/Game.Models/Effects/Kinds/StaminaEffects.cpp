#include "Model/Game.Models/Effects/Kinds/StaminaEffects.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

namespace Saltwake::Models {

namespace {

void ChangePartyStamina(IContext& context, int64_t amount) {
    context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty)
        .ChangeStamina(static_cast<float>(amount), true);
}

} // namespace

void SotEffect::Apply() {
    PeriodicEffect::Apply();
    Join(Target());
}

void SotEffect::OnPeriods(int64_t count) {
    const auto& categories = Categories().Variants.Get<SotEffectCategories>();
    Call(categories.PreUsed);
    ChangePartyStamina(GetContext(), GetDescription().Amount * count);
    Call(categories.PostUsed);
}

void RestoreStaminaEffect::Apply() {
    Effect::Apply();
    ChangePartyStamina(GetContext(), GetDescription().Amount);
    Join(Target());
}

} // namespace Saltwake::Models
