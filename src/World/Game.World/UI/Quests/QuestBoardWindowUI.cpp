/*
 * Shows a faction's standing, rewards and quests, turns taps into commands on the model, and then
 * reads the model again to redraw. A quest card runs its own command and reports the tap through a
 * signal, which the window answers. Refresh is the common path, and its order matters because the
 * progress bar uses thresholds that the reputation numbers store just before. Rewards for the
 * overlay are mostly gathered before the command that takes them, since the gathering skips
 * whatever is already taken. The level header stays outside Refresh, so that it can wait until the
 * reward overlay closes.
 */
#include "World/Game.World/UI/Quests/QuestBoardWindowUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Triggers/CompositeTrigger.h"
#include "Model/Game.Models/Triggers/ParallelTriggers.h"
#include "Model/Game.Models/Triggers/QueueTrigger.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/FactionCommands.h"
#include "Shell/Game/Services/Communication/Commands/QuestBoardCommands.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"
#include "World/Game.World/UI/Quests/QuestTaskFactory.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/Views/QuestBoardsViewUtil.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

// Splits the success reward into its parts, so that callers handle a single reward and a bundle
// alike. A quest without one gives an empty list, and then no overlay is opened for it.
std::vector<Ref<IReward>> SuccessRewardsOf(const Trigger& quest) {
    if (!quest.Description().SuccessReward) return {};
    return RewardUtil::Decompose(*quest.Description().SuccessReward);
}

// All three conditions must hold. A quest whose goal is met before the player accepts it does not
// count yet, so it adds nothing to the take-all list.
bool IsReadyToHandIn(Trigger& quest) {
    return quest.CheckTriggerForCompletion() && quest.Activated() && !quest.Completed();
}

} // namespace

// A quest card.

void QuestBoardTaskUIView::Describe(Fields& fields) {
    fields.Required("QuestTasksContainer", QuestTasksContainer);
    fields.Required("RewardsContainer", RewardsContainer);
    fields.Required("TaskInProgress", TaskInProgress);
    fields.Required("DoneTask", DoneTask);
    fields.Required("QuestTaskPrefab", QuestTaskPrefab);
    fields.Required("AcceptButton", AcceptButton);
    fields.Required("TakeRewardsButton", TakeRewardsButton);
    fields.Required("DonateButton", DonateButton);
    fields.Required("QuestName", QuestName);
}

QuestBoardTaskUI::QuestBoardTaskUI(Trigger& trigger) : _trigger(&trigger) {}

// The tasks have to exist before UpdateButtons runs, because it searches them to choose between
// the take and donate buttons. Both containers are emptied first, so that children the prefab
// brings along do not stay beside the created ones.
void QuestBoardTaskUI::OnInitialize() {
    UIObject::OnInitialize();
    QuestBoardTaskUIView& view = View();
    view.QuestTasksContainer->GetSceneObject().DestroyChildren();
    view.RewardsContainer->GetSceneObject().DestroyChildren();
    OnClick(view.AcceptButton.Get(), {this, &QuestBoardTaskUI::OnAcceptButtonClick});
    OnClick(view.TakeRewardsButton.Get(), {this, &QuestBoardTaskUI::OnTakeRewardsButtonClick});
    // Shares its handler with the take button: the two differ only in when UpdateButtons shows
    // them.
    OnClick(view.DonateButton.Get(), {this, &QuestBoardTaskUI::OnTakeRewardsButtonClick});
    ViewBag::Get<TriggerViewDescription>(_trigger->Description()).Name.ShowIn(*view.QuestName);
    InitQuestTasks();
    UpdateRewards();
    UpdateButtons();
}

// Clearing the signals cuts the window off from a card that is going away. The children are
// released while the card's own state is still whole, before the base class drops it.
void QuestBoardTaskUI::OnDrop() {
    TakeRewardsClicked.Clear();
    AcceptQuestClicked.Clear();
    _questTasks.clear();
    _rewardItemsUI = nullptr;
    UIObject::OnDrop();
}

