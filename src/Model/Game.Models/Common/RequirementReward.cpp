/*
 * Makes an inner reward conditional.
 */
#include "Model/Game.Models/Common/RequirementReward.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"

namespace Saltwake::Models {

RequirementReward::RequirementReward(const RawNode& node, IContext& context)
    : WrappedReward(node, context),
      _requirement(RequirementFactory::Create(node.GetNode("requirement"), context)) {}

Ref<IRewardResult> RequirementReward::Calculate() {
    // A failed requirement still gives a result of the same wrapper type, around a plain
    // `RewardResult`, so callers handle one type in both cases.
    return New<RequirementRewardResult>(Type(), _requirement->Check() ? InnerReward().Calculate()
                                                                      : New<RewardResult>());
}

} // namespace Saltwake::Models
