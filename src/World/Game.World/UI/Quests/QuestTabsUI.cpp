/*
 * Builds the journal's collapsible quest groups and the entries inside them. A tab makes one entry
 * for each quest it was given, shows and hides them along with itself, and passes an entry's click
 * on through TaskClicked. An entry redraws its icons when the tracked quest changes. Badges for
 * new quests come from the hooks in QuestBadges, and an entry gives its badge up once it is
 * selected, clicked or hidden.
 */
#include "World/Game.World/UI/Quests/QuestTabsUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/Utils/TransformExtension.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Quests/QuestBadges.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"

namespace Saltwake::World {
namespace {

bool IsTracked(const Trigger& quest) {
    return Locator::Resolve<QuestTrackingService>()->GetTrackedQuest() == quest.Key();
}

} // namespace

// The views.

void QuestTaskTabUIView::Describe(Fields& fields) {
    fields.Required("Select", Select);
    fields.Required("Notification", Notification);
    fields.Required("DeliverIcon", DeliverIcon);
    fields.Required("TrackedDeliverIcon", TrackedDeliverIcon);
    fields.Required("TrackerIcon", TrackerIcon);
    fields.Required("Button", Button);
    fields.Required("HeaderText", HeaderText);
    fields.Required("DescriptionText", DescriptionText);
}

void QuestTabUIView::Describe(Fields& fields) {
    fields.Required("TasksContainer", TasksContainer);
    fields.Required("ArrowUp", ArrowUp);
    fields.Required("ArrowDown", ArrowDown);
    fields.Required("Select", Select);
    fields.Required("NotificationIcon", NotificationIcon);
    fields.Required("Button", Button);
    fields.Required("HeaderText", HeaderText);
    fields.Required("DescriptionText", DescriptionText);
}

// An entry.

void QuestTaskTabUIBase::OnInitialize() {
    UIObject::OnInitialize();
    _questView->Name.ShowIn(*View().HeaderText);
    OnClick(View().Button, {this, &QuestTaskTabUIBase::OnButtonClick});
    // The hook may be unset, in which case the entry simply has no badge.
    if (auto& find = QuestBadges::Instance().FindQuest) _badge = find(*_quest);
    // A badge kept from an earlier start reads as off until it changes, yet its quest is as new as ever.
    View().Notification->SetActive(_badge != nullptr);
    // The badge is tested again inside the callback because DestroyBadge clears the field, after
    // which a late change must read as off.
    if (_badge) Listen(_badge, &IHudBadge::Changed, [this] { OnChange(_badge && _badge->State()); });
    UpdateIcons();
    // Every entry listens, because moving the tracker from one quest to another changes the icons
    // of both.
    GEvent::Attach(GlobalEvents::QuestUntracked, {this, &QuestTaskTabUIBase::OnQuestUntracked}, this);
    GEvent::Attach(GlobalEvents::QuestTracked, {this, &QuestTaskTabUIBase::OnQuestTracked}, this);
}

void QuestTaskTabUIBase::OnDrop() {
    _badge = nullptr;
    Clicked.Clear();
    UIObject::OnDrop();
}

void QuestTaskTabUIBase::OnHideFinish() {
    // Runs the whole of Select, so hiding an entry clears its badge as well as its highlight.
    Select(false);
}

void QuestTaskTabUIBase::UpdateIcons() {
    // At most one of the three icons is on. A ready quest shows the deliver icon, or the tracked
    // deliver icon when followed; a followed quest that is not ready shows the tracker, and the
    // rest show none. Quests with AutoComplete never count as ready, having nothing to hand in.
    const bool tracked = IsTracked(*_quest);
    const bool ready = _quest->CheckTriggerForCompletion() && !_quest->Description().AutoComplete;
    View().DeliverIcon->SetActive(!tracked && ready);
    View().TrackedDeliverIcon->SetActive(tracked && ready);
    View().TrackerIcon->SetActive(tracked && !ready);
}

void QuestTaskTabUIBase::Select(bool isSelected) {
    View().Select->SetActive(isSelected);
    // Seen: the new-quest marker has done its work.
    DestroyBadge();
}

void QuestTaskTabUIBase::OnButtonClick() {
    Clicked(*this);
    // Does nothing if a listener of Clicked has already selected the entry, since Select gives up
    // the badge too.
    DestroyBadge();
}

void QuestTaskTabUIBase::OnChange(bool state) {
    View().Notification->SetActive(state);
}

void QuestTaskTabUIBase::DestroyBadge() {
    if (!_badge) return;
    // Cleared before the hook runs, so a change raised while the badge is destroyed can't turn the
    // marker back on, and a nested call returns early. It also means the hook is called once for a
    // badge.
    _badge = nullptr;
    View().Notification->SetActive(false);
    if (auto& destroy = QuestBadges::Instance().DestroyQuest) destroy(*_quest);
}

// A tab.

void QuestTabUIBase::OnInitialize() {
    UIObject::OnInitialize();
    // Empties the container of whatever the prefab holds there, so that only the entries made
    // below remain.
    TransformExtension::DestroyAllChildren(View().TasksContainer->GetSceneObject());
    OnClick(View().Button, {this, &QuestTabUIBase::OnButtonClick});
    if (auto& find = QuestBadges::Instance().FindCategory) _questCategoryButtonBadge = find(_questType);
    if (_questCategoryButtonBadge) {
        Listen(_questCategoryButtonBadge, &IHudBadge::Changed,
               [this] { OnQuestCategoryNotificationChange(_questCategoryButtonBadge->State()); });
    }
    // The category's icon follows the badge's current state, unlike an entry's marker, which
    // starts on whenever a badge exists.
    View().NotificationIcon->SetActive(_questCategoryButtonBadge && _questCategoryButtonBadge->State());
    // The up arrow stands for an open group, matching _collapsed, which starts false.
    View().ArrowUp->SetActive(true);
    View().ArrowDown->SetActive(false);
    SetTexts();
    for (const auto& [quest, view] : quests) {
        // MakeEntry picks the entry type of the derived tab. The entries keep the order of the
        // quests given.
        Ref<QuestTaskTabUIBase> entry =
            GetUIManager().CreateUiObject(MakeEntry(*quest, *view), View().TasksContainer, this);
        Listen(entry, &QuestTaskTabUIBase::Clicked, {this, &QuestTabUIBase::OnTaskClick});
        _taskTabs.push_back(entry);
    }
}

void QuestTabUIBase::OnDrop() {
    TaskClicked.Clear();
    _questCategoryButtonBadge = nullptr;
    UIObject::OnDrop();
}

void QuestTabUIBase::OnShowStart() {
    // Entries are UI objects of their own, so the tab has to show and hide them itself.
    for (const auto& entry : _taskTabs) GetUIManager().ShowUiObject(entry.Get());
}

void QuestTabUIBase::OnHideFinish() {
    for (const auto& entry : _taskTabs) GetUIManager().HideUiObject(entry.Get());
    Select(false);
}

void QuestTabUIBase::Select(bool isSelected) {
    // Forgetting the entry lets a later click on it be reported again, as OnTaskClick ignores the
    // current one. Selecting the tab leaves the current entry alone.
    if (!isSelected) _currentQuestTask = nullptr;
    View().Select->SetActive(isSelected);
}

void QuestTabUIBase::OnButtonClick() {
    _collapsed = !_collapsed;
    View().ArrowUp->SetActive(!_collapsed);
    View().ArrowDown->SetActive(_collapsed);
    // Collapsing only deactivates the container; the entries and the current selection are kept.
    View().TasksContainer->GetSceneObject().SetActive(!_collapsed);
}

void QuestTabUIBase::OnTaskClick(QuestTaskTabUIBase& entry) {
    if (&entry == _currentQuestTask) return;
    // Stored before the signal, so a repeated click on the same entry is dropped even while
    // listeners are running.
    _currentQuestTask = &entry;
    TaskClicked(*this, entry);
}

void QuestTabUIBase::OnQuestCategoryNotificationChange(bool state) {
    View().NotificationIcon->SetActive(state);
}

void QuestTabUIBase::CancelQuest(QuestTaskTabUIBase& entry) {
    // Erasing removes the tab's own reference, so this one keeps the entry alive until it has been
    // closed.
    const Ref<QuestTaskTabUIBase> kept(&entry);
    std::erase(_taskTabs, kept);
    // The pointer does not own the entry and would dangle if it were left.
    if (_currentQuestTask == &entry) _currentQuestTask = nullptr;
    GetUIManager().CloseUiObject(&entry);
}

QuestTaskTabUIBase* QuestTabUIBase::SelectFirstQuestTaskTab() {
    if (_taskTabs.empty()) return nullptr;
    _currentQuestTask = _taskTabs.front().Get();
    // Highlights the entry without raising TaskClicked, so the caller has to act on the result
    // itself. A click on this entry is then ignored while it stays current.
    _currentQuestTask->Select(true);
    return _currentQuestTask;
}

void StoryQuestTabUI::SetTexts() {
    // The key is copied into the closure, which therefore doesn't need the tab, and the locale
    // string is read each time the text is composed.
    View().HeaderText->SetComposed(
        [key = _key] { return StringUtil::FormatString(Locale::GetString("StoryQuestHeader"), {key}); });
    View().DescriptionText->SetText("");
}

ReputationQuestTabUI::ReputationQuestTabUI(Faction& faction, QuestGroup quests)
    : QuestTabUIBase(std::move(quests), faction.Key(), QuestType::Reputation), _faction(&faction) {}

void ReputationQuestTabUI::SetTexts() {
    // Only the header is set; the description keeps what the prefab has.
    ViewBag::Get<FactionViewDescription>(_faction->Description()).Name.ShowIn(*View().HeaderText);
}

void OtherQuestTabUI::SetTexts() {
    View().HeaderText->SetKey("Quests_Tab_Header");
    View().DescriptionText->SetKey("Quests_Tab_Description");
}

} // namespace Saltwake::World
