#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.WorldDungeon/Library.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Zelmo {
class ITimer;
}
namespace Saltwake::Game {
class SequenceSceneDisabler;
}
namespace Saltwake::Models {
class CurrentMapPoint;
}
namespace Saltwake::World {
class HeroPartyView;
class WorldLevelData;
} // namespace Saltwake::World

namespace Saltwake::WorldDungeon {

/// The hub of the current world dungeon, with the party in it. It lets go only through `DropAsync`.
class WorldDungeonView final : public LoopBehaviour {
public:
    explicit WorldDungeonView(IContext& context);

    Ref<IFuture> Load();
    Ref<IFuture> Create();
    Ref<IFuture> DropAsync();
    void Suspend();
    void Resume();
    /// For the end of the program, which waits for nothing.
    void DropOnQuit();

    HeroPartyView& Party() const { return *_heroParty; }

private:
    Routine InnerCreate();
    Routine InnerDropAsync();
    void OnDrop() override;

    Weak<CurrentMapPoint> _currentMapPoint;
    std::string _sceneBundle;
    Ref<HeroPartyView> _heroParty;
    Ref<WorldLevelData> _worldLevelData;
    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    bool _canBeDropped = false;
};

} // namespace Saltwake::WorldDungeon
