#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sequences/SequenceCloseButton.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Character/CharacterWindowUI.h"
#include "World/Game.World/UI/Character/ComicsWindowUI.h"
#include "World/Game.World/UI/Character/EquipmentWindowUI.h"
#include "World/Game.World/UI/Character/HeroUpgradeUI.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/StandInServer.h"

namespace Saltwake::Play {
namespace {

/// The captain and the tinker on the ship, with a server that keeps what the game sends.
class HeroWindowsPlay : public GameTest {
protected:
    // The player is handed to the server before the game is pointed at it and before a test calls
    // Start. A test can therefore still replace the player with its own SetPlayer call, as the
    // comic test does.
    void SetUp() override {
        server.SetPlayer(
            GameDriver::Aboard(R"({"heroes": {"tinker": {"status": 1}, "samurai": {"status": 1}}})")
                .ToText());
        game.Configure(JsonObject{{"Server", server.Url(StandInServer::Game)}});
    }

    Player& Model() { return game.GetPlayer(); }
    // Returns the hero of the live model, not a snapshot, so its address can be compared with the
    // hero that a window says it shows, and its level or grade can be read again after a tap.
    Hero& HeroOf(std::string_view key) {
        return Model().GetChild<HeroCollection>(BlEntityId::Heroes).Item(key);
    }
    Inventory& Bag() { return Inventory::Of(Model()); }
    // The path has to name an existing item description, such as "items.coat1", because the result
    // of the lookup is dereferenced at once.
    const InventoryItemDescription& Item(std::string_view path) {
        return *PathUtil::GetDescription<InventoryItemDescription>(Model(), path);
    }
    SimpleResource& Resource(std::string_view key) {
        return Model().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)[std::string(key)];
    }
    int Gold() { return Resource("gold").GetAmount(); }
    // Gives null for a slot with nothing in it, which is how a test sees that a coat has left its
    // wearer.
    EquipItem* Worn(std::string_view hero, ItemSlotType type) {
        return Deref(HeroOf(hero).ItemSlots().FindSlotByType(type)).GetItem();
    }

    // Finds an open window by its type and returns the first that matches. It throws instead of
    // returning null, so that a caller can bind a reference; call it after the window has been
    // waited for.
    template <typename Window>
    Window& Open() {
        for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
            if (auto* window = As<Window>(entry->Window.Get())) return *window;
        throw InvalidOperationError("the window is not open");
    }

    /// A tap on something that has no name of its own, such as a cell of a list.
    void TapOn(SceneObject& part) {
        // An empty Point means that the object cannot be tapped. The throw then ends the test with
        // the object's path and the reason, instead of letting a later check fail with no hint of
        // the cause.
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(part);
        if (!tap.Point) throw InvalidOperationError(fmt::format("{}: {}", part.Path(), tap.Problem));
        game.TapAt(*tap.Point);
        game.Wait(0.2f);
    }
    // The pause gives the game time to act on the tap, so the next line can read the model or tap
    // what the panel has brought up. Where a whole window opens or closes, the tests wait for its
    // name instead.
    void TapAndSettle(std::string_view name) {
        game.Tap(name);
        game.Wait(0.3f);
    }

    /// The number that a text shows, whatever colour or grouping it is written in.
    int ShownNumber(std::string_view name) {
        // Digits inside a tag are skipped, so "<color=#FF0000>1 250</color>" reads as 1250 and the
        // colour code adds nothing. Signs, points and separators are dropped and the digits run
        // together: "12/30" would read as 1230. Use it on texts that hold one whole, non-negative
        // number.
        const std::string text = Deref(game.Find(name).GetComponent<Engine::Text>()).GetText();
        std::string digits;
        bool inTag = false;
        for (char c : text) {
            if (c == '<') inTag = true;
            else if (c == '>') inTag = false;
            else if (!inTag && c >= '0' && c <= '9') digits += c;
        }
        // Without this check std::stoi would throw on the empty string with a message that names
        // neither the object nor its text.
        if (digits.empty())
            throw InvalidOperationError(fmt::format("{} shows no number: \"{}\"", name, text));
        return std::stoi(digits);
    }

