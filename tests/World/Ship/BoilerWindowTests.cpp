/*
 * Works the boiler window with simulated mouse input and compares what it shows with the fuel in
 * the model and the wood in the bag. The fixture first writes its data patch, then runs the shared
 * set-up, and only then registers components, prefabs and services, all before a window exists. A
 * test sets the fuel and opens the window with Open; the other helpers find nodes by name below
 * that window, so they work only after it. Amounts follow from three numbers: the capacity, the
 * burning time of a log and the logs held.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.WorldShip/Boiler/BoilerWindowUI.h"
#include "World/Game.WorldShip/Registration.h"
#include "tests/World/Support/ScreenGallery.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

#include <fmt/format.h>

namespace Saltwake::World {
namespace {

using WorldShip::BoilerWindowUI;

// In milliseconds, the unit of SetTime and TimeMs; 60 * Minute equals the capacity of 3600000 in
// the patch.
constexpr int Minute = 60000;

/// A boiler of an hour, in which a log of timber burns for 25 minutes, unless `logMs` says otherwise; five
/// logs are held.
class BoilerWindowTest : public SharedWidgetsTest {
protected:
    void SetUp() override {
        // Doubled braces come out of the formatter as single ones, and the lone pair takes
        // `logMs`. The text is built here, so a derived fixture must change `logMs` before it
        // calls this method.
        dataPatch = fmt::format(R"({{"ship-upgrades": {{"boiler": {{"levels": [{{"capacity": 3600000}}],
                                                        "recipes": {{"wood": {{"time": {}}}}}}}}}}})",
                                logMs);
        SharedWidgetsTest::SetUp();
        WorldShip::RegisterShipComponents();
        for (const std::string& address : UIRegistry::PrefabPaths("Game.WorldShip")) Preload(address);
        const auto services = Locator::Get(WorldSetup::Container);
        services->Register(New<ViewSynchronizationService>());
        const auto communication = New<CommunicationService>("boiler", New<MockCommunicationProvider>());
        communication->Attach(GetPlayer());
        services->Register(communication);
        Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 5);
    }
    void TearDown() override { ui.DropAllUI(); }

    Boiler& TheBoiler() const {
        return CastTo<Boiler>(Context()
                                  .GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades)
                                  .Item(ShipGradeInfo::BoilerKey));
    }
    // The fuel is set before the window is created, so that its first drawing already shows it.
    // The window is kept in `_window`, on which Node and the helpers built on it depend.
    BoilerWindowUI& Open(int fuelMs) {
        TheBoiler().SetTime(fuelMs);
        _window = ui.CreateWindow(New<BoilerWindowUI>(), true, true);
        Step(3);
        return *_window;
    }
    // Searches depth first, the root before its children and the children in order, so of several
    // nodes with one name the first on that path is returned. Gives null when nothing matches.
    static SceneObject* Named(SceneObject& root, std::string_view name) {
        if (root.Name() == name) return &root;
        for (int i = 0; i < root.ChildCount(); ++i)
            if (SceneObject* found = Named(root.Child(i), name)) return found;
        return nullptr;
    }
    // Throws with the name instead of returning null, so a misspelt or renamed node is reported as
    // such.
    SceneObject& Node(std::string_view name) const {
        if (SceneObject* found = Named(_window->GetSceneObject(), name)) return *found;
        throw KeyNotFoundError(std::string(name));
    }
    // Looks at the whole chain of parents: a node that is active itself but lies under a hidden
    // panel counts as not shown. A name that does not exist throws and is not taken for a hidden
    // node.
    bool Shown(std::string_view name) const { return Node(name).IsActiveInHierarchy(); }
    template <class T>
    T& Get(std::string_view name) const {
        return Deref(Node(name).GetComponent<T>());
    }
    // Asks the UI system where the node can be tapped. If there is no such point, the test fails
    // with the reason that the system gives.
    Vector2 PointOf(std::string_view name) const {
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(Node(name));
        if (!tap.Point) throw InvalidOperationError(tap.Problem);
        return *tap.Point;
    }
    void Tap(std::string_view name) { Press(name, FrameTime); }
    // The point is worked out once, before the button goes down, and the release uses it again
    // even if the window has changed meanwhile. Two frames follow so that the window can react
    // before anything is checked.
    void Press(std::string_view name, float seconds) {
        const Vector2 point = PointOf(name);
        InputSimulator::MouseMove(point);
        InputSimulator::MouseDown(point);
        StepSeconds(seconds);
        InputSimulator::MouseUp(point);
        Step(2);
    }

    Ref<BoilerWindowUI> _window;
    int logMs = 25 * 60000;
};

TEST_F(BoilerWindowTest, AnEmptyBoilerTakesThreeLogsOfWhichTheLastOverflows) {
    BoilerWindowUI& window = Open(0);
    // The count starts at one log. 60 / 25 is 2.4, rounded up to 3: the last log may go over the
    // capacity as long as part of it fits.
    EXPECT_EQ(window.MaxSliderAmount(), 3) << "an hour takes three 25-minute logs";
    EXPECT_EQ(window.MaxAvailableSliderAmount(), 3);
    Tap("PlusButton");
    EXPECT_FALSE(Shown("LimitTimePanel")) << "two logs, 50 minutes, fit";
    Tap("PlusButton");
    EXPECT_EQ(window.CurrentItemsCount(), 3);
    // The text gives the full burning time of the three logs, 75 minutes, although only 60 fit.
    EXPECT_EQ(Get<Engine::Text>("LimitTime").GetText(), "+ 75 min");
    for (const char* mark : {"ProgressRed", "LimitTimePanel", "InfoLimitTimePanel"})
        EXPECT_TRUE(Shown(mark)) << mark;
    EXPECT_FALSE(Shown("PlusTimePanel"));
    EXPECT_FLOAT_EQ(Get<Image>("ProgressGreen").FillAmount(), 1);

    Tap("AddButton");
    // Three logs are spent and leave two of the five, but only 60 of their 75 minutes reach the
    // boiler.
    EXPECT_EQ(TheBoiler().TimeMs(), 60 * Minute) << "the model keeps to the capacity";
    EXPECT_EQ(Bag().GetItemAmount(Description<InventoryItemDescription>("items.wood")), 2);
    EXPECT_TRUE(Shown("MaxBoilerResourcePanel"));
    EXPECT_FALSE(Shown("AddButton"));
    EXPECT_FALSE(Shown("AmountSelectedItemPanel"));
}

TEST_F(BoilerWindowTest, TheSliderStopsAtWhatTheRoomLeftTakes) {
    BoilerWindowUI& window = Open(10 * Minute);
    // The slider keeps the length of an empty boiler, three logs. Only the available part shrinks:
    // 60 - 10 leaves 50 minutes, which two logs fill exactly.
    EXPECT_EQ(window.MaxSliderAmount(), 3);
    EXPECT_EQ(window.MaxAvailableSliderAmount(), 2);
    Slider& slider = Get<Slider>("ItemsCountSlider");
    slider.SetValue(1);
    // The slider runs from 0 for one log to 1 for three, so two logs stand at (2 - 1) / (3 - 1) =
    // 0.5.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f) << "back to the place of two";
    EXPECT_EQ(window.CurrentItemsCount(), 2);
    EXPECT_FALSE(Get<Button>("PlusButton").IsInteractable());
    EXPECT_TRUE(Get<Button>("MinusButton").IsInteractable());
}

TEST_F(BoilerWindowTest, WithLessThanAMinuteOfRoomTheBoilerIsFull) {
    // Leaves 59 seconds of room. The window treats that as full, and the current time reads the
    // same as the maximum.
    Open(60 * Minute - 59000);
    EXPECT_TRUE(Shown("MaxBoilerResourcePanel"));
    EXPECT_FALSE(Shown("AddButton"));
    EXPECT_FLOAT_EQ(Get<Image>("ProgressGreen").FillAmount(), 0);
    EXPECT_TRUE(Get<Engine::Text>("CurrentTime").GetText() == Get<Engine::Text>("MaxTime").GetText());
}

TEST_F(BoilerWindowTest, HoldingPlusMovesTheSliderOnlyAfterHalfASecond) {
    // Ten logs are held now, so the maximum of three comes from the capacity and not from the bag.
    Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 5);
    BoilerWindowUI& window = Open(0);
    ASSERT_EQ(window.MaxSliderAmount(), 3);
    // Stays below the half second after which the slider starts to move, so only the step on
    // release counts: one becomes two.
    Press("PlusButton", 0.4f);
    EXPECT_EQ(window.CurrentItemsCount(), 2) << "a short press is one step";
    Tap("MinusButton");
    ASSERT_EQ(window.CurrentItemsCount(), 1);
    // Still for half a second, then a fifth of the way in 0.3 s, which rounds back to one; the release adds
    // its step.
    Press("PlusButton", 0.8f);
    EXPECT_EQ(window.CurrentItemsCount(), 2);
    Tap("MinusButton");
    // Half a second of waiting leaves 1.6 s of movement. At a fifth of the way in 0.3 s the whole
    // way takes 1.5 s, so the slider arrives at three before the release.
    Press("PlusButton", 2.1f);
    EXPECT_EQ(window.CurrentItemsCount(), 3);
    EXPECT_FALSE(Get<Button>("PlusButton").IsInteractable()) << "the room left stops it";
}

TEST_F(BoilerWindowTest, AFuelBurntToTheLastOffersNoAmountToChoose) {
    // Two logs remain, fewer than the three an empty boiler would take, so here the bag sets the
    // limit.
    Bag().RemoveItems(Description<InventoryItemDescription>("items.wood"), 3);
    BoilerWindowUI& window = Open(0);
    Tap("PlusButton");
    ASSERT_EQ(window.CurrentItemsCount(), 2);
    Tap("AddButton");
    ASSERT_EQ(Bag().GetItemAmount(Description<InventoryItemDescription>("items.wood")), 0);
    EXPECT_EQ(Get<Engine::Text>("ItemsCount").GetText(), "0");
    EXPECT_EQ(Get<Engine::Text>("MaxItemsAmount").GetText(), "0");
    for (const char* control : {"PlusButton", "MinusButton"})
        EXPECT_FALSE(Get<Button>(control).IsInteractable()) << control;
    EXPECT_FALSE(Get<Slider>("ItemsCountSlider").IsInteractable());
    EXPECT_EQ(Get<Slider>("ItemsCountSlider").Value(), 0);
    // The disabled button must still offer a point to tap, or the helper throws; the tap itself
    // changes nothing.
    Tap("PlusButton");
    EXPECT_EQ(window.CurrentItemsCount(), 0);
}

/// The ship's own timber: a log burns for 20 seconds.
class ShortLogBoilerTest : public BoilerWindowTest {
    void SetUp() override {
        // Has to come before the base set-up, which writes the value into the data patch.
        logMs = 20000;
        BoilerWindowTest::SetUp();
    }
};

TEST_F(ShortLogBoilerTest, TheLastMinuteAndWhatALogAddsAreCountedInSeconds) {
    Await(Locale::LoadLocale("en"));
    Open(45000);
    EXPECT_EQ(Get<Engine::Text>("CurrentTime").GetText(), "45 sec");
    EXPECT_EQ(Get<Engine::Text>("PlusTime").GetText(), "+ 20 sec");
    // Three logs make 60 seconds, still written in seconds. The fourth makes 80, which passes the
    // minute and is rounded up to two.
    Tap("PlusButton");
    Tap("PlusButton");
    EXPECT_EQ(Get<Engine::Text>("PlusTime").GetText(), "+ 60 sec") << "three logs";
    Tap("PlusButton");
    EXPECT_EQ(Get<Engine::Text>("PlusTime").GetText(), "+ 2 min") << "a minute and 20 seconds, begun";
}

TEST_F(BoilerWindowTest, AnOpenBoilerFollowsASwitchOfTheLanguage) {
    Await(Locale::LoadLocale("en"));
    Open(10 * Minute);
    Tap("PlusButton");
    EXPECT_EQ(Get<Engine::Text>("CurrentTime").GetText(), "10 min");
    Await(Locale::LoadLocale("ru"));
    // Gives the window, which stays open, time to rewrite its texts before they are searched for
    // English.
    Step(2);
    ExpectNoEnglishLeft("Boiler", _window->GetSceneObject());
    EXPECT_EQ(Get<Engine::Text>("ResourceName").GetText(), Locale::GetString("Item_wood_Name"));
    EXPECT_FALSE(Shown("LevelPill")) << "a boiler never raised names no level";
    // The language is set through static calls and not through the fixture, so it is put back for
    // whatever runs next.
    Await(Locale::LoadLocale("en"));
}

} // namespace
} // namespace Saltwake::World
