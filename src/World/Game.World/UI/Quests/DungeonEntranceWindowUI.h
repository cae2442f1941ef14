#pragma once

#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Button;
class Text;
class UIRect;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class WorldDungeon;
}

namespace Saltwake::World {

struct DungeonEntranceWindowUIView : Component, IView {
    Weak<UIRect> Encounters;
    // The doors' own buttons; the cells answer them.
    Weak<Button> Encounter1Button;
    Weak<Button> Encounter2Button;
    Weak<Button> Encounter3Button;
    Weak<Button> Encounter4Button;
    Weak<SceneObject> Level2Mask;
    Weak<SceneObject> Level3Mask;
    Weak<SceneObject> Level4Mask;
    Weak<SceneObject> Level5Mask;
    Weak<SceneObject> Timer;
    Weak<Engine::Text> Time;
    Weak<Button> CloseButton;
    void Describe(Fields& fields) override;
};

/// The hall of a world dungeon: one door for each of its slots, which of them are open, and the time until
/// it resets.
class DungeonEntranceWindowUI final : public CanvasUIObject<DungeonEntranceWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/DungeonEntranceWindow"};

    void OnCloseButtonClick();
    /// Hides the countdown.
    void UpdateWindow();
    WorldDungeon& Dungeon() const { return *_worldDungeon; }

private:
    void OnInitialize() override;
    void OnUpdate();

    Ref<WorldDungeon> _worldDungeon;
    /// The seconds last shown.
    int64_t _lastTime = 0;
};

struct DungeonSlotUIView : Component, IView {
    Weak<Engine::Text> ProgressText;
    Weak<Button> SlotButton;
    /// Says why an open door's button is greyed while its encounter rests after a victory.
    Weak<SceneObject> RestNote;
    void Describe(Fields& fields) override;
};

/// One door of the hall: how far its slot has come, and the way in while its requirement passes.
class DungeonSlotUI final : public UIObject<DungeonSlotUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/DungeonSlot"};

    DungeonSlotUI(WorldDungeon& worldDungeon, std::string slotPath);

    void OnSlotButtonClick();
    const std::string& SlotKey() const { return _slotKey; }

private:
    void OnInitialize() override;

    Ref<WorldDungeon> _worldDungeon;
    std::string _slotPath;
    std::string _slotKey;
};

} // namespace Saltwake::World