    /// The ids of the commands that reached the server since the last call, once the next batch has gone.
    std::vector<std::string> Sent() {
        // Commands leave the game in batches, so the wait has to outlast the gap between two of
        // them. The ids keep the order in which the server lists them, which lets a test compare
        // the whole sequence.
        game.Wait(7);
        std::vector<std::string> ids;
        const JsonArray commands = server.Commands();
        for (size_t i = _seen; i < commands.size(); ++i) ids.push_back(commands[i]["id"].AsString());
        // Moves the mark past everything returned. If five commands were seen and two more arrive,
        // the loop runs over indexes 5 and 6, and the mark becomes 7. A call whose result is
        // dropped still moves it.
        _seen = commands.size();
        return ids;
    }

    // The pause lets a window that has just opened come to rest, so the picture does not show it
    // half way.
    void LookAt(std::string_view name) {
        game.Wait(0.6f);
        game.Screenshot(name);
    }

    // Each tap waits for its target first, because the menu and the window take time to appear. A
    // window opened earlier must be closed and gone before this is called again, or it could lie
    // over the menu button.
    void OpenFromTheMainMenu(std::string_view entry, std::string_view window) {
        game.WaitFor("MainMenuButton");
        game.Tap("MainMenuButton");
        game.WaitFor(entry);
        game.Tap(entry);
        game.WaitFor(window);
        game.Wait(0.5f);
    }

