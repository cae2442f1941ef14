#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.WorldLocation/Library.h"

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

namespace Saltwake::WorldLocation {

/// The level of a town or of a dungeon's hall: the scene that the current map point names, with the party in
/// it and nothing that fights. It lets go only through `DropAsync`.
class LevelSceneView : public LoopBehaviour {
public:
    explicit LevelSceneView(IContext& context);

    /// The level's scene and the party's templates, side by side.
    Ref<IFuture> Load();
    Ref<IFuture> DropAsync();
    /// Freeze and restore the level's scene.
    void Suspend();
    void Resume();
    /// For the end of the program, which waits for nothing.
    void DropOnQuit();

    HeroPartyView& Party() const { return *_heroParty; }

protected:
    /// The party in the level's registry, and the freezer of the level's scene.
    void PrepareLevel();
    /// The party at the level's start, or at the exit of the encounter that it comes back from; done once
    /// the party is ready.
    Routine PlaceParty();
    /// The name of the level's scene.
    std::string SceneName() const;

    Weak<CurrentMapPoint> _currentMapPoint;
    std::string _sceneBundle;
    Ref<HeroPartyView> _heroParty;
    Ref<WorldLevelData> _worldLevelData;
    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;

private:
    Routine InnerDropAsync();
    void OnDrop() final;

    bool _canBeDropped = false;
};

} // namespace Saltwake::WorldLocation
