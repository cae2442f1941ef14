/*
 * Guards the one-time reward of a comic: both checks run before anything is given, and the taken
 * flag is saved under "t".
 */
#include "Model/Game.Models/Story/Comics.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"

namespace Saltwake::Models {

void ComicsDescription::Initialize() {
    Reward = RewardFactory::Create(Node().GetNode("reward"), GetContext());
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    ShowRequirement = RequirementFactory::Create(Node().GetNode("show"), GetContext());
}

void Comics::TakeReward() {
    if (_isTaken) throw Error("Reward was taken");
    if (!Description().Requirement->Check()) throw Error("Requirement check failed");
    Description().Reward->Award();
    // Set after the award, so an award that throws leaves the reward untaken, and before the
    // event, so listeners already see it as taken.
    _isTaken = true;
    Call(Categories().TakeReward);
}

Json Comics::Serialize() {
    return SerializeUtil::SetArgs({{"t", _isTaken}});
}

} // namespace Saltwake::Models
