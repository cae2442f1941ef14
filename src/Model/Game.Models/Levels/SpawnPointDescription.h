#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// Declares a kind of spawn point, for enemies or for destructible objects. Its key is all that it has.
struct SpawnPointDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;
};

struct SpawnPointDataSource final : DataSourceOf<SpawnPointDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
