/*
 * Drives the HUD with simulated touches, mouse and typing, and checks both what it shows and what
 * reaches the heroes, the inventory and the settings. The test groups are aliases of one fixture,
 * which sets up players, items and the current hero. A test prepares the player first, starts the
 * HUD, then changes the model, raises an event or taps a node, and steps frames before it reads
 * the result. HudLinks and UIManager are shared instances, so a test that puts a part or a badge
 * into HudLinks takes it out again at its end.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Input/InputControl.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "World/Game.World/Characters/Player/FsmStates/ChaseJumpState.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/FsmStates/WallState.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/UI/Hud/BubblesUI.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Hud/HealthComponents.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/MainButtonsUI.h"
#include "World/Game.World/UI/Hud/MainMenuUI.h"
#include "World/Game.World/UI/Hud/OnScreenButtonAnimatorComponent.h"
#include "World/Game.World/UI/Hud/OnScreenJoystickUI.h"
#include "World/Game.World/UI/Hud/ResourcesUI.h"
#include "World/Game.World/UI/Hud/StaminaMeterUI.h"
#include "World/Game.World/UI/Hud/VignetteUI.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/World/Hud/HudTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

using enum WorldScreenTypes;

/// A part that another feature would make, on the node that the screen keeps for it.
class ProbePart final : public UIObject<EmptyView> {};

// The aliases of this fixture give each group of tests its own suite name while they share the
// same helpers.
struct ParkingPlace : HudTest {
    /// Away from the ship and the towns, where consumables cool down.
    void StartInEncounter() {
        StartPlayer("{}", R"({"current-map-point": {"current": "map-points.smugglers"}})");
    }

    // Goes through a reward, as a gain in the game does, and looks the item up only after the
    // award. For "healthPotion" the path is "items.healthPotion", and its child "1" is what is
    // returned. The amount is added to whatever the player already holds.
    UseItem& Give(std::string_view key, int amount) {
        const std::string path = fmt::format("items.{}", key);
        RewardFactory::Create(RawNode(JsonObject{{"type", "item"}, {"path", path}, {"amount", amount}}),
                              GetPlayer())
            ->Award();
        return CastTo<UseItem>(PathUtil::GetModel<IModel>(GetPlayer(), path).GetChild("1"));
    }

    CurrentHeroParty& Party() const {
        return GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    }
    Hero& Captain() const { return Deref(Party().CurrentHero()); }
};

using WorldScreen = ParkingPlace;

TEST_F(WorldScreen, StartsHiddenWithEveryPartThatIsMadeAndShowsAndHidesThemByMask) {
    // The maker has to be registered before StartHud, because the parts are made while the screen
    // starts, even when it starts hidden.
    HudLinks::Instance().Parts.Add(HeroSelect, [] { return New<ProbePart>(); });
    StartHud(/*show=*/false);
    UIManager& manager = UIManager::Instance();
    const std::vector<WorldScreenTypes> ours{
        MainButtons, ControlButtons, ScreenJoystick, ConsumablesSlots, HudNotification,
        Bubbles,     Resources,      Stamina,        Vignette,         HeroSelect};
    for (const WorldScreenTypes flag : ours) {
        const IUIObject* part = manager.GetScreenUIObject<IUIObject>(flag);
        ASSERT_TRUE(part) << static_cast<int>(flag);
        EXPECT_FALSE(IsShown(*part)) << static_cast<int>(flag);
    }
    EXPECT_TRUE(manager.GetScreenUIObject<ProbePart>(HeroSelect));
    EXPECT_FALSE(manager.GetScreenUIObject<IUIObject>(QuestHud)) << "nobody made one";
    EXPECT_FALSE(Node("WorldCanvas").Find("WorldScreen/QuestHud")->IsActive());
    EXPECT_FALSE(manager.GetScreenUIObject<IUIObject>(MiniMap));
    // The type asked for is part of the lookup: a part that exists but has another class comes
    // back as null, not as a wrong cast.
    EXPECT_FALSE(manager.GetScreenUIObject<ResourcesUI>(Stamina)) << "a part of another class";

    manager.ShowMainScreen(true);
    Step();
    // The same mask is applied twice on purpose. It covers the joystick and the resources but
    // leaves the action buttons and the hero selection alone.
    manager.HideMainScreenUIObjects(HideMainMenuUI, true);
    manager.HideMainScreenUIObjects(HideMainMenuUI, true);
    Step();
    EXPECT_FALSE(IsShown(Part<OnScreenJoystickUI>(ScreenJoystick)));
    EXPECT_FALSE(IsShown(Part<ResourcesUI>(Resources)));
    EXPECT_TRUE(IsShown(Part<IUIObject>(ControlButtons)));
    EXPECT_TRUE(IsShown(Part<IUIObject>(HeroSelect)));

    // Hides do not add up: after two with one mask and one with another, a single ShowMainScreen
    // brings back every part in the list.
    manager.HideMainScreenUIObjects(ShipMap, true);
    manager.ShowMainScreen(true);
    Step();
    for (const WorldScreenTypes flag : ours)
        EXPECT_TRUE(IsShown(Part<IUIObject>(flag))) << static_cast<int>(flag);
    // The registry outlives this test, and a probe left in it would turn up in the HUD of the next
    // one.
    HudLinks::Instance().Parts.Clear();
}