// An Or, And or Queue quest gets one task row for each child; any other quest is its own single
// step, so there is a row even for a plain trigger.
void QuestBoardTaskUI::InitQuestTasks() {
    std::vector<Ref<Trigger>> steps;
    const bool isOr = dynamic_cast<OrTrigger*>(_trigger.Get());
    if (isOr || dynamic_cast<AndTrigger*>(_trigger.Get()) || dynamic_cast<QueueTrigger*>(_trigger.Get())) {
        // The cast is unchecked and relies on the condition above: a new kind added there must
        // derive from CompositeTrigger too.
        for (Trigger& step : static_cast<CompositeTrigger&>(*_trigger).Children()) steps.emplace_back(&step);
    } else {
        steps.push_back(_trigger);
    }
    for (size_t index = 0; index < steps.size(); ++index) {
        Ref<SceneObject> copy =
            View().QuestTaskPrefab->Instantiate(&View().QuestTasksContainer->GetSceneObject());
        Ref<QuestTaskUIBase> task = GetUIManager().CreateUiObjectOn(
            QuestTaskFactory::CreateQuestTask(*steps[index], false), *copy, this);
        // Only alternatives are divided, and the first gets false: three of them receive false,
        // true, true.
        if (isOr) task->ShowOrDivider(index > 0);
        _questTasks.push_back(task);
    }
    for (const Ref<QuestTaskUIBase>& task : _questTasks) {
        if (task->GetTrigger().CheckTriggerForCompletion()) task->Done();
        else if (!_trigger->Activated()) task->Activate();
    }
}

void QuestBoardTaskUI::UpdateRewards() {
    std::vector<Ref<IReward>> rewards = SuccessRewardsOf(*_trigger);
    // The strip is created once; later calls replace its contents in place, so no second one is
    // put on the container.
    if (_rewardItemsUI) {
        _rewardItemsUI->UpdateRewards(std::move(rewards));
        return;
    }
    _rewardItemsUI = GetUIManager().CreateUiObjectOn(
        New<RewardItemsUI>(std::move(rewards), View().RewardsContainer, false, true, false, false),
        View().RewardsContainer, this);
}

// Derives the card's look from three facts: goal met, accepted, handed in. An accepted quest at 3
// of 5 shows the progress mark; at 5 of 5 it shows the take button, or the donate button if items
// are asked for; once handed in, the done mark. A quest not yet accepted shows the accept button
// even if its goal is met.
void QuestBoardTaskUI::UpdateButtons() {
    QuestBoardTaskUIView& view = View();
    Trigger& quest = *_trigger;
    const bool ready = quest.CheckTriggerForCompletion();
    // One items task among several is enough to turn the whole quest into a donation.
    const bool items = std::ranges::any_of(_questTasks, [](const Ref<QuestTaskUIBase>& task) {
        return As<ItemsQuestTaskUI>(task.Get()) != nullptr;
    });
    view.AcceptButton->GetSceneObject().SetActive(!quest.Completed() && !quest.Activated());
    view.TaskInProgress->SetActive(!ready && quest.Activated());
    view.TakeRewardsButton->GetSceneObject().SetActive(ready && !quest.Completed() && quest.Activated() &&
                                                       !items);
    view.DonateButton->GetSceneObject().SetActive(ready && !quest.Completed() && quest.Activated() && items);
    view.DoneTask->SetActive(ready && quest.Completed());
}

void QuestBoardTaskUI::UpdateQuestTasksState() {
    for (const Ref<QuestTaskUIBase>& task : _questTasks) task->UpdateState();
}

// The rows and buttons are read again after the command, so that they show the quest as accepted.
// The window does not rebuild the cards for this signal, so the card has to update itself.
void QuestBoardTaskUI::OnAcceptButtonClick() {
    ActivateTriggerCommand::Create(*_trigger);
    UpdateQuestTasksState();
    UpdateButtons();
    AcceptQuestClicked(*this);
}

void QuestBoardTaskUI::OnTakeRewardsButtonClick() {
    CompleteTriggerCommand::Create(*_trigger);
    UpdateButtons();
    // Sent last, because the window's handler refreshes the board and closes this very card. Code
    // that still needs the view must stay above this line.
    TakeRewardsClicked(*this);
}

// The window.

