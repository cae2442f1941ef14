#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "World/Game.WorldLocation/LevelSceneView.h"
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
class TownView final : public LevelSceneView {
public:
    explicit TownView(IContext& context);

    Ref<IFuture> Create();
    void UpdateShipyardUpgradeSign();

private:
    Routine InnerCreate();
    void OnInventoryChange(const CoreParams& params, const InventoryHandlerArgs& args);
    void OnShipyardChange(const CoreParams& params);

    Weak<UpgradeSignComponent> _shipyardUpgradeSign;
    Ref<ShipUpgradeCollection> _shipUpgrades;
};

} // namespace Saltwake::WorldTown
