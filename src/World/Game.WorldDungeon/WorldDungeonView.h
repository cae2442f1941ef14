#pragma once

#include "World/Game.WorldDungeon/Library.h"
#include "World/Game.WorldLocation/LevelSceneView.h"

namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::WorldDungeon {

/// The hub of the current world dungeon, with the party in it. It lets go only through `DropAsync`.
class WorldDungeonView final : public LevelSceneView {
public:
    explicit WorldDungeonView(IContext& context);

    Ref<IFuture> Create();

private:
    Routine InnerCreate();
    /// A fall here is a fall like one in a fight: it is recorded for the lesson on deck, and two seconds
    /// later the party wakes on the ship.
    void OnHeroDie(const CoreParams& params);
    void ExitHall(ITimer&);
};

} // namespace Saltwake::WorldDungeon
