#pragma once

#include "Base/OrderedMap.h"
#include "Shell/Game/UI/UIObject.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Engine {
class Text;
}

namespace Saltwake::Game {
class QuestTrackingService;
}

namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::Models {
class Association;
class Trigger;
class TriggerCollection;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// The references of a quest notice.
struct QuestNotificationUIBaseView : Component, IView {
    Weak<SceneObject> DoneIcon;
    Weak<SceneObject> DoneVfx;
    Weak<Engine::Text> TaskName;
    Weak<Engine::Text> Counter;

    void Describe(Fields& fields) override;
};

/// A card that tells of progress in a quest the HUD does not follow, or of its completion, and closes itself.
class QuestNotificationUIBase : public UIObject<QuestNotificationUIBaseView> {
public:
    static constexpr float Lifetime = 2.0f;

    Trigger& GetTrigger() const { return *_trigger; }
    /// Fills in what only the moment of showing knows: the items held.
    void UpdateState();

    QuestNotificationUIBase(Trigger& trigger, const TriggerViewDescription& triggerView,
                            bool isCompleteQuest);

protected:
    void OnInitialize() override;
    void OnDrop() override;

private:
    void Timeout();

    Ref<Trigger> _trigger;
    const TriggerViewDescription* _triggerView;
    const bool _isCompleteQuest;
    Association* _association;
    Ref<ITimer> _timer;
};

class OtherQuestNotificationUI final : public QuestNotificationUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestHUD/OtherQuestHUD"};
    using QuestNotificationUIBase::QuestNotificationUIBase;
};

class ReputationQuestNotificationUI final : public QuestNotificationUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestHUD/ReputationQuestHUD"};
    using QuestNotificationUIBase::QuestNotificationUIBase;
};

class StoryQuestNotificationUI final : public QuestNotificationUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestHUD/StoryQuestHUD"};
    using QuestNotificationUIBase::QuestNotificationUIBase;
};

/// The queue of quest notices in the HUD's notice area: at most one waiting for each quest, shown one a
/// second, and none for the followed quest, which the quest panel shows already.
class QuestNotificationHudUI final : public UIObject<EmptyView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestHUD/QuestHUDContainer"};
    static constexpr float Period = 1.0f;

    QuestNotificationHudUI() = default;

    void Suspend() { Pause(); }
    void Resume() { Play(); }
    void ShowNotifications(bool isShow) { _isTutorial = !isShow; }

    /// The waiting cards, in the order they will show.
    std::vector<Ref<QuestNotificationUIBase>> Pending() const;

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnShowFinish() override { Play(); }
    void OnHideStart() override { Pause(); }

    void OnTriggerComplete(const CoreParams& params);
    void OnAssociationChange(const CoreParams& params);
    void OnAssociationComplete(const CoreParams& params);
    /// The card for the trigger of the event, or null when none is to be made.
    Ref<QuestNotificationUIBase> Card(Trigger& trigger, Trigger* quest, bool isCompleteQuest);
    void AddTaskToQueue(const Ref<QuestNotificationUIBase>& card, Trigger& trigger, bool isCompletion);
    void OnTick();
    void OnTimerEnd(ITimer&);

    OrderedMap<Ref<Trigger>, Ref<QuestNotificationUIBase>> _notifications;
    Ref<ITimer> _timer;
    bool _isTutorial = false;
    Ref<QuestTrackingService> _questTrackingService;
    Ref<TriggerCollection> _triggers;
};

} // namespace Saltwake::World
