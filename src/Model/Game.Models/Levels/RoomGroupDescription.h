#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Library.h"

#include <vector>

namespace Saltwake::Models {

struct RoomProportion {
    std::string Path;
    int Proportion = 0;
};

/// The rooms that may stand at a node of a level graph, with their weights.
struct RoomGroupDescription final : DescriptionBase {
    RoomGroupDescription(const RawNode& node, IContext& context);

    std::vector<RoomProportion> Rooms;
    /// The path of the stream that picks one.
    const std::string Random = Node().GetString("random");
};

struct RoomGroupDataSource final : DataSourceOf<RoomGroupDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
