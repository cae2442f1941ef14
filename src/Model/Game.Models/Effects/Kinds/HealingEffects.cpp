/*
 * Restores health in three ways: at once, period by period, and by bringing back the dead. The
 * first two go through HealingPipeline, while resurrection sets the health directly. The party
 * variants take their heroes from the current party instead of from Target().
 */
#include "Model/Game.Models/Effects/Kinds/HealingEffects.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

namespace Saltwake::Models {

namespace {

std::vector<Hero*> GetPartyHeroes(IContext& context) {
    return context.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current().GetAll();
}

} // namespace

void HealingEffect::Apply() {
    Effect::Apply();
    if (Description().IsPartyEffect) {
        // Each hero is passed as its own healer here, where the single case passes the owner.
        for (Hero* hero : GetPartyHeroes(GetContext()))
            HealingPipeline::Do(hero, *hero, GetDescription().Amount);
    } else {
        HealingPipeline::Do(Owner(), Deref(Target()), GetDescription().Amount);
    }
    Join(Target());
}

void HotEffect::Apply() {
    PeriodicEffect::Apply();
    if (Join(Target())) _amount = std::max(GetDescription().Amount, 1);
}

// Pays for all the periods at once: 3 over 4 periods is one heal of 12, between one PreUsed and
// one PostUsed.
void HotEffect::OnPeriods(int64_t count) {
    const auto& categories = Categories().Variants.Get<HotEffectCategories>();
    Call(categories.PreUsed);
    HealingPipeline::Do(Owner(), Deref(Target()), Numbers::Truncate(_amount * static_cast<double>(count)));
    Call(categories.PostUsed);
}

Json HotEffect::Serialize() {
    return SerializeUtil::SetArgs(PeriodicEffect::Serialize(), {{"a", _amount}});
}

ResurrectionEffectDescription::ResurrectionEffectDescription(const RawNode& node, IContext& context)
    : PointsEffectDescription(node, context) {
    // Set in the body, after the base constructor, so it holds whatever value that one left there.
    TargetSelf = true;
}

void ResurrectionEffect::Apply() {
    Effect::Apply();
    std::vector<Hero*> fallen = GetPartyHeroes(GetContext());
    std::erase_if(fallen, [](const Hero* hero) { return !hero->IsDead(); });
    // The draw is made only when someone is dead, so an empty list never reaches NextInt or At,
    // and nothing is drawn from "resurrect" without need.
    if (!Description().IsPartyEffect && !fallen.empty()) {
        IRandom& random = GetContext().GetChild<RandomCollection>(BlEntityId::Random)["resurrect"];
        fallen = {At(fallen, random.NextInt(CountOf(fallen)))};
    }
    for (Hero* hero : fallen) hero->SetHealth(GetDescription().Amount);
    Join(Target());
}

} // namespace Saltwake::Models
