#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.WorldTown/Library.h"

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
class ShipUpgradeCollection;
struct InventoryHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::World {
class HeroPartyView;
class UpgradeSignComponent;
class WorldLevelData;
} // namespace Saltwake::World

namespace Saltwake::WorldTown {

/// The level of the current town: the party, and the shipyard's sign, which stands while some part of the
/// ship can be raised. Whatever else the town has is in its scene. It lets go only through `DropAsync`.
class TownView final : public LoopBehaviour {
public:
    explicit TownView(IContext& context);

    Ref<IFuture> Load();
    Ref<IFuture> Create();
    Ref<IFuture> DropAsync();
    void Suspend();
    void Resume();
    /// For the end of the program, which waits for nothing.
    void DropOnQuit();
    void UpdateShipyardUpgradeSign();

    HeroPartyView& Party() const { return *_heroParty; }
    UpgradeSignComponent* ShipyardUpgradeSign() const { return _shipyardUpgradeSign.Get(); }

private:
    Routine InnerCreate();
    Routine InnerDropAsync();
    void OnDrop() override;
    void OnInventoryChange(const CoreParams& params, const InventoryHandlerArgs& args);
    void OnShipyardChange(const CoreParams& params);

    Weak<CurrentMapPoint> _currentMapPoint;
    std::string _sceneBundle;
    Ref<HeroPartyView> _heroParty;
    Ref<WorldLevelData> _worldLevelData;
    Weak<UpgradeSignComponent> _shipyardUpgradeSign;
    Ref<ShipUpgradeCollection> _shipUpgrades;
    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    bool _canBeDropped = false;
};

} // namespace Saltwake::WorldTown