    StandInServer server;
    // How many entries of the server's command list Sent has already handed out. It starts at zero
    // with the fixture's own new server.
    size_t _seen = 0;
};

/// The same taps in each language, so that every panel and overlay on the way is seen in both.
class HeroWindowsPlayInEachLanguage : public HeroWindowsPlay,
                                      public testing::WithParamInterface<std::string_view> {
protected:
    // Puts the language into the picture's name, as in "Heroes/Character_ru", so that the two runs
    // do not write over each other.
    std::string Look(std::string_view window) { return fmt::format("Heroes/{}_{}", window, GetParam()); }
};

// One long chain in which the steps lean on one another: the coats change hands in a fixed order,
// the books bring the captain to her level cap, the cap opens the grade upgrade, and the new grade
// opens the skill upgrade. Moving a step changes what the later ones find.
TEST_P(HeroWindowsPlayInEachLanguage, TheCrewIsDressedRaisedAndTaughtByTapsAndPaysWhatItWasShown) {
    game.Start();
    game.Begin();
    // The English run loads nothing. For another language the texts have to be in place before the
    // first window opens, so the load is awaited here.
    if (GetParam() != "en") {
        const Ref<IFuture> language = Locale::LoadLocale(std::string(GetParam()))->Run();
        game.Await("the texts", [&] { return language->IsDone(); });
    }
    // The same item is put in twice on purpose. The steps below tell the two coats apart by
    // address, so the test stops here if the bag merged them into one.
    InventoryItem& coatA = Bag().PutItems(Item("items.coat1"), 1);
    InventoryItem& coatB = Bag().PutItems(Item("items.coat1"), 1);
    ASSERT_NE(&coatA, &coatB);
    Bag().PutItems(Item("items.smallBook"), 3);
    Bag().PutItems(Item("items.largeBook"), 2);
    Bag().PutItems(Item("items.soulStoneCaptain"), 1);
    // Change takes a difference, not a total. With 500 gold in hand this adds 19500, so the
    // captain's upgrades start from exactly 20000 whatever the save held.
    Resource("gold").Change(20000 - Gold());
    // The result is dropped: the call moves the mark past anything the setup sent, so the list
    // checked further down begins with the first coat.
    Sent();

    OpenFromTheMainMenu("MainMenu/CharacterButton", "CharacterWindow");
    auto& window = Open<World::CharacterWindowUI>();
    EXPECT_EQ(&window.CurrentHero(), &HeroOf("captain"));
    LookAt(Look("Character"));

    // The captain puts on the first coat.
    TapAndSettle("ChestSlot/SlotButton");
    // Taken once and used again for later heroes, so the test relies on the window keeping the
    // same picker for as long as it is open.
    World::EquipmentWindowUI& picker = Deref(window.EquipmentWindow());
    // The first coat is already chosen when the picker opens, which is why the Add button can be
    // tapped without touching a cell.
    EXPECT_EQ(picker.SelectedItem(), &coatA);
    EXPECT_FALSE(game.IsShown("Info/Buttons/LevelUpButton")) << "one panel at a time";
    LookAt(Look("Equipment"));
    TapAndSettle("Picker/AddButton");
    EXPECT_EQ(Worn("captain", ItemSlotType::Chest), &coatA);

    // The tinker takes it from her, into his empty chest.
    TapOn((window.HeroSlots().Find(&HeroOf("tinker")))->Get()->GetSceneObject());
    EXPECT_EQ(&window.CurrentHero(), &HeroOf("tinker"));
    TapAndSettle("ChestSlot/SlotButton");
    EXPECT_EQ(picker.SelectedItem(), &coatA);
    // The chosen coat is on the captain, so the picker offers a change, which must be confirmed,
    // even though the tinker's own chest is empty.
    EXPECT_FALSE(game.IsShown("Picker/AddButton"));
    TapAndSettle("Picker/ChangeButton");
    LookAt(Look("TakeFromAnother"));
    TapAndSettle("ApproveOverlay/ConfirmAproveButton");
    EXPECT_EQ(Worn("tinker", ItemSlotType::Chest), &coatA);
    // Taking is not swapping: the tinker had nothing to give back, so the captain's slot is left
    // empty.
    EXPECT_EQ(Worn("captain", ItemSlotType::Chest), nullptr);

    // The captain puts on the other coat, then swaps it for the tinker's.
    TapOn((window.HeroSlots().Find(&HeroOf("captain")))->Get()->GetSceneObject());
    // The captain's chest is empty again and the second coat is on nobody. It is picked by its own
    // cell, and Add is enough with no confirmation.
    TapAndSettle("ChestSlot/SlotButton");
    TapOn((Deref(picker.ItemsList()).GetItemSlots().Find(&coatB))->Get()->GetSceneObject());
    TapAndSettle("Picker/AddButton");
    EXPECT_EQ(Worn("captain", ItemSlotType::Chest), &coatB);
    TapAndSettle("ChestSlot/SlotButton");
    EXPECT_EQ(picker.SelectedItem(), &coatB) << "what the hero wears comes first";
    TapOn((Deref(picker.ItemsList()).GetItemSlots().Find(&coatA))->Get()->GetSceneObject());
    TapAndSettle("Picker/ChangeButton");
    TapAndSettle("ApproveOverlay/ConfirmAproveButton");
    // Both heroes wore a coat this time, so the confirmed change trades the two and neither slot
    // ends up empty.
    EXPECT_EQ(Worn("captain", ItemSlotType::Chest), &coatA);
    EXPECT_EQ(Worn("tinker", ItemSlotType::Chest), &coatB);
    // In order: the first coat goes on; the tinker's taking is an unequip and an equip; the second
    // coat goes on; the swap is a single exchange. The exact comparison also fails on a command
    // too many.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"equipItem", "unequipItem", "equipItem", "equipItem",
                                                "exchangeItems"}));

    // Two books carry the captain to the top of her grade, for the gold the panel showed.
    Hero& captain = HeroOf("captain");
    TapAndSettle("Info/Buttons/LevelUpButton");
    World::HeroUpgradeUI& panel = Deref(window.HeroUpgradePanel());
    // Book cells are found by the item's description, while the coats above were found by the item
    // itself, since one coat had to be told from another.
    TapOn((panel.BookCells().Find(&Item("items.smallBook")))->Get()->GetSceneObject());
    TapAndSettle("LevelUpView/PlusButton");
    LookAt(Look("LevelUp"));
    TapOn((panel.BookCells().Find(&Item("items.largeBook")))->Get()->GetSceneObject());
    TapAndSettle("LevelUpView/PlusButton");
    // One small and one large book together reach the cap. The level check below relies on this
    // pair being enough.
    EXPECT_TRUE(game.IsShown("LevelUpView/MaxIcon"));
    // The price is read before the tap, since the panel changes once the level is raised. If it
    // shows 1500 and the captain has 20000, 18500 must remain.
    int shown = ShownNumber("LevelUpView/GoldAmount");
    int before = Gold();
    TapAndSettle("LevelUpView/LevelUpButton");
    EXPECT_EQ(captain.Level(), captain.LevelCap());
    EXPECT_EQ(before - Gold(), shown);
    // One book of each kind is used up: three small ones become two, and two large ones become
    // one.
    EXPECT_EQ(Bag().GetItemAmount(Item("items.smallBook")), 2);
    EXPECT_EQ(Bag().GetItemAmount(Item("items.largeBook")), 1);

    // At the top of a grade that is not the last the panel offers the next grade.
    EXPECT_FALSE(panel.IsLevelUpMode());
    LookAt(Look("Upgrade"));
    // Both values are taken anew, so the price of the grade is measured from the gold left after
    // the levels were paid for.
    shown = ShownNumber("UpgradeView/GoldAmount");
    before = Gold();
    TapAndSettle("UpgradeView/UpgradeHeroButton");
    LookAt(Look("GradeOverlay"));
    TapAndSettle("HeroUpgradeOverlay/ConfirmButton");
    EXPECT_EQ(captain.Grade(), 1);
    EXPECT_EQ(before - Gold(), shown);
    // The one soul stone put in at the start is spent here.
    EXPECT_EQ(Bag().GetItemAmount(Item("items.soulStoneCaptain")), 0);
    EXPECT_TRUE(panel.IsLevelUpMode());
    // Both books travel in a single levelUpHero, because the selection is confirmed with one tap,
    // and the grade follows as a command of its own.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"levelUpHero", "upgradeHero"}));

    // The new grade opens the next level of her passive skill.
    TapAndSettle("HeroUpgrade/BackButton");
    TapAndSettle("Info/Buttons/SkillsButton");
    World::SkillsUpgradeUI& skills = Deref(window.SkillsPanel());
    // A reference to the captain's own slot. It serves to find the cell in the panel and, after
    // the confirmation, to read the grade that the tap produced.
    ItemSlot& passive = captain.ItemSlots().Item("skill3");
    TapOn((skills.SkillCells().Find(&passive))->Get()->GetSceneObject());
    LookAt(Look("Skills"));
    TapAndSettle("SkillsUpgrade/Bottom/UpgradeButton");
    LookAt(Look("SkillOverlay"));
    // The price is shown on the confirming overlay, so it can be read just after the overlay opens
    // and has to be read before it is confirmed.
    shown = ShownNumber("SkillUpgradeOverlay/PriceAmount");
    before = Gold();
    TapAndSettle("SkillUpgradeOverlay/ConfirmButton");
    EXPECT_EQ(passive.Grade(), 1);
    EXPECT_EQ(before - Gold(), shown);
    EXPECT_EQ(Sent(), std::vector<std::string>{"upgradeSlot"});

    // The skills panel is left first, so that the character window's own close button can be
    // reached.
    TapAndSettle("SkillsUpgrade/BackButton");
    game.Tap("CharacterWindow/CloseButton");
    game.WaitUntilGone("CharacterWindow");
    game.Restart();
}

