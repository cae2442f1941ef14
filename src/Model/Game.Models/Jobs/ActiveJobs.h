#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"
#include "Model/Game.Models/Common/WeightedKey.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class Job;
class JobCollection;
class ShipBuilding;

struct ActiveJobsDescription final : DescriptionBase {
    /// The weight of a job that is drawn before any other.
    static constexpr int ForcedWeight = -1;

    ActiveJobsDescription(const RawNode& node, IContext& context);

    void Initialize() override;

    const int RefreshTimeMs = Node().GetInt("refreshTimeMs");
    /// One weighted list for each grade of the cabin.
    std::vector<std::vector<WeightedKey>> Jobs;
    const std::string Random = Node().GetString("random");
    Ref<IRequirement> RefreshRequirement;
};

struct ActiveJobsCategories {
    EventCategory JobsRefreshed;
    EventCategory JobRefreshed;
};

/// The jobs that the cabin offers, one for each of its open slots. It follows the cabin as that is built and
/// upgraded, and replaces each job that is collected.
class ActiveJobs final : public ModelBase {
public:
    static constexpr std::string_view Cabin = "Cabin";

    ActiveJobs(const RawNode& initNode, ActiveJobsCategories& categories, ActiveJobsDescription& description,
               IContext& context);

    ActiveJobsCategories& Categories() const { return _categories; }
    ActiveJobsDescription& Description() const { return *_description; }

    /// In slot order.
    const std::vector<Link<Job>>& Jobs() const { return _offer; }
    /// When the whole offer was last refreshed.
    int64_t Ts() const { return _ts; }

    /// Redraws every job that is not pending.
    void RefreshJobs();
    void RefreshSlot(int index);
    /// Makes exactly `count` draws, and gives fewer jobs when the candidates run out.
    std::vector<Ref<Job>> GetNewJobs(int count, const std::vector<Ref<Job>>& busyJobs = {});

    Json Serialize() override;

private:
    using Weights = OrderedMap<Ref<Job>, int>;

    void OnInitialize() override;
    void OnCabinAdded();
    void OnCabinUpgrade();
    void OnCabinUninstalled();
    void OnGetReward(const CoreParams& params);

    void AddSlots(int count);
    Weights FindCandidates(const std::vector<Ref<Job>>& busyJobs) const;
    Weights MakePool(const Weights& candidates, int count) const;

    ActiveJobsCategories& _categories;
    /// Owned, because it is in no data source.
    Ref<ActiveJobsDescription> _description;
    Link<ShipBuilding> _cabin;
    Link<JobCollection> _jobs;
    std::vector<Link<Job>> _offer;
    int64_t _ts = InitNode().GetLong("ts");
    int _slotsCount = 0;
};

} // namespace Saltwake::Models
