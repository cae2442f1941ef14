/*
 * Declares the quest journal window and the view that holds its scene references. The window keeps
 * the active quests with their descriptions, one list of tabs per kind, and the current selection,
 * from which the details, task rows and buttons are drawn. Clicks on the category triggers all
 * lead to ChooseCategory, and clicks on entries to OnTaskClick. The selection pointers do not own
 * what they point to; the tab lists keep the tabs alive.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/PointerEvent.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Quests/QuestTabsUI.h"

namespace Saltwake::Engine {
class Button;
class PointerTrigger;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class Faction;
class Trigger;
} // namespace Saltwake::Models

namespace Saltwake::World {

class IHudBadge;
class PriceItemsUI;
class QuestTaskUIBase;
class RewardItemsUI;

/// The references of "UI/QuestsList/QuestsListWindow".
struct QuestsWindowUIView : Component, IView {
    // A block is the whole section of one kind and is switched on or off; the matching container
    // below is where its tabs are placed.
    Weak<SceneObject> StoryQuestsBlock;
    Weak<SceneObject> ReputationQuestsBlock;
    Weak<SceneObject> OtherQuestsBlock;
    Weak<UIRect> StoryQuestsContainer;
    Weak<UIRect> ReputationQuestsContainer;
    Weak<UIRect> OtherQuestsContainer;
    Weak<UIRect> QuestTaskContainer;
    Weak<SceneObject> RewardsPanel;
    Weak<UIRect> RewardsContainer;
    Weak<SceneObject> ResourcesPanel;
    Weak<UIRect> ResourcesContainer;
    // QuestInfo and EmptyQuests are switched together, so that exactly one of them is active.
    Weak<SceneObject> QuestInfo;
    Weak<SceneObject> EmptyQuests;
    Weak<SceneObject> LocationBlock;
    // Held by a strong reference, unlike the scene references around it. It is copied once for
    // each task row.
    Ref<Template> QuestTaskPrefab;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> TrackQuestButton;
    Weak<Engine::Button> UntrackQuestButton;
    Weak<Engine::Button> CancelQuestButton;
    // The four category buttons carry the selected and clickable look, while the clicks themselves
    // arrive through the triggers below.
    Weak<Engine::Button> AllQuestsButton;
    Weak<Engine::Button> StoryQuestsButton;
    Weak<Engine::Button> ReputationQuestsButton;
    Weak<Engine::Button> OtherQuestsButton;
    Weak<Engine::PointerTrigger> AllQuestsButtonTrigger;
    Weak<Engine::PointerTrigger> StoryQuestsButtonTrigger;
    Weak<Engine::PointerTrigger> ReputationQuestsButtonTrigger;
    Weak<Engine::PointerTrigger> OtherQuestsButtonTrigger;
    Weak<Engine::Text> HeaderCategoryText;
    Weak<Engine::Text> QuestName;
    Weak<Engine::Text> LocationsText;
    Weak<Engine::Text> QuestDescription;

    void Describe(Fields& fields) override;
};

/// The quest journal: the active quests in groups by kind, the selected one's story, tasks and rewards, and
/// the buttons to follow it on the HUD, to stop following it and to give a reputation quest up.
class QuestsWindowUI final : public CanvasUIObject<QuestsWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestsList/QuestsListWindow"};

    // None is the state before the first choice, so the first call to ChooseCategory is not taken
    // for a repeat. UpdateHeader throws for None and Daily.
    enum class QuestCategory { None = 0, All = 1, Story = 2, Reputation = 3, Other = 4, Daily = 5 };

    QuestsWindowUI() = default;

    QuestCategory CurrentCategory() const { return _currentCategory; }
    // Null while nothing is selected, as when the chosen category has no quests.
    QuestTaskTabUIBase* SelectedEntry() const { return _currentSelectedQuestTaskTab; }
    const std::vector<Ref<QuestTaskUIBase>>& QuestTasks() const { return _questTasks; }
    const std::vector<Ref<QuestTabUIBase>>& StoryTabs() const { return _storyTabs; }
    const std::vector<Ref<QuestTabUIBase>>& ReputationTabs() const { return _reputationTabs; }
    const std::vector<Ref<QuestTabUIBase>>& OtherTabs() const { return _otherTabs; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    // Overridden to do nothing when hiding starts; the shared UI returns in OnDrop.
    void OnHideStart() override {}

    void InitializeQuests();
    void AddTab(const Ref<QuestTabUIBase>& tab, UIRect& container, std::vector<Ref<QuestTabUIBase>>& list);

    void OnCloseButtonClick();
    void OnTrackQuestButtonClick();
    void OnUntrackQuestButtonClick();
    void OnCancelQuestButtonClick();
    void OnAllQuestsButtonClick(const PointerEvent&) { ChooseCategory(QuestCategory::All); }
    void OnStoryQuestsButtonClick(const PointerEvent&) { ChooseCategory(QuestCategory::Story); }
    void OnReputationQuestsButtonClick(const PointerEvent&) { ChooseCategory(QuestCategory::Reputation); }
    void OnOtherQuestsButtonClick(const PointerEvent&) { ChooseCategory(QuestCategory::Other); }
    void ChooseCategory(QuestCategory category);
    void OnTaskClick(QuestTabUIBase& tab, QuestTaskTabUIBase& entry);
    void OnTabHide(IUIObject& tab);

    void UpdateHeader();
    void UpdateQuests();
    void ShowTabs(std::vector<Ref<QuestTabUIBase>>& tabs, bool show);
    void SelectFirstQuestTab();
    void UpdateQuestInfo();
    void CreateQuestTasks(Trigger& quest);
    // Returns true when a price is shown, in which case the rewards panel must be hidden.
    bool TryUpdateResources(Trigger& quest);
    void UpdateRewards(Trigger& quest);
    void UpdateButtons();

    // Filled once in OnInitialize, and the order of its entries decides the order of groups and of
    // quests within them. The strong keys keep the quests alive while the window holds them.
    OrderedMap<Ref<Trigger>, const TriggerViewDescription*> _activeQuests;
    std::vector<Ref<QuestTabUIBase>> _storyTabs;
    std::vector<Ref<QuestTabUIBase>> _reputationTabs;
    std::vector<Ref<QuestTabUIBase>> _otherTabs;
    // The rows of the selected quest only, replaced whenever the details are redrawn.
    std::vector<Ref<QuestTaskUIBase>> _questTasks;
    // Both pointers are non-owning and are cleared or moved together by the selection code.
    // Whoever removes or hides a tab must let go of them first or hold strong references
    // meanwhile.
    QuestTabUIBase* _currentSelectedQuestTab = nullptr;
    QuestTaskTabUIBase* _currentSelectedQuestTaskTab = nullptr;
    QuestCategory _currentCategory = QuestCategory::None;
    // Both lists stay null until a quest first needs them, and are then reused for later
    // selections.
    Ref<RewardItemsUI> _rewardItemsUI;
    Ref<PriceItemsUI> _priceItemsUI;
};

} // namespace Saltwake::World