// The empty first argument leaves out the prefix of the suite's name. The last argument names the
// runs "en" and "ru" instead of numbering them.
INSTANTIATE_TEST_SUITE_P(, HeroWindowsPlayInEachLanguage, testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

/// The crew in the vault's hall, away from the ship and the towns, in each language.
class HeroWindowsInTheHall : public HeroWindowsPlay, public testing::WithParamInterface<std::string_view> {
protected:
    // Replaces the base setup without calling it, because that would put the player aboard the
    // ship. The heroes are the same; the place is what differs.
    void SetUp() override {
        server.SetPlayer(
            GameDriver::InTheVaultsHall(R"({"heroes": {"tinker": {"status": 1}, "samurai": {"status": 1}}})")
                .ToText());
        game.Configure(JsonObject{{"Server", server.Url(StandInServer::Game)}});
    }
};

TEST_P(HeroWindowsInTheHall, APotionNobodyNeedsIsRefusedInANoticeDrawnOverTheInventory) {
    game.Start();
    game.Begin();
    // The whole case depends on where the crew stands, so a save that begins elsewhere stops the
    // test at once.
    ASSERT_EQ(Deref(Player::GetCurrentMapPoint(Model()).Current()).Key(), "vault");
    if (GetParam() != "en") {
        const Ref<IFuture> language = Locale::LoadLocale(std::string(GetParam()))->Run();
        game.Await("the texts", [&] { return language->IsDone(); });
    }
    InventoryItem& potions = Bag().PutItems(Item("items.healthPotion"), 1);
    // The amount is read back instead of being taken as 1, so the later comparison also holds if
    // the potion joined a stack that was already there.
    const int held = potions.GetAmount();
    Sent();

    game.WaitFor("InventoryButtonGO");
    game.Tap("InventoryButtonGO");
    game.WaitFor("InventoryWindow/ConsumableButton");
    TapAndSettle("InventoryWindow/ConsumableButton");
    // The cell is matched by the address of the item it shows. It stays null if the potion has no
    // cell, and the assertion after the loop stops the test before the pointer is used.
    World::SharedInventoryItemUIBase* cell = nullptr;
    for (const auto& each : Open<World::InventoryWindowUI>().Items().At(ItemCategory::Consumable))
        if (each->Item() == &potions) cell = each.Get();
    ASSERT_TRUE(cell);
    TapOn(cell->GetSceneObject());
    game.Tap("InventoryWindow/UseButton");
    game.WaitFor("InventoryUseConsumableWindow/UseButton");
    game.Wait(0.5f);
    TapAndSettle("InventoryUseConsumableWindow/UseButton");
    // Equal amounts mean that the tap on Use took no potion.
    EXPECT_EQ(potions.GetAmount(), held) << "every hero is at full health";

    ASSERT_TRUE(game.IsShown("WindowNotification")) << "the notice is missing, faded or behind the window";
    // The expected text comes from the loaded locale, so the same line serves both languages.
    EXPECT_EQ(Deref(game.Find("WindowNotificationText").GetComponent<Engine::Text>()).GetText(),
              Locale::GetString("Inventory_Notification_Healing"));
    // The notice lies over the window, and nothing of the window is in front of it.
    const UIRect& notice = UIRect::Of(game.Find("WindowNotification"));
    // The hit at the notice's centre may belong to the window or to the notice; anything else
    // there fails and prints its path. That does not settle which of the two is in front, so
    // IsCovered is asked separately.
    const Vector2 centre = notice.WorldBounds().Center();
    const UISystem::Hit under = UISystem::Instance().HitTest(centre);
    ASSERT_TRUE(under) << "the window should lie under the notice";
    EXPECT_TRUE(under.Target->IsWithin(game.Find("InventoryUseConsumableWindow")) ||
                under.Target->IsWithin(notice.GetSceneObject()))
        << under.Target->Path();
    EXPECT_FALSE(UISystem::Instance().IsCovered(notice, centre)) << "the window hides the notice";
    game.Screenshot(fmt::format("Heroes/HallPotionNotice_{}", GetParam()));
    // It goes by itself.
    game.Wait(2.5f);
    EXPECT_FALSE(game.IsShown("WindowNotification"));

    TapAndSettle("InventoryUseConsumableWindow/CancelButton");
    game.WaitFor("InventoryWindow/CloseButton");
    game.Tap("InventoryWindow/CloseButton");
    game.WaitUntilGone("InventoryWindow");
    // The potion put in by the test was cleared by the earlier call to Sent, so a command found
    // here would come from the refused use.
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "nothing was used, so nothing is sent";
    game.Restart();
}

INSTANTIATE_TEST_SUITE_P(, HeroWindowsInTheHall, testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HeroWindowsPlay, AnOpenComicIsWatchedAndItsRewardTakenFromTheArchive) {
    // The tutorial is behind the player, who has long taken the rewards of all the comics but the first.
    server.SetPlayer(
        GameDriver::Aboard(R"({"comics": {"petrel": {"t": true}, "quamir": {"t": true}}})").ToText());
    // The player set above takes the place of the one from SetUp. That works because the game has
    // not been started yet.
    game.Start();
    game.Begin();
    // This comic is left out of the taken ones in the save, so its reward is still waiting.
    Comics& wreck = Model().GetChild<ComicsCollection>(BlEntityId::Comics).Item("wreck");
    // Both conditions are needed for the archive to have something to give. Stopping here tells a
    // wrong starting state from a broken button.
    ASSERT_TRUE(wreck.Description().Requirement->Check());
    ASSERT_FALSE(wreck.IsTaken());
    const int arkanite = Resource("arkanite").GetAmount();
    Sent();

    OpenFromTheMainMenu("MainMenu/ArchiveButton", "ComicsWindow");
    LookAt("Heroes/Comics_en");
    TapAndSettle("ComicsWindow/TakeAllRewardButton");
    game.WaitFor("RewardOverlay/ConfirmButton");
    LookAt("Heroes/ComicsReward_en");
    // The reward is already in the model while the overlay is still up; confirming just closes it.
    EXPECT_TRUE(wreck.IsTaken());
    EXPECT_EQ(Resource("arkanite").GetAmount(), arkanite + 10);
    game.Tap("RewardOverlay/ConfirmButton");
    game.WaitUntilGone("RewardOverlay");
    EXPECT_EQ(Sent(), std::vector<std::string>{"comicsTakeRewards"});

    // A card held down fills its bar and opens its comic; the archive comes back when it closes.
    auto& archive = Open<World::ComicsWindowUI>();
    ASSERT_FALSE(archive.Cards().empty());
    // The button is looked up below the first card, since its name alone does not say which card
    // is meant.
    SceneObject& card = Deref(archive.Cards().front()->GetSceneObject().Find("Button"));
    const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(card);
    ASSERT_TRUE(tap.Point) << tap.Problem;
    World::ComicsCardUI& first = *archive.Cards().front();
    // Press and release are sent separately, not as one tap, because the bar has to be looked at
    // while the card is still held. The hold lasts 0.8 + 1.0 = 1.8 seconds in all.
    InputSimulator::MouseMove(*tap.Point);
    InputSimulator::MouseDown(*tap.Point);
    game.Wait(0.8f);
    EXPECT_GT(first.Fill(), 0);
    EXPECT_TRUE(first.IsDownloaded()) << "the scenes of the comics come with the game";
    game.Wait(1.0f);
    InputSimulator::MouseUp(*tap.Point);
    // The comic counts as open once its main component is found in a scene, and as gone when the
    // component is no longer found.
    game.WaitUntil("the comic", [] { return Scenes::FindComponent<SequenceMainComponent>() != nullptr; });
    game.Wait(1);
    LookAt("Heroes/ComicPlaying");
    // The extra 0.3 seconds keep the hold above the required time even if frames do not fall
    // exactly on it.
    game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
    game.WaitUntil("the comic to go",
                   [] { return Scenes::FindComponent<SequenceMainComponent>() == nullptr; });
    game.WaitFor("ComicsWindow/CloseButton");
    game.Tap("ComicsWindow/CloseButton");
    game.WaitUntilGone("ComicsWindow");
    game.Restart();
}

// Checks that a restart neither closes the comic nor brings the music back early, and that the new
// game can be played after the comic is closed.
TEST_F(HeroWindowsPlay, AGameRestartedWhileAComicPlaysStartsAgainOnceTheComicIsClosed) {
    game.Start();
    game.Begin();
    OpenFromTheMainMenu("MainMenu/ArchiveButton", "ComicsWindow");
    auto& archive = Open<World::ComicsWindowUI>();
    ASSERT_FALSE(archive.Cards().empty());
    SceneObject& card = Deref(archive.Cards().front()->GetSceneObject().Find("Button"));
    const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(card);
    ASSERT_TRUE(tap.Point) << tap.Problem;
    game.TapAt(*tap.Point, 2);
    game.WaitUntil("the comic", [] { return Scenes::FindComponent<SequenceMainComponent>() != nullptr; });
    game.Wait(1);

    // Fetches the mixer and reads its volume on each call, so the checks before and after the
    // restart see the value of that moment.
    const auto music = [] {
        return AssetManager::GetAsset<AudioMixer>(AudioMixerGroups::MixerAddress)->Parameter("MusicVolume");
    };
    // If the music were not down already, the same check after the restart would prove nothing.
    ASSERT_EQ(music(), AudioMixerGroups::MuteVolume) << "the comic has the music down";

    // Such as a server's notice does; the comic stays on until the player closes it.
    const Weak<IContext> before = GlobalState::Context();
    // The old context is held weakly, so the test does not keep it alive. The restart counts as
    // done when the global context is a different object from that one.
    GEvent::Call(GlobalEvents::Restart);
    game.Await("the restart", [&] { return GlobalState::Context().Get() != before.Get(); });
    game.Wait(1);
    EXPECT_EQ(music(), AudioMixerGroups::MuteVolume) << "the game's music stays down under the comic";
    game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
    game.WaitUntil("the comic to go",
                   [] { return Scenes::FindComponent<SequenceMainComponent>() == nullptr; });
    // The volume returns once the comic has gone, not when the restart itself is over.
    EXPECT_EQ(music(), AudioMixerGroups::DefaultMusicVolume()) << "and comes back with the game";
    // The restarted game waits at its start screen like a fresh one, so Begin has to be called a
    // second time.
    game.WaitForStartScreen();
    game.Begin();
    EXPECT_TRUE(game.IsShown("MainMenuButton"));
    game.Restart();
}

// One run of the window tour: the language and which of the two bags to use. Two languages and two
// bags make four runs.
struct Looks {
    std::string_view Language;
    bool FullBag;
};

/// Each hero window in one language, with a bag that holds nothing but what the heroes wear or with one of
/// everything.
class HeroWindowsLooks : public HeroWindowsPlay, public testing::WithParamInterface<Looks> {
protected:
    // Puts in 14 kinds in 3 grades, from "items.cutlass1" to "items.earring3", which is 42 single
    // pieces, then nine of each of ten other items. Gold is set to a six-digit amount through the
    // difference.
    void Fill() {
        static constexpr std::array Kinds = {"cutlass",  "greatsword", "axe",  "bow",    "staff",
                                             "coat",     "jerkin",     "robe", "boots",  "shoes",
                                             "slippers", "necklace",   "ring", "earring"};
        for (std::string_view kind : Kinds)
            for (int grade = 1; grade <= 3; ++grade)
                Bag().PutItems(Item(fmt::format("items.{}{}", kind, grade)), 1);
        for (std::string_view key :
             {"healthPotion", "bigHealthPotion", "staminaTonic", "phoenixFeather", "fishStew", "rumRation",
              "smallBook", "mediumBook", "largeBook", "soulStoneCaptain"})
            Bag().PutItems(Item(fmt::format("items.{}", key)), 9);
        Resource("gold").Change(987654 - Gold());
    }
    // Takes out each consumable in its full amount. Other categories and the gold stay as the save
    // has them.
    void Empty() {
        for (const Ref<InventoryItem>& item : Bag().GetItemsByCategory(ItemCategory::Consumable))
            Bag().RemoveItems(*item, item->GetAmount());
    }
    // Language and bag are both in the name, as in "Heroes/Looks/Skills_ru_full", so the four runs
    // keep separate pictures.
    std::string Name(std::string_view window) {
        return fmt::format("Heroes/Looks/{}_{}_{}", window, GetParam().Language,
                           GetParam().FullBag ? "full" : "empty");
    }
};

// Walks through the windows and takes a picture at each stop. The two checks on the way concern
// the parts that depend on the bag.
TEST_P(HeroWindowsLooks, EveryWindowFitsItsTexts) {
    game.Start();
    game.Begin();
    if (GetParam().Language != "en") {
        const Ref<IFuture> language = Locale::LoadLocale(std::string(GetParam().Language))->Run();
        game.Await("the texts", [&] { return language->IsDone(); });
    }
    GetParam().FullBag ? Fill() : Empty();

    OpenFromTheMainMenu("MainMenu/CharacterButton", "CharacterWindow");
    LookAt(Name("Character"));
    auto& window = Open<World::CharacterWindowUI>();
    for (std::string_view hero : {"samurai", "tinker"}) {
        TapOn((window.HeroSlots().Find(&HeroOf(hero)))->Get()->GetSceneObject());
        LookAt(Name(fmt::format("Character_{}", hero)));
    }
    // The captain is chosen last, so the panels opened below are hers.
    TapOn((window.HeroSlots().Find(&HeroOf("captain")))->Get()->GetSceneObject());
    TapAndSettle("ChestSlot/SlotButton");
    LookAt(Name("Equipment"));
    // With the full bag there are pieces to choose from, so the text for an empty picker must be
    // hidden; with the empty bag it must show.
    EXPECT_EQ(game.IsShown("Picker/EmptyItemText"), !GetParam().FullBag);
    TapAndSettle("Picker/BackButton");
    TapAndSettle("Info/Buttons/LevelUpButton");
    LookAt(Name("LevelUp"));
    TapAndSettle("HeroUpgrade/BackButton");
    TapAndSettle("Info/Buttons/SkillsButton");
    LookAt(Name("Skills"));
    TapAndSettle("SkillsUpgrade/BackButton");
    TapAndSettle("MoreInfoButton");
    LookAt(Name("MoreInfo"));
    TapAndSettle("MoreHeroInfoOverlay/BackButton");
    game.Tap("CharacterWindow/CloseButton");
    game.WaitUntilGone("CharacterWindow");

    OpenFromTheMainMenu("MainMenu/CreateTeamButton", "CreateTeam");
    LookAt(Name("Party"));
    TapAndSettle("Slot1/Empty/Button");
    // The lesson on quick slots is expected with the full bag alone. It has to be closed before
    // the picture, and waiting for it in the other runs would be waiting for something that does
    // not come.
    if (GetParam().FullBag) {
        game.WaitFor("QuickSlotsTutorialOverlay/ApproveButton");
        game.Tap("QuickSlotsTutorialOverlay/ApproveButton");
        game.WaitUntilGone("QuickSlotsTutorialOverlay");
    }
    LookAt(Name("Supplies"));
    // Supplies can be added just when the bag has some.
    EXPECT_EQ(game.IsShown("SlotsRoot/Bottom/AddButton"), GetParam().FullBag);
    TapAndSettle("SlotsRoot/BackButton");
    game.Tap("CreateTeam/Frame/CloseButton");
    game.WaitUntilGone("CreateTeam");

    OpenFromTheMainMenu("MainMenu/ArchiveButton", "ComicsWindow");
    LookAt(Name("Comics"));
    game.Tap("ComicsWindow/CloseButton");
    game.WaitUntilGone("ComicsWindow");
    game.Restart();
}

INSTANTIATE_TEST_SUITE_P(, HeroWindowsLooks,
                         testing::Values(Looks{"en", false}, Looks{"en", true}, Looks{"ru", false},
                                         Looks{"ru", true}),
                         [](const testing::TestParamInfo<Looks>& info) {
                             // Gives names such as "en_empty" and "ru_full", which keep to the
                             // letters and underscores that a test name may hold.
                             return fmt::format("{}_{}", info.param.Language,
                                                info.param.FullBag ? "full" : "empty");
                         });

/// Each hero of the crew leads the party into the first fight and swings there.
class HeroInAFight : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(HeroInAFight, SwingsItsOwnWeaponInItsOwnClothes) {
    // Doubled braces come out as single ones and {0} is the hero's key, used twice. For the tinker
    // the party's set becomes "heroes.tinker" followed by two empty places, so he stands alone and
    // leads.
    game.WriteSave(
        GameDriver::Aboard(
            fmt::format(
                R"({{"heroes": {{"{0}": {{"status": 1}}}}, "hero-parties": {{"0": {{"set": ["heroes.{0}", "", ""]}}}}}})",
                GetParam()))
            .ToText());
    game.Start();
    // Entered between Start and Begin, so that play begins at this map point and not aboard the
    // ship.
    EnterMapPointCommand::Create(
        game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["tutorial"]);
    game.Begin();
    game.Wait(1);
    game.Screenshot(fmt::format("Heroes/Fight_{}_Stand", GetParam()));
    // The picture follows the key at once, because a pause here could let the swing end before it
    // is taken.
    game.PressKey("Alt", 0.12f);
    game.Screenshot(fmt::format("Heroes/Fight_{}_Swing", GetParam()));
    game.Restart();
}

INSTANTIATE_TEST_SUITE_P(, HeroInAFight, testing::Values("samurai", "tinker"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace Saltwake::Play
