/*
 * Keeps the panel in step with three sources: tracking events choose or drop the quest, trigger
 * and association events change its rows, and the splash curtain can hold back a row swap. The
 * rows sit in a map keyed by trigger, and UpdateQuestTasks reads from its keys whether a rebuild
 * is needed. Swaps and the appear and hide clips run as futures kept in fields, so that a later
 * event can cancel them. A quest tracked while the panel hides has to wait, because the end of the
 * hide clears the rows and the current quest.
 */
#include "World/Game.World/UI/Quests/QuestHUD/QuestHudUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Associations/CraftAssociations.h"
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/FactionAssociations.h"
#include "Model/Game.Models/Associations/HeroAssociations.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Associations/ShipAssociations.h"
#include "Model/Game.Models/Associations/TravelAssociations.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Model/Game.Models/Triggers/CompositeTrigger.h"
#include "Model/Game.Models/Triggers/ParallelTriggers.h"
#include "Model/Game.Models/Triggers/QueueTrigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TransformExtension.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Quests/QuestHUD/TaskQuestHudUI.h"

namespace Saltwake::World {
namespace {

const TriggerViewDescription& ViewOf(const Trigger& quest) {
    return ViewBag::Get<TriggerViewDescription>(quest.Description());
}

// A quest with AutoComplete is never ready in this sense, even when its conditions are met, so it
// keeps its task rows instead of turning to the done row.
bool IsReadyToHandIn(Trigger& quest) {
    return quest.CheckTriggerForCompletion() && !quest.Description().AutoComplete;
}

} // namespace

void QuestHudUIView::Describe(Fields& fields) {
    fields.Required("ContentContainer", ContentContainer);
    fields.Required("TaskContainer", TaskContainer);
    fields.Required("StoryIcon", StoryIcon);
    fields.Required("ReputationIcon", ReputationIcon);
    fields.Required("OtherIcon", OtherIcon);
    fields.Required("QuestName", QuestName);
    fields.Required("HudAnimation", HudAnimation);
    fields.Required("TasksAnimation", TasksAnimation);
}

void QuestHudUI::OnInitialize() {
    UIObject::OnInitialize();
    // Empties the container first, so that it holds only rows that this class creates and tracks
    // in _questTasks.
    TransformExtension::DestroyAllChildren(View().TaskContainer->GetSceneObject());
    IContext& context = *GlobalState::Context();
    _activeTriggers = &context.GetChild<ActiveTriggers>(BlEntityId::ActiveTriggers);
    _triggers = &context.GetChild<TriggerCollection>(BlEntityId::Triggers);
    const TriggerCategories& events = _triggers->Categories();
    Observe(*_triggers, events.Completed, &QuestHudUI::OnQuestComplete);
    Observe(*_triggers, events.Association.Completed, &QuestHudUI::OnAssociationCompleted);
    Observe(*_triggers, events.Association.Changed, &QuestHudUI::OnAssociationChanged);
    _questTrackingService = Locator::Resolve<QuestTrackingService>();

    // The service may be missing, which is treated the same as no tracked quest.
    const std::optional<std::string> tracked =
        _questTrackingService ? _questTrackingService->GetTrackedQuest() : std::nullopt;
    if (tracked && !tracked->empty()) {
        for (const Link<Trigger>& quest : _activeTriggers->Triggers()) {
            // The service gives a key, not a trigger, so the quest is looked up among the active
            // ones. If none has that key, _currentTrigger stays null and the panel starts hidden.
            if (quest->Key() != *tracked) continue;
            _currentTrigger = &*quest;
            UpdateState();
            break;
        }
    }
    View().ContentContainer->SetActive(_currentTrigger);
    GEvent::Attach(GlobalEvents::QuestTracked, {this, &QuestHudUI::OnQuestTrack}, this);
    GEvent::Attach(GlobalEvents::QuestUntracked, {this, &QuestHudUI::OnQuestUntrack}, this);
    if (SplashComponent* curtain = SplashComponent::Find()) {
        Listen(curtain, &SplashComponent::CurtainStarted, {this, &QuestHudUI::OnSplashScreenCurtain});
        Listen(curtain, &SplashComponent::Revealed, {this, &QuestHudUI::OnSplashScreenReveal});
    }
    _isOneFrameBreak = true;
}

void QuestHudUI::OnDrop() {
    // Both listeners also run on cancellation and use View(), so the futures are cancelled before
    // the base class drops the object.
    if (_showHudFuture) _showHudFuture->Cancel();
    if (_hideHudFuture) _hideHudFuture->Cancel();
    UIObject::OnDrop();
}

// Needs a current quest, as it is dereferenced without a test; callers set it first. At most one
// icon is lit, and a type other than these three lights none. The rows are forced, because those
// on show may belong to the previous quest.
void QuestHudUI::UpdateState() {
    const TriggerViewDescription& view = ViewOf(*_currentTrigger);
    view.Name.ShowIn(*View().QuestName);
    View().StoryIcon->SetActive(view.Type == QuestType::Story);
    View().ReputationIcon->SetActive(view.Type == QuestType::Reputation);
    View().OtherIcon->SetActive(view.Type == QuestType::Other);
    UpdateQuestTasks(true);
}

bool QuestHudUI::HasDoneRow(const Trigger& trigger) const {
    // The map is keyed by non-const references, hence the const_cast; the trigger is only used as
    // a key and is not changed.
    const Ref<TaskQuestHudUIBase> row = _questTasks.GetOr(Ref<Trigger>(const_cast<Trigger*>(&trigger)));
    return row && dynamic_cast<DoneQuestHudUI*>(row.Get());
}

void QuestHudUI::AddTask(Trigger& trigger, bool withDivider) {
    Ref<TaskQuestHudUIBase> row =
        GetUIManager().CreateUiObject(CreateQuestTask(trigger), View().TaskContainer, this);
    row->ShowOrDivider(withDivider);
    _questTasks[Ref<Trigger>(&trigger)] = row;
}

// Rebuilds the rows when they no longer fit the quest's state, or when forced. The keys tell the
// states apart: a done row is stored under the quest itself, the rows of an and/or quest under its
// steps, that of a queue under its current step. Moving between task rows and the done row
// therefore misses the expected key and rebuilds, while plain progress leaves the rows in place.
void QuestHudUI::UpdateQuestTasks(bool forceUpdate) {
    if (!_currentTrigger) return;
    Trigger& quest = *_currentTrigger;
    if (IsReadyToHandIn(quest)) {
        // Without force a done row stays as it is, so repeated events do not create it again.
        if (HasDoneRow(quest) && !forceUpdate) return;
        ClearTasks();
        Ref<TaskQuestHudUIBase> row =
            GetUIManager().CreateUiObject(New<DoneQuestHudUI>(quest), View().TaskContainer, this);
        row->ShowOrDivider(false);
        _questTasks[Ref<Trigger>(&quest)] = row;
        return;
    }
    // The steps' rows are added together and cleared together, so finding one of them is enough to
    // know that the set is on show.
    const auto anyRow = [this](const std::vector<Ref<Trigger>>& steps) {
        return std::ranges::any_of(steps,
                                   [this](const Ref<Trigger>& step) { return _questTasks.Contains(step); });
    };
    const bool isAnd = dynamic_cast<AndTrigger*>(&quest);
    const bool isOr = dynamic_cast<OrTrigger*>(&quest);
    if (isAnd || isOr) {
        std::vector<Ref<Trigger>> steps;
        for (Trigger& step : static_cast<CompositeTrigger&>(quest).Children()) steps.emplace_back(&step);
        if (anyRow(steps) && !forceUpdate) return;
        ClearTasks();
        // Only alternatives are divided, and never before the first: an or quest with three steps
        // gets dividers at index 1 and 2, an and quest gets none.
        for (size_t index = 0; index < steps.size(); ++index) AddTask(*steps[index], isOr && index > 0);
        return;
    }
    if (auto* queue = dynamic_cast<QueueTrigger*>(&quest)) {
        for (Trigger& step : queue->Children()) {
            // Of a completed, an active and a not yet activated step, only the active one gets a
            // row. When the queue moves on, the new step's key is missing from the map and the old
            // row is replaced.
            if (!step.Activated() || step.Completed()) continue;
            if (_questTasks.Contains(Ref<Trigger>(&step)) && !forceUpdate) return;
            ClearTasks();
            AddTask(step);
        }
        return;
    }
    const Ref<TaskQuestHudUIBase> row = _questTasks.GetOr(Ref<Trigger>(&quest));
    // A single-task quest keeps its task row and its done row under the same key, so the key alone
    // proves nothing. A done row found here means the quest is no longer ready, for example after
    // a condition stopped being met, and it has to give way to the task row.
    if (row && !dynamic_cast<DoneQuestHudUI*>(row.Get()) && !forceUpdate) return;
    ClearTasks();
    AddTask(quest);
}

// A row shows one association, so a composite trigger throws and names its path. A composite quest
// that is ready to hand in does not come through here, since UpdateQuestTasks creates its done row
// directly.
Ref<TaskQuestHudUIBase> QuestHudUI::CreateQuestTask(Trigger& trigger) {
    if (dynamic_cast<CompositeTrigger*>(&trigger))
        throw OutOfRangeError(
            fmt::format("QuestHudUI::CreateQuestTask/The step {} is a composite, without a task",
                        trigger.Description().GetPath()));
    Association& task = trigger.GetAssociation();
    // The null pointer only carries the type T into the lambda and is never read. The first match
    // below returns, so a type derived from another in the list must stand above it.
    const auto is = [&task]<class T>(T*) { return dynamic_cast<T*>(&task) != nullptr; };
    if (is((BuildBuildingAssociation*)nullptr)) return New<BuildBuildingQuestHudUI>(trigger);
    if (is((UpgradeBuildingAssociation*)nullptr)) return New<UpgradeBuildingQuestHudUI>(trigger);
    if (is((CharacterLevelUpAssociation*)nullptr)) return New<CharacterLevelUpQuestHudUI>(trigger);
    if (is((CharacterSkillUpgradeAssociation*)nullptr)) return New<CharacterSkillUpgradeQuestHudUI>(trigger);
    if (is((CharacterUpgradeAssociation*)nullptr)) return New<CharacterUpgradeQuestHudUI>(trigger);
    if (is((KillAssociation*)nullptr)) return New<KillTaskQuestHudUI>(trigger);
    if (is((AddReputationAssociation*)nullptr)) return New<ReputationTaskQuestHudUI>(trigger);
    if (is((ReputationLevelAssociation*)nullptr)) return New<ReputationLevelTaskQuestHudUI>(trigger);
    if (is((CraftItemAssociation*)nullptr)) return New<CraftItemQuestHudUI>(trigger);
    if (is((ProduceItemAssociation*)nullptr)) return New<ProduceItemQuestHudUI>(trigger);
    if (is((EnchantItemAssociation*)nullptr)) return New<EnchantItemQuestHudUI>(trigger);
    if (is((MapPointAssociation*)nullptr)) return New<MapPointTaskQuestHudUI>(trigger);
    if (is((ItemsAssociation*)nullptr)) return New<ItemsTaskQuestHudUI>(trigger);
    if (is((HasBuildingAssociation*)nullptr)) return New<HasBuildingQuestHudUI>(trigger);
    if (is((ShipyardUpgradeAssociation*)nullptr)) return New<ShipyardUpgradeQuestHudUI>(trigger);
    if (is((ActivateWarpPointAssociation*)nullptr)) return New<ActivateWarpPointQuestHudUI>(trigger);
    // An association of a kind not listed gets the done row as a fallback.
    return New<DoneQuestHudUI>(trigger);
}

void QuestHudUI::ClearTasks() {
    // Each row is closed through the manager before the map forgets it; the map is the only record
    // here of which rows are open.
    for (const auto& [trigger, row] : _questTasks) GetUIManager().CloseUiObject(row.Get());
    _questTasks.Clear();
}

// Cancelling first keeps a single swap alive, so two of them never play clips on the same
// container at once.
void QuestHudUI::StartTaskSwap() {
    CancelTaskSwap();
    _showHideTasksCoroutine = FutureExtension::Bind(FutureUtil::Coroutine(ShowHideTasks()), this);
    _showHideTasksCoroutine->Run();
}

void QuestHudUI::CancelTaskSwap() {
    // The field is emptied before the cancel, so code that runs because of the cancellation
    // already finds no swap there.
    if (const Ref<IFuture> swap = std::exchange(_showHideTasksCoroutine, nullptr)) swap->Cancel();
}

// Hides the old rows, exchanges them while hidden, then lets the new ones appear. The swap reads
// the quest's state only at the exchange, so changes during the clip are included.
Routine QuestHudUI::ShowHideTasks() {
    // Keeps the panel alive across the yields, as the routine uses its members after each of them.
    const Ref<QuestHudUI> self(this);
    // The short wait is taken once per finished swap. A swap cancelled after this point leaves the
    // flag false, so the one that replaces it starts without waiting; the flag is set again at the
    // end.
    if (std::exchange(_isOneFrameBreak, false)) co_yield FutureUtil::Wait(0.01f)->Run();
    while (_isSuspended) co_yield FutureUtil::Wait(0.01f)->Run();
    View().TasksAnimation->Play(HideTasksAnimation);
    while (View().TasksAnimation->IsPlaying()) co_yield FutureUtil::Wait(0.1f)->Run();
    UpdateQuestTasks(false);
    View().TasksAnimation->Play(AppearTasksAnimation);
    _isOneFrameBreak = true;
}

// The first trigger on the path is the quest at the top, so an event from a step inside a
// composite still compares equal to the followed quest.
Trigger* QuestHudUI::QuestOf(const CoreParams& params) {
    for (const Ref<IModel>& model : params.ModelPath.GetAll())
        if (auto* trigger = dynamic_cast<Trigger*>(model.Get())) return trigger;
    return nullptr;
}

void QuestHudUI::OnQuestComplete(const CoreParams& params) {
    if (!_currentTrigger) return;
    Trigger& completed = params.ModelPath.GetSelf<Trigger>();
    if (&completed == _currentTrigger.Get()) {
        // The panel leaves when the quest is no longer followed.
        CancelTaskSwap();
        return;
    }
    // A queue moves to another step, so its row is exchanged with the clips. Other quests keep
    // their steps' rows, and the unforced update does nothing unless the set no longer fits.
    if (dynamic_cast<QueueTrigger*>(_currentTrigger.Get())) StartTaskSwap();
    else UpdateQuestTasks(false);
}

void QuestHudUI::OnAssociationCompleted(const CoreParams& params) {
    Trigger* quest = QuestOf(params);
    if (!quest || quest != _currentTrigger.Get()) return;
    // The test for the done row keeps a further event from replaying the swap once the row is
    // there.
    if (IsReadyToHandIn(*quest) && !HasDoneRow(*quest)) StartTaskSwap();
}

void QuestHudUI::OnAssociationChanged(const CoreParams& params) {
    Trigger* quest = QuestOf(params);
    if (!quest || quest != _currentTrigger.Get()) return;
    if (IsReadyToHandIn(*quest) && !HasDoneRow(*quest)) {
        StartTaskSwap();
        return;
    }
    View().ContentContainer->SetActive(true);
    // The quest is not ready to hand in or already shows its done row, so a swap still under way
    // is out of date. The unforced update then corrects the rows at once, for example from the
    // done row back to the task.
    CancelTaskSwap();
    UpdateQuestTasks(false);
}

void QuestHudUI::OnQuestTrack(Object* argument) {
    const Ref<Trigger> quest = CastTo<QuestTrackingResult>(Deref(argument)).trigger;
    if (_showHudFuture) _showHudFuture->Cancel();
    // Snaps the appearance to its end, whether it finishes or is cut short by the next quest.
    Ref<IFuture> show = New<WaitAnimationFinishFuture>(View().HudAnimation, std::string(AppearHudAnimation));
    show->AddListener(FutureCompletionState::Both, [this](IFuture& future) {
        if (future.IsCancelled()) View().HudAnimation->Stop();
        View().HudAnimation->Sample(AppearHudAnimation, 1);
        View().ContentContainer->SetActive(true);
        // Cleared only if the field still holds this future, so a late callback of an older one
        // cannot drop its successor.
        if (_showHudFuture.Get() == &future) _showHudFuture = nullptr;
    });
    _showHudFuture = FutureExtension::Bind(show, this);
    // The end of the hide sets the current quest to null and clears the rows. Showing the new
    // quest now would be undone by it, so the routine waits and does the same steps afterwards.
    if (_hideHudFuture) {
        FutureExtension::Bind(FutureUtil::Coroutine(AppearAfterHide(quest)), this)->Run();
        return;
    }
    _currentTrigger = quest;
    View().ContentContainer->SetActive(true);
    View().HudAnimation->Play(AppearHudAnimation);
    if (_showHudFuture) _showHudFuture->Run();
    UpdateState();
}

// Polls until the hide's listener has emptied _hideHudFuture, then repeats the direct path of
// OnQuestTrack. The quest is passed by value so that the reference lives as long as the routine.
Routine QuestHudUI::AppearAfterHide(Ref<Trigger> quest) {
    const Ref<QuestHudUI> self(this);
    while (_hideHudFuture) co_yield FutureUtil::Wait(0.01f)->Run();
    _currentTrigger = quest;
    View().ContentContainer->SetActive(true);
    View().HudAnimation->Play(AppearHudAnimation);
    if (_showHudFuture) _showHudFuture->Run();
    UpdateState();
}

void QuestHudUI::OnQuestUntrack(Object*) {
    if (_hideHudFuture) _hideHudFuture->Cancel();
    View().HudAnimation->Play(HideHudAnimation);
    Ref<IFuture> hide = New<WaitAnimationFinishFuture>(View().HudAnimation, std::string(HideHudAnimation));
    // Runs at the end of the clip and on cancellation alike. The rows and the current quest are
    // released only here, so the panel keeps its content while it slides away and still reacts to
    // events until then.
    hide->AddListener(FutureCompletionState::Both, [this](IFuture& future) {
        View().ContentContainer->SetActive(false);
        CancelTaskSwap();
        if (_hideHudFuture.Get() == &future) _hideHudFuture = nullptr;
        ClearTasks();
        _currentTrigger = nullptr;
    });
    _hideHudFuture = FutureExtension::Bind(hide, this);
    _hideHudFuture->Run();
}

bool QuestHudUI::FollowsMapPoint() const {
    return _currentTrigger && dynamic_cast<MapPointAssociation*>(&_currentTrigger->GetAssociation());
}

// Applies only when the followed quest's own task is a map point. The rows are suspended, and the
// flag makes ShowHideTasks wait before its hide clip, so the exchange is not played behind the
// curtain.
void QuestHudUI::OnSplashScreenCurtain() {
    if (!FollowsMapPoint()) return;
    for (const auto& [trigger, row] : _questTasks) row->Suspend();
    _isSuspended = true;
}

void QuestHudUI::OnSplashScreenReveal() {
    if (!FollowsMapPoint()) return;
    for (const auto& [trigger, row] : _questTasks) row->Resume();
    _isSuspended = false;
}

} // namespace Saltwake::World
