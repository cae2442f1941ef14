#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct ComicsDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<IReward> Reward;
    /// For taking the reward.
    Ref<IRequirement> Requirement;
    /// For the comic to be played on arriving somewhere.
    Ref<IRequirement> ShowRequirement;
};

struct ComicsDataSource final : DataSourceOf<ComicsDescription> {
    using DataSourceOf::DataSourceOf;
};

struct ComicsCategories {
    EventCategory TakeReward;
};

/// One comic of the story, with a reward that can be taken once.
class Comics final : public ReferentialModelBase<ComicsCategories, ComicsDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    bool IsTaken() const { return _isTaken; }
    /// Throws, and changes nothing, when the reward is taken or its requirement is not met.
    void TakeReward();

    Json Serialize() override;

private:
    bool _isTaken = InitNode().GetBool("t");
};

class ComicsCollection final : public ReferentialCollectionOf<Comics, ComicsCategories, ComicsDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