using Joystick = ParkingPlace;

TEST_F(Joystick, SpringsUpUnderTheThumbInsideItsAreaAndLetsGoWithTheLastFinger) {
    StartHud();
    const auto& stick = Part<OnScreenJoystickUI>(ScreenJoystick);
    UIRect& parent = UIRect::Of(*Node("WorldCanvas").Find("WorldScreen/Joystick/Parent"));
    // Reads the virtual gamepad that the stick feeds, so the test sees the push as input and not
    // just as a picture that moved.
    const InputControl right("Gamepad/LeftStick/Right");
    EXPECT_TRUE(stick.IsStickHidden());

    const Vector2 thumb{300, 220};
    InputSimulator::TouchDown(0, thumb);
    Step();
    EXPECT_TRUE(stick.IsPressed());
    EXPECT_FALSE(stick.IsStickHidden());
    // The stick is centred on the thumb, to within one unit, and not on a fixed resting place.
    EXPECT_NEAR(parent.WorldBounds().Center().x, thumb.x, 1);
    EXPECT_NEAR(parent.WorldBounds().Center().y, thumb.y, 1);

    InputSimulator::TouchMove(0, thumb + Vector2{70, 0});
    Step(2);
    EXPECT_GT(right.Value(), 0.5f);

    // A second finger far to the right, on no button, changes nothing.
    InputSimulator::TouchDown(1, {900, 400});
    Step();
    EXPECT_NEAR(parent.WorldBounds().Center().x, thumb.x, 1);
    // Both fingers lift before the next step. The stick must then be hidden again and the control
    // exactly 0, with nothing left over from the push.
    InputSimulator::TouchUp(1, {900, 400});
    InputSimulator::TouchUp(0, thumb + Vector2{70, 0});
    Step(2);
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_TRUE(stick.IsStickHidden());
    EXPECT_EQ(right.Value(), 0);

    // Outside the area nothing is taken.
    InputSimulator::TouchDown(0, {1000, 200});
    Step();
    EXPECT_FALSE(stick.IsPressed());
    InputSimulator::TouchUp(0, {1000, 200});
    Step();

    // While hidden it reads no touches.
    UIManager::Instance().HideMainScreenUIObjects(ScreenJoystick, true);
    // The hide gets a frame to take effect before the finger comes down.
    Step();
    InputSimulator::TouchDown(0, thumb);
    Step();
    EXPECT_FALSE(stick.IsPressed());
    InputSimulator::TouchUp(0, thumb);
    Step();
}

