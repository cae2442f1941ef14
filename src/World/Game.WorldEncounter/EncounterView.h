#pragma once

#include "Base/OrderedMap.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.WorldEncounter/Library.h"

#include <functional>

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Zelmo {
class ITimer;
}
namespace Saltwake::Models {
class DestructibleObject;
class Encounter;
struct CurrentEncounterHandlerArgs;
struct EncounterHandlerArgs;
struct EncounterRoom;
} // namespace Saltwake::Models
namespace Saltwake::Game {
class EntitiesTickService;
}
namespace Saltwake::World {
class CharacterView;
class DestructibleObjectView;
class FlyingTextManager;
class DropIconPages;
class DropItemView;
class FullMiniMapUI;
class HeroPartyView;
class MiniMapEntityBase;
class MiniMapSharedSource;
class MiniMapUI;
class WorldLevelData;
} // namespace Saltwake::World

namespace Saltwake::WorldEncounter {

class DefeatWindowUI;
class EncounterTeleportInteractiveObject;
class RoomView;
class RunAwayButtonUI;
class ShadowCasterCulling;

/// The running encounter in the level: every room of the model's current encounter, the party at the start of
/// the current room, the living enemies at their spawn points, the drops kept from an earlier visit, the
/// paired teleports and the run-away button; then it follows the rooms, the drops and the party's fate.
class EncounterView final : public DroppableObjectBase {
public:
    static constexpr std::string_view RunAwayLootSfx = "SFX/sfx_heroes_drop_loot";
    static constexpr int MaxSquareDistanceToEntrance = 100;

    explicit EncounterView(IContext& context);

    FlyingTextManager& GetFlyingTextManager() const { return *_flyingTextManager; }

    Ref<IFuture> Load();
    Ref<IFuture> Create();
    void UnlockDropItems();

    void ConnectTeleports();
    void CreateMiniMap();
    void ShowFullMiniMap();
    void CreateDefeatUI(std::vector<Ref<IReward>> rewards);

    Encounter& GetEncounter() const { return *_encounter; }
    const OrderedMap<Ref<EncounterRoom>, Ref<RoomView>>& Rooms() const { return _rooms; }
    const OrderedMap<Ref<EncounterRoom>, Ref<EncounterTeleportInteractiveObject>>& Teleports() const {
        return _teleports;
    }
    const std::vector<Ref<DropItemView>>& Items() const { return _items; }
    HeroPartyView& HeroParty() const { return *_heroParty; }
    MiniMapSharedSource* GetMiniMapSharedSource() const { return _miniMapSharedSource.Get(); }
    /// None until the full map is first asked for.
    FullMiniMapUI* GetFullMiniMapUI() const { return _fullMiniMapUI.Get(); }
    const std::vector<Ref<MiniMapEntityBase>>& MiniMapEntities() const { return _miniMapEntities; }

    /// The rewards of the picked-up drops of the running encounter, in their order.
    static std::vector<Ref<IReward>> PickedRewards();

private:
    Routine InnerCreate();
    void PlaceContents(RoomView& roomView, std::vector<Ref<CharacterView>>& newEnemies);
    void OnRoomEnter(EncounterRoom& room);
    /// Keeps the skins of the enemies about the current room in memory, and lets go of the others.
    void KeepEnemyPicturesNear();
    void OnPartyTeleport(EncounterRoom* room);
    void OnPortalButton(Object* portal);
    void OnItemDrop(const CoreParams& params, const EncounterHandlerArgs& args);
    void OnRunAway(const CoreParams& params, const CurrentEncounterHandlerArgs& args);
    void OnHeroDie(const CoreParams& params);
    void OnTick(ITimer&);
    void Timer200Ms(ITimer&);
    void OnDrop() override;

    int _globalOrdering = 0;
    OrderedMap<Ref<DestructibleObject>, Ref<DestructibleObjectView>> _destructibleObjects;
    Ref<Encounter> _encounter;
    Ref<SceneObject> _root;
    OrderedMap<Ref<EncounterRoom>, Ref<RoomView>> _rooms;
    std::vector<Ref<DropItemView>> _items;
    OrderedMap<Ref<EncounterRoom>, Ref<EncounterTeleportInteractiveObject>> _teleports;
    Ref<WorldLevelData> _worldLevelData;
    Ref<HeroPartyView> _heroParty;
    Ref<ShadowCasterCulling> _shadowCasterCulling;
    Ref<MiniMapSharedSource> _miniMapSharedSource;
    Ref<MiniMapUI> _miniMapUI;
    Ref<FullMiniMapUI> _fullMiniMapUI;
    std::vector<Ref<MiniMapEntityBase>> _miniMapEntities;
    Ref<RunAwayButtonUI> _runAwayButton;
    Ref<DefeatWindowUI> _defeatUI;
    Ref<FlyingTextManager> _flyingTextManager;
    std::vector<std::string> _loadedAssets;
    Ref<DropIconPages> _dropIconPages;
    Ref<EntitiesTickService> _entitiesTickService;
};

} // namespace Saltwake::WorldEncounter
