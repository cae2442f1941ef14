/*
 * Drives the whole game through its tutorial flags and checks what they do to the screen. A flag
 * changes in two halves, a key in the saved data and an event that names it, and one helper does
 * both for the two tests. The first test sets hide flags one at a time and expects the HUD's
 * controls to stay away even when the HUD is hidden and shown again. The second sets highlight
 * flags, presses the lit controls and expects the game to move the light on. Each test is one long
 * session, so a step relies on the place, window and party that earlier steps left.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Tutorial/TutorialState.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Whole/WholeGame.h"
#include "tests/Shell/Support/PooledSounds.h"

namespace Saltwake::Play {
namespace {

using TutorialControls = GameTest;

/// Sets or clears a flag as the tutorial's steps do: its key, and the news of it.
void Flag(const std::string& flag, bool on) {
    // The key changes before the event goes out, so a listener that reads the saved data on
    // hearing the news finds the new state.
    if (on) SaveDataService::CreateKey("Global", World::UIStateUpdateService::Tutorial, flag);
    else SaveDataService::DeleteKey("Global", World::UIStateUpdateService::Tutorial, flag);
    // The list holds one pair, the flag that changed, and says nothing of the others. The
    // temporary from New lasts to the end of this statement, so the pointer that Get hands over
    // outlives the call.
    GEvent::Call(UIManager::UIStateUpdate,
                 New<World::TutorialUIStates>(std::vector{std::pair{flag, on}}).Get());
}

// Looks at everything with no flag set first, so that a control found inactive later can be put
// down to its flag. Then come three rounds: the HUD's controls, the main menu's entries, and the
// run-away button, which needs an encounter.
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
    // Runs parallel to `controls`: found[3] is HeroSlots/Slot1, the control of HeroSlot1Hide. The
    // pointers are taken while the controls are active, so the later checks need no search for an
    // object that is hidden.
    std::vector<SceneObject*> found;
    for (const auto& [flag, name] : controls) {
        SceneObject& control = game.Find(name);
        EXPECT_TRUE(control.IsActive()) << name << " is shown once the tutorial is behind the player";
        found.push_back(&control);
    }
    // These two entries are the ones that MainMenuButtonsHide and MainMenuShopButtonHide take away
    // further down.
    for (const std::string_view entry : {"Entries/CreateTeam", "Entries/Shop"})
        EXPECT_TRUE(game.IsShown(entry)) << entry << " is shown once the tutorial is behind the player";
    game.Screenshot("Tutorial/NothingHidden");
    game.Tap("BackButton");
    game.WaitUntilGone("MainMenu/Frame");
    game.Wait(0.3f);

    UIManager& manager = UIManager::Instance();
    // A flag is cleared before the next is set. Otherwise AllMainButtonsHide, which hides
    // WorldScreen/MainButtons, would still be in force when the shop button inside those buttons
    // has its turn.
    for (size_t index = 0; index < std::size(controls); ++index) {
        const std::string flag(controls[index].first);
        Flag(flag, true);
        // A single step: the hiding has to follow from the event at once, not from the next time
        // the HUD is shown.
        game.Step();
        EXPECT_FALSE(found[index]->IsActive()) << flag << " hides " << controls[index].second;
        // A dialog hides the HUD and shows it again, as a section does when it begins; the place lays out
        // its buttons anew.
        manager.HideMainScreen(false);
        game.Wait(0.6f);
        manager.ShowMainScreen(false);
        // The first pair of brackets fetches the event and the second raises it, so its listeners
        // run although the test has changed no scene.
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
        // The flag changes while the menu is closed, both when set and when cleared, so what is
        // tested is the state that the menu takes up on opening.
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
    // Looked up after the journey and before the flag is set, while the button is still active;
    // the same object is then read through the hiding and the second showing of the HUD.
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

/// Whether an active object of that name lies below the one active object of another.
bool IsLit(GameDriver& game, std::string_view parent, std::string_view name) {
    // Matches the exact name at any depth, so "Highlight" does not match "HighlightSlideButton". A
    // light that is switched off and a name that does not exist both give false, which is why a
    // check that a light is out needs a check elsewhere in the test that the same light was on.
    for (UIRect* rect : game.Find(parent).GetComponentsInChildren<UIRect>())
        if (rect->GetSceneObject().Name() == name) return true;
    return false;
}

TEST_F(TutorialControls, EachHighlightLightsItsControlUntilThePlayerPressesIt) {
    // The later steps need this party: the archer in the second place can be switched to, the
    // empty third place can be filled while the mage is still outside the party, and the potion
    // gives the consumable slot something to use.
    game.WriteSave(GameDriver::Aboard(R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
                                          "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""],
                                          "slots": {"0": {"p": "items.healthPotion", "k": "1"}}}}})")
                       .ToText());
    game.Start();
    game.Begin();
    GoTo(game, "tutorial");
    game.WaitFor("SlideButton");
    game.Wait(0.5f);
    // The wait comes before the picture and also delays the tap that follows. "Slide" gives the
    // picture Tutorial/Highlight_Slide.
    const auto look = [&](std::string_view name) {
        game.Wait(0.4f);
        game.Screenshot(fmt::format("Tutorial/Highlight_{}", name));
    };

    // The second hero, and then the slide that the hero-slot press leads to.
    Flag("HeroSlot2HighlightShow", true);
    game.Step();
    // Asserts rather than expects: without this first light the presses below would prove nothing,
    // so the test ends here.
    ASSERT_TRUE(IsLit(game, "HeroSlots/Slot2", "Highlight")) << "the second hero is lit";
    EXPECT_FALSE(IsLit(game, "SlideButton", "HighlightSlideButton"));
    look("HeroSlot2");
    game.Tap("HeroSlots/Slot2/Button");
    // The sound is looked for shortly after the tap, while it can still be playing; the lights are
    // read 0.3 seconds later.
    game.Wait(0.2f);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_heroes_change")) << "the hero who takes over is heard";
    game.Screenshot("Tutorial/HeroTakesOver");
    game.Wait(0.3f);
    EXPECT_FALSE(IsLit(game, "HeroSlots/Slot2", "Highlight"));
    // The test has set no flag for the slide: its light comes from the press on the hero.
    EXPECT_TRUE(IsLit(game, "SlideButton", "HighlightSlideButton")) << "choosing the hero lights the slide";
    look("Slide");
    game.Tap("SlideButton");
    game.Wait(0.5f);
    EXPECT_FALSE(IsLit(game, "SlideButton", "HighlightSlideButton")) << "the slide puts its light out";

    // Single presses, each with its own light.
    const std::tuple<std::string, std::string_view, std::string_view, std::string_view> presses[] = {
        {"PowerAttackButtonHighlightShow", "PowerAttackButton", "HighlightPowerAttackButton",
         "PowerAttackButton"},
        {"ConsumablesSlotsHighlightShow", "ConsumablesSlots/Slots/Slot1", "Highlight",
         "ConsumablesSlots/Slots/Slot1/Button"},
    };
    // A row gives the flag, the object to search below, the light's name and the button to tap.
    // The current hero is looked up anew in each turn, since the press on the second slot has
    // changed who that is.
    for (const auto& [flag, control, light, button] : presses) {
        // A potion is taken only by a hero who is hurt.
        Deref(game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero())
            .SetHealth(30);
        Flag(flag, true);
        game.Step();
        EXPECT_TRUE(IsLit(game, control, light)) << flag;
        // Cuts the path at its first slash, so ConsumablesSlots/Slots/Slot1 becomes
        // ConsumablesSlots. PowerAttackButton has no slash: find gives npos, and substr then keeps
        // the whole name.
        look(control.substr(0, control.find('/')));
        game.Tap(button);
        game.Wait(0.6f);
        EXPECT_FALSE(IsLit(game, control, light)) << flag << " ends with its press";
        // The test does not clear the flag itself, so a missing key shows that the press ended the
        // highlight in the saved data too, not just on the screen.
        EXPECT_FALSE(SaveDataService::CheckKey("Global", World::UIStateUpdateService::Tutorial, flag))
            << flag;
    }

    // The quests button, on the deck.
    GoTo(game, "ship");
    game.WaitFor("QuestsButton");
    Flag("QuestsButtonHighlightShow", true);
    game.Step();
    EXPECT_TRUE(IsLit(game, "MainButtons", "QuestsButtonHighlight"));
    look("Quests");
    game.Tap("QuestsButton");
    game.WaitFor("QuestsListWindow/CloseButton");
    // The key has to be gone by the time the window is up; the light itself is read after the
    // window has closed.
    EXPECT_FALSE(SaveDataService::CheckKey("Global", World::UIStateUpdateService::Tutorial,
                                           "QuestsButtonHighlightShow"));
    game.Tap("QuestsListWindow/CloseButton");
    game.WaitUntilGone("QuestsListWindow");
    game.Wait(0.3f);
    EXPECT_FALSE(IsLit(game, "MainButtons", "QuestsButtonHighlight"));

    // The way through the main menu into the party window, one light after the other.
    Flag("MainMenuButtonHighlightShow", true);
    // This is the one flag set for the whole chain. Each later light, from CreateTeam to the close
    // button, has to come from the player's own steps, so a press that fails here breaks all the
    // checks after it.
    game.Step();
    EXPECT_TRUE(IsLit(game, "MainButtons", "MainMenuButtonHighlight"));
    look("MainMenu");
    game.Tap("MainMenuButton");
    game.WaitFor("CreateTeamButton");
    EXPECT_TRUE(IsLit(game, "Entries/CreateTeam", "CreateTeamHighlight"));
    look("CreateTeam");
    game.Tap("CreateTeamButton");
    game.WaitFor("CreateTeam/Frame/CloseButton");
    EXPECT_TRUE(IsLit(game, "Position3", "Highlight")) << "the third place is lit";
    look("ThirdPlace");
    game.Tap("Position3/AddHeroButton");
    game.WaitFor("SlotsRoot/Bottom/AddButton");
    EXPECT_TRUE(IsLit(game, "SlotsRoot/Bottom/AddButton", "Highlight"));
    look("Add");
    game.Tap("SlotsRoot/Bottom/AddButton");
    game.WaitFor("Icons/AirDashSkill");
    // Adding the hero moves the light from the third place to the skill, so both ends of the move
    // are checked.
    EXPECT_FALSE(IsLit(game, "Position3", "Highlight"));
    EXPECT_TRUE(IsLit(game, "Icons/AirDashSkill", "Highlight"));
    look("AirDash");
    game.Tap("Icons/AirDashSkill");
    game.Wait(0.4f);
    EXPECT_FALSE(IsLit(game, "Icons/AirDashSkill", "Highlight"));
    EXPECT_TRUE(IsLit(game, "Supplies/Slots", "Highlight")) << "the party's supplies are lit";
    look("Supplies");
    game.Tap("Supplies/Slots/Slot1");
    game.Wait(0.5f);
    // The overlay may or may not come up after the tap; where it does, it is approved so that the
    // way back can be pressed.
    if (game.IsShown("QuickSlotsTutorialOverlay/Box/Buttons/ApproveButton")) {
        game.Tap("QuickSlotsTutorialOverlay/Box/Buttons/ApproveButton");
        game.WaitUntilGone("QuickSlotsTutorialOverlay");
    }
    game.WaitFor("SlotsRoot/Bottom/BackButton");
    EXPECT_TRUE(IsLit(game, "CreateTeam/Frame/CloseButton", "Highlight")) << "the way out is lit";
    look("Close");
    game.Tap("SlotsRoot/Bottom/BackButton");
    game.Wait(0.5f);
    // Going back puts out the light on the supplies but leaves the one on the close button, which
    // was already lit beside it.
    EXPECT_FALSE(IsLit(game, "Supplies/Slots", "Highlight"));
    EXPECT_TRUE(IsLit(game, "CreateTeam/Frame/CloseButton", "Highlight"))
        << "until the tutorial's step puts it out";
    // Here the test plays the tutorial's part: this light outlasts the step back, and is put out
    // by clearing its flag before the button is pressed.
    Flag("CloseButtonHighlightShow", false);
    game.Step();
    EXPECT_FALSE(IsLit(game, "CreateTeam/Frame/CloseButton", "Highlight"));
    game.Tap("CreateTeam/Frame/CloseButton");
    game.WaitUntilGone("CreateTeam");
}

} // namespace
} // namespace Saltwake::Play
