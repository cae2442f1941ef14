#pragma once

#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class RequirementRewardResult final : public WrappedRewardResult {
public:
    using WrappedRewardResult::WrappedRewardResult;
};

/// Gives its "reward" if its "requirement" holds when it is calculated. The award does not ask again.
class RequirementReward final : public WrappedReward {
public:
    static constexpr std::string_view StaticType = "requirement";

    RequirementReward(const RawNode& node, IContext& context);

    Ref<IRewardResult> Calculate() override;

private:
    Ref<IRequirement> _requirement;
};

} // namespace Saltwake::Models
