/*
 * Restores opened heroes to full health in one visit and reckons the wait until the next paid one.
 * `Heal` asks the free requirement first and looks at price and period only when that fails. The
 * period runs from `_ts`, the one value that is saved.
 */
#include "Model/Game.Models/Heroes/HeroHospital.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"

namespace Saltwake::Models {

HeroHospitalDescription::HeroHospitalDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context), Price(PriceFactory::Create(node.GetNode("price"), context)),
      FreeRequirement(RequirementFactory::Create(node.GetNode("free"), context)) {}

HeroHospital::HeroHospital(const RawNode& initNode, HeroHospitalDescription& description,
                           HeroHospitalCategories& categories, IContext& context)
    : ModelBase(std::string(BlEntityId::Hospital), initNode, context), _description(&description),
      _categories(categories) {}

double HeroHospital::Now() const {
    return static_cast<double>(GetContext().UtcNow());
}

// With a period of 60000 and 20000 elapsed, 40000 remain. At exactly one period the result is 0,
// which agrees with `Heal`, where that moment is already allowed.
int HeroHospital::LastMs() const {
    const double elapsed = Now() - _ts;
    const int period = Description().Period;
    return elapsed > period ? 0 : Numbers::Truncate(period - std::trunc(elapsed));
}

void HeroHospital::Heal() {
    _lastHealingResult = false;
    const bool isFree = Description().FreeRequirement->Check();
    if (!isFree) {
        if (!Description().Price->Check()) throw InvalidOperationError("HeroHospital::Heal/Price.Check()");
        if (_ts + Description().Period > Now()) throw InvalidOperationError("HeroHospital::Heal/not ready");
    }

    for (Hero& hero : GetContext().GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection()) {
        if (!hero.CheckAvailable() || hero.Health() == hero.MaxHealth()) continue;
        hero.SetHealth(hero.MaxHealth());
        _lastHealingResult = true;
    }

    // Whether anything is owed is known only after the loop. A free visit leaves `_ts` alone, so
    // it does not delay a paid one.
    if (_lastHealingResult && !isFree) {
        Description().Price->Pay();
        _ts = Now();
    }
    // Raised even when nobody was healed; `LastHealingResult` tells the two cases apart.
    Call(_categories.Healed);
}

Json HeroHospital::Serialize() {
    return SerializeUtil::SetArgs({{"ts", _ts}});
}

} // namespace Saltwake::Models
