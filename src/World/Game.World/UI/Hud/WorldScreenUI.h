#pragma once

#include "Shell/Game/UI/ScreenUIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"

namespace Saltwake::World {

struct WorldScreenUIView : Component, IView {
    // The roots of the parts.
    Weak<SceneObject> BubblesContainer;
    Weak<SceneObject> MainButtons;
    Weak<SceneObject> ControlButtons;
    Weak<SceneObject> HeroSelect;
    Weak<SceneObject> Joystick;
    Weak<SceneObject> ConsumablesSlots;
    Weak<SceneObject> QuestHud;
    Weak<SceneObject> HudNotification;
    Weak<SceneObject> InteractiveObjects;
    Weak<SceneObject> HealthBarPanel;
    Weak<SceneObject> ResourcesContainer;
    Weak<SceneObject> StaminaMeter;
    Weak<SceneObject> Vignette;
    // Where the encounter puts what it makes.
    Weak<UIRect> MiniMapContainer;
    Weak<UIRect> RunAwayContainer;
    Weak<UIRect> Notifications;

    void Describe(Fields& fields) override;
};

/// The HUD of every level: the main screen while the world section runs. Each part is a free UI object under
/// a flag of `WorldScreenTypes`, and the rest of the game reaches it through the UIManager by that flag.
class WorldScreenUI final : public ScreenUIObject<WorldScreenUIView, WorldScreenTypes> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/MainUI/WorldScreen"};

    WorldScreenUI() = default;

private:
    void OnInitialize() override;
    void AddPart(WorldScreenTypes flag, Ref<IUIObject> part, SceneObject* root);
};

} // namespace Saltwake::World
