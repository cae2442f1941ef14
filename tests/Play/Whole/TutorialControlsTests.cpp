#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Tutorial/TutorialState.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Whole/WholeGame.h"

namespace Saltwake::Play {
namespace {

using TutorialControls = GameTest;

/// Sets or clears a flag as the tutorial's steps do: its key, and the news of it.
void Flag(const std::string& flag, bool on) {
    if (on) SaveDataService::CreateKey("Global", World::UIStateUpdateService::Tutorial, flag);
    else SaveDataService::DeleteKey("Global", World::UIStateUpdateService::Tutorial, flag);
    GEvent::Call(UIManager::UIStateUpdate,
                 New<World::TutorialUIStates>(std::vector{std::pair{flag, on}}).Get());
}

TEST_F(TutorialControls, EachHideFlagHidesItsControlWheneverItIsShownAndAFinishedTutorialHidesNone) {
    game.WriteSave(GameDriver::Aboard(R"({"hero-parties": {"0": {"set": ["heroes.captain", "", ""],
                                          "slots": {"0": {"p": "items.healthPotion", "k": "1"}}}}})")
                       .ToText());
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
    };
    std::vector<SceneObject*> found;
    for (const auto& [flag, name] : controls) {
        SceneObject& control = game.Find(name);
        EXPECT_TRUE(control.IsActive()) << name << " is shown once the tutorial is behind the player";
        found.push_back(&control);
    }
    for (const std::string_view entry : {"Entries/CreateTeam", "Entries/Shop"})
        EXPECT_TRUE(game.IsShown(entry)) << entry << " is shown once the tutorial is behind the player";
    game.Screenshot("Tutorial/NothingHidden");
    game.Tap("BackButton");
    game.WaitUntilGone("MainMenu/Frame");
    game.Wait(0.3f);

    UIManager& manager = UIManager::Instance();
    for (size_t index = 0; index < std::size(controls); ++index) {
        const std::string flag(controls[index].first);
        Flag(flag, true);
        game.Step();
        EXPECT_FALSE(found[index]->IsActive()) << flag << " hides " << controls[index].second;
        // A dialog hides the HUD and shows it again, as a section does when it begins; the place lays out
        // its buttons anew.
        manager.HideMainScreen(false);
        game.Wait(0.6f);
        manager.ShowMainScreen(false);
        Scenes::ActiveChanged()();
        game.Wait(0.6f);
        EXPECT_FALSE(found[index]->IsActive())
            << flag << " keeps " << controls[index].second << " hidden when the HUD is shown again";
        Flag(flag, false);
        game.Wait(0.3f);
        EXPECT_TRUE(found[index]->IsActive()) << flag << " gives " << controls[index].second << " back";
    }
    // Whole parts come back as they are seen, not faded out.
    for (const std::string_view button : {"MainMenuButton", "ConsumablesSlots/Slots/Slot1/Button"})
        EXPECT_TRUE(game.IsShown(button)) << button;

    // The main menu's entries, each time the menu opens.
    for (const auto& [flag, entry] :
         {std::pair<std::string, std::string_view>{"MainMenuButtonsHide", "Entries/CreateTeam"},
          {"MainMenuShopButtonHide", "Entries/Shop"}}) {
        Flag(flag, true);
        game.Tap("MainMenuButton");
        game.WaitFor("Entries/Settings");
        game.Wait(0.5f);
        EXPECT_FALSE(game.IsShown(entry)) << flag << " hides " << entry;
        game.Tap("BackButton");
        game.WaitUntilGone("MainMenu/Frame");
        game.Wait(0.3f);
        Flag(flag, false);
        game.Tap("MainMenuButton");
        game.WaitFor("Entries/Settings");
        game.Wait(0.5f);
        EXPECT_TRUE(game.IsShown(entry)) << flag << " gives " << entry << " back";
        game.Tap("BackButton");
        game.WaitUntilGone("MainMenu/Frame");
        game.Wait(0.3f);
    }

    // The way out of a fight.
    GoTo(game, "tutorial");
    game.Wait(0.5f);
    SceneObject& runAway = game.Find("RunAwayButton/Button");
    EXPECT_TRUE(runAway.IsActive());
    Flag("RunAwayButtonHide", true);
    game.Step();
    EXPECT_FALSE(runAway.IsActive()) << "RunAwayButtonHide hides the way out";
    manager.HideMainScreen(false);
    game.Wait(0.6f);
    manager.ShowMainScreen(false);
    game.Wait(0.6f);
    EXPECT_FALSE(runAway.IsActive()) << "the way out stays hidden when the HUD is shown again";
}

} // namespace
} // namespace Saltwake::Play
