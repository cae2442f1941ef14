/*
 * Declares the quest board window and the cards it fills itself with, each paired with a view
 * struct that holds its scene references. The window owns its cards and its reward strip, while a
 * card knows nothing of the window and only raises signals. What the window keeps besides them is
 * mostly bookkeeping between redraws: thresholds, the level last shown, the time since the last
 * check.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Template;
}
namespace Saltwake::Models {
class Faction;
class QuestBoard;
class Trigger;
} // namespace Saltwake::Models

namespace Saltwake::World {

class QuestTaskUIBase;
class RewardItemsUI;

/// The references of "UI/QuestBoard/QuestBoardTask".
struct QuestBoardTaskUIView : Component, IView {
    Weak<UIRect> QuestTasksContainer;
    Weak<UIRect> RewardsContainer;
    Weak<SceneObject> TaskInProgress;
    Weak<SceneObject> DoneTask;
    // Instantiated once for each step of the quest.
    Ref<Template> QuestTaskPrefab;
    Weak<Button> AcceptButton;
    Weak<Button> TakeRewardsButton;
    Weak<Button> DonateButton;
    Weak<Engine::Text> QuestName;

    void Describe(Fields& fields) override;
};

/// One quest on a faction's board: its tasks, what it gives, and the button of the step it is at.
class QuestBoardTaskUI final : public UIObject<QuestBoardTaskUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestBoard/QuestBoardTask"};

    explicit QuestBoardTaskUI(Trigger& trigger);

    // Raised after the card's command has run, so a listener finds the quest already handed in.
    Signal<QuestBoardTaskUI&> TakeRewardsClicked;
    Signal<QuestBoardTaskUI&> AcceptQuestClicked;

    Trigger& GetTrigger() const { return *_trigger; }
    const std::vector<Ref<QuestTaskUIBase>>& QuestTasks() const { return _questTasks; }

    void InitQuestTasks();
    void UpdateRewards();
    void UpdateButtons();
    void UpdateQuestTasksState();
    void OnAcceptButtonClick();
    void OnTakeRewardsButtonClick();

private:
    void OnInitialize() override;
    void OnDrop() override;

    const Ref<Trigger> _trigger;
    std::vector<Ref<QuestTaskUIBase>> _questTasks;
    Ref<RewardItemsUI> _rewardItemsUI;
};

/// The references of "UI/QuestBoard/QuestBoardWindow".
struct QuestBoardWindowUIView : Component, IView {
    Weak<UIRect> RewardsContainer;
    // Indexed by the faction's reputation level.
    std::vector<Weak<SceneObject>> HeadersObjects;
    // Lit from the front: the first OpenedRewardsCount() sectors are active.
    std::vector<Weak<SceneObject>> ProgressSectors;
    Weak<UIRect> QuestsContainer;
    Weak<SceneObject> QuestionOverlay;
    Weak<Button> CloseButton;
    Weak<Button> QuestionButton;
    Weak<Button> RefreshQuestsButton;
    // Takes the place of RefreshQuestsButton while the board's period runs; no click handler is
    // attached to it.
    Weak<Button> DisabledQuestButton;
    Weak<Button> TakeAllButton;
    Weak<Button> QuestionOverlayCloseButton;
    Weak<Engine::Text> FactionName;
    Weak<Engine::Text> ReputationCurrentAmount;
    Weak<Engine::Text> ReputationLevelAmount;
    Weak<Engine::Text> Timer;
    Weak<Engine::Image> FactionIcon;
    Weak<Engine::Image> ProgressLine;

    void Describe(Fields& fields) override;
};

/// A faction's quest board: the faction's standing and the ten rewards of its level, and the quests on offer.
/// The player takes quests, hands them in, collects the rewards one by one or all at once, and draws new
/// quests once the board's period is over.
class QuestBoardWindowUI final : public CanvasUIObject<QuestBoardWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestBoard/QuestBoardWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    // Added before the sector count is cut to a whole number, against float rounding; it must stay
    // far below one sector.
    static constexpr float RoundMod = 0.00001f;
    // Seconds between two checks of the remaining time.
    static constexpr float UpdateTime = 1.0f;

    /// Throws KeyNotFoundError for a key that names no board.
    explicit QuestBoardWindowUI(const std::string& key);

    QuestBoard& Board() const { return *_questBoard; }
    const std::vector<Ref<QuestBoardTaskUI>>& QuestCards() const { return _questBoardTasks; }
    // Null before the window is initialized and after it is dropped.
    RewardItemsUI* Rewards() const { return _rewardItemsUI.Get(); }
    // The number of full tenths of the level's progress, 0 to 10. It does not tell how many
    // rewards were collected.
    int OpenedRewardsCount() const { return _openedRewardsCount; }

    bool IsAnyRewardsToReceive() const;
    std::vector<Ref<IReward>> GetQuestBoardAvailableRewards() const;
    std::vector<Ref<IReward>> GetAllQuestsAvailableRewards() const;

    void OnCloseButtonClick();
    void OnTakeAllButtonClick();
    void OnRefreshQuestsButtonClick();
    bool OnRewardClick(int index, IReward& reward);

private:
    void OnInitialize() override;
    void OnDrop() override;

    void OnQuestionButtonClick();
    void OnQuestionOverlayCloseButtonClick();
    void OnTakeRewardsClick(QuestBoardTaskUI& card);
    void OnAcceptQuestClick(QuestBoardTaskUI& card);
    void OnRewardOverlayDrop();
    void OnTick();

    void UpdateReputationLevelHeader();
    void UpdateReputationAmount();
    void UpdateReputationProgressBar();
    void UpdateRewards();
    void UpdateQuests();
    void UpdateButtons();
    void ShowTimer();
    void Refresh();
    void ShowRewards(std::vector<Ref<IReward>> rewards, bool combine);
    // Due means that the reputation suffices, whether or not the reward was collected; open means
    // that it is still to be collected.
    bool IsDue(int index) const;
    bool IsOpen(int index) const;

    const Ref<QuestBoard> _questBoard;
    Ref<Faction> _faction;
    // The reputation at which the next level begins; the field below holds where the current one
    // began. Both are set by UpdateReputationAmount.
    int _boardLevelReputationCap = 0;
    int _boardPreviousLevelReputationCap = 0;
    int _openedRewardsCount = 0;
    // Asks the next UpdateRewards to reload the strip; it has to start as true, since that first
    // load also creates the strip.
    bool _reCreateRewards = true;
    Ref<RewardItemsUI> _rewardItemsUI;
    std::vector<Ref<QuestBoardTaskUI>> _questBoardTasks;
    // Starts at a full interval, so the first tick already checks the time.
    float _elapsedTime = 1;
    // The level whose header was last shown, compared to decide whether the clip plays.
    int _currentHeaderReputationLevel = 0;
};

} // namespace Saltwake::World
