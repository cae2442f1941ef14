#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.WorldShip/ShipLinks.h"

namespace Saltwake::Engine {
class VirtualCamera;
}
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::WorldShip {

/// One way of being on the ship. The ship view has always exactly one current mode.
class ShipModeBase : public ControlLoopBehaviour {
public:
    /// Set just before `Enter`: the mode comes without its usual transition.
    bool Instant() const { return _instant; }
    void SetInstant(bool instant) { _instant = instant; }

    virtual void Exit() {}
    virtual void Enter() {}
    virtual void Tick(float) {}
    virtual void LateTick(float) {}

private:
    bool _instant = false;
};

/// The chart, over the deck: the sea chart, or with `WarpMode` the gates' chart.
class ShipMapModeBase : public ShipModeBase {
public:
    bool WarpMode = false;

    /// The point's marker on the chart; null when it has none.
    virtual SceneObject* GetMapPointGo(MapPoint& point) = 0;
    virtual void BlockInteractions(bool block) = 0;
};

/// Walking the deck: the party fades in, the deck camera leads, the voyage's progress shows, and the name of
/// the island where a voyage ended is told once.
class ShipPlayMode final : public ShipModeBase {
public:
    /// An integer preference: 0 from a departure until the name of the island of arrival has been shown.
    static constexpr std::string_view IsIslandInfoShown = "isIslandInfoShown";

    ShipPlayMode(Traveling& traveling, HeroPartyView& party, ShipBuildingViews& buildings);

    void Exit() override;
    void Enter() override;
    void TryShowIslandNearNotification(MapPoint& mapPoint);
    void CheckToShowIslandNameUI(float cooldown);

private:
    void OnStartedMoving(const CoreParams&);
    void OnFinishMoving(const CoreParams&);
    void OnBoilerWindow(Object*);
    void OnCabinWindow(Object*);
    void OnNameTimer(ITimer&);
    void ShowNameNotice();
    void OnDrop() override;

    ShipBuildingViews* _buildings;
    Weak<VirtualCamera> _virtualCamera;
    Ref<HeroPartyView> _party;
    Ref<IFuture> _showFuture;
    Ref<UIObjectBase> _travelingProgress;
    Ref<UIObjectBase> _nameNotificationUI;
    Ref<UIObjectBase> _newIslandNotificationUI;
    Ref<MapPoint> _pendingPoint;
    Ref<ITimer> _nameTimer;
    Ref<Traveling> _traveling;
    bool _isModeActive = false;
};

/// The deck's entrance to the building editor.
class EnterEditModeInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}
};

/// The wheel, which opens the sea chart.
class EnterMapModeInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}
};

/// A warp gate beside the ship, which opens the gates' chart.
class EnterWarpMapModeInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}
};

class EnterEditModeInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/EditModeButton"};
    static inline const std::string EnterShipEditMode = GEvent::GetUniqueCategory();

    explicit EnterEditModeInteractiveObjectButtonUI(InteractiveObjectBase& object) : _object(&object) {}
    ButtonOrder GetOrder() const override { return ButtonOrder::OpenWindow; }

private:
    void InnerOnClick() override { GEvent::Call(EnterShipEditMode, _object.Get()); }

    Ref<InteractiveObjectBase> _object;
};

class EnterMapModeInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/MapModeButton"};
    static inline const std::string EnterShipMapMode = GEvent::GetUniqueCategory();

    explicit EnterMapModeInteractiveObjectButtonUI(InteractiveObjectBase& object) : _object(&object) {}
    ButtonOrder GetOrder() const override { return ButtonOrder::OpenWindow; }

private:
    void OnInitialize() override;
    void InnerOnClick() override { GEvent::Call(EnterShipMapMode, _object.Get()); }

    Ref<InteractiveObjectBase> _object;
};

class EnterWarpMapModeInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/WarpModeButton"};
    static constexpr std::string_view Tag = "WarpGateEffect";
    static inline const std::string EnterShipWarpMapMode = GEvent::GetUniqueCategory();

    explicit EnterWarpMapModeInteractiveObjectButtonUI(InteractiveObjectBase& object);
    ButtonOrder GetOrder() const override { return ButtonOrder::Movement; }

private:
    void OnInitialize() override;
    void InnerOnClick() override;
    void Refresh();

    Ref<InteractiveObjectBase> _object;
    Ref<Traveling> _traveling;
};

} // namespace Saltwake::WorldShip
