/*
 * Compares the inputs each job had last time with the sources as they are now, runs the jobs that
 * differ, and deletes visible files in the output folder that no job claims. Jobs run in parallel
 * and meet only in the new ledger and the report, both behind one mutex. Once they have ended, a
 * single thread settles who made which output, cleans up and saves the ledger for the next bake.
 */
#include "Baker/Bakery.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Jobs.h"
#include "Baker/Ledger.h"

#include <algorithm>
#include <mutex>

namespace Saltwake::Baker {

namespace fs = std::filesystem;

namespace {

/// One bake, from the ledger that the last one left to a new one.
class Bakery {
public:
    // The ledger lies beside the output folder, where RemoveOrphans does not look: "out/baked" and
    // "out/baked/" both give "out/baked.ledger".
    explicit Bakery(const BakeSettings& settings)
        : _settings(settings), _ledgerFile((settings.OutputFolder / "").parent_path().string() + ".ledger") {
        // Whatever is in the output folder and not baked gets removed, so it has to be ours.
        if (!fs::exists(_ledgerFile)) {
            if (fs::exists(settings.OutputFolder) && !ListFiles(settings.OutputFolder).empty()) {
                throw BakeError("{} holds files that were not baked", settings.OutputFolder.string());
            }
            // Written before the first job runs, so a first bake that is cut short leaves a ledger
            // behind and the next one does not refuse its half-filled folder.
            SaveLedger(_ledgerFile, settings.BakerStamp, {});
        }
        _previous = LoadLedger(_ledgerFile, settings.BakerStamp);
        fs::create_directories(settings.OutputFolder);
    }

    BakeReport Run(const std::vector<Job>& jobs) {
        ParallelFor(jobs.size(), [&](size_t index) { Attend(jobs[index]); });
        // A job that failed or is no longer planned has no receipt in the new ledger, so its old
        // files go here and a later bake has to run it afresh.
        RemoveOrphans(ClaimOutputs());
        SaveLedger(_ledgerFile, _settings.BakerStamp, _ledger);
        std::ranges::sort(_report.Baked);
        std::ranges::sort(_report.Errors);
        return _report;
    }

private:
    void Attend(const Job& job) {
        try {
            const auto previous = _previous.find(job.Source);
            const bool isCurrent = previous != _previous.end() && IsCurrent(previous->second);
            Receipt receipt = isCurrent ? previous->second : Execute(job);

            // Taken only after the job has run, or the jobs would wait for one another.
            const std::scoped_lock lock(_mutex);
            _ledger[job.Source] = std::move(receipt);
            if (!isCurrent) {
                _report.Baked.push_back(job.Source);
            }
        } catch (const std::exception& error) {
            const std::string message = error.what();
            const std::scoped_lock lock(_mutex);
            _report.Errors.push_back(message.starts_with(job.Source) ? message : job.Source + ": " + message);
        }
    }

    // Outputs are checked for existence only, so a baked file edited by hand stays as it is while
    // its job's inputs hold.
    bool IsCurrent(const Receipt& receipt) const {
        const Sources sources(_settings.SourceFolder);
        const auto isUnchanged = [&](const auto& input) {
            return sources.Stamp(input.first) == input.second;
        };
        const auto exists = [&](const std::string& output) {
            return fs::exists(_settings.OutputFolder / output);
        };
        return std::ranges::all_of(receipt.Inputs, isUnchanged) &&
               std::ranges::all_of(receipt.Outputs, exists);
    }

    Receipt Execute(const Job& job) const {
        Sources sources(_settings.SourceFolder);
        Receipt receipt;
        for (const auto& [name, bytes] : job.Run(sources)) {
            WriteFile(_settings.OutputFolder / name, bytes);
            receipt.Outputs.push_back(name);
        }
        receipt.Inputs = sources.Seen();
        return receipt;
    }

    /// The job behind each output. Jobs that make the same file are struck from the ledger, so
    /// that the one that remains writes it anew.
    std::map<std::string, std::string> ClaimOutputs() {
        std::map<std::string, std::string> makers;
        std::vector<std::string> rivals;
        for (const auto& [job, receipt] : _ledger) {
            for (const std::string& output : receipt.Outputs) {
                if (const auto [first, isNew] = makers.emplace(output, job); !isNew) {
                    _report.Errors.push_back(
                        fmt::format("{}: {} is also made by {}", job, output, first->second));
                    // Erased after the loop, since erasing here would pull the entry from under
                    // the iteration. The disputed file itself stays, because makers keeps the
                    // first claim.
                    rivals.insert(rivals.end(), {job, first->second});
                }
            }
        }
        for (const std::string& job : rivals) {
            _ledger.erase(job);
        }
        return makers;
    }

    void RemoveOrphans(const std::map<std::string, std::string>& makers) const {
        for (const Path& file : ListFiles(_settings.OutputFolder)) {
            if (makers.contains(file)) {
                continue;
            }
            fs::remove(_settings.OutputFolder / file);
            // Climbs from "Fonts/Old" to "Fonts" while each is empty, and stops at the empty
            // relative path, which is the output folder itself.
            for (Path folder = file.parent_path();
                 !folder.empty() && fs::is_empty(_settings.OutputFolder / folder);
                 folder = folder.parent_path()) {
                fs::remove(_settings.OutputFolder / folder);
            }
        }
    }

    const BakeSettings& _settings;
    Path _ledgerFile;
    Ledger _previous;
    std::mutex _mutex;
    Ledger _ledger;
    BakeReport _report;
};

} // namespace

BakeReport Bake(const BakeSettings& settings) {
    const Cache cache(settings.CacheFolder);
    const BakeReport report = Bakery(settings).Run(PlanJobs(settings, cache));
    // Comes last, so that results fetched in this bake have fresh times.
    cache.Prune();
    return report;
}

} // namespace Saltwake::Baker
