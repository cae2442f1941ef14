#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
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

} // namespace Saltwake::WorldShip
