#pragma once

#include "Baker/Bakery.h"

namespace Saltwake::Baker {

/// The making of the files that come from one source file or folder.
struct Job {
    std::string Source;
    std::function<Products(Sources&)> Run;
};

/// The jobs for everything in the source folder. They refer to `settings` and `cache`.
std::vector<Job> PlanJobs(const BakeSettings& settings, const Cache& cache);

} // namespace Saltwake::Baker
