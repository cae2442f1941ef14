#pragma once

#include "Base/OrderedMap.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestNotificationsUI.h"

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Game {
class QuestTrackingService;
}

namespace Saltwake::Models {
class TriggerCollection;
}

namespace Saltwake::World {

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
