#pragma once

#include "World/Game.WorldDungeon/Library.h"
#include "World/Game.WorldLocation/LevelSceneView.h"

namespace Saltwake::WorldDungeon {

/// The hub of the current world dungeon, with the party in it. It lets go only through `DropAsync`.
class WorldDungeonView final : public LevelSceneView {
public:
    using LevelSceneView::LevelSceneView;

    Ref<IFuture> Create();

private:
    Routine InnerCreate();
};

} // namespace Saltwake::WorldDungeon
