/*
 * Declares a capped counter whose limit comes from game data and whose amount starts from the
 * saved node. Changes go through Set, which raises Changed with the amounts before and after,
 * while reading just returns the stored number.
 */
#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Library.h"

#include <limits>

namespace Saltwake::Models {

struct SimpleResourceDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    // With no limit in the data, the largest int stands in and the cap never bites.
    const int Limit = Node().GetInt("limit", std::numeric_limits<int>::max());
};

struct SimpleResourceDataSource final : DataSourceOf<SimpleResourceDescription> {
    using DataSourceOf::DataSourceOf;
};

struct SimpleResourceHandlerArgs {
    int NewAmount = 0;
    int OldAmount = 0;
};

struct SimpleResourceCategories {
    EventCategoryOf<SimpleResourceHandlerArgs> Changed;
};

/// A currency: a counter from 0 up to a limit.
class SimpleResource final
    : public ReferentialModelBase<SimpleResourceCategories, SimpleResourceDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    int GetAmount() const { return _amount; }
    /// Stops at the limit, and fails below 0.
    void Set(int amount);
    // Takes a difference: a negative one spends, and one that would end below 0 throws and leaves
    // the amount as it was.
    void Change(int amount);

    Json Serialize() override;

private:
    int _amount = InitNode().GetInt("amount");
};

class SimpleResourceCollection final
    : public ReferentialCollectionOf<SimpleResource, SimpleResourceCategories, SimpleResourceDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
