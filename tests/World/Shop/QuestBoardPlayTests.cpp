/*
 * Plays the quest board of one faction from opening it to collecting its rewards, checking the
 * window's parts against the faction, the triggers and the commands sent. Opening the board fills
 * it with quests; accepting and handing in a quest raises the faction's reputation, and reputation
 * makes the rewards on the track due. Tests that are about rewards set the reputation on the model
 * before the window opens, while the timer tests move the application's clock and then step more
 * than a second so that the window notices.
 */
#include "Base/Clock.h"
#include "Engine/Application.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Quests/QuestBoardWindowUI.h"
#include "World/Game.World/UI/Quests/QuestWindows.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/Views/QuestBoardsViewUtil.h"
#include "tests/World/Shop/TownWindowsTest.h"

namespace Saltwake::World {
namespace {

// Fixture around a single board and its faction, both known by the key "Quamir". The model objects
// it returns stay the same when the window is closed and opened again.
class QuestBoardPlay : public TownWindowsTest {
protected:
    void SetUp() override {
        TownWindowsTest::SetUp();
        RegisterQuestWindows();
        OpenBoard();
    }

    QuestBoardWindowUI& Open() {
        EXPECT_TRUE(WorldWindows::Open(UiWindowType::QuestBoardWindowUI, "Quamir"));
        StepSeconds(0.5f);
        auto* window = Find<QuestBoardWindowUI>();
        // Throws instead of asserting, because a fatal assertion of the test framework can only
        // stand in a function that returns nothing, and this one returns the window.
        if (!window) throw InvalidOperationError("The board did not open");
        return *window;
    }

    void Close(QuestBoardWindowUI& window) {
        Tap(Within(window, "CloseButton"));
        StepSeconds(0.5f);
        ASSERT_FALSE(Find<QuestBoardWindowUI>());
    }

    Faction& Quamir() const { return Context().GetChild<FactionCollection>(BlEntityId::Factions)["Quamir"]; }
    QuestBoard& Board() const {
        return Context().GetChild<QuestBoardCollection>(BlEntityId::QuestBoards)["Quamir"];
    }

    /// The card of a quest that asks for wood, which a player can finish at once.
    QuestBoardTaskUI& WoodCard(const QuestBoardWindowUI& window) const {
        // Finds the card by the key of its trigger, so the tests do not depend on the place the
        // quest has on the board.
        for (const Ref<QuestBoardTaskUI>& card : window.QuestCards()) {
            if (card->GetTrigger().Key() == "boardWood") return *card;
        }
        throw InvalidOperationError("No wood quest on the board");
    }

    // The index counts from 0 along the track, so 9 is the tenth and last reward of a level.
    void TapReward(const QuestBoardWindowUI& window, int index) {
        Tap(window.Rewards()->GetRewardsUI().at(static_cast<size_t>(index))->GetSceneObject());
    }

    /// The application's, which also moves with the frames.
    static VirtualClock& Clock() { return Deref(Application::Current().GetVirtualClock()); }
};

TEST_F(QuestBoardPlay, AQuestIsTakenHandedInAndItsStandingBuysAReward) {
    QuestBoardWindowUI& window = Open();
    ASSERT_FALSE(window.QuestCards().empty()) << "an empty board draws its quests on opening";
    QuestBoardTaskUI& card = WoodCard(window);
    // Kept across the closing of the window: the trigger belongs to the model, and the same one is
    // checked again after the wood is handed in.
    Trigger& wood = card.GetTrigger();
    Tap(Within(card, "AcceptButton"));
    EXPECT_TRUE(wood.Activated());
    // Part is used for these checks because it also returns objects that are hidden, as the accept
    // button is now.
    EXPECT_TRUE(Part(card, "TaskInProgress").IsActive());
    EXPECT_FALSE(Part(card, "AcceptButton").IsActive());
    Close(window);

    // Back with the wood: an items quest is handed in by the donate button.
    Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 8);
    QuestBoardWindowUI& again = Open();
    QuestBoardTaskUI& ready = WoodCard(again);
    EXPECT_TRUE(Part(ready, "DonateButton").IsActive());
    EXPECT_FALSE(Part(ready, "TakeRewardsButton").IsActive());
    EXPECT_TRUE(Part(again, "TakeAllButton").IsActive());
    Tap(Within(ready, "DonateButton"));
    EXPECT_TRUE(wood.Completed());
    EXPECT_GT(Quamir().Reputation(), 0);
    auto* overlay = Find<RewardOverlayUI>();
    ASSERT_TRUE(overlay);
    Tap(Within(*overlay, "ConfirmButton"));
    // The card is looked up again instead of reusing the earlier reference, so the check holds
    // even if the hand-in made the window build its cards anew.
    EXPECT_TRUE(Part(WoodCard(again), "DoneTask").IsActive());
    EXPECT_EQ(Part(WoodCard(again), "Counter").GetComponent<Engine::Text>()->GetText(), "8 / 8")
        << "the wood handed in counts as brought, though the bag holds none now";

