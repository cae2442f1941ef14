#pragma once

#include "World/Game.World/ViewDescriptions/ItemViewDescriptionBase.h"

namespace Saltwake::World {

/// How an item looks while it lies on the ground.
struct DropItemViewDescription final : ItemViewDescriptionBase {
    using ItemViewDescriptionBase::ItemViewDescriptionBase;

    const std::string MiniMapIcon = Node().GetString("miniMapIcon");
    const std::string Icon = Node().GetString("icon");
    /// How far the icon is raised, in world units.
    const float Offset = Node().GetFloat("offset");
    /// Names the child of the drop's template that is shown.
    const int Grade = Node().GetInt("grade");
};

} // namespace Saltwake::World