/// The window may be resized at any time: the area where a thumb takes the stick keeps to the corner it is
/// drawn in, larger on the larger screen and back again on the smaller.
TEST_F(Joystick, ItsAreaFollowsTheScreenWhenTheWindowIsResized) {
    StartHud();
    const auto& stick = Part<OnScreenJoystickUI>(ScreenJoystick);
    UIRect& parent = UIRect::Of(*Node("WorldCanvas").Find("WorldScreen/Joystick/Parent"));
    const InputControl right("Gamepad/LeftStick/Right");
    struct Case {
        Showing Screen;
        Vector2 Thumb;
        bool Taken;
    };
    // The area is the lower left 44% by 72% of the screen, and the thumb stays inside it as it pushes.
    const Case cases[] = {{{2560, 1440, "en"}, {800, 500}, true},
                          {{1280, 720, "en"}, {1000, 200}, false},
                          {{1280, 720, "en"}, {300, 220}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.Screen));
        ResizeScreen(c.Screen);
        Step(2);
        InputSimulator::TouchDown(0, c.Thumb);
        Step();
        EXPECT_EQ(stick.IsPressed(), c.Taken);
        if (c.Taken) EXPECT_NEAR(parent.WorldBounds().Center().x, c.Thumb.x, 1);
        // The push is made in the refused case too, to show that a finger that came down outside
        // the area cannot move the control later.
        InputSimulator::TouchMove(0, c.Thumb + Vector2{140, 0});
        Step(2);
        EXPECT_EQ(right.Value() > 0.5f, c.Taken);
        InputSimulator::TouchUp(0, c.Thumb + Vector2{140, 0});
        Step(2);
        EXPECT_TRUE(stick.IsStickHidden());
    }
}

TEST_F(Joystick, TheHeroesInputHearsOneFingerOnTheStickAndOneOnTheButtonsOrTheMouse) {
    StartHud();
    // A wrapper of the test's own hears the on-screen controls through the same actions that the
    // heroes use. It hears nothing until it is enabled, and is dropped at the end.
    const Ref<PlayerControlWrapper> control = New<PlayerControlWrapper>();
    control->Enable();
    Vector2 move;
    int jumps = 0, attacks = 0;
    control->MovePerformed.Add([&](const InputContext& context) { move = context.Value; });
    // Only a cancel sets the direction back to zero, so the later check for a zero move proves
    // that letting go was reported.
    control->MoveCanceled.Add([&](const InputContext&) { move = {}; });
    control->JumpStarted.Add([&](const InputContext&) { ++jumps; });
    control->AttackStarted.Add([&](const InputContext&) { ++attacks; });

    const Vector2 thumb{260, 200};
    InputSimulator::TouchDown(0, thumb);
    Step();
    InputSimulator::TouchMove(0, thumb + Vector2{-60, 0});
    Step(2);
    EXPECT_LT(move.x, -0.5f) << "the hero runs left";

    const Vector2 jump = Middle("JumpButton");
    // The jump is a full tap by a second finger while the first still holds the stick. The two
    // must be told apart by their ids, or lifting one would end the run.
    InputSimulator::TouchDown(1, jump);
    Step();
    InputSimulator::TouchUp(1, jump);
    Step();
    EXPECT_EQ(jumps, 1);
    EXPECT_LT(move.x, -0.5f) << "and keeps running";
    EXPECT_TRUE(Part<IUIObject>(ControlButtons).GetSceneObject().Find("JumpButton"));

    InputSimulator::TouchUp(0, thumb + Vector2{-60, 0});
    Step(2);
    EXPECT_EQ(move, Vector2{});

    // The mouse stands in for a finger.
    InputSimulator::MouseDown(thumb);
    Step();
    InputSimulator::MouseMove(thumb + Vector2{60, 10});
    Step(2);
    EXPECT_GT(move.x, 0.5f);
    InputSimulator::MouseUp(thumb + Vector2{60, 10});
    Step(2);
    const Vector2 attack = Middle("AttackButton");
    InputSimulator::MouseDown(attack);
    Step();
    // Looked at while the mouse is still down, since the pressed look ends with the press.
    EXPECT_TRUE(Deref(Node("AttackButton").GetComponent<OnScreenButtonAnimatorComponent>()).IsPressed());
    InputSimulator::MouseUp(attack);
    Step();
    // Exactly one, although the mouse was also pressed on the stick before: a drag there does not
    // count as an attack.
    EXPECT_EQ(attacks, 1);
    control->Drop();
}

using ActionButtons = ParkingPlace;