void QuestBoardWindowUIView::Describe(Fields& fields) {
    fields.Required("RewardsContainer", RewardsContainer);
    fields.Required("HeadersObjects", HeadersObjects);
    fields.Required("ProgressSectors", ProgressSectors);
    fields.Required("QuestsContainer", QuestsContainer);
    fields.Required("QuestionOverlay", QuestionOverlay);
    fields.Required("CloseButton", CloseButton);
    fields.Required("QuestionButton", QuestionButton);
    fields.Required("RefreshQuestsButton", RefreshQuestsButton);
    fields.Required("DisabledQuestButton", DisabledQuestButton);
    fields.Required("TakeAllButton", TakeAllButton);
    fields.Required("QuestionOverlayCloseButton", QuestionOverlayCloseButton);
    fields.Required("FactionName", FactionName);
    fields.Required("ReputationCurrentAmount", ReputationCurrentAmount);
    fields.Required("ReputationLevelAmount", ReputationLevelAmount);
    fields.Required("Timer", Timer);
    fields.Required("FactionIcon", FactionIcon);
    fields.Required("ProgressLine", ProgressLine);
}

QuestBoardWindowUI::QuestBoardWindowUI(const std::string& key)
    : _questBoard(&GlobalState::Context()->GetChild<QuestBoardCollection>(BlEntityId::QuestBoards)[key]) {}

void QuestBoardWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // This call and the next one are undone in OnDrop. A change to one side needs its counterpart
    // there, or the common UI stays switched off after the window closes.
    UIActivityController::ActivateCommonUI(false);
    GetUIManager().SuspendMainScreenUIObject(WorldScreenTypes::Resources);

    QuestBoardWindowUIView& view = View();
    view.RewardsContainer->GetSceneObject().DestroyChildren();
    view.QuestsContainer->GetSceneObject().DestroyChildren();
    OnClick(view.CloseButton.Get(), {this, &QuestBoardWindowUI::OnCloseButtonClick});
    OnClick(view.QuestionButton.Get(), {this, &QuestBoardWindowUI::OnQuestionButtonClick});
    OnClick(view.RefreshQuestsButton.Get(), {this, &QuestBoardWindowUI::OnRefreshQuestsButtonClick});
    OnClick(view.TakeAllButton.Get(), {this, &QuestBoardWindowUI::OnTakeAllButtonClick});
    OnClick(view.QuestionOverlayCloseButton.Get(),
            {this, &QuestBoardWindowUI::OnQuestionOverlayCloseButtonClick});

    // The faction must be found before the header and Refresh below, which read its level and
    // reputation without a null check.
    _faction = &GlobalState::Context()->GetChild<FactionCollection>(
        BlEntityId::Factions)[_questBoard->Description().FactionKey];
    const auto& factionView = ViewBag::Get<FactionViewDescription>(_faction->Description());
    factionView.Name.ShowIn(*view.FactionName);
    view.FactionIcon->SetSprite(AssetManager::GetAsset<SpriteAtlas>(UIAtlas)->Find(factionView.MapIcon));

    // Stored before the header is first drawn, so that opening the window does not play the
    // level-up clip.
    _currentHeaderReputationLevel = _faction->ReputationLevel();
    UpdateReputationLevelHeader();
    Refresh();
    LoopOn(Loops::Update, {this, &QuestBoardWindowUI::OnTick});
    Play();
}

void QuestBoardWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    GetUIManager().ResumeMainScreenUIObject(WorldScreenTypes::Resources);
    _questBoardTasks.clear();
    _rewardItemsUI = nullptr;
    CanvasUIObject::OnDrop();
}

// UpdateQuests comes before UpdateButtons because it may fill an empty board, and the take-all
// button depends on the board's quests. It also replaces every card, so a card held from before
// this call is closed afterwards.
void QuestBoardWindowUI::Refresh() {
    UpdateReputationAmount();
    UpdateReputationProgressBar();
    UpdateRewards();
    UpdateQuests();
    UpdateButtons();
}

// Shows the header whose index equals the level and plays its clip only when the level differs
// from the one last shown. If no header has that index, all are hidden and the remembered level
// stays as it was.
void QuestBoardWindowUI::UpdateReputationLevelHeader() {
    const int level = _faction->ReputationLevel();
    const auto& headers = View().HeadersObjects;
    for (int index = 0; index < static_cast<int>(headers.size()); ++index) {
        SceneObject& header = *headers[static_cast<size_t>(index)];
        header.SetActive(index == level);
        if (index != level) continue;
        if (level != _currentHeaderReputationLevel) {
            if (auto* animation = header.GetComponent<ClipPlayer>()) animation->Play();
            _currentHeaderReputationLevel = level;
        }
        break;
    }
}

