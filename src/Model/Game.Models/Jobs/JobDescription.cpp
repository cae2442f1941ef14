/*
 * Builds a job's requirement and rewards from its node; Job dereferences all three, so this must
 * run before a job is started or collected.
 */
#include "Model/Game.Models/Jobs/JobDescription.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"

namespace Saltwake::Models {

void JobDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Reward = RewardFactory::Create(Node().GetNode("reward"), GetContext());
    BonusReward = RewardFactory::Create(Node().GetNode("bonusReward"), GetContext());
}

} // namespace Saltwake::Models
