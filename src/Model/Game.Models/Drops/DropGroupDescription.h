#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// What an enemy or a breakable leaves behind: one reward for each difficulty, usually made of drops.
struct DropGroupDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    bool DifficultyExists(int difficulty) const { return _rewards.Contains(difficulty); }
    /// A difficulty that the group lacks gets a warning, and the reward of difficulty 0.
    IReward& GetReward(int difficulty) const;
    /// Warns of such a difficulty by naming `source`, if that is an enemy or the description of a breakable.
    void CheckDifficultyDebug(int difficulty, const Object* source) const;

private:
    OrderedMap<int, Ref<IReward>> _rewards;
};

struct DropGroupDataSource final : DataSourceOf<DropGroupDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