// Both numbers are counted from the start of the current level. With thresholds of 1000 and 2500
// and a reputation of 1600, the texts read 1500 for the level and 600 for the progress. The stored
// thresholds are then used by UpdateReputationProgressBar.
void QuestBoardWindowUI::UpdateReputationAmount() {
    const int level = _faction->ReputationLevel();
    _boardLevelReputationCap = _faction->GetReputationThreshold(level + 1);
    _boardPreviousLevelReputationCap = _faction->GetReputationThreshold(level);
    View().ReputationLevelAmount->SetText(
        std::to_string(_boardLevelReputationCap - _boardPreviousLevelReputationCap));
    View().ReputationCurrentAmount->SetText(
        std::to_string(_faction->Reputation() - _boardPreviousLevelReputationCap));
}

void QuestBoardWindowUI::UpdateReputationProgressBar() {
    float fill = 0;
    // Equal thresholds would mean dividing by zero; the bar stays empty instead.
    if (_boardLevelReputationCap != _boardPreviousLevelReputationCap) {
        fill = std::clamp(static_cast<float>(_faction->Reputation() - _boardPreviousLevelReputationCap) /
                              static_cast<float>(_boardLevelReputationCap - _boardPreviousLevelReputationCap),
                          0.f, 1.f);
    }
    View().ProgressLine->SetFillAmount(fill);
    // The cast cuts off the fraction, so a sector lights up only when its tenth is full: 600 of
    // 1500 fills 0.4 and lights 4, while 675 fills 0.45 and still lights 4. RoundMod keeps a
    // product that lands just below a whole number from losing a sector.
    _openedRewardsCount = static_cast<int>(fill * 10 + RoundMod);
    const auto& sectors = View().ProgressSectors;
    for (int index = 0; index < static_cast<int>(sectors.size()); ++index)
        sectors[static_cast<size_t>(index)]->SetActive(index < _openedRewardsCount);
}

// The entry names its own level and an offset from that level's threshold: with a threshold of
// 1000 and an offset of 300 it is due from 1300 on. The index must lie within the current level's
// list, otherwise at() throws.
bool QuestBoardWindowUI::IsDue(int index) const {
    const QuestBoardReward& entry =
        _faction->Description().Rewards.At(_faction->ReputationLevel()).at(static_cast<size_t>(index));
    return _faction->Reputation() >=
           _faction->GetReputationThreshold(entry.ReputationLevel) + entry.ReputationOffset;
}

// Due and not yet collected. UpdateRewards asks IsDue instead, because it also has to mark the
// rewards already received.
bool QuestBoardWindowUI::IsOpen(int index) const {
    return IsDue(index) && !_faction->IsRewardReceived(index);
}

void QuestBoardWindowUI::UpdateRewards() {
    const std::vector<QuestBoardReward>& entries =
        _faction->Description().Rewards.At(_faction->ReputationLevel());
    // The flag starts as true, so the first call creates the strip that the cell loop below uses
    // unconditionally. Later calls rebuild it only after a reward or everything was taken;
    // otherwise just the marks are renewed.
    if (_reCreateRewards) {
        std::vector<Ref<IReward>> rewards;
        // Expects at least RewardsOnLevel entries for the level; a shorter list makes at() throw.
        for (int index = 0; index < Faction::RewardsOnLevel; ++index)
            rewards.push_back(entries.at(static_cast<size_t>(index)).Reward);
        if (!_rewardItemsUI) {
            _rewardItemsUI = New<RewardItemsUI>(rewards, View().RewardsContainer, false, false, false, false);
            _rewardItemsUI->RewardClicked = [this](int index, IReward& reward) {
                return OnRewardClick(index, reward);
            };
            GetUIManager().CreateUiObjectOn(_rewardItemsUI, View().RewardsContainer, this);
        } else {
            _rewardItemsUI->UpdateRewards(rewards);
        }
        _reCreateRewards = false;
    }
    const auto& cells = _rewardItemsUI->GetRewardsUI();
    for (int index = 0; index < Faction::RewardsOnLevel && index < static_cast<int>(cells.size()); ++index) {
        // A cell not yet due gets neither mark; a due one gets exactly one of them, received or
        // shining.
        if (!IsDue(index)) continue;
        const bool received = _faction->IsRewardReceived(index);
        SharedItemUIBase& cell = *cells[static_cast<size_t>(index)];
        cell.ShowRewardReceived(received);
        cell.ShowShineEffect(!received);
    }
}

