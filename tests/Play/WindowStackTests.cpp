/*
 * Drives the running game by taps and compares three views of the same moment: the UI manager's
 * stack of windows, four parameters of the audio mixer, and the window events in the order they
 * came. The helpers turn each view into a plain list, so one expectation checks a whole state. The
 * game has to be started and begun before a window can be opened. The first test covers one window
 * with another and closes both by their buttons; the second leaves a window open while the game
 * restarts or the section is replaced.
 */
#include "Base/TypeName.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/PooledSounds.h"

namespace Saltwake::Play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The windows of the running game, opened and closed by taps.
class WindowStackPlay : public GameTest {
protected:
    /// From now on, notes what the UI manager announces, and of which window.
    void Record() {
        // The handlers append to one shared list, so the order between the different events can be
        // checked too. Windows made before this call are missing from it.
        GEvent::Attach(UIManager::UICreateWindow,
                       [this](Object* window) { events.push_back("created " + NameOf(window)); });
        GEvent::Attach(UIManager::UIShowWindowEnd,
                       [this](Object* window) { events.push_back("shown " + NameOf(window)); });
        // This handler takes no argument, so a closing is noted without the name of its window.
        GEvent::Attach(UIManager::UICloseWindow, [this] { events.emplace_back("closed"); });
    }

    /// The stack, bottom first.
    static std::vector<std::string> Stack() {
        std::vector<std::string> stack;
        // The last entry is the top of the stack; the first test reads back() for the window it
        // has just opened.
        for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
            stack.push_back(NameOf(entry->Window.Get()) + (entry->IsHidden ? " hidden" : " shown"));
        return stack;
    }

    /// Music and ambience: volume and cutoff of each.
    static std::vector<float> Mix() {
        const auto mixer = AssetManager::GetAsset<AudioMixer>(AudioMixerGroups::MixerAddress);
        return {mixer->Parameter("MusicVolume"), mixer->Parameter("MusicCutoff"),
                mixer->Parameter("AmbienceVolume"), mixer->Parameter("AmbienceCutoff")};
    }

    // The volumes are defaults shifted by a delta, while the cutoffs are absolute values. The
    // order must be that of Mix, as the lists are compared element by element.
    static std::vector<float> Muffled() {
        using namespace AudioMixerGroups;
        return {DefaultMusicVolume() + MusicUIDeltaVolume, MusicUICutoff,
                DefaultAmbienceVolume() + AmbienceUIDeltaVolume, AmbienceUICutoff};
    }

    static std::vector<float> Clear() {
        using namespace AudioMixerGroups;
        return {DefaultMusicVolume(), MusicUINormalCutoff, DefaultAmbienceVolume(), AmbienceUINormalCutoff};
    }

    // Serves objects that the test has already found through the model or the UI manager, where no
    // name is at hand to tap.
    void TapObject(SceneObject& object) { game.TapAt(UIRect::Of(object).WorldBounds().Center()); }

    // The close button serves as the sign that the window has arrived. The extra half second lets
    // the opening run on before the stack and the mix are read.
    void Open(std::string_view button, std::string_view close) {
        game.WaitFor(button);
        game.Tap(button);
        game.WaitFor(close);
        game.Wait(0.5f);
    }

    std::vector<std::string> events;

private:
    // Dereferencing inside typeid yields the dynamic type, so an Object pointer still gives
    // "ShopWindowUI". A null pointer would throw std::bad_typeid.
    static std::string NameOf(const Object* window) { return TypeName(typeid(*window)); }
};

