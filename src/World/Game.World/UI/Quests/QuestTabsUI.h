/*
 * Declares the journal's quest groups and their entries, each a base class with the behaviour and
 * three thin variants for story, reputation and other quests. A variant of an entry supplies just
 * a prefab, while a variant of a tab also supplies its texts and the entry type through SetTexts
 * and MakeEntry. Clicks travel upwards: an entry raises Clicked, its tab notes the entry as
 * current and raises TaskClicked. A tab owns its entries through _taskTabs and points to the
 * current one without owning it.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/UI/UIObject.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Button;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class Faction;
class Trigger;
} // namespace Saltwake::Models

namespace Saltwake::World {

class IHudBadge;

/// The references of a quest's entry in a tab.
struct QuestTaskTabUIView : Component, IView {
    Weak<SceneObject> Select;
    // The new-quest marker, on while the entry has a badge to show.
    Weak<SceneObject> Notification;
    // The next three exclude one another; UpdateIcons turns on one of them at most.
    Weak<SceneObject> DeliverIcon;
    Weak<SceneObject> TrackedDeliverIcon;
    Weak<SceneObject> TrackerIcon;
    Weak<Engine::Button> Button;
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> DescriptionText;

    void Describe(Fields& fields) override;
};

/// The references of a group of quests.
struct QuestTabUIView : Component, IView {
    // Parent of the entries. Its scene object is switched off when the group is collapsed.
    Weak<UIRect> TasksContainer;
    Weak<SceneObject> ArrowUp;
    Weak<SceneObject> ArrowDown;
    Weak<SceneObject> Select;
    Weak<SceneObject> NotificationIcon;
    Weak<Engine::Button> Button;
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> DescriptionText;

    void Describe(Fields& fields) override;
};

using QuestGroup = std::vector<std::pair<Ref<Trigger>, const TriggerViewDescription*>>;

/// One quest in the journal's list: its name and whether it is followed or ready to be handed in.
class QuestTaskTabUIBase : public UIObject<QuestTaskTabUIView> {
public:
    // Raised on a button click, with the entry itself, and cleared when the entry is dropped.
    Signal<QuestTaskTabUIBase&> Clicked;

    Trigger& Quest() const { return *_quest; }
    const TriggerViewDescription& QuestView() const { return *_questView; }

    // Sets the highlight and, whichever value is given, uses up the new-quest badge.
    void Select(bool isSelected);
    // Works the icons out afresh from the tracking service and the quest, so it can be called at
    // any time once the view exists.
    void UpdateIcons();

    // The quest is held by reference count but the view description by plain pointer, so the
    // description must outlive the entry.
    QuestTaskTabUIBase(Trigger& quest, const TriggerViewDescription& questView)
        : _quest(&quest), _questView(&questView) {}

protected:
    void OnInitialize() override;
    void OnDrop() override;
    void OnHideFinish() override;

private:
    void OnButtonClick();
    void OnChange(bool state);
    // The event's argument is ignored, since UpdateIcons asks the service which quest is tracked.
    void OnQuestTracked(Object*) { UpdateIcons(); }
    void OnQuestUntracked(Object*) { UpdateIcons(); }
    void DestroyBadge();

    Ref<Trigger> _quest;
    const TriggerViewDescription* _questView;
    // Null when the quest has no badge, and again once DestroyBadge has run.
    Ref<IHudBadge> _badge;
};

class StoryQuestTaskTabUI final : public QuestTaskTabUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestsList/StoryQuestTaskTab"};
    using QuestTaskTabUIBase::QuestTaskTabUIBase;
};

class ReputationQuestTaskTabUI final : public QuestTaskTabUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestsList/ReputationQuestTaskTab"};
    using QuestTaskTabUIBase::QuestTaskTabUIBase;
};

class OtherQuestTaskTabUI final : public QuestTaskTabUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestsList/OtherQuestTaskTab"};
    using QuestTaskTabUIBase::QuestTaskTabUIBase;
};

/// A collapsible group of quests: a chapter, a faction or a key of the other quests.
class QuestTabUIBase : public UIObject<QuestTabUIView> {
public:
    // Gives the tab together with the entry, so one listener can serve several tabs. A click on
    // the entry that is already current is not reported.
    Signal<QuestTabUIBase&, QuestTaskTabUIBase&> TaskClicked;

    QuestType GetQuestType() const { return _questType; }
    // Refers to the live list, which CancelQuest shrinks; don't cancel entries while iterating
    // over it.
    const std::vector<Ref<QuestTaskTabUIBase>>& TaskTabs() const { return _taskTabs; }

    // Passing false also forgets the current entry. Passing true only turns the highlight on and
    // chooses no entry.
    void Select(bool isSelected);
    // Flips the group between open and collapsed on each call.
    void OnButtonClick();
    /// Takes the entry out of the group and closes it.
    void CancelQuest(QuestTaskTabUIBase& entry);
    /// Selects the first entry, and gives it; null without one.
    QuestTaskTabUIBase* SelectFirstQuestTaskTab();
    bool HasTasks() const { return !_taskTabs.empty(); }

protected:
    // The parameter has the same name as the member and is moved from here, so code added to the
    // body would see the emptied parameter under that name.
    QuestTabUIBase(QuestGroup quests, std::string key, QuestType questType)
        : quests(std::move(quests)), _key(std::move(key)), _questType(questType) {}

    void OnInitialize() override;
    void OnDrop() override;
    void OnShowStart() override;
    void OnHideFinish() override;
    /// The header and the description of the kind.
    virtual void SetTexts() = 0;
    // Only constructs the entry; OnInitialize hands it to the UI manager. It is called from there
    // and not from the constructor, where the derived override could not be reached yet.
    virtual Ref<QuestTaskTabUIBase> MakeEntry(Trigger& quest, const TriggerViewDescription& view) = 0;

    // The starting list, read when the entries are made. CancelQuest leaves it as it is, so
    // _taskTabs is the one to ask for what the group holds now.
    const QuestGroup quests;
    // The chapter, the faction's key or the grouping key, depending on the derived tab. The story
    // tab formats it into its header.
    const std::string _key;

private:
    void OnTaskClick(QuestTaskTabUIBase& entry);
    void OnQuestCategoryNotificationChange(bool state);

    const QuestType _questType;
    bool _collapsed = false;
    // Points into _taskTabs or is null, and must be cleared before its entry leaves that list.
    QuestTaskTabUIBase* _currentQuestTask = nullptr;
    Ref<IHudBadge> _questCategoryButtonBadge;
    std::vector<Ref<QuestTaskTabUIBase>> _taskTabs;
};

/// The story quests of one chapter.
class StoryQuestTabUI final : public QuestTabUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestsList/StoryQuestTab"};

    StoryQuestTabUI(std::string chapter, QuestGroup quests)
        : QuestTabUIBase(std::move(quests), std::move(chapter), QuestType::Story) {}

private:
    void SetTexts() override;
    Ref<QuestTaskTabUIBase> MakeEntry(Trigger& quest, const TriggerViewDescription& view) override {
        return New<StoryQuestTaskTabUI>(quest, view);
    }
};

/// The reputation quests of one faction.
class ReputationQuestTabUI final : public QuestTabUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestsList/ReputationQuestTab"};

    ReputationQuestTabUI(Faction& faction, QuestGroup quests);

private:
    void SetTexts() override;
    Ref<QuestTaskTabUIBase> MakeEntry(Trigger& quest, const TriggerViewDescription& view) override {
        return New<ReputationQuestTaskTabUI>(quest, view);
    }

    // Kept for the header, which needs the faction's description and not just the key held by the
    // base.
    Ref<Faction> _faction;
};

/// The other quests of one grouping key.
class OtherQuestTabUI final : public QuestTabUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestsList/OtherQuestTab"};

    OtherQuestTabUI(std::string key, QuestGroup quests)
        : QuestTabUIBase(std::move(quests), std::move(key), QuestType::Other) {}

private:
    void SetTexts() override;
    Ref<QuestTaskTabUIBase> MakeEntry(Trigger& quest, const TriggerViewDescription& view) override {
        return New<OtherQuestTaskTabUI>(quest, view);
    }
};

} // namespace Saltwake::World
