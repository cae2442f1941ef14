#pragma once

#include "Base/OrderedMap.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.WorldLocation/Library.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Zelmo {
class ITimer;
}
namespace Saltwake::Game {
class EntitiesTickService;
class SequenceSceneDisabler;
} // namespace Saltwake::Game
namespace Saltwake::Models {
class CurrentMapPoint;
class DestructibleObject;
class DropItem;
class Location;
struct LocationHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::World {
class DestructibleObjectView;
class DropIconPages;
class DropItemView;
class FlyingTextManager;
class HeroPartyView;
class WorldLevelData;
} // namespace Saltwake::World

namespace Saltwake::WorldLocation {

/// The level of the current location, filled from the model: the party, the living enemies, the standing
/// destructible objects, and the drops that lie about. It loads what it shows, and lets go of it only
/// through `DropAsync`.
class LocationView final : public DroppableObjectBase {
public:
    /// Where the level kills what has fallen out of it, with its loot.
    static constexpr float FallLine = -50;

    explicit LocationView(IContext& context);

    Ref<IFuture> Load();
    Ref<IFuture> Create();
    Ref<IFuture> DropAsync();
    void Suspend();
    void Resume();
    /// For the end of the program, which waits for nothing.
    void DropOnQuit();

    HeroPartyView& Party() const { return *_heroParty; }
    const std::vector<Ref<DropItemView>>& Items() const { return _items; }
    size_t DestructibleViewCount() const { return _destructibleObjects.size(); }

private:
    Routine InnerCreate();
    Routine InnerDropAsync();
    void DropContents();
    void OnDrop() override;

    void OnTick(ITimer&);
    void OnTick200ms(ITimer&);
    void OnItemDrop(const CoreParams& params, const LocationHandlerArgs& args);
    void OnHeroDie(const CoreParams& params);
    void ExitLocation(ITimer&);

    Weak<CurrentMapPoint> _currentMapPoint;
    Ref<Location> _location;
    std::string _sceneBundle;
    Ref<HeroPartyView> _heroParty;
    Ref<WorldLevelData> _worldLevelData;
    OrderedMap<Ref<DestructibleObject>, Ref<DestructibleObjectView>> _destructibleObjects;
    OrderedMap<std::string, Weak<SceneObject>> _spawnPoints;
    OrderedMap<std::string, Weak<SceneObject>> _destructibleSpawnPoints;
    std::vector<Ref<DropItemView>> _items;
    std::vector<Ref<DropItem>> _instantItems;
    std::vector<std::string> _loadedAssets;
    Ref<DropIconPages> _dropIconPages;
    int _globalOrdering = 0;
    Ref<FlyingTextManager> _flyingTextManager;
    Ref<EntitiesTickService> _entitiesTickService;
    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    bool _canBeDropped = false;
};

} // namespace Saltwake::WorldLocation