TEST_F(ActionButtons, ThePowerAttackArmsOnlyAtFullManaAndTheIconsFollowTheHero) {
    StartHud();
    Hero& captain = Captain();
    // The cost comes from the magic the captain has equipped, so the checks hold whatever that
    // magic costs.
    const int cost = Deref(EquipmentUtil::FindMagic(captain)).Description().ManaCost;
    const auto& power = Deref(Node("PowerAttackButton").GetComponent<OnScreenButtonAnimatorComponent>());
    const Image& gauge = Deref(Node("ManaIcon").GetComponent<Image>());

    // ChangeMana takes a difference, so this lands one point short of the cost from any starting
    // value. With a cost of 20 and 12 mana the change is 7, which leaves 19 and a gauge of 0.95.
    captain.ChangeMana(cost - 1 - captain.Mana());
    Step();
    EXPECT_NEAR(gauge.FillAmount(), static_cast<float>(cost - 1) / static_cast<float>(cost), 1e-4f);
    EXPECT_FALSE(
        Node("WorldCanvas").Find("WorldScreen/ControlButtons/PowerAttackButton/FullMana")->IsActive());
    EXPECT_FALSE(power.IsEnabled());

    // The one missing point brings the mana to exactly the cost, and that must already be enough
    // to arm the button.
    captain.ChangeMana(1);
    Step();
    EXPECT_EQ(gauge.FillAmount(), 1);
    EXPECT_TRUE(Node("FullMana").IsActiveInHierarchy());
    EXPECT_TRUE(power.IsEnabled());

    const std::string weaponTag = Deref(EquipmentUtil::FindWeapon(captain)).Description().Tag;
    // Any tag other than "Range" and "Magical" falls through to the sword icon, so one-handed and
    // two-handed weapons share it.
    const std::string expected = weaponTag == "Range"     ? "AttackBow"
                                 : weaponTag == "Magical" ? "AttackMagic"
                                                          : "AttackSword";
    EXPECT_EQ(Deref(Node("AttackButtonIcon").GetComponent<Image>()).GetSprite(),
              Assets::Load<SpriteAtlas>("UIAtlases/UIAtlas0")->Find(expected));
}

using ConsumableSlots = ParkingPlace;

TEST_F(ConsumableSlots, AUseCoolsDownInWholeSecondsAndAUselessOneIsRefusedWithANotice) {
    // The place matters: on the ship the same potion has no cooldown, as the next test shows.
    StartInEncounter();
    UseItem& potion = Give("healthPotion", 1);
    // Trims the stack to two, whatever the player began with: from 5 potions it removes 3. Two are
    // needed, one for each use that succeeds below.
    GetPlayer().GetChild<Inventory>(BlEntityId::Inventory).RemoveItems(potion, potion.GetAmount() - 2);
    ASSERT_EQ(potion.GetAmount(), 2);
    Party().Current().GetSlot(0).EquipItem(potion);
    StartHud();
    auto& slots = Part<ConsumablesSlotsUI>(ConsumablesSlots);
    int clicked = 0;
    slots.SlotClicked.Add([&](int) { ++clicked; });
    // The extra redraws come before any tap, so that a redraw that added a handler of its own
    // would make one tap count several times.
    for (int redraw = 0; redraw < 3; ++redraw) slots.UpdateItemSlots();
    EXPECT_TRUE(Node("Slot1").IsActiveInHierarchy());
    EXPECT_FALSE(Node("WorldCanvas").Find("WorldScreen/ConsumablesSlots/Slots/Slot2")->IsActive()) << "empty";
    EXPECT_FALSE(Node("WorldCanvas").Find("WorldScreen/ConsumablesSlots/Slots/Slot3")->IsActive())
        << "locked";

    // At full health a potion does nothing.
    const int amount = potion.GetAmount();
    Tap("Slot1");
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(potion.GetAmount(), amount);
    EXPECT_EQ(Deref(Node("ScreenNotificationText").GetComponent<Text>()).GetText(),
              Locale::GetString("Inventory_Notification_Healing"));
    const auto& knock = Deref(slots.GetSceneObject().GetComponent<AudioSource>());
    // The two error sounds are told apart by their source: the slot plays through its own
    // AudioSource, the notice through the pool.
    EXPECT_TRUE(AudioModule::Instance().IsPlaying(knock, "sfx_ui_error")) << "the slot knocks";
    EXPECT_FALSE(Game::IsAPooledSoundPlaying("sfx_ui_error")) << "and its notice does not knock with it";

    // The wound gives the potion something to heal; without it the tap would be refused as before.
    Captain().ChangeHealth(-40, 1);
    Tap("Slot1");
    EXPECT_EQ(clicked, 1) << "one handler, however often it was drawn";
    EXPECT_EQ(potion.GetAmount(), amount - 1);
    StepSeconds(0.15f);
    EXPECT_TRUE(Node("Timer").IsActiveInHierarchy());
    EXPECT_EQ(Deref(Node("TimerAmount").GetComponent<Text>()).GetText(), "8")
        << "7.9 s cut to 7, and one more";

    // Hurt once more, so that full health cannot be the reason for the refusal and only the
    // cooldown is left.
    Captain().ChangeHealth(-20, 1);
    Tap("Slot1");
    EXPECT_EQ(clicked, 1) << "still cooling";
    // The timer showed 8 seconds, so 8.3 are enough for it to run out and be hidden.
    StepSeconds(8.3f);
    EXPECT_FALSE(
        Node("WorldCanvas").Find("WorldScreen/ConsumablesSlots/Slots/Slot1/Button/Timer")->IsActive());

    Tap("Slot1");
    EXPECT_EQ(clicked, 2);
    // The second of the two potions is used up here, and an empty slot is not kept on screen.
    EXPECT_FALSE(Node("WorldCanvas").Find("WorldScreen/ConsumablesSlots/Slots/Slot1")->IsActive())
        << "none left";
}

