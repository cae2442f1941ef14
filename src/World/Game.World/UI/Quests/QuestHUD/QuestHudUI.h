#pragma once

#include "Base/OrderedMap.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Engine {
class ClipPlayer;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Game {
class QuestTrackingService;
}

namespace Saltwake::Models {
class ActiveTriggers;
class Trigger;
class TriggerCollection;
} // namespace Saltwake::Models

namespace Saltwake::World {

class TaskQuestHudUIBase;

/// The references of "UI/QuestHUD/TrackingQuestHUD".
struct QuestHudUIView : Component, IView {
    Weak<SceneObject> ContentContainer;
    Weak<UIRect> TaskContainer;
    Weak<SceneObject> StoryIcon;
    Weak<SceneObject> ReputationIcon;
    Weak<SceneObject> OtherIcon;
    Weak<Engine::Text> QuestName;
    Weak<Engine::ClipPlayer> HudAnimation;
    Weak<Engine::ClipPlayer> TasksAnimation;

    void Describe(Fields& fields) override;
};

/// The panel of the HUD that shows the quest the player follows, with a row for each of its current tasks.
/// It follows the tracking service and the quests' own events, and changes nothing.
class QuestHudUI final : public UIObject<QuestHudUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestHUD/TrackingQuestHUD"};
    static constexpr std::string_view AppearHudAnimation = "QuestHudAppearAnimation";
    static constexpr std::string_view HideHudAnimation = "QuestHudHideAnimation";
    static constexpr std::string_view AppearTasksAnimation = "TaskQuestAppear";
    static constexpr std::string_view HideTasksAnimation = "TaskQuestHide";

    QuestHudUI() = default;

    Trigger* CurrentTrigger() const { return _currentTrigger.Get(); }
    /// The rows, by the trigger whose task each shows.
    const OrderedMap<Ref<Trigger>, Ref<TaskQuestHudUIBase>>& QuestTasks() const { return _questTasks; }

    void UpdateState();
    void UpdateQuestTasks(bool forceUpdate);
    /// The row for the trigger's task, not yet created.
    static Ref<TaskQuestHudUIBase> CreateQuestTask(Trigger& trigger);
    void ClearTasks();
    virtual void Suspend() { _isSuspended = true; }
    virtual void Resume() { _isSuspended = false; }

private:
    void OnInitialize() override;
    void OnDrop() override;

    void AddTask(Trigger& trigger, bool withDivider = false);
    bool HasDoneRow(const Trigger& trigger) const;
    void StartTaskSwap();
    void CancelTaskSwap();
    Routine ShowHideTasks();
    /// The outermost quest of an event, or null.
    static Trigger* QuestOf(const CoreParams& params);

    void OnQuestComplete(const CoreParams& params);
    void OnAssociationCompleted(const CoreParams& params);
    void OnAssociationChanged(const CoreParams& params);
    void OnQuestTrack(Object* argument);
    void OnQuestUntrack(Object* argument);
    Routine AppearAfterHide(Ref<Trigger> quest);
    void OnSplashScreenCurtain();
    void OnSplashScreenReveal();
    bool FollowsMapPoint() const;

    Ref<Trigger> _currentTrigger;
    OrderedMap<Ref<Trigger>, Ref<TaskQuestHudUIBase>> _questTasks;
    Ref<IFuture> _showHideTasksCoroutine;
    Ref<IFuture> _hideHudFuture;
    Ref<IFuture> _showHudFuture;
    bool _isSuspended = false;
    bool _isOneFrameBreak = false;
    Ref<QuestTrackingService> _questTrackingService;
    Ref<ActiveTriggers> _activeTriggers;
    Ref<TriggerCollection> _triggers;
};

} // namespace Saltwake::World
