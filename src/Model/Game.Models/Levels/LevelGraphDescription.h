#pragma once

#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/Game.Models/Levels/RoomDescription.h"

namespace Saltwake::Models {

/// A place for one room in a level graph.
struct LevelGraphNode : RoomSides {
    LevelGraphNode() = default;
    explicit LevelGraphNode(const RawNode& node);

    /// An empty key means that there is no neighbour.
    void AddSide(std::string_view side, const std::string& key);

    /// The path of the room group.
    std::string RoomGroup;
    /// The neighbour's key by side. A link leads one way only.
    OrderedMap<std::string, std::string> ConnectedNodes;
};

/// The plan of an encounter: which kind of room lies beyond which side of which other.
struct LevelGraphDescription final : DescriptionBase {
    static constexpr std::string_view StartNodeKey = "0:0";

    LevelGraphDescription(const RawNode& node, IContext& context);

    /// In key order.
    OrderedMap<std::string, LevelGraphNode> Graph;
};

struct LevelGraphDataSource final : DataSourceOf<LevelGraphDescription> {
    using DataSourceOf::DataSourceOf;
};

/// A choice among level graphs.
struct LevelGraphGroupDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<IPathChoice> LevelGraphChoice;
};

struct LevelGraphGroupDataSource final : DataSourceOf<LevelGraphGroupDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
