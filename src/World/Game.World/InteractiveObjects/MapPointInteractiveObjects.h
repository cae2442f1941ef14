#pragma once

#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"

namespace Saltwake::Models {
class MapPoint;
class Traveling;
} // namespace Saltwake::Models
namespace Saltwake::Engine {
class Animator;
}

namespace Saltwake::World {

struct BoatComponent;

/// Tells the server that the party enters the point, and switches to the point's section.
void EnterMapPoint(MapPoint& mapPoint);
/// The same for a key of "map-points"; an unknown one throws.
void EnterMapPoint(std::string_view mapPointKey);

/// An entrance to another place of the chart, such as a town's gate to its location.
class MapPointInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

    const std::string& MapPointKey() const { return _mapPointKey; }

    void Describe(Fields& fields) override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}

    std::string _mapPointKey;
};

class EnterMapPointInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/MapPointButton"};

    explicit EnterMapPointInteractiveObjectButtonUI(MapPointInteractiveObject& interactiveObject)
        : _interactiveObject(&interactiveObject) {}

    ButtonOrder GetOrder() const override { return ButtonOrder::Movement; }

private:
    void InnerOnClick() override { EnterMapPoint(_interactiveObject->MapPointKey()); }

    Ref<MapPointInteractiveObject> _interactiveObject;
};

/// The boat between an island and the ship. It offers its button only while the ship lies still.
class BoatMapPointInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

    /// The animator of the boat that this object or one above it is; null without a boat.
    Animator* BoatAnimator() const;

    void OnCreate() override;

private:
    void Initialize() override;
    void OnZoneEnter() override {}
    void OnZoneExit() override {}

    Weak<BoatComponent> _boat;
    Ref<Traveling> _traveling;
};

class BoatPointInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/BoatButton"};
    static constexpr std::string_view MoveToShipId = "Button_MoveToShip";
    static constexpr std::string_view MoveToIslandId = "Button_MoveToIsland";
    static constexpr std::string_view BoatOn = "On";
    static constexpr float BoatingTime = 1;

    explicit BoatPointInteractiveObjectButtonUI(BoatMapPointInteractiveObject& interactiveObject)
        : _interactiveObject(&interactiveObject) {}

    ButtonOrder GetOrder() const override { return ButtonOrder::Movement; }

private:
    void OnInitialize() override;
    void InnerOnClick() override;

    Ref<BoatMapPointInteractiveObject> _interactiveObject;
};

} // namespace Saltwake::World