TEST_F(ConsumableSlots, OnTheShipTheyHaveNoCooldown) {
    StartPlayer();
    UseItem& potion = Give("healthPotion", 3);
    Party().Current().GetSlot(0).EquipItem(potion);
    StartHud();
    int clicked = 0;
    Part<ConsumablesSlotsUI>(ConsumablesSlots).SlotClicked.Add([&](int) { ++clicked; });
    // Each round wounds the captain again, so both taps have something to heal. The second follows
    // at once, where an encounter would refuse it as still cooling.
    for (int use = 0; use < 2; ++use) {
        Captain().ChangeHealth(-30, 1);
        Tap("Slot1");
    }
    EXPECT_EQ(clicked, 2);
    EXPECT_FALSE(
        Node("WorldCanvas").Find("WorldScreen/ConsumablesSlots/Slots/Slot1/Button/Timer")->IsActive());
}

using Notices = ParkingPlace;

TEST_F(Notices, EachKindHasItsOwnCooldownAndSoaringNeedsRefusalsThatGoOn) {
    StartHud();
    auto& notices = Part<HudNotificationsUI>(HudNotification);
    Text& text = Deref(Node("WorldCanvas")
                           .Find("WorldScreen/HudNotification/ScreenNotification/ScreenNotificationText")
                           ->GetComponent<Text>());
    // The text counts only while its object is active. Otherwise the answer is empty, so that a
    // string left from an earlier notice is not taken for a new one.
    const auto shown = [&] {
        return text.GetSceneObject().IsActiveInHierarchy() ? text.GetText() : std::string();
    };

    // The text is read with no step in between: the event must put the notice up within the call.
    GEvent::Call(WallState::WallNotAvailable);
    EXPECT_EQ(shown(), Locale::GetString("Notification_Wall"));
    GEvent::Call(ChaseJumpState::DashNotAvailable);
    EXPECT_EQ(shown(), Locale::GetString("Notification_Dash")) << "another kind shows at once";
    StepSeconds(0.5f);
    GEvent::Call(WallState::WallNotAvailable);
    EXPECT_EQ(shown(), Locale::GetString("Notification_Dash")) << "the wall's cooldown runs";
    StepSeconds(2.5f);
    // Uses the kind of the wall event with a text of its own, which tells this notice from the
    // first one. 0.5 and 2.5 seconds make 3 since that one, and the wall may be shown again.
    notices.TryShowNotificationMessage("Wall", "Again");
    EXPECT_EQ(shown(), "Again");

    StepSeconds(3);
    EXPECT_EQ(shown(), "") << "the notice ends with its animation";
    GEvent::Call(JumpState::SoaringNotAvailable);
    Step();
    EXPECT_EQ(shown(), "") << "a single refusal after a quiet spell";
    // One refusal each frame, as when the player keeps trying, until the notice appears. The limit
    // of 60 frames keeps the loop from running forever if it never does.
    for (int frame = 0; frame < 60 && shown().empty(); ++frame) {
        GEvent::Call(JumpState::SoaringNotAvailable);
        Step();
    }
    EXPECT_EQ(shown(), Locale::GetString("Notification_Soaring"));
}

using Gains = ParkingPlace;