    // The first reward of the level is due: a tap collects it, and it is marked.
    ASSERT_TRUE(Quamir().Reputation() >= 10);
    // Read after the quest has paid out, so the 50 added below come from the faction's reward
    // alone.
    const int gold = Resource("gold").GetAmount();
    TapReward(again, 0);
    EXPECT_TRUE(Quamir().IsRewardReceived(0));
    EXPECT_EQ(Resource("gold").GetAmount(), gold + 50);
    EXPECT_TRUE(Find<RewardOverlayUI>());
    Tap(Within(*Find<RewardOverlayUI>(), "ConfirmButton"));

    // A reward not yet due only shows what it is.
    TapReward(again, 9);
    EXPECT_FALSE(Quamir().IsRewardReceived(9));
    EXPECT_FALSE(Find<RewardOverlayUI>());
    // One draw of quests for two openings: the second found the board already filled. The tap on
    // the reward that was not due sent nothing.
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"questBoardGenerateQuest", "activateTrigger",
                                                        "completeTrigger", "factionTakeRewards"}));
}

TEST_F(QuestBoardPlay, TakeAllCollectsEveryDueRewardAndFillsTheSectors) {
    // A reward falls due with each 10 points, so 35 gives three of them and the remaining 5 light
    // no further sector.
    Quamir().ChangeReputation(35);
    QuestBoardWindowUI& window = Open();
    EXPECT_EQ(window.OpenedRewardsCount(), 3);
    // Three lit sectors cover three tenths of the track, not all of it.
    const Bounds track = UIRect::Of(Part(window, "Sectors")).WorldBounds();
    // Ten sectors share the track with nine gaps of 8 between them. A track 872 wide leaves 872 -
    // 72 = 800, so 80 for each; sector 2 then starts 2 * (80 + 8) = 176 from the left edge.
    const float tenth = (track.Width() - 9 * 8) / 10;
    for (int index = 0; index < 10; ++index) {
        SceneObject& sector = Part(window, fmt::format("LitSector{}", index));
        EXPECT_EQ(sector.IsActive(), index < 3) << index;
        if (!sector.IsActive()) continue;
        const Bounds lit = UIRect::Of(sector).WorldBounds();
        EXPECT_NEAR(lit.Width(), tenth, 1) << index;
        EXPECT_NEAR(lit.min.x, track.min.x + static_cast<float>(index) * (tenth + 8), 1) << index;
    }
    EXPECT_TRUE(Part(window, "TakeAllButton").IsActive());
    Tap(Within(window, "TakeAllButton"));
    for (int index = 0; index < 3; ++index) EXPECT_TRUE(Quamir().IsRewardReceived(index)) << index;
    EXPECT_FALSE(Quamir().IsRewardReceived(3));
    EXPECT_TRUE(Find<RewardOverlayUI>());
    EXPECT_FALSE(Part(window, "TakeAllButton").IsActive());
    EXPECT_EQ(SentCommands(), (std::vector<std::string>{"questBoardGenerateQuest", "questBoardTakeRewards",
                                                        "questBoardTakeRewards"}));
}

