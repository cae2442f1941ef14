/*
 * Draws the rows of the followed quest's tasks and keeps their marks and counters in step with the
 * model. The base row observes its association: a change runs the derived UpdateState, and a
 * completion also runs CompleteTask. That either sets the done marks at once or starts the
 * Complete coroutine, which waits while the row is suspended, plays the clip and swaps the marks
 * when it finishes. The derived rows differ in their text, their counter and in when they count as
 * done.
 */
#include "World/Game.World/UI/Quests/QuestHUD/TaskQuestHudUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Utils/RichTextUtil.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Quests/QuestCounters.h"
#include "World/Game.World/UI/Quests/QuestDescriptions.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"

#include <algorithm>

namespace Saltwake::World {

void TaskQuestHudUIBaseView::Describe(Fields& fields) {
    fields.Required("OrDivider", OrDivider);
    fields.Required("Icon", Icon);
    fields.Required("DoneIcon", DoneIcon);
    fields.Required("Gradient", Gradient);
    fields.Required("TaskText", TaskText);
    fields.Required("Counter", Counter);
    fields.Required("Animation", Animation);
    fields.Required("CompleteQuestSfx", CompleteQuestSfx);
}

TaskQuestHudUIBase::TaskQuestHudUIBase(Trigger& quest)
    : trigger(&quest), association(&quest.GetAssociation()) {}

void TaskQuestHudUIBase::OnInitialize() {
    UIObject::OnInitialize();
    Observe(*association, association->Categories().Changed, &TaskQuestHudUIBase::UpdateState);
    Observe(*association, association->Categories().Completed, &TaskQuestHudUIBase::OnAssociationComplete);
    // A task already done when the row appears gets its marks straight away, so the flourish is
    // kept for completions seen live.
    if (trigger->CheckTriggerForCompletion()) CompleteTask(false);
    else UnCompleteTask();
    _isOneFrameBreak = true;
}

void TaskQuestHudUIBase::OnAssociationComplete() {
    // The counter is refreshed first, so it shows the final amount when the flourish starts.
    UpdateState();
    CompleteTask(true);
}

void TaskQuestHudUIBase::OnDrop() {
    // Stops the wait for the clip, whose listener writes to this row's view.
    if (_completeFuture) _completeFuture->Cancel();
    UIObject::OnDrop();
}

std::string TaskQuestHudUIBase::Text() const {
    return QuestDescriptions::GetText(association, true, false, false);
}

void TaskQuestHudUIBase::SetCounter(const std::string& text) {
    View().Counter->SetText(text);
}

void TaskQuestHudUIBase::CompleteTask(bool withAnimation) {
    // A row hidden by itself or by a parent takes the direct path below, and its marks are right
    // when it is next shown.
    if (withAnimation && View().Animation->GetSceneObject().IsActiveInHierarchy()) {
        FutureExtension::Bind(FutureUtil::Coroutine(Complete()), this)->Run();
        return;
    }
    View().Icon->SetActive(false);
    View().DoneIcon->SetActive(true);
    View().Gradient->SetActive(false);
}

Routine TaskQuestHudUIBase::Complete() {
    // The coroutine can sleep across many frames, and this reference keeps the row alive until it
    // ends.
    const Ref<TaskQuestHudUIBase> self(this);
    // The exchange clears the flag as it is read, so the short wait is taken once. OnInitialize
    // and the end of the clip set it again for the next run.
    if (std::exchange(_isOneFrameBreak, false)) co_yield FutureUtil::Wait(0.01f)->Run();
    while (_isSuspended) co_yield FutureUtil::Wait(0.01f)->Run();
    View().Animation->Play(DoneAnimation);
    // Kept in a field so that OnDrop can cancel it.
    _completeFuture = New<WaitAnimationFinishFuture>(View().Animation, std::string(DoneAnimation));
    // Attached before the future is run, so that its end can't be missed. Until then the row keeps
    // the open mark, with the clip playing over it.
    _completeFuture->AddListener(FutureCompletionState::Done, [this](IFuture&) {
        View().Icon->SetActive(false);
        View().DoneIcon->SetActive(true);
        View().Gradient->SetActive(false);
        _isOneFrameBreak = true;
    });
    FutureExtension::Bind(_completeFuture, this)->Run();
    AudioSourcePool::Instance().Play(View().CompleteQuestSfx, 1, 0);
}

void TaskQuestHudUIBase::UnCompleteTask() {
    View().Icon->SetActive(true);
    View().DoneIcon->SetActive(false);
    View().Gradient->SetActive(false);
}

void TaskQuestHudUIBase::ShowOrDivider(bool isShow) {
    View().OrDivider->SetActive(isShow);
}

void CountingTaskQuestHudUI::OnInitialize() {
    TaskQuestHudUIBase::OnInitialize();
    View().TaskText->SetComposed(
        [self = Weak<CountingTaskQuestHudUI>(this)] { return self ? self->Text() : std::string(); });
    // Called by hand for the first counter, since the observers set up by the base report later
    // changes only.
    UpdateState();
}

void CountingTaskQuestHudUI::UpdateState() {
    // A kind for which QuestCounters has no counter gives no value, and its counter is blanked.
    SetCounter(QuestCounters::Of(*association).value_or(std::string()));
}

void ItemsTaskQuestHudUI::OnInitialize() {
    TaskQuestHudUIBase::OnInitialize();
    // Set before the text and UpdateState, which both read through it.
    _price = &QuestCounters::ItemPrice(*trigger);
    View().TaskText->SetComposed([self = Weak<ItemsTaskQuestHudUI>(this)] {
        if (!self) return std::string();
        const InventoryItemDescription& item = self->_price->ItemDescription();
        // The item's name is coloured by its rarity and then formatted into the task's text.
        const std::string name =
            RichTextUtil::GetColorizedText(ViewBag::Get<InventoryItemViewDescription>(item).Name(),
                                           RarityColors::Item(item.Rarity).GradeTextColor);
        return StringUtil::FormatString(self->Text(), {name});
    });
    // Taken from the trigger before the first UpdateState, so that a task already complete is not
    // seen as newly done and played again.
    _isTaskCompleted = trigger->CheckTriggerForCompletion();
    UpdateState();
}

void ItemsTaskQuestHudUI::UpdateState() {
    const int required = QuestCounters::RequiredItems(*_price);
    // The shown amount stops at the requirement: with 5 required and 7 held, held becomes 5, which
    // still passes the test for completion below.
    const int held =
        std::clamp(CastTo<ItemsAssociation>(*association).GetItemsAmount(), 0, std::max(required, 0));
    SetCounter(QuestCounters::Format(held, required));
    // The flag makes this act on a change only. With 5 required, going from 4 to 5 plays the
    // flourish once and a further item does nothing; falling to 3 brings the open mark back.
    if (held >= required && !_isTaskCompleted) {
        _isTaskCompleted = true;
        CompleteTask(true);
    } else if (_isTaskCompleted && (held < required || held == 0)) {
        _isTaskCompleted = false;
        UnCompleteTask();
    }
}

void DoneQuestHudUI::OnInitialize() {
    TaskQuestHudUIBase::OnInitialize();
    _view = &ViewBag::Get<TriggerViewDescription>(trigger->Description());
    // The base observes the association only, while this row also depends on the trigger's own
    // completion.
    Observe(*trigger, trigger->Categories().Completed, &DoneQuestHudUI::UpdateState);
    _view->DeliveryText.ShowIn(*View().TaskText);
    // These lines come after the base call because they override the marks it chose. A quest with
    // MarkWhenCompleted starts open and is ticked later; any other starts ticked.
    View().Icon->SetActive(_view->MarkWhenCompleted);
    View().DoneIcon->SetActive(!_view->MarkWhenCompleted);
    View().Gradient->SetActive(false);
    View().Counter->GetSceneObject().SetActive(false);
}

void DoneQuestHudUI::UpdateState() {
    // Without MarkWhenCompleted there is nothing to do, as the row was ticked from the start. The
    // flag lets this method ask for the flourish once.
    if (_view->MarkWhenCompleted && trigger->Completed() && !_isTaskCompleted) {
        _isTaskCompleted = true;
        CompleteTask(true);
    }
}

} // namespace Saltwake::World