TEST_F(Gains, SameGainsMergeRarerOnesComeFirstAndASuspendedPartLosesThem) {
    StartHud();
    auto& gains = Part<ResourcesUI>(Resources);
    const auto reward = [&](std::string_view path, int amount) {
        return RewardFactory::Create(
            RawNode(JsonObject{{"type", "item"}, {"path", std::string(path)}, {"amount", amount}}),
            GetPlayer());
    };
    gains.Suspend();
    // With false as the second argument a gain that arrives during the suspension is lost, and
    // does not turn up after Resume.
    gains.AddReward(*reward("items.wood", 1), false, nullptr);
    EXPECT_TRUE(gains.PendingGains().empty()) << "only the notice is lost";
    // With true the gain survives the suspension: this 1 and the 2 + 2 added below make the 5 wood
    // expected in the list.
    gains.AddReward(*reward("items.wood", 1), true, nullptr);
    gains.Resume();

    for (int i = 0; i < 2; ++i) gains.AddReward(*reward("items.wood", 2), false, nullptr);
    gains.AddReward(*reward("items.pearl", 1), false, nullptr);
    // A change of a trigger's state is no item, so this reward must add nothing to the list, which
    // stays at two entries.
    gains.AddReward(*RewardFactory::Create(RawNode(JsonObject{{"type", "triggerState"},
                                                              {"path", "triggers.tutorialStep1"},
                                                              {"state", "Completed"}}),
                                           GetPlayer()),
                    false, nullptr);
    const std::vector<AmountedItemDescription> pending = gains.PendingGains();
    ASSERT_EQ(pending.size(), 2u);
    // The pearl was added last but is listed first, so the order goes by rarity and not by
    // arrival.
    EXPECT_EQ(pending[0].ItemDescription->Key(), "pearl");
    EXPECT_EQ(pending[1].ItemDescription->Key(), "wood");
    EXPECT_EQ(pending[1].Amount, 5);
    EXPECT_TRUE(gains.Rows().empty()) << "nothing given: a preview leaves the inventory alone";

    // Rows open one after another: after 1.5 seconds only the pearl's is there, and the wood
    // follows within the next half second.
    StepSeconds(1.5f);
    ASSERT_EQ(gains.Rows().size(), 1u);
    EXPECT_EQ(Deref(gains.Rows()[0]->GetSceneObject().Find("Plate/Name")->GetComponent<Text>()).GetText(),
              Locale::GetString("Item_pearl_Name"));
    StepSeconds(0.5f);
    ASSERT_EQ(gains.Rows().size(), 2u);
    EXPECT_EQ(Deref(gains.Rows()[1]->GetSceneObject().Find("Plate/Amount")->GetComponent<Text>()).GetText(),
              "x5");
    StepSeconds(4);
    EXPECT_TRUE(gains.Rows().empty()) << "each row closes after its animation";
}

using Meters = ParkingPlace;

TEST_F(Meters, StaminaShowsBelowItsMaximumAndTheRedEdgeFollowsOnlyDamage) {
    StartHud();
    // Even a small loss brings the meter up. Half a point off a maximum of 140 leaves 139.5, a
    // fill of about 0.9964.
    Party().ChangeStamina(-0.5f, true);
    Step();
    EXPECT_TRUE(Node("Root").IsActiveInHierarchy());
    EXPECT_NEAR(Deref(Node("WorldCanvas").Find("WorldScreen/StaminaMeter/Root/Image")->GetComponent<Image>())
                    .FillAmount(),
                139.5f / 140, 1e-4f);
    // More than the missing half point, so the stamina is full again and the meter has to go.
    Party().ChangeStamina(10, false);
    Step();
    EXPECT_FALSE(Node("WorldCanvas").Find("WorldScreen/StaminaMeter/Root")->IsActive());

    Hero& captain = Captain();
    const Image& edge =
        Deref(Node("WorldCanvas").Find("WorldScreen/Vignette/Animation/Image")->GetComponent<Image>());
    // The edge reacts below three tenths of the maximum health. For a maximum of 100 that is 30:
    // health is set to 40, falls to 35 with no effect, then loses 20 and ends at 15.
    const float threshold = 0.3f * static_cast<float>(captain.MaxHealth());
    const float before = edge.GetColor().r;
    captain.SetHealth(static_cast<int>(threshold) + 10);
    captain.ChangeHealth(-5);
    EXPECT_EQ(edge.GetColor().r, before) << "still above the threshold";
    captain.ChangeHealth(-static_cast<int>(threshold / 2) - 5);
    const float t = static_cast<float>(captain.Health()) / threshold;
    // Red runs from 0.45 at the threshold up to 1 at no health. With 15 left of a threshold of 30,
    // t is 0.5 and the red is 0.725.
    EXPECT_NEAR(edge.GetColor().r, 1 + (0.45f - 1) * t, 1e-4f);
    const float hurt = edge.GetColor().r;
    // The health, and with it t, has changed, yet the colour must stay as the last damage left it.
    captain.ChangeHealth(5);
    EXPECT_EQ(edge.GetColor().r, hurt) << "healing leaves it";
}