TEST_F(QuestBoardPlay, TheLastRewardOfALevelMovesTheBoardToTheNextLevel) {
    Quamir().ChangeReputation(100);
    // Nine of the ten due rewards are taken directly on the model, which leaves the tap on index 9
    // to complete the level.
    for (int index = 0; index < 9; ++index) Quamir().TakeReward(0, index);
    QuestBoardWindowUI& window = Open();
    EXPECT_EQ(window.OpenedRewardsCount(), 10);
    EXPECT_TRUE(Part(window, "Level0").IsActive());
    TapReward(window, 9);
    EXPECT_EQ(Quamir().ReputationLevel(), 1);
    Tap(Within(*Find<RewardOverlayUI>(), "ConfirmButton"));
    EXPECT_TRUE(Part(window, "Level1").IsActive()) << "the new level's header, once the overlay is gone";
    EXPECT_FALSE(Part(window, "Level0").IsActive());
    // Index 0 was taken on the level before, yet reads as not received: the question now concerns
    // the new level.
    EXPECT_FALSE(Quamir().IsRewardReceived(0)) << "the next level's rewards";
}

TEST_F(QuestBoardPlay, TheBoardRefreshesOnlyOnceItsPeriodIsOver) {
    QuestBoardWindowUI& window = Open();
    // The trigger is kept from before the refresh, since the first card may show another quest
    // afterwards.
    Trigger& first = window.QuestCards().front()->GetTrigger();
    Tap(Within(*window.QuestCards().front(), "AcceptButton"));
    EXPECT_FALSE(Part(window, "RefreshQuestsButton").IsActive());
    EXPECT_TRUE(Part(window, "DisabledQuestButton").IsActive());
    EXPECT_FALSE(Part(window, "Timer").GetComponent<Text>()->GetText().empty());

    // The clock is moved by 31 minutes in one jump. The frames stepped next are still needed,
    // because the window looks at the time once a second.
    Clock().Advance(31 * 60);
    StepSeconds(1.2f);
    EXPECT_TRUE(Part(window, "RefreshQuestsButton").IsActive()) << "within a second of the period's end";
    EXPECT_FALSE(Part(window, "DisabledQuestButton").IsActive());
    Tap(Within(window, "RefreshQuestsButton"));
    EXPECT_FALSE(first.Activated()) << "an unfinished quest is given up";
    EXPECT_FALSE(Part(window, "RefreshQuestsButton").IsActive());
    // After the new draw the window must have one card for each trigger on the board, with none
    // left over from the old quests.
    EXPECT_EQ(window.QuestCards().size(), Board().Triggers().size());
    const std::vector<std::string> sent = SentCommands();
    EXPECT_EQ(sent.back(), "questBoardGenerateQuest");
}

TEST_F(QuestBoardPlay, TheCountdownFollowsALiveChangeOfLanguage) {
    QuestBoardWindowUI& window = Open();
    Tap(Within(*window.QuestCards().front(), "AcceptButton"));
    Clock().Advance(5 * 60);
    StepSeconds(1.2f);
    // The same text component is read throughout, so a change of language has to rewrite it in
    // place.
    Text& timer = *Part(window, "Timer").GetComponent<Text>();
    const std::string english = timer.GetText();
    ASSERT_FALSE(english.empty());

    // Well within the window's one-second tick, so only the language can have rewritten it.
    Await(Locale::LoadLocale("ru"));
    const std::string russian = timer.GetText();
    // Checked before the comparison with the expected text, which would also hold if the language
    // had not changed at all.
    EXPECT_NE(russian, english);
    EXPECT_EQ(russian, QuestBoardsViewUtil::GetTimerText(Board(), Context()));
    // Switching back tests the other direction and also leaves English loaded for whatever runs
    // next.
    Await(Locale::LoadLocale("en"));
    EXPECT_EQ(timer.GetText(), english);
}

} // namespace
} // namespace Saltwake::World
