#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Tutorial/TutorialState.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Whole/WholeGame.h"

namespace Saltwake::Play {
namespace {

using TutorialControls = GameTest;

TEST_F(TutorialControls, EachHideFlagHidesItsControlAndAFinishedTutorialHidesNone) {
    game.Start();
    game.Begin();
    game.WaitFor("MainMenuButton");
    game.Tap("MainMenuButton");
    game.WaitFor("Entries/Shop");
    game.Wait(0.5f);
    const std::pair<std::string_view, std::string_view> controls[] = {
        {"AllMainButtonsHide", "WorldScreen/MainButtons"},
        {"MainButtonShopButtonHide", "MainButtons/ShopButtonGO"},
        {"ConsumablesSlotsHide", "WorldScreen/ConsumablesSlots"},
        {"HeroSlot1Hide", "HeroSlots/Slot1"},
        {"HeroSlot2Hide", "HeroSlots/Slot2"},
        {"HeroSlotManaHide", "Slot1/Button/ManaSlot/Shown"},
        {"MainMenuButtonsHide", "Entries/CreateTeam"},
        {"MainMenuShopButtonHide", "Entries/Shop"},
    };
    std::vector<SceneObject*> found;
    for (const auto& [flag, name] : controls) {
        SceneObject& control = game.Find(name);
        EXPECT_TRUE(control.IsActive()) << name << " is shown once the tutorial is behind the player";
        found.push_back(&control);
    }
    game.Screenshot("Tutorial/NothingHidden");
    for (size_t index = 0; index < std::size(controls); ++index) {
        const std::string flag(controls[index].first);
        GEvent::Call(UIManager::UIStateUpdate,
                     New<World::TutorialUIStates>(std::vector{std::pair{flag, true}}).Get());
        game.Step();
        EXPECT_FALSE(found[index]->IsActive()) << flag << " hides " << controls[index].second;
        GEvent::Call(UIManager::UIStateUpdate,
                     New<World::TutorialUIStates>(std::vector{std::pair{flag, false}}).Get());
        game.Step();
        EXPECT_TRUE(found[index]->IsActive()) << flag << " gives " << controls[index].second << " back";
    }

    // The way out of a fight.
    game.Tap("BackButton");
    game.Wait(0.5f);
    GoTo(game, "tutorial");
    game.Wait(0.5f);
    SceneObject& runAway = game.Find("RunAwayButton/Button");
    EXPECT_TRUE(runAway.IsActive());
    GEvent::Call(
        UIManager::UIStateUpdate,
        New<World::TutorialUIStates>(std::vector{std::pair{std::string("RunAwayButtonHide"), true}}).Get());
    game.Step();
    EXPECT_FALSE(runAway.IsActive()) << "RunAwayButtonHide hides the way out";
}

} // namespace
} // namespace Saltwake::Play
