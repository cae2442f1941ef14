#include "Engine/Input/InputSimulator.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/ItemBase.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/QuestMarkerInteractiveObjects.h"
#include "World/Game.World/UI/Party/NewHeroOverlayUI.h"
#include "World/Game.World/UI/Quests/QuestBoardWindowUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Town/QuamirStart.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

using namespace World;

/// A new player in Quamir, who walks the quay to the town's enchanter, shipyard and quest board.
class TownWindowsPlay : public GameTest {
protected:
    void SetUp() override {
        BeginInQuamir(game, [this] {
            if (fallen) Preferences::SetInt("partyIsDead", 1);
        });
    }

    float HeroX() { return Deref(Locator::Resolve<WorldLevelData>()->Hero()).View()->Position().x; }

    /// Walks with the keys until the hero stands before the place, and taps the button that it offers.
    void WalkToAndUse(float x, std::string_view window) {
        InputSimulator::KeyDown(HeroX() < x ? "D" : "A");
        game.WaitUntil("the place", [&] { return std::abs(HeroX() - x) < 0.8f; }, 12);
        InputSimulator::KeyUp("D");
        InputSimulator::KeyUp("A");
        game.Step();
        game.WaitFor("Use/Button");
        game.Wait(0.5f);
        game.Screenshot(fmt::format("Town/Before{}", window));
        game.Tap("Use/Button");
        game.WaitFor(window);
        game.Wait(0.6f);
    }

    void Close(std::string_view window) {
        game.Tap(fmt::format("{}/Frame/CloseButton", window));
        game.WaitUntilGone(window);
        game.Wait(0.3f);
    }

    void Give(std::string_view key, int amount) {
        Inventory::Of(game.GetPlayer())
            .PutItems(*PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(), key), amount);
    }

    /// The party came to town from its defeat.
    bool fallen = false;
};

TEST_F(TownWindowsPlay, TheQuayLeadsToTheEnchanterTheShipyardAndTheQuestBoard) {
    Give("items.ironOre", 2);
    WalkToAndUse(11.3f, "EnchantmentWindow");
    game.Screenshot("Town/Enchanter");
    game.Hold("CreateTrigger", 1.3f);
    game.WaitFor("ConfirmButton");
    EXPECT_EQ(Inventory::Of(game.GetPlayer())
                  .GetItemAmount(
                      *PathUtil::GetDescription<InventoryItemDescription>(game.GetPlayer(), "items.ironOre")),
              1);
    game.Screenshot("Town/EnchanterResult");
    game.Tap("ConfirmButton");
    game.Wait(0.4f);
    Close("EnchantmentWindow");

    WalkToAndUse(28, "ShipyardWindow");
    game.Screenshot("Town/Shipyard");
    Close("ShipyardWindow");

    // The guild's board opens to those who finished the first lessons.
    Trigger& lessons = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["tutorialStep14"];
    if (!lessons.Activated()) lessons.Activate();
    lessons.Complete();
    Trigger& look = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["tutorialStep15"];
    ASSERT_TRUE(look.Activated());
    WalkToAndUse(-14, "QuestBoardWindow");
    EXPECT_TRUE(look.Completed()) << "the goal \"Look at the quest board\" is met by looking";
    game.Screenshot("Town/QuestBoard");
    EXPECT_FALSE(game.GetPlayer()
                     .GetChild<QuestBoardCollection>(BlEntityId::QuestBoards)["Quamir"]
                     .Triggers()
                     .empty());
    Close("QuestBoardWindow");
    // Its mark tells from afar that it has quests to take.
    const auto& board =
        Deref(Deref(Scenes::Find("Quamir")).FindComponents<QuestBoardInteractiveObject>().at(0));
    game.WaitUntil("the board's mark", [&] { return board.Mark()->IsEnabled(); }, 2);
    EXPECT_EQ(board.State(), MarkerInteractiveObject::Activated) << "its new quests are there to take";
    EXPECT_EQ(board.Mark()->GetSprite()->Name(), MarkerInteractiveObject::ActiveSpr);
    EXPECT_EQ(board.Mark()->GetColor(), MarkerInteractiveObject::ActiveColor);
    game.Screenshot("Town/QuestBoardMark");
}

TEST_F(TownWindowsPlay, TheMayorTakesBackAQuestThatIsDoneAsItStartsWhileTheHeroStandsByHim) {
    Give("items.wood", 6);
    InputSimulator::KeyDown(HeroX() < -4 ? "D" : "A");
    game.WaitUntil("the mayor", [&] { return std::abs(HeroX() - -4) < 0.8f; }, 12);
    InputSimulator::KeyUp("D");
    InputSimulator::KeyUp("A");
    game.Wait(0.5f);
    ASSERT_FALSE(game.IsShown("QuestButton/Button")) << "the story's first quest is not done yet";

    // As when the quest before it is handed in here: the next one starts with its wood already in the bag.
    Trigger& wood = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["Quamir_2"];
    wood.Activate();
    ASSERT_TRUE(wood.CheckTriggerForCompletion());
    game.WaitFor("QuestButton/Button", 1);
    game.Wait(0.3f);
    game.Screenshot("Town/MayorHandIn");
    game.Tap("QuestButton/Button");
    game.WaitUntil("the mayor's pay", [&] { return wood.Completed(); }, 2);
}

