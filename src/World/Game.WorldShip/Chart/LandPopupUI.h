#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Library.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"

namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::WorldShip {

struct LandPopupUIBaseView : Component, IView {
    Weak<SceneObject> LockedPanel;
    Weak<SceneObject> LockedIcon;
    Weak<Component> ShowHideAnimation;

    void Describe(Fields& fields) override;
};

/// Tells what keeps the ship out of a kind of water, and which part of the ship would let it in.
class LandPopupUIBase : public UIObject<LandPopupUIBaseView> {
public:
    /// The popup of a kind of water; null for open water. Any other kind is an error.
    static Ref<LandPopupUIBase> Create(MapTileType type);

    void SetLocked(bool locked);
    /// True shows it again; false leaves it as it is.
    void SetActive(bool isActive) override;
    /// Closes it two seconds later.
    void HideUI();

private:
    void OnHideTimer(ITimer&);
    void OnDrop() override;

    Ref<ITimer> _hideTimer;
};

struct IcyLandPopupUI final : LandPopupUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/IcyWaters"};
};
struct FoggyLandPopupUI final : LandPopupUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/FoggyWaters"};
};
struct ReefLandPopupUI final : LandPopupUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/ReefWaters"};
};
struct StormyLandPopupUI final : LandPopupUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/StormyWaters"};
};

} // namespace Saltwake::WorldShip
