/*
 * Pairs an NPC in the level with its HUD button: the button holds the object strongly and reads
 * dialog and label from it, while the object refers to its dialog only weakly.
 */
#pragma once

#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"

namespace Saltwake::World {

class DialogComponentBase;

/// An NPC to talk to: its button starts the NPC's dialog.
class DialogInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

    // Null when no dialog was set or found, or once it has been destroyed.
    DialogComponentBase* Dialog() const { return _dialog.Get(); }
    const std::string& ButtonTextId() const { return _buttonTextId; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}

    Weak<DialogComponentBase> _dialog;
    // Empty leaves the label of the button's template in place.
    std::string _buttonTextId;
};

class DialogInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/DialogButton"};

    explicit DialogInteractiveObjectButtonUI(DialogInteractiveObject& interactiveObject)
        : _interactiveObject(&interactiveObject) {}

    // `Dialog` is 4, so the button stands after `Quest`, `Use` and `OpenWindow` and before
    // `Movement`.
    ButtonOrder GetOrder() const override { return ButtonOrder::Dialog; }

private:
    void OnInitialize() override;
    void InnerOnClick() override;

    Ref<DialogInteractiveObject> _interactiveObject;
};

} // namespace Saltwake::World