TEST_F(TownWindowsPlay, AQuestsNoticeOnTheHudGrowsToItsRussianText) {
    game.SwitchLanguage("ru");
    Trigger& lessons = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["tutorialStep14"];
    if (!lessons.Activated()) lessons.Activate();
    lessons.Complete();
    WalkToAndUse(-14, "QuestBoardWindow");
    auto board = [] {
        for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
            if (auto* found = As<QuestBoardWindowUI>(entry->Window.Get())) return found;
        return static_cast<QuestBoardWindowUI*>(nullptr);
    };
    // The guild's planks, taken on its card as a player does.
    const auto& cards = Deref(board()).QuestCards();
    ASSERT_FALSE(cards.empty());
    game.TapAt(
        UIRect::Of(Deref(cards.front()->GetSceneObject().Find("State/AcceptButton"))).WorldBounds().Center());
    game.Wait(0.3f);
    ASSERT_TRUE(cards.front()->GetTrigger().Activated());
    Close("QuestBoardWindow");
    // The lesson that follows points at the quest log; the notices come once it has been looked at.
    game.Tap("QuestsButtonGO");
    game.WaitFor("QuestsListWindow");
    game.Wait(0.5f);
    Close("QuestsListWindow");

    // The screenshot fails on a text shrunk below the least size: the notice is as wide as its words.
    Give("items.wood", 8);
    game.WaitUntil(
        "the planks' notice", [] { return Scenes::FindObject("ReputationQuestHUD") != nullptr; }, 5);
    game.Wait(1);
    EXPECT_EQ(game.Find("ReputationQuestHUD/Body/Counter").GetComponent<Engine::Text>()->GetText(), "8 / 8")
        << "the planks' notice tells of the wood";
    game.Screenshot("Town/PlanksNotice_ru");
}

TEST_F(TownWindowsPlay, AHeroWhoJoinedMeanwhileIsGreetedOverTheBoardOnceItsQuestIsHandedIn) {
    // The lesson of the board brings a hero, who waits to be greeted.
    Trigger& lessons = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["tutorialStep14"];
    if (!lessons.Activated()) lessons.Activate();
    lessons.Complete();
    WalkToAndUse(-14, "QuestBoardWindow");
    auto firstCard = [] {
        auto& board = Deref(As<QuestBoardWindowUI>(UIManager::Instance().Windows().back()->Window.Get()));
        return &board.QuestCards().front()->GetSceneObject();
    };
    game.TapAt(UIRect::Of(Deref(firstCard()->Find("State/AcceptButton"))).WorldBounds().Center());
    game.Wait(0.3f);
    Close("QuestBoardWindow");
    Give("items.wood", 8);
    game.Tap("Use/Button");
    game.WaitFor("QuestBoardWindow");
    game.Wait(0.6f);
    game.Screenshot("Town/BoardHandIn");
    game.TapAt(UIRect::Of(Deref(firstCard()->Find("State/DonateButton"))).WorldBounds().Center());
    game.WaitFor("ConfirmButton");
    game.Wait(0.6f);
    game.Tap("ConfirmButton");
    // The hero who waited is greeted on top of the board, which takes no taps until the greeting is closed.
    game.WaitFor("OpenNewHeroOverlay/CloseButton", 3);
    game.Wait(0.6f);
    game.Screenshot("Town/BoardGreeting");
    EXPECT_NE(As<NewHeroOverlayUI>(UIManager::Instance().Windows().back()->Window.Get()), nullptr);
    game.Tap("OpenNewHeroOverlay/CloseButton");
    game.WaitUntilGone("OpenNewHeroOverlay");
    game.Wait(0.3f);
    Close("QuestBoardWindow");
}

/// The same walk after a defeat: the town greets the party with the lesson of how to grow stronger.
class TownLesson : public TownWindowsPlay {
protected:
    TownLesson() { fallen = true; }
};

TEST_F(TownLesson, TheLessonOfAFallenPartyDarkensTheTownAndItsHud) {
    game.WaitFor("DeathTutorialOverlay");
    game.Wait(0.6f);
    game.ScreenshotOnEveryScreen("Town/DeathLesson_en");
    game.ExpectDarkens("DeathTutorialOverlay/Dim");
    game.SwitchLanguage("ru");
    game.ScreenshotOnEveryScreen("Town/DeathLesson_ru");
    game.Tap("DeathTutorialOverlay/Box/Buttons/ApproveButton");
    game.WaitUntilGone("DeathTutorialOverlay");
}

} // namespace
} // namespace Saltwake::Play
