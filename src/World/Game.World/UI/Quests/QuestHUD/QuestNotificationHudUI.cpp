/*
 * Queues notices about quests that the player does not follow and shows them one at a time.
 * Trigger and association events build a card through Card, which filters out quests that get no
 * notice, and AddTaskToQueue stores it under its trigger. The update tick starts a timer whenever
 * cards wait and none is running, and the timer's end takes the first card and creates it on
 * screen. The map holds one card per trigger, so later news about a trigger replaces what has not
 * been shown yet.
 */
#include "World/Game.World/UI/Quests/QuestHUD/QuestNotificationHudUI.h"

#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Triggers/CompositeTrigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TransformExtension.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Quests/QuestCounters.h"

namespace Saltwake::World {
namespace {

/// The innermost and the outermost quest on the way to an event.
std::pair<Trigger*, Trigger*> TriggersOf(const CoreParams& params) {
    // The path is read from the outside in. For a quest holding a step this gives the step and the
    // quest; for a quest alone the same trigger twice; with no trigger on the path, two nulls.
    Trigger* innermost = nullptr;
    Trigger* outermost = nullptr;
    for (const Ref<IModel>& model : params.ModelPath.GetAll()) {
        if (auto* trigger = dynamic_cast<Trigger*>(model.Get())) {
            if (!outermost) outermost = trigger;
            innermost = trigger;
        }
    }
    return {innermost, outermost};
}

} // namespace

void QuestNotificationHudUI::OnInitialize() {
    UIObject::OnInitialize();
    TransformExtension::DestroyAllChildren(GetSceneObject());
    _triggers = &GlobalState::Context()->GetChild<TriggerCollection>(BlEntityId::Triggers);
    const TriggerCategories& events = _triggers->Categories();
    Observe(*_triggers, events.Completed, &QuestNotificationHudUI::OnTriggerComplete);
    Observe(*_triggers, events.Association.Changed, &QuestNotificationHudUI::OnAssociationChange);
    Observe(*_triggers, events.Association.Completed, &QuestNotificationHudUI::OnAssociationComplete);
    if (SplashComponent* curtain = SplashComponent::Find()) {
        Listen(curtain, &SplashComponent::CurtainStarted, [this] { Pause(); });
        Listen(curtain, &SplashComponent::Revealed, [this] { Play(); });
    }
    _questTrackingService = Locator::Resolve<QuestTrackingService>();
    LoopOn(Loops::Update, {this, &QuestNotificationHudUI::OnTick});
    Play();
}

void QuestNotificationHudUI::OnDrop() {
    // The timer calls back into this object, so it is dropped and the waiting cards are released
    // before the base class is.
    if (_timer) _timer->Drop();
    _notifications.Clear();
    UIObject::OnDrop();
}

std::vector<Ref<QuestNotificationUIBase>> QuestNotificationHudUI::Pending() const {
    std::vector<Ref<QuestNotificationUIBase>> cards;
    for (const auto& [trigger, card] : _notifications) cards.push_back(card);
    return cards;
}

// Returns null when no notice is due, and callers then queue nothing. Tracking is tested on the
// trigger and on its outermost quest, because a step's own trigger need not be the one the player
// follows. The card is only constructed here; OnTimerEnd creates it in the UI.
Ref<QuestNotificationUIBase> QuestNotificationHudUI::Card(Trigger& trigger, Trigger* quest,
                                                          bool isCompleteQuest) {
    const auto& view = ViewBag::Get<TriggerViewDescription>(trigger.Description());
    if (view.Type == QuestType::Service || view.AutoTracking || _isTutorial) return nullptr;
    if (_questTrackingService && (_questTrackingService->CheckIfQuestTracked(trigger) ||
                                  (quest && _questTrackingService->CheckIfQuestTracked(*quest))))
        return nullptr;
    // Service quests have already returned above, so the default is reached only by a type without
    // a card class.
    switch (view.Type) {
    case QuestType::Other: return New<OtherQuestNotificationUI>(trigger, view, isCompleteQuest);
    case QuestType::Reputation: return New<ReputationQuestNotificationUI>(trigger, view, isCompleteQuest);
    case QuestType::Story: return New<StoryQuestNotificationUI>(trigger, view, isCompleteQuest);
    default: throw ArgumentError("Wrong Type of QuestType");
    }
}

void QuestNotificationHudUI::OnTriggerComplete(const CoreParams& params) {
    Trigger& trigger = params.ModelPath.GetSelf<Trigger>();
    if (Ref<QuestNotificationUIBase> card = Card(trigger, TriggersOf(params).second, true))
        AddTaskToQueue(card, trigger, true);
}

// The comparison is strict: with 5 items asked for, the fifth still gives a card and the sixth
// gives none.
void QuestNotificationHudUI::OnAssociationChange(const CoreParams& params) {
    const auto [trigger, quest] = TriggersOf(params);
    if (!trigger) return;
    // Items past what is asked for are no progress; a price of all of them asks for one.
    if (dynamic_cast<ItemsAssociation*>(&trigger->GetAssociation()) &&
        QuestCounters::HeldItems(*trigger) > QuestCounters::RequiredItems(QuestCounters::ItemPrice(*trigger)))
        return;
    if (Ref<QuestNotificationUIBase> card = Card(*trigger, quest, false))
        AddTaskToQueue(card, *trigger, false);
}

// Uses the same key as a change of the same task, so its card takes the place of a progress card
// still waiting.
void QuestNotificationHudUI::OnAssociationComplete(const CoreParams& params) {
    const auto [trigger, quest] = TriggersOf(params);
    if (!trigger) return;
    if (Ref<QuestNotificationUIBase> card = Card(*trigger, quest, false))
        AddTaskToQueue(card, *trigger, false);
}

void QuestNotificationHudUI::AddTaskToQueue(const Ref<QuestNotificationUIBase>& card, Trigger& trigger,
                                            bool isCompletion) {
    // A finished sub-quest adds no card of its own, and the return also leaves alone cards already
    // waiting for its steps.
    if (isCompletion && ViewBag::Get<TriggerViewDescription>(trigger.Description()).NodeType == "subQuest")
        return;
    if (auto* composite = dynamic_cast<CompositeTrigger*>(&trigger)) {
        // The composite's card speaks for the whole, so waiting cards of its direct steps are
        // removed to avoid showing them after it.
        for (Trigger& step : composite->Children()) _notifications.Remove(Ref<Trigger>(&step));
    }
    // Three changes to one task before its turn leave a single card, the latest.
    _notifications.Set(Ref<Trigger>(&trigger), card);
}

void QuestNotificationHudUI::OnTick() {
    // A living timer means a card is already on its way, so at most one runs and the notices stay
    // spaced out.
    if (_notifications.size() == 0 || (_timer && _timer->Alive())) return;
    _timer =
        TimerUtil::Create(Loops::Update, Period, {this, &QuestNotificationHudUI::OnTimerEnd}, true, false);
}

void QuestNotificationHudUI::OnTimerEnd(ITimer&) {
    // Releasing the timer lets the next tick start another for the cards that remain.
    _timer = nullptr;
    if (_notifications.size() == 0) return;
    // Copies the pair, not a reference to it, because the entry is removed from the map on the
    // next line while the card is still needed.
    const auto [trigger, card] = *_notifications.begin();
    _notifications.Remove(trigger);
    GetUIManager().CreateUiObject(card, GetSceneObject(), this);
    // Comes after the creation, since until then the card has no object on screen to fill.
    card->UpdateState();
}

} // namespace Saltwake::World