TEST_F(WindowStackPlay, TheShopCoversTheInventoryWhichReturnsWhenTheShopIsClosedByItsButton) {
    game.Start();
    game.Begin();
    Record();

    Open("InventoryButtonGO", "InventoryWindow/CloseButton");
    game.Tap("InventoryWindow/ConsumableButton");
    game.Wait(0.3f);
    // The pointer is kept through the whole visit to the shop, which works because a covered
    // window is hidden and not destroyed.
    const auto* inventory =
        As<World::InventoryWindowUI>(UIManager::Instance().Windows().back()->Window.Get());
    ASSERT_TRUE(inventory);
    World::SharedInventoryItemUIBase* potion = nullptr;
    for (const auto& cell : inventory->Items().At(ItemCategory::Consumable))
        if (cell->Description().Key() == "healthPotion") potion = cell.Get();
    ASSERT_TRUE(potion);
    TapObject(potion->GetSceneObject());
    game.Wait(0.3f);

    // The panel of the potion says where more is to be had; a line of the shop opens it.
    SceneObject* toTheShop = nullptr;
    // Several objects can be of this kind, so the one whose button can be pressed is picked; if
    // more than one qualifies, the last wins.
    for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects()) {
        if (!As<World::SearchInfoButtonUI>(object.Get())) continue;
        SceneObject* button = object->GetSceneObject().Find("Button");
        if (button->GetComponent<Button>()->IsInteractable()) toTheShop = button;
    }
    ASSERT_TRUE(toTheShop);
    TapObject(*toTheShop);
    game.WaitFor("ShopWindow/CloseButton");
    game.Wait(0.5f);
    EXPECT_THAT(Stack(), ElementsAre("InventoryWindowUI hidden", "ShopWindowUI shown"));
    EXPECT_FALSE(inventory->GetCanvas().IsEnabled());
    // Two windows are on the stack, yet the delta is applied once: the expected values are those
    // of a single open window.
    EXPECT_EQ(Mix(), Muffled());
    game.Screenshot("Windows/ShopOverTheInventory");

    // The shop is heard leaving; the inventory, which only comes back into view, is not heard opening.
    game.Tap("ShopWindow/CloseButton");
    bool closeHeard = false;
    bool openHeard = false;
    // The sounds are sampled at each check of the wait, because a short one may be over by the
    // time the inventory is shown. The |= keeps an earlier hit.
    game.WaitUntil("the inventory to come back", [&] {
        closeHeard |= Game::IsAPooledSoundPlaying("sfx_ui_window_close");
        openHeard |= Game::IsAPooledSoundPlaying("sfx_ui_window_open");
        return !Stack().empty() && Stack().back() == "InventoryWindowUI shown";
    });
    // Thirty more frames are watched, so an opening sound that starts only after the inventory is
    // back would be caught as well.
    for (int frame = 0; frame < 30; ++frame, game.Step())
        openHeard |= Game::IsAPooledSoundPlaying("sfx_ui_window_open");
    EXPECT_TRUE(closeHeard);
    EXPECT_FALSE(openHeard);
    game.WaitFor("InventoryWindow/CloseButton");
    game.Wait(0.5f);
    EXPECT_THAT(Stack(), ElementsAre("InventoryWindowUI shown"));
    // Closing the shop must not clear the mix while the inventory is still open below it.
    EXPECT_EQ(Mix(), Muffled());

    // A second tap while the window fades out lands on it, but only the first reaches its button, and nothing
    // below the window gets it.
    const Vector2 close = game.PointOf("InventoryWindow/CloseButton");
    int clicks = 0;
    game.Find("InventoryWindow/CloseButton").GetComponent<Button>()->Clicked.Add([&] { ++clicks; });
    LogCapture log;
    game.TapAt(close);
    game.TapAt(close);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    game.WaitUntilGone("InventoryWindow/CloseButton");
    game.Wait(0.5f);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(Mix(), Clear());
    // The inventory is created once but shown twice: the second "shown" follows the shop's
    // "closed", because the same window comes back and no new one is made.
    EXPECT_THAT(events,
                ElementsAre("created InventoryWindowUI", "shown InventoryWindowUI", "created ShopWindowUI",
                            "shown ShopWindowUI", "closed", "shown InventoryWindowUI", "closed"));
    game.WaitFor("InventoryButtonGO");
}

TEST_F(WindowStackPlay, AWindowLeftOpenStopsMufflingTheMusicWhenTheGameRestartsOrLeavesTheShip) {
    game.Start();
    game.Begin();
    Open("QuestsButtonGO", "QuestsListWindow/CloseButton");
    EXPECT_EQ(Mix(), Muffled());
    // No close button is tapped here, so the restart itself has to empty the stack and restore the
    // mix.
    game.Restart();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(Mix(), Clear());

    game.Begin();
    Open("ShopButtonGO", "ShopWindow/CloseButton");
    EXPECT_EQ(Mix(), Muffled());
    // Aboard again, as after a voyage that ended where it began.
    const Weak<SectionBase> ship = ActiveSections::FindSection(SectionName::Ship);
    TransitionManager::Switch(SectionName::Ship);
    // Waiting for the old section to go comes first; otherwise the wait for a ship section could
    // be satisfied by the one being left.
    game.WaitUntil("the ship to be dropped", [&] { return !ship; });
    game.WaitForSection(SectionName::Ship);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(Mix(), Clear());
}

} // namespace
} // namespace Saltwake::Play
