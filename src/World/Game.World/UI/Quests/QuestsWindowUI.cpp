/*
 * Runs the quest journal window. On opening it collects the active root quests, groups them by
 * type into tabs and picks the "all" category, which shows the tabs and selects the first quest.
 * From then on each category choice, task click or cancellation changes the shared selection (a
 * tab and an entry in it) and redraws what depends on it: the details, the task rows, the
 * resources or rewards, and the buttons. The category has to be set before the header and the tabs
 * are updated, since both read it.
 */
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Associations/ShipAssociations.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Ship/ShipUpgradeDescription.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"
#include "Model/Game.Models/Triggers/CompositeTrigger.h"
#include "Model/Game.Models/Triggers/ParallelTriggers.h"
#include "Model/Game.Models/Triggers/QueueTrigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/Utils/TransformExtension.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"
#include "World/Game.World/UI/Quests/QuestBadges.h"
#include "World/Game.World/UI/Quests/QuestTaskFactory.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/Views/TriggersViewUtil.h"

#include <algorithm>

namespace Saltwake::World {
namespace {

// Resolves the service anew on each call and dereferences it unchecked, so it must be registered
// before the journal shows its buttons.
QuestTrackingService& Tracking() {
    return *(Locator::Resolve<QuestTrackingService>());
}

// Compares keys rather than objects. The service gives one tracked key, so tracking another quest
// makes the former one show as untracked.
bool IsTracked(const Trigger& quest) {
    return Tracking().GetTrackedQuest() == quest.Key();
}

// Switches the button's whole scene object on or off, rather than just making it unclickable.
void SetShown(const Weak<Button>& button, bool isShown) {
    button->GetSceneObject().SetActive(isShown);
}

} // namespace

// The single instance is made on the first call and shared by later callers.
QuestBadges& QuestBadges::Instance() {
    static QuestBadges badges;
    return badges;
}

// The views.

void QuestsWindowUIView::Describe(Fields& fields) {
    // Each string is the name under which a reference is looked up, and it is spelled like its
    // member. A new reference needs a line here as well as a member in the view.
    fields.Required("StoryQuestsBlock", StoryQuestsBlock);
    fields.Required("ReputationQuestsBlock", ReputationQuestsBlock);
    fields.Required("OtherQuestsBlock", OtherQuestsBlock);
    fields.Required("StoryQuestsContainer", StoryQuestsContainer);
    fields.Required("ReputationQuestsContainer", ReputationQuestsContainer);
    fields.Required("OtherQuestsContainer", OtherQuestsContainer);
    fields.Required("QuestTaskContainer", QuestTaskContainer);
    fields.Required("RewardsPanel", RewardsPanel);
    fields.Required("RewardsContainer", RewardsContainer);
    fields.Required("ResourcesPanel", ResourcesPanel);
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Required("QuestInfo", QuestInfo);
    fields.Required("EmptyQuests", EmptyQuests);
    fields.Required("LocationBlock", LocationBlock);
    fields.Required("QuestTaskPrefab", QuestTaskPrefab);
    fields.Required("CloseButton", CloseButton);
    fields.Required("TrackQuestButton", TrackQuestButton);
    fields.Required("UntrackQuestButton", UntrackQuestButton);
    fields.Required("CancelQuestButton", CancelQuestButton);
    fields.Required("AllQuestsButton", AllQuestsButton);
    fields.Required("StoryQuestsButton", StoryQuestsButton);
    fields.Required("ReputationQuestsButton", ReputationQuestsButton);
    fields.Required("OtherQuestsButton", OtherQuestsButton);
    fields.Required("AllQuestsButtonTrigger", AllQuestsButtonTrigger);
    fields.Required("StoryQuestsButtonTrigger", StoryQuestsButtonTrigger);
    fields.Required("ReputationQuestsButtonTrigger", ReputationQuestsButtonTrigger);
    fields.Required("OtherQuestsButtonTrigger", OtherQuestsButtonTrigger);
    fields.Required("HeaderCategoryText", HeaderCategoryText);
    fields.Required("QuestName", QuestName);
    fields.Required("LocationsText", LocationsText);
    fields.Required("QuestDescription", QuestDescription);
}

// The window.

void QuestsWindowUI::OnInitialize() {
    // The base is initialised before anything reads the view. The shared UI switched off on the
    // next line comes back in OnDrop.
    CanvasUIObject::OnInitialize();
    UIActivityController::ActivateCommonUI(false);
    // Clears whatever the containers hold before any tab or row is made. Run after
    // InitializeQuests, this would destroy the tabs just created.
    for (const Weak<UIRect>* container :
         {&View().StoryQuestsContainer, &View().ReputationQuestsContainer, &View().OtherQuestsContainer,
          &View().RewardsContainer, &View().ResourcesContainer, &View().QuestTaskContainer})
        TransformExtension::DestroyAllChildren((*container)->GetSceneObject());
    OnClick(View().CloseButton, {this, &QuestsWindowUI::OnCloseButtonClick});
    OnClick(View().TrackQuestButton, {this, &QuestsWindowUI::OnTrackQuestButtonClick});
    OnClick(View().UntrackQuestButton, {this, &QuestsWindowUI::OnUntrackQuestButtonClick});
    OnClick(View().CancelQuestButton, {this, &QuestsWindowUI::OnCancelQuestButtonClick});

    // Service quests are left out here, so they appear in no tab. The map stores the address of
    // the view description, so that description has to outlive the window.
    for (const Ref<Trigger>& quest : TriggersViewUtil::GetRootActiveTriggers()) {
        const auto& view = ViewBag::Get<TriggerViewDescription>(quest->Description());
        if (view.Type != QuestType::Service) _activeQuests[quest] = &view;
    }

    Listen(View().AllQuestsButtonTrigger, &PointerTrigger::Clicked,
           {this, &QuestsWindowUI::OnAllQuestsButtonClick});
    Listen(View().StoryQuestsButtonTrigger, &PointerTrigger::Clicked,
           {this, &QuestsWindowUI::OnStoryQuestsButtonClick});
    Listen(View().ReputationQuestsButtonTrigger, &PointerTrigger::Clicked,
           {this, &QuestsWindowUI::OnReputationQuestsButtonClick});
    Listen(View().OtherQuestsButtonTrigger, &PointerTrigger::Clicked,
           {this, &QuestsWindowUI::OnOtherQuestsButtonClick});

    // The tabs must exist before the click, because the click shows them and selects the first
    // one.
    InitializeQuests();
    // Opens the journal on all quests by the same path as a user's click, so the listeners above
    // must already be attached. It also moves the category away from None, for which UpdateHeader
    // throws.
    View().AllQuestsButtonTrigger->Click();
    UpdateButtons();
    UpdateHeader();
}

void QuestsWindowUI::OnDrop() {
    // Undoes the switch made in OnInitialize, then lets go of the reward and price lists before
    // the base drops the window.
    UIActivityController::ActivateCommonUI(true);
    _rewardItemsUI = nullptr;
    _priceItemsUI = nullptr;
    CanvasUIObject::OnDrop();
}

// Builds one tab per group. Story quests are grouped by chapter, reputation quests by faction path
// and the rest by their other key. For example, two story quests of chapter 3 and one of chapter 4
// give two tabs, with keys "3" and "4".
void QuestsWindowUI::InitializeQuests() {
    // Groups keep the order in which their key first comes, and so do the quests in them.
    const auto group = [this](QuestType type, auto keyOf) {
        // A key seen for the first time makes an empty group, which the quest then joins, so no
        // group is ever empty.
        OrderedMap<std::string, QuestGroup> groups;
        for (const auto& [quest, view] : _activeQuests)
            if (view->Type == type) groups[keyOf(*view)].emplace_back(quest, view);
        return groups;
    };
    for (auto& [chapter, quests] :
         group(QuestType::Story, [](const auto& view) { return std::to_string(view.Chapter); }))
        AddTab(New<StoryQuestTabUI>(chapter, quests), *View().StoryQuestsContainer, _storyTabs);
    for (auto& [factionPath, quests] :
         group(QuestType::Reputation, [](const auto& view) { return view.FactionPath; })) {
        // The path is resolved to the live faction model, because the reputation tab takes the
        // faction itself rather than its path.
        Faction& faction = PathUtil::GetModel<Faction>(*(GlobalState::Context()), factionPath);
        AddTab(New<ReputationQuestTabUI>(faction, quests), *View().ReputationQuestsContainer,
               _reputationTabs);
    }
    for (auto& [key, quests] : group(QuestType::Other, [](const auto& view) { return view.OtherKey; }))
        AddTab(New<OtherQuestTabUI>(key, quests), *View().OtherQuestsContainer, _otherTabs);
}

// Creates the tab inside its container, listens to it and adds it to the list of its kind.
// ShowTabs and SelectFirstQuestTab work from these lists, so a tab missing from them would not be
// shown or selected.
void QuestsWindowUI::AddTab(const Ref<QuestTabUIBase>& tab, UIRect& container,
                            std::vector<Ref<QuestTabUIBase>>& list) {
    GetUIManager().CreateUiObject(tab, container, this);
    Listen(tab, &QuestTabUIBase::TaskClicked, {this, &QuestsWindowUI::OnTaskClick});
    Listen(tab, &IUIObject::Hidden, {this, &QuestsWindowUI::OnTabHide});
    list.push_back(tab);
}

// Does nothing when the category is already chosen. Otherwise the chosen button is marked selected
// and made unclickable, while the other three become clickable again.
void QuestsWindowUI::ChooseCategory(QuestCategory category) {
    if (_currentCategory == category) return;
    const std::pair<QuestCategory, Weak<Button>*> buttons[] = {
        {QuestCategory::All, &View().AllQuestsButton},
        {QuestCategory::Story, &View().StoryQuestsButton},
        {QuestCategory::Reputation, &View().ReputationQuestsButton},
        {QuestCategory::Other, &View().OtherQuestsButton}};
    for (const auto& [buttonCategory, button] : buttons) {
        (*button)->SetSelected(buttonCategory == category);
        (*button)->SetInteractable(buttonCategory != category);
    }
    // Set before the two updates, which both read it.
    _currentCategory = category;
    UpdateHeader();
    UpdateQuests();
}

void QuestsWindowUI::UpdateHeader() {
    std::string_view key;
    // None and Daily have no header and end in the exception, so a category must be given a case
    // here before it can be chosen.
    switch (_currentCategory) {
    case QuestCategory::All: key = "QuestAllCategoryHeader"; break;
    case QuestCategory::Story: key = "QuestStoryCategoryHeader"; break;
    case QuestCategory::Reputation: key = "QuestStoryCategoryReputation"; break;
    case QuestCategory::Other: key = "QuestOtherCategoryHeader"; break;
    default:
        throw OutOfRangeError(fmt::format("QuestsWindowUI::UpdateHeader/No header for the category {}",
                                          static_cast<int>(_currentCategory)));
    }
    View().HeaderCategoryText->SetKey(std::string(key));
}

// Shows or hides a whole kind of tab. Showing leaves the selection alone, so a selected tab that
// stays visible across a change of category remains selected.
void QuestsWindowUI::ShowTabs(std::vector<Ref<QuestTabUIBase>>& tabs, bool show) {
    for (const Ref<QuestTabUIBase>& tab : tabs) {
        if (show) {
            GetUIManager().ShowUiObject(tab.Get());
            continue;
        }
        // The selection goes with its tab, or its buttons would act on nothing. It is let go before the
        // tab hides, since a tab without a hide animation reports itself hidden at once.
        if (tab.Get() == _currentSelectedQuestTab) {
            _currentSelectedQuestTab = nullptr;
            if (_currentSelectedQuestTaskTab) _currentSelectedQuestTaskTab->Select(false);
            _currentSelectedQuestTaskTab = nullptr;
        }
        GetUIManager().HideUiObject(tab.Get());
    }
}

// Brings the tabs, the blocks and the details panel in line with the current category. "All" turns
// on the three kinds together, any other category just its own.
void QuestsWindowUI::UpdateQuests() {
    const bool all = _currentCategory == QuestCategory::All;
    const bool story = all || _currentCategory == QuestCategory::Story;
    const bool reputation = all || _currentCategory == QuestCategory::Reputation;
    const bool other = all || _currentCategory == QuestCategory::Other;
    ShowTabs(_storyTabs, story);
    ShowTabs(_reputationTabs, reputation);
    ShowTabs(_otherTabs, other);
    // A block needs both a matching category and at least one tab, so a heading does not stand
    // over an empty list. With the Story category and no story tabs, all three blocks are off and
    // EmptyQuests shows in place of QuestInfo.
    const bool storyBlock = story && !_storyTabs.empty();
    const bool reputationBlock = reputation && !_reputationTabs.empty();
    const bool otherBlock = other && !_otherTabs.empty();
    View().StoryQuestsBlock->SetActive(storyBlock);
    View().ReputationQuestsBlock->SetActive(reputationBlock);
    View().OtherQuestsBlock->SetActive(otherBlock);
    const bool any = storyBlock || reputationBlock || otherBlock;
    View().QuestInfo->SetActive(any);
    View().EmptyQuests->SetActive(!any);
    // By now ShowTabs has dropped a selection whose tab is hidden. A selection that is still
    // visible is kept, so the user's place is not lost.
    if (!_currentSelectedQuestTab) SelectFirstQuestTab();
    UpdateButtons();
}

// Looks through story, reputation and other tabs in that order and takes the first one showing, so
// it has to run after ShowTabs. When none is showing, nothing is selected and the details stay as
// they were.
void QuestsWindowUI::SelectFirstQuestTab() {
    for (auto* tabs : {&_storyTabs, &_reputationTabs, &_otherTabs}) {
        for (const Ref<QuestTabUIBase>& tab : *tabs) {
            if (!tab->IsShowed()) continue;
            tab->Select(true);
            _currentSelectedQuestTaskTab = tab->SelectFirstQuestTaskTab();
            _currentSelectedQuestTab = tab.Get();
            UpdateQuestInfo();
            UpdateButtons();
            return;
        }
    }
}

// Moves the selection to the clicked entry. The tabs change only when the entry lies in another
// tab.
void QuestsWindowUI::OnTaskClick(QuestTabUIBase& tab, QuestTaskTabUIBase& entry) {
    if (&tab != _currentSelectedQuestTab) {
        if (_currentSelectedQuestTab) _currentSelectedQuestTab->Select(false);
        _currentSelectedQuestTab = &tab;
        tab.Select(true);
    }
    // The old entry is deselected before the new one is selected. In the opposite order, a second
    // click on the same entry would leave it unselected.
    if (_currentSelectedQuestTaskTab) _currentSelectedQuestTaskTab->Select(false);
    _currentSelectedQuestTaskTab = &entry;
    entry.Select(true);
    UpdateQuestInfo();
    UpdateButtons();
}

// Drops the tab pointer if the selected tab reports itself hidden. ShowTabs has already cleared it
// by then, but OnCancelQuestButtonClick hides the tab first and clears afterwards.
void QuestsWindowUI::OnTabHide(IUIObject& tab) {
    // The cast brings both sides to the same base type, so that the addresses can be compared.
    if (&tab == static_cast<IUIObject*>(_currentSelectedQuestTab)) _currentSelectedQuestTab = nullptr;
}

// Fills the details from the selected entry and leaves them unchanged when there is none. The
// quest must be a key of _activeQuests, as its view is dereferenced straight from the lookup.
void QuestsWindowUI::UpdateQuestInfo() {
    if (!_currentSelectedQuestTaskTab) return;
    Trigger& quest = _currentSelectedQuestTaskTab->Quest();
    const TriggerViewDescription& view = *_activeQuests.GetOr(Ref<Trigger>(&quest));
    view.Name.ShowIn(*View().QuestName);

    std::vector<LocalizedText> names;
    // A quest still in progress, or one that completes by itself, lists the places where its work
    // is done. A finished quest that has to be handed in shows its delivery point instead, if it
    // has one.
    if (!quest.CheckTriggerForCompletion() || quest.Description().AutoComplete) {
        for (MapPoint* point : view.LocationMapPoints())
            names.push_back(ViewBag::Get<MapPointViewDescription>(point->Description()).Name);
    } else if (MapPoint* delivery = view.DeliveryMapPoint()) {
        names.push_back(ViewBag::Get<MapPointViewDescription>(delivery->Description()).Name);
    }
    // With no names the whole block is hidden, not just its text.
    View().LocationBlock->SetActive(!names.empty());
    // The closure holds its own copy of the names, since the local list ends with this method. The
    // names become strings inside it, joined by ", ".
    View().LocationsText->SetComposed([names] {
        std::vector<std::string> shown;
        for (const LocalizedText& name : names) shown.push_back(name());
        return fmt::format("{}", fmt::join(shown, ", "));
    });
    view.Text.ShowIn(*View().QuestDescription);

    CreateQuestTasks(quest);
    // One of the two panels at most is shown. TryUpdateResources hides the resources panel itself
    // when it returns false, so only the rewards panel is left to handle here.
    if (TryUpdateResources(quest)) View().RewardsPanel->SetActive(false);
    else UpdateRewards(quest);
}

// Rebuilds the rows from scratch for the selected quest. The old rows are closed through the UI
// manager before the list lets them go.
void QuestsWindowUI::CreateQuestTasks(Trigger& quest) {
    for (const Ref<QuestTaskUIBase>& row : _questTasks) GetUIManager().CloseUiObject(row.Get());
    _questTasks.clear();

    std::vector<Ref<Trigger>> steps;
    const bool isOr = dynamic_cast<OrTrigger*>(&quest);
    // A composite quest gives one row per direct child, while any other quest is its own single
    // step. The static_cast relies on all three classes deriving from CompositeTrigger.
    if (isOr || dynamic_cast<AndTrigger*>(&quest) || dynamic_cast<QueueTrigger*>(&quest)) {
        for (Trigger& step : static_cast<CompositeTrigger&>(quest).Children()) steps.emplace_back(&step);
    } else {
        steps.emplace_back(&quest);
    }
    for (size_t index = 0; index < steps.size(); ++index) {
        // Each row needs its own copy of the template, because the factory returns a row that has
        // no scene object yet.
        Ref<SceneObject> copy =
            View().QuestTaskPrefab->Instantiate(&View().QuestTaskContainer->GetSceneObject());
        Ref<QuestTaskUIBase> row = GetUIManager().CreateUiObjectOn(
            QuestTaskFactory::CreateQuestTask(*steps[index], true), *copy, this);
        // Dividers stand between alternatives, so the first row has none: an "or" quest with three
        // steps gets them on rows 1 and 2, counted from 0.
        row->ShowOrDivider(isOr && index > 0);
        _questTasks.push_back(row);
    }
}

// Shows what a building or shipyard quest costs and returns whether there was anything to show.
// For other associations the price stays null, the panel is hidden and the caller shows rewards
// instead.
bool QuestsWindowUI::TryUpdateResources(Trigger& quest) {
    Ref<IPrice> price;
    IContext& context = *(GlobalState::Context());
    if (auto* has = dynamic_cast<HasBuildingAssociation*>(&quest.GetAssociation())) {
        auto& building =
            *(PathUtil::GetDescription<ShipBuildingDescription>(context, has->GetDescription().Path));
        // Building grades are looked up by text, so grade 2 is the key "2". A grade without an
        // entry leaves the price null.
        const std::string grade = std::to_string(has->GetDescription().Grade);
        if (building.Grades && building.Grades->HasKey(grade)) price = (*building.Grades)[grade].Price;
    } else if (auto* shipyard = dynamic_cast<ShipyardUpgradeAssociation*>(&quest.GetAssociation())) {
        auto& upgrade =
            *(PathUtil::GetDescription<ShipUpgradeDescription>(context, shipyard->GetDescription().Path));
        const int level = shipyard->GetDescription().Grade;
        // Here the grade is an index counted from 0: with three levels, grades 0 to 2 give a price
        // and grade 3 leaves it null.
        if (level >= 0 && level < upgrade.UpgradeLevels.Count()) price = upgrade.UpgradeLevels[level].Price;
    }
    // The null check comes first, as the price is dereferenced right after it. Parts with an empty
    // type do not count, so a price made only of those is treated as no price.
    const bool hasParts =
        price && std::ranges::any_of(PriceUtil::Decompose(*price),
                                     [](const Ref<IPrice>& part) { return !part->Type().empty(); });
    if (!hasParts) {
        View().ResourcesPanel->SetActive(false);
        return false;
    }
    View().ResourcesPanel->SetActive(true);
    // The list is built once, on the first quest that has a price, and given new prices after
    // that. Building it each time would add another list to the same container.
    if (_priceItemsUI) {
        _priceItemsUI->UpdatePrices({price});
    } else {
        _priceItemsUI = GetUIManager().CreateUiObjectOn(
            New<PriceItemsUI>(std::vector<Ref<IPrice>>{price}, View().ResourcesContainer, false, true),
            View().ResourcesContainer, this);
    }
    return true;
}

// Hides the panel when the quest has no success reward or its parts all have an empty type.
// Otherwise the reward list is created on first use and updated later, as with the prices.
void QuestsWindowUI::UpdateRewards(Trigger& quest) {
    std::vector<Ref<IReward>> parts;
    if (quest.Description().SuccessReward) parts = RewardUtil::Decompose(*quest.Description().SuccessReward);
    const bool hasParts =
        std::ranges::any_of(parts, [](const Ref<IReward>& part) { return !part->Type().empty(); });
    View().RewardsPanel->SetActive(hasParts);
    if (!hasParts) return;
    if (_rewardItemsUI) {
        _rewardItemsUI->UpdateRewards(parts);
    } else {
        _rewardItemsUI = GetUIManager().CreateUiObjectOn(
            New<RewardItemsUI>(parts, View().RewardsContainer, false, true, false, false),
            View().RewardsContainer, this);
    }
}

// Sets the three quest buttons from the selected entry. It has to be called after each change of
// selection or tracking, since nothing here listens for those changes.
void QuestsWindowUI::UpdateButtons() {
    if (!_currentSelectedQuestTaskTab) {
        SetShown(View().TrackQuestButton, false);
        SetShown(View().UntrackQuestButton, false);
        SetShown(View().CancelQuestButton, false);
        return;
    }
    const bool tracked = IsTracked(_currentSelectedQuestTaskTab->Quest());
    const QuestType type = _currentSelectedQuestTaskTab->QuestView().Type;
    // Track and untrack are opposites, so exactly one of them shows while an entry is selected.
    SetShown(View().TrackQuestButton, !tracked);
    SetShown(View().UntrackQuestButton, tracked);
    // Story and Other quests cannot be cancelled from the journal.
    SetShown(View().CancelQuestButton, type != QuestType::Other && type != QuestType::Story);
}

void QuestsWindowUI::OnCloseButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

void QuestsWindowUI::OnTrackQuestButtonClick() {
    if (!_currentSelectedQuestTaskTab) return;
    Tracking().TrackQuest(_currentSelectedQuestTaskTab->Quest(), true);
    UpdateButtons();
}

void QuestsWindowUI::OnUntrackQuestButtonClick() {
    Tracking().UntrackQuest(true);
    UpdateButtons();
}

// Sends the dismissal, takes the entry out of its tab, drops the tab if that was its last entry,
// then selects anew.
void QuestsWindowUI::OnCancelQuestButtonClick() {
    if (!_currentSelectedQuestTab || !_currentSelectedQuestTaskTab) return;
    // Strong references keep the tab and the entry alive through the steps below, whatever the
    // lists release and even if OnTabHide clears the member pointer.
    const Ref<QuestTabUIBase> tab(_currentSelectedQuestTab);
    const Ref<QuestTaskTabUIBase> entry(_currentSelectedQuestTaskTab);
    DismissTriggerCommand::Create(entry->Quest());
    tab->CancelQuest(*entry);
    if (!tab->HasTasks()) {
        // The emptied tab is in just one of the lists, so erasing from all three saves finding out
        // which. It must be gone before UpdateQuests, which would otherwise show it again.
        for (auto* tabs : {&_storyTabs, &_reputationTabs, &_otherTabs}) std::erase(*tabs, tab);
        GetUIManager().HideUiObject(tab.Get());
    }
    // Clearing both pointers makes UpdateQuests choose the first visible tab afresh.
    _currentSelectedQuestTab = nullptr;
    _currentSelectedQuestTaskTab = nullptr;
    UpdateQuests();
    UpdateButtons();
}

} // namespace Saltwake::World
