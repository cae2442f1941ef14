/*
 * Declares three interactive objects on or beside the ship and the button that belongs to each.
 * The objects do nothing when their zone is entered or left and act only through the button from
 * CreateButton. Each button class owns an event category, and whoever switches the ship's mode
 * listens on it and receives the interactive object as the argument.
 */
#pragma once

#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Models {
// A forward declaration is enough here because the header only keeps a reference; the calls are
// made where the full type is included.
class Traveling;
}

namespace Saltwake::WorldShip {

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
    // The category is generated at startup, not a fixed name, so listeners must use this field.
    // Being inline, it has one value in the whole program.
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

// Unlike the other two buttons this one depends on the state of the voyage, so it keeps the
// Traveling model and rechecks it on each Update.
class EnterWarpMapModeInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/WarpModeButton"};
    // Scene objects with this tag are switched on by a click; nothing in this class switches them
    // off again.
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
