/*
 * Fills one quest notice and closes it again. OnInitialize starts the lifetime timer and writes
 * what is known at once: the quest's name with the done marks for a completed quest, otherwise the
 * task's text and a counter. Goals of bringing items are finished by UpdateState, which has to run
 * after OnInitialize, since both set the task text and the later one wins. The timer ends in
 * Timeout, which asks the UI manager to close the card.
 */
#include "World/Game.World/UI/Quests/QuestHUD/QuestNotificationsUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Quests/QuestCounters.h"
#include "World/Game.World/UI/Quests/QuestDescriptions.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include <typeinfo>

#include <algorithm>

namespace Saltwake::World {

void QuestNotificationUIBaseView::Describe(Fields& fields) {
    fields.Required("DoneIcon", DoneIcon);
    fields.Required("DoneVfx", DoneVfx);
    fields.Required("TaskName", TaskName);
    fields.Required("Counter", Counter);
}

QuestNotificationUIBase::QuestNotificationUIBase(Trigger& trigger, const TriggerViewDescription& triggerView,
                                                 bool isCompleteQuest)
    : _trigger(&trigger), _triggerView(&triggerView), _isCompleteQuest(isCompleteQuest),
      _association(&trigger.GetAssociation()) {}

void QuestNotificationUIBase::OnInitialize() {
    UIObject::OnInitialize();
    _timer = TimerUtil::Create(Loops::Update, Lifetime, [this](ITimer&) { Timeout(); }, true, false);
    if (_isCompleteQuest) {
        _triggerView->Name.ShowIn(*View().TaskName);
        View().Counter->GetSceneObject().SetActive(false);
        View().DoneIcon->SetActive(true);
        View().DoneVfx->SetActive(true);
        return;
    }
    // The closure holds the card weakly, so a text composed after the card is gone comes out empty
    // instead of reading through a dead pointer.
    View().TaskName->SetComposed([self = Weak<QuestNotificationUIBase>(this)] {
        return self ? QuestDescriptions::GetText(self->_association, true, false, false) : std::string();
    });
    if (auto* enchant = dynamic_cast<EnchantItemAssociation*>(_association)) {
        // A goal of a level counts the best enchantment held, not the enchanting done.
        const auto& description = enchant->GetDescription();
        // A LevelAmount of 3 counts the amount done against 3. With LevelAmount 1 and UpToLevel 5
        // the best enchantment held is counted against 5, and with 1 and 0 the counter is blank.
        if (description.LevelAmount > 1)
            View().Counter->SetText(QuestCounters::Format(enchant->GetAmount(), description.LevelAmount));
        else if (description.UpToLevel >= 1)
            View().Counter->SetText(
                QuestCounters::Format(enchant->GetMaxInventoryEnchant(), description.UpToLevel));
        else View().Counter->SetText("");
    } else if (!dynamic_cast<ItemsAssociation*>(_association)) {
        // Items goals skip this branch, so their counter stays untouched until UpdateState.
        if (auto counter = QuestCounters::Of(*_association)) View().Counter->SetText(*counter);
        // The bare kind keeps the template's own text.
        else if (typeid(*_association) != typeid(Association)) View().Counter->SetText("");
    }
}

void QuestNotificationUIBase::OnDrop() {
    // Set here only when the card goes before its time is up, as Timeout clears it.
    if (_timer) _timer->Drop();
    UIObject::OnDrop();
}

void QuestNotificationUIBase::UpdateState() {
    if (_isCompleteQuest || !dynamic_cast<ItemsAssociation*>(_association)) return;
    InventoryItemPrice& price = QuestCounters::ItemPrice(*_trigger);
    const int required = QuestCounters::RequiredItems(price);
    // Replaces the text from OnInitialize with one that has the item's name formatted in. The name
    // is looked up inside the closure, each time the text is composed.
    View().TaskName->SetComposed([self = Weak<QuestNotificationUIBase>(this),
                                  item = &price.ItemDescription()] {
        if (!self) return std::string();
        const std::string name = ViewBag::Get<InventoryItemViewDescription>(*item).Name();
        return StringUtil::FormatString(QuestDescriptions::GetText(self->_association, true, false, false),
                                        {name});
    });
    // With 5 required and 8 held, the counter gets 5 against 5. The upper bound is kept at 0 or
    // more because std::clamp needs a low bound no greater than the high one.
    View().Counter->SetText(QuestCounters::Format(
        std::clamp(QuestCounters::HeldItems(*_trigger), 0, std::max(required, 0)), required));
}

void QuestNotificationUIBase::Timeout() {
    // Cleared before the close, so that OnDrop finds no timer left to drop.
    _timer = nullptr;
    GetUIManager().CloseUiObject(this);
}

} // namespace Saltwake::World
