/*
 * Connects heroes to the general rewards and requirements. The hero is looked up by its path at
 * each call, so a check compares the grade or level of that moment.
 */
#include "Model/Game.Models/Heroes/HeroRules.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"

namespace Saltwake::Models {

HeroRewardResult::HeroRewardResult(std::string type, Models::Hero& hero)
    : RewardResult(std::move(type)), Hero(&hero) {}

Ref<IRewardResult> HeroReward::Calculate() {
    Hero& hero = PathUtil::GetModel<Hero>(GetContext(), _path);
    // An already opened hero stays as it is, and the result still names it.
    hero.Enable(GetContext().GetChild<Inventory>(BlEntityId::Inventory));
    return New<HeroRewardResult>(Type(), hero);
}

Hero& HeroRequirement::GetHero() const {
    return PathUtil::GetModel<Hero>(GetContext(), _heroPath);
}

bool GradeRequirement::Check() {
    return CompareEquality(GetHero().Grade(), _grade);
}

bool LevelRequirement::Check() {
    return CompareEquality(GetHero().Level(), _level);
}

} // namespace Saltwake::Models
