#pragma once

#include "Engine/UI/Button.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::World {

/// The references of a one-page lesson: its extra buttons and the one that closes it.
struct ModalWindowViewUI : Component, IView {
    std::vector<Weak<Engine::Button>> Buttons;
    Weak<Engine::Button> ApproveButton;

    void Describe(Fields& fields) override;
};

/// A one-page lesson over a window or the screen, the first time the player meets a feature. It is a free
/// UI object, not one of the window stack; its opener decides when it is due, and approving closes it.
class ModalWindowBaseUI : public UIObject<ModalWindowViewUI> {
public:
    ModalWindowBaseUI() = default;

    void OnApproveButtonClick();

protected:
    void OnInitialize() override;
    void OnDrop() override;
};

/// How to grow stronger after the party fell: the hero screen and the summoning board are a tap away. The
/// hero stands still while it is open.
class DeathTutorialOverlay final : public ModalWindowBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Modals/DeathTutorialOverlay"};

    void OnCharactersButtonClick();
    void OnGachaButtonClick();

private:
    void OnInitialize() override;
    void OnDrop() override;
};

/// How equipment is broken down into materials.
struct DesintegrationTutorialOverlay final : ModalWindowBaseUI {
    static constexpr UIPrefabAttribute Prefab{"UI/Modals/DesintegrationTutorialOverlay"};
};

/// How the summoning board works.
struct GachaTutorialOverlay final : ModalWindowBaseUI {
    static constexpr UIPrefabAttribute Prefab{"UI/Modals/GachaTutorialOverlay"};
};

/// How warp gates carry the ship. The hero stands still while it is open.
class PortalTutorialOverlay final : public ModalWindowBaseUI {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Modals/PortalTutorialOverlay"};

private:
    void OnInitialize() override;
    void OnDrop() override;
};

/// What the party's quick slots are for.
struct QuickSlotsTutorialOverlay final : ModalWindowBaseUI {
    static constexpr UIPrefabAttribute Prefab{"UI/Modals/QuickSlotsTutorialOverlay"};
};

/// How the shipyard opens more quick slots.
struct QuickSlotsUpgradeTutorialOverlay final : ModalWindowBaseUI {
    static constexpr UIPrefabAttribute Prefab{"UI/Modals/QuickSlotsUpgradeTutorialOverlay"};
};

} // namespace Saltwake::World