TEST_F(Meters, HidingTheBubblesEndsEveryBubble) {
    StartHud();
    auto& bubbles = Part<BubblesUI>(Bubbles);
    auto& wood = GetPlayer().GetChild<ItemCollection>(BlEntityId::Items)["wood"].Description();
    bubbles.CreateBubble(*New<RewardHudCommonUI>(wood, 1, Assets::Load<SpriteAtlas>("UIAtlases/UIAtlas0")));
    EXPECT_EQ(bubbles.BubbleCount(), 1u);
    // Hiding has to remove the bubbles and not just cover them, or old ones would return when the
    // part is shown again.
    UIManager::Instance().HideMainScreenUIObjects(WorldScreenTypes::Bubbles, true);
    Step();
    EXPECT_EQ(bubbles.BubbleCount(), 0u);
}

using HudButtons = ParkingPlace;

TEST_F(HudButtons, AnEncounterLeavesOnlyTheMenuWhoseMarkerStandsForTheVisibleButtons) {
    // A badge that is lit whenever it is asked, so a dark marker on the menu cannot be put down to
    // the badge.
    struct Lit final : IHudBadge {
        bool State() const override { return true; }
    };
    // Set before the HUD starts and taken away at the end, because the links are shared with the
    // tests that follow.
    HudLinks::Instance().HeroBadge = New<Lit>();
    StartInEncounter();
    StartHud();
    for (const char* name :
         {"CharacterButtonGO", "InventoryButtonGO", "QuestsButtonGO", "ShopButtonGO", "ShipMapButtonGO"})
        EXPECT_FALSE(Node("WorldCanvas").Find(fmt::format("WorldScreen/MainButtons/{}", name))->IsActive())
            << name;
    EXPECT_TRUE(Node("MainMenuButtonGO").IsActiveInHierarchy());
    EXPECT_FALSE(Node("WorldCanvas")
                     .Find("WorldScreen/MainButtons/MainMenuButtonGO/MainMenuButtonNotification")
                     ->IsActive())
        << "the badge belongs to a button that is not there";
    HudLinks::Instance().HeroBadge = nullptr;
}

TEST_F(HudButtons, TheMenuCoversThreePartsTakesNamesOfPlainLettersAndCopiesTheId) {
    HudLinks::Instance().HeroBadge = nullptr;
    // Type and id are set before the HUD starts; the menu joins them with a hyphen, giving
    // "local-7".
    GlobalState::SetAuthType("local");
    GlobalState::SetAuthId("7");
    StartHud();
    Tap("MainMenuButton");
    StepSeconds(0.5f);
    EXPECT_FALSE(IsShown(Part<OnScreenJoystickUI>(ScreenJoystick)));
    EXPECT_TRUE(IsShown(Part<IUIObject>(ControlButtons)));
    EXPECT_EQ(Deref(Node("UserId").GetComponent<Text>()).GetText(), "local-7");

    // With no windows registered their buttons do nothing, and the menu stays.
    Tap(UIRect::Of(*Node("MainMenu").Find("Frame/Entries/Character/CharacterButton")).WorldBounds().Center());
    EXPECT_TRUE(Node("NickName").IsActiveInHierarchy());

    // Only plain letters, digits and blanks go in; the name is sent whenever the field lets go.
    Tap("NickName");
    // The underscore and the accented letter are dropped while the letters around them stay, so
    // "_Ma é" adds "Ma " with its blank. Only the end of the name is compared, since the field may
    // already hold a name.
    InputSimulator::Type("_Ma é");
    Step();
    // A tap outside the field takes the focus away, and that is what sends the name to the
    // settings.
    Tap(Middle("Heading"));
    const auto& settings = GetPlayer().GetChild<PlayerSettings>(BlEntityId::Settings);
    EXPECT_EQ(settings.GetPlayerName(), Deref(Node("NickName").GetComponent<TextField>()).GetText());
    EXPECT_TRUE(settings.GetPlayerName().ends_with("Ma ")) << settings.GetPlayerName();
    // The validator returns the character itself to keep it and a zero character to refuse it.
    // Accented and Cyrillic letters are refused along with the underscore, so being a letter is
    // not enough.
    for (const auto& [typed, kept] : std::vector<std::pair<char32_t, char32_t>>{{U'a', U'a'},
                                                                                {U'Z', U'Z'},
                                                                                {U'7', U'7'},
                                                                                {U' ', U' '},
                                                                                {U'_', U'\0'},
                                                                                {U'é', U'\0'},
                                                                                {U'я', U'\0'}})
        EXPECT_EQ(MainMenuUI::ValidateNickName("", 0, typed), kept) << static_cast<uint32_t>(typed);

    Tap("BackButton");
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown(Part<OnScreenJoystickUI>(ScreenJoystick)));
    EXPECT_TRUE(IsShown(Part<ResourcesUI>(Resources)));
}

