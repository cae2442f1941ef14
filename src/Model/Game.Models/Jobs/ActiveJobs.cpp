/*
 * Keeps a list of offered jobs in step with the cabin's production slots, and draws their
 * replacements by weight. A built or upgraded cabin and a collected job lead to RefreshSlot, which
 * replaces or appends one slot, while RefreshJobs redraws the idle slots together. Both get their
 * jobs from GetNewJobs, which filters the list of the cabin's grade, narrows it to a pool and
 * draws without putting jobs back. RefreshSlot checks against _slotsCount, so that count has to be
 * updated before slots are added.
 */
#include "Model/Game.Models/Jobs/ActiveJobs.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

namespace Saltwake::Models {

namespace {

/// One draw, also from an empty pool. The job that it hits leaves the pool.
Ref<Job> DrawJob(OrderedMap<Ref<Job>, int>& pool, IRandom& stream) {
    int total = 0;
    for (const auto& [job, weight] : pool) total += weight;
    const int draw = stream.Range(0, total);

    int sum = 0;
    for (const auto& [job, weight] : pool) {
        // Each job owns a stretch of the range as long as its weight. With weights 5, 3 and 2 a
        // draw of 6 passes the first job (0 to 4) and hits the second (5 to 7). A job of weight 0
        // is never hit.
        if (sum <= draw && draw < sum + weight) {
            Ref<Job> hit = job;
            pool.Remove(hit);
            return hit;
        }
        sum += weight;
    }
    return nullptr;
}

} // namespace

ActiveJobsDescription::ActiveJobsDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {
    for (const RawNode& list : node.GetRawNodeArray("jobs"))
        Jobs.push_back(WeightedKeysFactory::Create(list));
}

void ActiveJobsDescription::Initialize() {
    RefreshRequirement = RequirementFactory::Create(Node().GetNode("refreshRequirement"), GetContext());
}

ActiveJobs::ActiveJobs(const RawNode& initNode, ActiveJobsCategories& categories,
                       ActiveJobsDescription& description, IContext& context)
    : ModelBase(std::string(BlEntityId::ActiveJobs), initNode, context), _categories(categories),
      _description(&description) {}

void ActiveJobs::OnInitialize() {
    _cabin = &GetContext().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding)[Cabin];
    _slotsCount = _cabin->AvailableProductionSlotCount();
    _cabin->Attach(_cabin->Categories().BuildingAdded, this, &ActiveJobs::OnCabinAdded);
    _cabin->Attach(_cabin->Categories().Upgraded, this, &ActiveJobs::OnCabinUpgrade);
    _cabin->Attach(_cabin->Categories().Uninstalled, this, &ActiveJobs::OnCabinUninstalled);

    _jobs = &GetContext().GetChild<JobCollection>(BlEntityId::Jobs);
    _jobs->Attach(_jobs->Categories().GetReward, this, &ActiveJobs::OnGetReward);
    for (const std::string& key : InitNode().GetStringArray("jobs")) _offer.emplace_back(&_jobs->Item(key));
}

void ActiveJobs::OnCabinAdded() {
    _slotsCount = _cabin->AvailableProductionSlotCount();
    AddSlots(_slotsCount);
}

void ActiveJobs::OnCabinUpgrade() {
    // The new count is stored before any slot is added. Going from 2 slots to 3 adds one; a count
    // that did not grow adds none.
    const int oldCount = std::exchange(_slotsCount, _cabin->AvailableProductionSlotCount());
    AddSlots(_slotsCount - oldCount);
}

void ActiveJobs::OnCabinUninstalled() {
    // The loop runs over a copy, so a handler of the cancel event may change the offer. Idle jobs
    // are skipped because CancelJob throws for them.
    for (const Link<Job>& job : Snapshot(_offer)) {
        // The tutorial's job cannot be cancelled, so it waits for the cabin to come back.
        if (job->Pending() && job->Key() != Job::TutorialKey) job->CancelJob();
    }
}

void ActiveJobs::OnGetReward(const CoreParams& params) {
    // The job released itself before it raised this event, so RefreshSlot does not find it busy. A
    // job that is not on offer is ignored.
    const int index = IndexOf(_offer, &params.ModelPath.GetSelf<Job>());
    if (index >= 0) RefreshSlot(index);
}

void ActiveJobs::AddSlots(int count) {
    // The offer's size is read again on each pass: when a draw yields nothing the offer does not
    // grow, and the next pass tries the same index.
    for (int added = 0; added < count; ++added) RefreshSlot(CountOf(_offer));
}

