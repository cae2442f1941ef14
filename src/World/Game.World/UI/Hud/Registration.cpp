/*
 * Makes the HUD known to the program: it registers the UI classes and components, then attaches
 * handlers to the world section's signals. Through those signals the world section creates and
 * closes the main screen, places the stamina meter and reports a server failure, without calling
 * the HUD classes directly.
 */
#include "World/Game.World/UI/Hud/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "World/Game.World/UI/Hud/BubblesUI.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Hud/ControlButtonsUI.h"
#include "World/Game.World/UI/Hud/HealthComponents.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/MainButtonsUI.h"
#include "World/Game.World/UI/Hud/MainMenuUI.h"
#include "World/Game.World/UI/Hud/OnScreenButtonAnimatorComponent.h"
#include "World/Game.World/UI/Hud/OnScreenJoystickUI.h"
#include "World/Game.World/UI/Hud/ResourcesUI.h"
#include "World/Game.World/UI/Hud/StaminaMeterUI.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/VignetteUI.h"
#include "World/Game.World/UI/Hud/WorldScreenUI.h"

namespace Saltwake::World {

namespace {

void CreateMainScreen(SceneObject& worldCanvas) {
    UIManager& manager = UIManager::Instance();
    // The new screen is hidden at once, and only if it was really created, so that no other main
    // screen is hidden by mistake.
    if (manager.CreateMainScreen(New<WorldScreenUI>(), &worldCanvas)) manager.HideMainScreen(true);
}

void PlaceStaminaMeter(Vector2 screen) {
    // The meter may not be on screen, in which case the position is dropped.
    if (auto* meter = UIManager::Instance().GetScreenUIObject<StaminaMeterUI>(WorldScreenTypes::Stamina))
        meter->PlaceOnScreen(screen);
}

void CloseMainScreen() {
    UIManager::Instance().CloseMainScreen<WorldScreenUI>(true);
}

} // namespace

void RegisterHudComponents() {
    RegisterUI<WorldScreenUI, MainButtonsUI, MainMenuUI, ControlButtonsUI, OnScreenJoystickUI,
               ConsumablesSlotsUI, HudNotificationsUI, StartBossBattleNotificationUI, BossWinNotificationUI,
               ResourcesUI, RewardHudCommonUI, RewardHudUncommonUI, RewardHudRareUI, RewardHudEpicUI,
               RewardHudLegendUI, RewardHudRelicUI, StaminaMeterUI, VignetteUI, BubblesUI>("Game.World");
    // These components are registered under string names, so a name has to stay in step with
    // whatever data refers to it.
    RegisterComponent<ConsumableItemView>("ConsumableItemView");
    RegisterComponent<OnScreenButtonAnimatorComponent>("OnScreenButtonAnimatorComponent");
    RegisterComponent<HealthBarUIComponent>("HealthBarUIComponent");
    RegisterComponent<ColorizeHealthComponent>("ColorizeHealthComponent");

    // The handlers are plain functions and a lambda without captures. They hold no state and look
    // up the UIManager when they run, so no object has to outlive the signals.
    WorldExtensions& world = WorldExtensions::Instance();
    world.CreatingMainScreen.Add(&CreateMainScreen);
    world.ClosingMainScreen.Add(&CloseMainScreen);
    world.PlacingStaminaMeter.Add(&PlaceStaminaMeter);
    // A restart follows, which gives the control back with a new level.
    world.ServerFailed.Add([] { UIActivityController::ActivateCommonUI(false); });
}

} // namespace Saltwake::World