void QuestBoardWindowUI::UpdateQuests() {
    // A board that may not draw yet (closed, or within its period) shows no quests rather than failing.
    if (_questBoard->Triggers().empty() && _questBoard->CheckRefresh())
        QuestBoardGenerateQuestsCommand::Create(*_questBoard);
    // All cards are closed and built anew, even for quests that did not change, so no card
    // outlives the quest list it was made from.
    for (const Ref<QuestBoardTaskUI>& card : _questBoardTasks) GetUIManager().CloseUiObject(card.Get());
    _questBoardTasks.clear();
    for (const Link<Trigger>& quest : _questBoard->Triggers()) {
        const Ref<QuestBoardTaskUI> card =
            GetUIManager().CreateUiObject(New<QuestBoardTaskUI>(*quest), View().QuestsContainer, this);
        Listen(card, &QuestBoardTaskUI::TakeRewardsClicked, {this, &QuestBoardWindowUI::OnTakeRewardsClick});
        Listen(card, &QuestBoardTaskUI::AcceptQuestClicked, {this, &QuestBoardWindowUI::OnAcceptQuestClick});
        _questBoardTasks.push_back(card);
    }
}

// The refresh button and its disabled twin are never shown together: a remaining time of 0 shows
// the first, anything else the second along with the countdown.
void QuestBoardWindowUI::UpdateButtons() {
    const int toRefresh = QuestBoardsViewUtil::GetTimeToRefresh(*_questBoard, *GlobalState::Context());
    View().RefreshQuestsButton->GetSceneObject().SetActive(toRefresh == 0);
    View().DisabledQuestButton->GetSceneObject().SetActive(toRefresh != 0);
    View().TakeAllButton->GetSceneObject().SetActive(IsAnyRewardsToReceive());
    if (toRefresh != 0) ShowTimer();
}

void QuestBoardWindowUI::ShowTimer() {
    // Composed, so that a change of language rewrites the countdown at once rather than at the next tick.
    View().Timer->SetComposed([board = Weak<QuestBoard>(_questBoard.Get())] {
        return board ? QuestBoardsViewUtil::GetTimerText(*board, *GlobalState::Context()) : std::string();
    });
}

bool QuestBoardWindowUI::IsAnyRewardsToReceive() const {
    for (int index = 0; index < Faction::RewardsOnLevel; ++index) {
        if (IsOpen(index)) return true;
    }
    return std::ranges::any_of(_questBoard->Triggers(),
                               [](const Link<Trigger>& quest) { return IsReadyToHandIn(*quest); });
}

// Reads the faction as it stands now, so a reward already received is missing from the list. Call
// it before the command that takes the rewards.
std::vector<Ref<IReward>> QuestBoardWindowUI::GetQuestBoardAvailableRewards() const {
    std::vector<Ref<IReward>> rewards;
    const std::vector<QuestBoardReward>& entries =
        _faction->Description().Rewards.At(_faction->ReputationLevel());
    for (int index = 0; index < Faction::RewardsOnLevel; ++index) {
        if (IsOpen(index)) rewards.push_back(entries.at(static_cast<size_t>(index)).Reward);
    }
    return rewards;
}

std::vector<Ref<IReward>> QuestBoardWindowUI::GetAllQuestsAvailableRewards() const {
    std::vector<Ref<IReward>> rewards;
    for (const Link<Trigger>& quest : _questBoard->Triggers()) {
        if (!IsReadyToHandIn(*quest)) continue;
        for (Ref<IReward>& reward : SuccessRewardsOf(*quest)) rewards.push_back(std::move(reward));
    }
    return rewards;
}

// Does its work once UpdateTime has added up, dropping the excess. After the period has run out,
// the check of the refresh button keeps UpdateButtons from running again every second.
void QuestBoardWindowUI::OnTick() {
    _elapsedTime += LTime::DeltaTime();
    if (_elapsedTime < UpdateTime) return;
    _elapsedTime = 0;
    const int toRefresh = QuestBoardsViewUtil::GetTimeToRefresh(*_questBoard, *GlobalState::Context());
    if (toRefresh == 0) {
        if (!View().RefreshQuestsButton->GetSceneObject().IsActive()) UpdateButtons();
        return;
    }
    ShowTimer();
}

