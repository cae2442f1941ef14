/*
 * Applies each job action to the model and then queues its command, naming the job by its key
 * where one is involved.
 */
#include "Shell/Game/Services/Communication/Commands/JobCommands.h"

#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"

namespace Saltwake::Game {

void StartJobCommand::Create(Job& job, const std::vector<Ref<Hero>>& heroes) {
    job.StartJob(heroes);
    std::vector<std::string> heroPaths;
    // The paths keep the order of `heroes`, and an empty list gives an empty array.
    for (const Ref<Hero>& hero : heroes) heroPaths.push_back(PathOf(*hero));
    Queue(New<StartJobCommand>(job.Key(), heroPaths));
}

void CancelJobCommand::Create(Job& job) {
    job.CancelJob();
    Queue(New<CancelJobCommand>(job.Key()));
}

void GetJobRewardCommand::Create(Job& job) {
    job.GetReward();
    Queue(New<GetJobRewardCommand>(job.Key()));
}

void RefreshJobsCommand::Create(ActiveJobs& activeJobs) {
    activeJobs.RefreshJobs();
    Queue(New<RefreshJobsCommand>());
}

} // namespace Saltwake::Game
