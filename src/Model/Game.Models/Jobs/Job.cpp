/*
 * Runs a job through its cycle: StartJob fills the places and stamps the time, and GetReward or
 * CancelJob empties them again through Release. Completion is not an event but follows from
 * comparing the clock with the start time plus the duration. Each change of state is made before
 * its event is raised, so handlers see the new state.
 */
#include "Model/Game.Models/Jobs/Job.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Jobs/JobUtil.h"

namespace Saltwake::Models {

void Job::OnInitialize() {
    std::vector<std::string> paths = InitNode().GetStringArray("heroes");
    // Fits the saved list to the current number of slots: with 3 slots, one saved path gets two
    // empty places after it, and a fourth path is dropped.
    paths.resize(static_cast<size_t>(std::max(Description().Slots, 0)));
    for (const std::string& path : paths) {
        _heroes.emplace_back(path.empty() ? nullptr : &PathUtil::GetModel<Hero>(GetContext(), path));
    }
}

bool Job::IsJobRunning() const {
    // The finish moment itself no longer counts as running: started at 1000 with a duration of
    // 500, the job is completed from 1500 on.
    return _pending && GetContext().UtcNow() < GetFinishTs();
}

std::vector<std::string> Job::GetHeroesPaths() const {
    std::vector<std::string> paths;
    for (const Link<Hero>& hero : _heroes) paths.push_back(hero ? hero->GetPath(true) : "");
    return paths;
}

void Job::StartJob(const std::vector<Ref<Hero>>& heroes) {
    // All checks come before the first assignment, so a refused start leaves the job unchanged.
    if (heroes.size() != _heroes.size()) throw ArgumentError("Invalid job parameters");
    if (_pending) throw InvalidOperationError("Job is running or completed");
    if (!Description().Requirement->Check()) throw InvalidOperationError("Requirement check failed");
    if (IsAnyTaken(heroes)) throw ArgumentError("The same hero is already in the job collection");

    _heroes.assign(heroes.begin(), heroes.end());
    _ts = GetContext().UtcNow();
    _pending = true;
    Call(Categories().StartJob);
}

// An empty place counts as taken: it equals the empty places of this very job.
bool Job::IsAnyTaken(const std::vector<Ref<Hero>>& heroes) const {
    for (const Job& job : GetContext().GetChild<JobCollection>(BlEntityId::Jobs).GetSortedCollection()) {
        for (const Ref<Hero>& hero : job._heroes) {
            if (Contains(heroes, hero)) return true;
        }
    }
    return false;
}

void Job::GetReward() {
    if (!IsCompleted()) throw InvalidOperationError("Job is not completed");

    // Must come before Release, which empties the places that the chance is computed from.
    const double chance = JobUtil::CalcChance(GetContext(), Description(), Heroes());
    const double draw = PathUtil::GetModel<IRandom>(GetContext(), "random.jobs").NextDouble();
    JobHandlerArgs outcome;
    // A chance of 0.6 wins on a draw of 0.45 but gives no bonus, which needs a chance of at least
    // 1.
    if (chance >= draw) {
        outcome.RewardResult = Description().Reward->Award();
        if (chance >= 1) outcome.BonusRewardResult = Description().BonusReward->Award();
    }
    Release();
    Call(Categories().GetReward, outcome);
}

void Job::CancelJob() {
    if (Key() == TutorialKey) throw InvalidOperationError("Can't cancel a tutorial job");
    // A completed job that was not collected is still pending, so it can be cancelled too, without
    // a reward.
    if (!_pending) throw InvalidOperationError("Job is not running");
    Release();
    Call(Categories().CancelJob);
}

void Job::Release() {
    for (Link<Hero>& hero : _heroes) hero = nullptr;
    _pending = false;
}

Json Job::Serialize() {
    return SerializeUtil::SetArgs(
        {{"pending", _pending}, {"ts", _ts}, {"heroes", SerializeUtil::List(GetHeroesPaths())}});
}

} // namespace Saltwake::Models
