#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class ActiveJobs;
class Hero;
class Job;
} // namespace Saltwake::Models

/// The jobs that heroes are sent on from the cabin.

namespace Saltwake::Game {

/// Sends heroes on a job.
class StartJobCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "startJob";

    StartJobCommand(const std::string& key, const std::vector<std::string>& heroPaths)
        : CommandBase(Id, {{"key", key}, {"hp", JsonArray(heroPaths.begin(), heroPaths.end())}}) {}

    static void Create(Job& job, const std::vector<Ref<Hero>>& heroes);
};

/// Calls the heroes back with nothing.
class CancelJobCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "cancelJob";

    explicit CancelJobCommand(const std::string& key) : CommandBase(Id, {{"key", key}}) {}

    static void Create(Job& job);
};

/// Collects for a completed job.
class GetJobRewardCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "getJobReward";

    explicit GetJobRewardCommand(const std::string& key) : CommandBase(Id, {{"key", key}}) {}

    static void Create(Job& job);
};

/// Draws new jobs in place of the idle ones.
class RefreshJobsCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "activeJobsRefreshJobs";

    RefreshJobsCommand() : CommandBase(Id) {}

    static void Create(ActiveJobs& activeJobs);
};

} // namespace Saltwake::Game
