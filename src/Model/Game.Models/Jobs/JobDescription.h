#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// A timed errand for a few heroes. JobUtil turns its numbers into a chance of success.
struct JobDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<IRequirement> Requirement;
    Ref<IReward> Reward;
    /// Comes on top when success was certain.
    Ref<IReward> BonusReward;
    const int DurationMs = Node().GetInt("duration");
    /// How many heroes the job takes.
    const int Slots = Node().GetInt("slots");
    /// The score at which success is certain.
    const int SuccessLevel = Node().GetInt("successLevel");
    /// The score before the heroes' levels are added.
    const int KSimplicity = Node().GetInt("kSimplicity");
    /// The share of the score that each unmet recommendation costs.
    const float Modifier = Node().GetFloat("modifier", 0.1f);
    /// Paths of items, and weapon tags.
    const std::vector<std::string> Recommendations = Node().GetStringArray("recommendations");
};

struct JobDataSource final : DataSourceOf<JobDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
