#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Jobs/JobDescription.h"

namespace Saltwake::Models {

class Hero;

/// A result is empty when its reward was not given.
struct JobHandlerArgs {
    Ref<IRewardResult> RewardResult;
    Ref<IRewardResult> BonusRewardResult;
};

struct JobCategories {
    EventCategory StartJob;
    EventCategory CancelJob;
    EventCategoryOf<JobHandlerArgs> GetReward;
};

/// A job of the cabin: idle, running, or completed and waiting to be collected.
class Job final : public ReferentialModelBase<JobCategories, JobDescription> {
public:
    static constexpr std::string_view TutorialKey = "tutorial";

    using ReferentialModelBase::ReferentialModelBase;

    /// Started, and neither collected nor cancelled.
    bool Pending() const { return _pending; }
    bool IsJobRunning() const;
    bool IsCompleted() const { return _pending && !IsJobRunning(); }
    /// When the job was last started.
    int64_t Ts() const { return _ts; }
    int64_t GetFinishTs() const { return _ts + Description().DurationMs; }

    /// One place for each slot; all are empty while the job is idle.
    std::vector<Ref<Hero>> Heroes() const { return {_heroes.begin(), _heroes.end()}; }
    std::vector<std::string> GetHeroesPaths() const;

    /// Takes one hero for each slot, none of whom is on another job.
    void StartJob(const std::vector<Ref<Hero>>& heroes);
    /// Draws the outcome, awards what was won and frees the heroes.
    void GetReward();
    void CancelJob();

    Json Serialize() override;

private:
    void OnInitialize() override;
    bool IsAnyTaken(const std::vector<Ref<Hero>>& heroes) const;
    void Release();

    std::vector<Link<Hero>> _heroes;
    int64_t _ts = InitNode().GetLong("ts");
    bool _pending = InitNode().GetBool("pending");
};

class JobCollection final : public ReferentialCollectionOf<Job, JobCategories, JobDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
