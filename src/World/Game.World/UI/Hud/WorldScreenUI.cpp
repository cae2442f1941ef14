/*
 * Assembles the HUD by pairing each flag with a UI part and the prefab root it lives on. Some
 * parts are constructed here, while others come from factories that features register in
 * `HudLinks`, which keeps this screen independent of their classes. `AddPart` builds a part on its
 * root and then adds it to the screen under its flag, or switches the root off when there is no
 * part. The mini map and the run-away button have no part object, so their containers are
 * registered directly.
 */
#include "World/Game.World/UI/Hud/WorldScreenUI.h"

#include "Engine/Scene/Fields.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/BubblesUI.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Hud/ControlButtonsUI.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/MainButtonsUI.h"
#include "World/Game.World/UI/Hud/OnScreenJoystickUI.h"
#include "World/Game.World/UI/Hud/ResourcesUI.h"
#include "World/Game.World/UI/Hud/StaminaMeterUI.h"
#include "World/Game.World/UI/Hud/VignetteUI.h"

namespace Saltwake::World {

void WorldScreenUIView::Describe(Fields& fields) {
    fields.Required("BubblesContainer", BubblesContainer);
    fields.Required("MainButtons", MainButtons);
    fields.Required("ControlButtons", ControlButtons);
    fields.Required("HeroSelect", HeroSelect);
    fields.Required("Joystick", Joystick);
    fields.Required("ConsumablesSlots", ConsumablesSlots);
    fields.Required("QuestHud", QuestHud);
    fields.Required("HudNotification", HudNotification);
    fields.Required("InteractiveObjects", InteractiveObjects);
    fields.Required("HealthBarPanel", HealthBarPanel);
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Required("StaminaMeter", StaminaMeter);
    fields.Required("Vignette", Vignette);
    fields.Required("MiniMapContainer", MiniMapContainer);
    fields.Required("RunAwayContainer", RunAwayContainer);
    fields.Optional("Notifications", Notifications);
}

namespace {

/// A part that another feature makes, if it has registered one.
Ref<IUIObject> Linked(WorldScreenTypes flag) {
    // Both a missing entry and an empty factory give null, which `AddPart` accepts. Factories are
    // looked up once, while the screen initializes, so one registered later has no effect on a
    // screen already built.
    const HudLinks::PartFactory* factory = HudLinks::Instance().Parts.Find(flag);
    return factory && *factory ? (*factory)() : nullptr;
}

} // namespace

void WorldScreenUI::OnInitialize() {
    ScreenUIObject::OnInitialize();
    const WorldScreenUIView& view = View();
    using enum WorldScreenTypes;
    // A bare name here is a flag brought in by `using enum`; the same name after `view.` is the
    // root in the prefab. The two must match, or a part would be shown and hidden under another's
    // flag.
    AddPart(MainButtons, New<MainButtonsUI>(), view.MainButtons.Get());
    AddPart(ControlButtons, New<ControlButtonsUI>(), view.ControlButtons.Get());
    AddPart(HeroSelect, Linked(HeroSelect), view.HeroSelect.Get());
    AddPart(ScreenJoystick, New<OnScreenJoystickUI>(), view.Joystick.Get());
    AddPart(ConsumablesSlots, New<ConsumablesSlotsUI>(), view.ConsumablesSlots.Get());
    AddPart(QuestHud, Linked(QuestHud), view.QuestHud.Get());
    AddPart(HudNotification, New<HudNotificationsUI>(), view.HudNotification.Get());
    AddPart(InteractiveObjects, Linked(InteractiveObjects), view.InteractiveObjects.Get());
    AddPart(HealthBarPanel, Linked(HealthBarPanel), view.HealthBarPanel.Get());
    AddPart(Bubbles, New<BubblesUI>(), view.BubblesContainer.Get());
    // Not in manual control, so the rows come from the game's own events rather than from calls by
    // this screen.
    AddPart(Resources, New<ResourcesUI>(/*isManualControl=*/false), view.ResourcesContainer.Get());
    AddPart(Stamina, New<StaminaMeterUI>(), view.StaminaMeter.Get());
    AddPart(Vignette, New<VignetteUI>(), view.Vignette.Get());

    // Only the containers are put under these flags, so showing or hiding by flag acts on whatever
    // is placed inside them.
    RegisterUIObject(MiniMap, view.MiniMapContainer.Get());
    RegisterUIObject(RunAwayButton, view.RunAwayContainer.Get());
}

void WorldScreenUI::AddPart(WorldScreenTypes flag, Ref<IUIObject> part, SceneObject* root) {
    if (!part) {
        // Nothing to show there, and nothing to find by the flag.
        Deref(root).SetActive(false);
        return;
    }
    // The part is created on its root first, so that what is added to the screen already has its
    // scene object.
    GetUIManager().CreateUiObjectOn(part, root, nullptr, /*immediately=*/false);
    AddToScreen(flag, part, true);
}

} // namespace Saltwake::World