void ActiveJobs::RefreshSlot(int index) {
    // An index equal to the offer's size is valid and means a new slot at the end, so slots are
    // filled without gaps.
    if (index < 0 || index >= _slotsCount || index > CountOf(_offer)) {
        throw OutOfRangeError("Slot index out of available range");
    }
    const bool isNewSlot = index == CountOf(_offer);
    std::vector<Ref<Job>> busyJobs(_offer.begin(), _offer.end());
    if (!isNewSlot) {
        if (At(_offer, index)->Pending()) throw InvalidOperationError("Job in slot is busy");
        // The outgoing job is not counted as busy and may come back, but MakePool lets it in only
        // when it is the sole candidate. The index fits because busyJobs was copied in slot order.
        busyJobs.erase(busyJobs.begin() + index);
    }

    // Without a draw this loop does not run: an existing slot keeps its job and a new one is not
    // added, yet the event below is still raised.
    for (const Ref<Job>& job : GetNewJobs(1, busyJobs)) {
        if (isNewSlot) _offer.emplace_back(job);
        else At(_offer, index) = job;
    }
    Call(_categories.JobRefreshed);
}

void ActiveJobs::RefreshJobs() {
    // An unmet requirement ends the call quietly, whereas calling too early or with no idle slot
    // throws.
    if (!_description->RefreshRequirement->Check()) return;
    if (GetContext().UtcNow() - _ts < _description->RefreshTimeMs) {
        throw InvalidOperationError("Time to refresh jobs not expired");
    }
    // These pointers stay valid because the code below assigns to elements of the offer and never
    // resizes it.
    std::vector<Link<Job>*> freeSlots;
    for (Link<Job>& job : _offer) {
        if (!job->Pending()) freeSlots.push_back(&job);
    }
    if (freeSlots.empty()) throw InvalidOperationError("All available jobs busy");

    const std::vector<Ref<Job>> drawn = GetNewJobs(CountOf(freeSlots));
    for (size_t i = 0; i < drawn.size(); ++i) {
        // A job that is on offer trades places, so that a slot left without a draw does not repeat it.
        const int formerIndex = IndexOf(_offer, drawn[i]);
        // If idle slots hold A and B and only B is drawn, the offer becomes B, A. Without the
        // trade it would be B, B.
        if (formerIndex >= 0) At(_offer, formerIndex) = *freeSlots[i];
        *freeSlots[i] = drawn[i];
    }
    // Set only after the checks have passed, so a refused refresh does not restart the waiting
    // time.
    _ts = GetContext().UtcNow();
    Call(_categories.JobsRefreshed);
}

std::vector<Ref<Job>> ActiveJobs::GetNewJobs(int count, const std::vector<Ref<Job>>& busyJobs) {
    auto& stream = PathUtil::GetModel<IRandom>(GetContext(), _description->Random);
    Weights pool = MakePool(FindCandidates(busyJobs), count);
    std::vector<Ref<Job>> drawn;
    for (int pass = 0; pass < count; ++pass) {
        if (Ref<Job> job = DrawJob(pool, stream)) drawn.push_back(std::move(job));
    }
    return drawn;
}

ActiveJobs::Weights ActiveJobs::FindCandidates(const std::vector<Ref<Job>>& busyJobs) const {
    Weights candidates;
    for (const auto& [key, weight] : At(_description->Jobs, _cabin->CurrentGradeNumber())) {
        const Ref<Job> job = &_jobs->Item(key);
        if (!job->Description().Requirement->Check() || job->Pending() || Contains(busyJobs, job)) continue;
        // A forced job that passes the checks discards the candidates gathered so far and becomes
        // the whole pool, with weight 1 in place of its marker. A request for three jobs then
        // yields just this one.
        if (weight == ActiveJobsDescription::ForcedWeight) return {{job, 1}};
        candidates.Add(job, weight);
    }
    return candidates;
}

// Jobs that are on offer now come back only while there would be too little to choose from.
ActiveJobs::Weights ActiveJobs::MakePool(const Weights& candidates, int count) const {
    // For 3 draws and 4 candidates the allowance is 2, so at most two jobs that are already on
    // offer get in. Jobs that are not on offer do not use it up.
    int allowance = 2 * count - CountOf(candidates);
    Weights pool;
    for (const auto& [job, weight] : candidates) {
        if (!Contains(_offer, job) || allowance-- > 0) pool.Add(job, weight);
    }
    return pool;
}

Json ActiveJobs::Serialize() {
    return SerializeUtil::SetArgs({{"ts", _ts}, {"jobs", SerializeUtil::GetKeys(_offer)}});
}

} // namespace Saltwake::Models