// When the overlay goes away, the level header is brought up to date, so a level gained by these
// rewards is celebrated only after the player has seen them.
void QuestBoardWindowUI::ShowRewards(std::vector<Ref<IReward>> rewards, bool combine) {
    const Ref<RewardOverlayUI> overlay = GetUIManager().CreateUiObject(
        New<RewardOverlayUI>(std::move(rewards), combine, true, false, false), GetSceneObject(), this);
    Listen(overlay, &IDroppableObject::Dropped, [this](IDroppableObject&) { OnRewardOverlayDrop(); });
}

// Returns true only if the reward was claimed; an index out of range, a reward not yet due or one
// already received changes nothing.
bool QuestBoardWindowUI::OnRewardClick(int index, IReward& reward) {
    if (index < 0 || index >= Faction::RewardsOnLevel || !IsOpen(index)) return false;
    ShowRewards({&reward}, false);
    FactionTakeRewardCommand::Create(*_faction, _faction->ReputationLevel(), index);
    // The claim changes what the cells must show, so the next UpdateRewards reloads them from the
    // faction's current level.
    _reCreateRewards = true;
    Refresh();
    return true;
}

// Two passes, each listing the rewards before its command takes them. For example, at 950
// reputation a reward due at 1000 is missed by the first pass; a handed-in quest worth 100 lifts
// the player to 1050, and the second pass collects it.
void QuestBoardWindowUI::OnTakeAllButtonClick() {
    std::vector<Ref<IReward>> rewards = GetQuestBoardAvailableRewards();
    std::ranges::move(GetAllQuestsAvailableRewards(), std::back_inserter(rewards));
    QuestBoardTakeRewardsCommand::Create(*_questBoard);
    // What the first pass made due (the handed-in quests' reputation, the next level's rewards) is taken in
    // the same tap.
    std::ranges::move(GetQuestBoardAvailableRewards(), std::back_inserter(rewards));
    std::ranges::move(GetAllQuestsAvailableRewards(), std::back_inserter(rewards));
    QuestBoardTakeRewardsCommand::Create(*_questBoard);
    _reCreateRewards = true;
    if (!rewards.empty()) ShowRewards(std::move(rewards), true);
    Refresh();
}

void QuestBoardWindowUI::OnRefreshQuestsButtonClick() {
    // Read before new quests are drawn, because the list is built from the quests now on the
    // board.
    std::vector<Ref<IReward>> rewards = GetAllQuestsAvailableRewards();
    const bool shown = !rewards.empty();
    if (shown) ShowRewards(std::move(rewards), true);
    QuestBoardGenerateQuestsCommand::Create(*_questBoard);
    // A full interval makes the next tick check the time at once instead of up to a second later.
    _elapsedTime = UpdateTime;
    // With an overlay open, its drop updates the header; without one, nothing else would do it
    // here.
    if (!shown) UpdateReputationLevelHeader();
    Refresh();
}

void QuestBoardWindowUI::OnTakeRewardsClick(QuestBoardTaskUI& card) {
    // The card has already handed the quest in, so IsReadyToHandIn would reject it by now.
    // SuccessRewardsOf reads only the description and still finds the rewards.
    std::vector<Ref<IReward>> rewards = SuccessRewardsOf(card.GetTrigger());
    if (!rewards.empty()) ShowRewards(std::move(rewards), true);
    Refresh();
}

// No full refresh is needed, but a quest whose goal was already met becomes ready on acceptance,
// and the take-all button may have to appear.
void QuestBoardWindowUI::OnAcceptQuestClick(QuestBoardTaskUI&) {
    UpdateButtons();
}

void QuestBoardWindowUI::OnRewardOverlayDrop() {
    // The overlay may be dropped when the window is no longer alive, and its view must not be
    // touched then.
    if (Alive()) UpdateReputationLevelHeader();
}

void QuestBoardWindowUI::OnQuestionButtonClick() {
    View().QuestionOverlay->SetActive(true);
}

void QuestBoardWindowUI::OnQuestionOverlayCloseButtonClick() {
    View().QuestionOverlay->SetActive(false);
}

void QuestBoardWindowUI::OnCloseButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

} // namespace Saltwake::World