using HealthBars = ParkingPlace;

TEST_F(HealthBars, AnEnemysBarShowsFromItsFirstWoundAndGoesWithItsDeath) {
    StartLevel();
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    SceneObject& bar = Deref(enemy.View()->Root->Find("HealthBar"));
    const SceneObject& lives = Deref(bar.Find("Lives"));
    // Taken before the first wound, so it is the width that stands for full health and the base
    // for the check below.
    const float fullWidth = lives.LocalScale().x;
    Step(2);
    EXPECT_FALSE(lives.IsActive()) << "hidden until the first change";

    ICharacter& model = enemy.Model();
    model.DoHarm({.amount = model.MaxHealth() / 4});
    Step();
    EXPECT_TRUE(lives.IsActive());
    // The bar is scaled by the share of health left, in floating point: 30 of 40 gives three
    // quarters of the full width. It is compared with the model's actual health, not with the harm
    // asked for.
    EXPECT_NEAR(lives.LocalScale().x, fullWidth * static_cast<float>(model.Health()) / model.MaxHealth(),
                1e-4f);
    Screenshot("Hud_EnemyHealthBar", Vector2(Spot("Arena")) + Vector2{0, 1.4f}, 1.8f);

    // Harm equal to the full maximum is more than the wounded enemy has left, so it surely dies.
    model.DoHarm({.amount = model.MaxHealth()});
    Step();
    EXPECT_TRUE(model.IsDead());
    EXPECT_FALSE(lives.IsActive());
}

TEST_F(HealthBars, AFillIsColouredFromRedThroughYellowToGreen) {
    // A bare image with the colouring component and no health behind it: the colour must follow
    // from the fill amount alone.
    Ref<SceneObject> fill = Spawn(
        R"({"use": "UI/Kit#Canvas", "+Fill": {"Image": {"Style": "BarFill", "Fill": 1}, "ColorizeHealthComponent": {}}})");
    Image& image = Deref(fill->Find("Fill")->GetComponent<Image>());
    Step();
    // Adds up the differences of the three colour channels and leaves out the alpha.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-3f;
    };
    EXPECT_TRUE(near(image.GetColor(), {0, 1, 0, 1}));
    // Green is (0, 1, 0), so halfway to it from a yellow of about (1, 0.92, 0.016) each channel is
    // the mean of the two: red 0.5, green 0.96, blue 0.008.
    image.SetFillAmount(0.75f);
    Step();
    EXPECT_TRUE(near(image.GetColor(), {0.5f, 0.96078431f, 0.0078431f, 1})) << "halfway from yellow to green";
    // Recolouring for this step of 0.0005 would lower the red by 0.001 and shift the other
    // channels a little, just past the tolerance of near. A match therefore means that the colour
    // was left alone.
    image.SetFillAmount(0.7505f);
    Step();
    EXPECT_TRUE(near(image.GetColor(), {0.5f, 0.96078431f, 0.0078431f, 1})) << "too small a change";
    image.SetFillAmount(0);
    Step();
    EXPECT_TRUE(near(image.GetColor(), {1, 0, 0, 1}));
}

} // namespace
} // namespace Saltwake::World
