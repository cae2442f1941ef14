#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct RenewableResourceDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    /// Milliseconds for each step; with 0 the resource never refills.
    const int RecoveryTime = Node().GetInt("recoveryTime");
    /// As far as it refills by itself.
    const int RenewableMaximum = Node().GetInt("renewableMaximum");
    const int RecoveryStep = Node().GetInt("recoveryStep");
    /// As far as rewards can fill it.
    const int Maximum = Node().GetInt("maximum");
};

struct RenewableResourceDataSource final : DataSourceOf<RenewableResourceDescription> {
    using DataSourceOf::DataSourceOf;
};

struct RenewableResourceHandlerArgs {
    int NewAmount = 0;
    int OldAmount = 0;
};

struct RenewableResourceCategories {
    EventCategoryOf<RenewableResourceHandlerArgs> Changed;
};

/// Trickles a resource back up to its cap. The amount is brought up to date when it is read, so nothing has
/// to tick it and time spent away from the game counts too. Reading or saving it may therefore raise
/// `Changed`.
class RenewableResource final
    : public ReferentialModelBase<RenewableResourceCategories, RenewableResourceDescription> {
public:
    static constexpr std::string_view AmountKey = "amount";
    static constexpr std::string_view TsKey = "ts";

    using ReferentialModelBase::ReferentialModelBase;

    int GetAmount();
    /// When the current step began.
    int64_t LastUpdateTime() const { return _lastUpdateTime; }
    /// The whole seconds until the next step.
    int GetLastTime();

    /// Counts the steps that the clock has passed. A clock that went back takes steps back.
    void Recount();
    // Both stay within 0 and the maximum. A `Set` that changes the amount starts the current step anew.
    void Set(int amount);
    void Change(int amount);

    Json Serialize() override;

private:
    void Store(int amount);

    int _innerAmount = InitNode().GetInt(AmountKey);
    int64_t _lastUpdateTime = InitNode().GetLong(TsKey);
};

class RenewableResourceCollection final
    : public ReferentialCollectionOf<RenewableResource, RenewableResourceCategories,
                                     RenewableResourceDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
