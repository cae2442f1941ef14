#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class ClipPlayer;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class Association;
class InventoryItemPrice;
class Trigger;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// The references of "UI/QuestHUD/TaskQuestHUD".
struct TaskQuestHudUIBaseView : Component, IView {
    Weak<SceneObject> OrDivider;
    Weak<SceneObject> Icon;
    Weak<SceneObject> DoneIcon;
    Weak<SceneObject> Gradient;
    Weak<Engine::Text> TaskText;
    Weak<Engine::Text> Counter;
    Weak<Engine::ClipPlayer> Animation;
    Ref<Engine::AudioClip> CompleteQuestSfx;

    void Describe(Fields& fields) override;
};

/// One task of the followed quest on the HUD: its short text, its counter and a mark that is ticked off,
/// with a flourish, when the task is done.
class TaskQuestHudUIBase : public UIObject<TaskQuestHudUIBaseView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/QuestHUD/TaskQuestHUD"};
    static constexpr std::string_view DoneAnimation = "TaskQuestDone";

    Trigger& GetTrigger() const { return *trigger; }

    void CompleteTask(bool withAnimation);
    void UnCompleteTask();
    void ShowOrDivider(bool isShow);
    virtual void Suspend() { _isSuspended = true; }
    virtual void Resume() { _isSuspended = false; }
    virtual void UpdateState() = 0;

protected:
    explicit TaskQuestHudUIBase(Trigger& quest);

    void OnInitialize() override;
    void OnDrop() override;

    /// The association's short text.
    std::string Text() const;
    void SetCounter(const std::string& text);

    Ref<Trigger> trigger;
    Association* association;

private:
    void OnAssociationComplete();
    Routine Complete();

    Ref<IFuture> _completeFuture;
    bool _isOneFrameBreak = false;
    bool _isSuspended = false;
};

/// The kinds whose row shows a text and, for the counting kinds, a counter.
class CountingTaskQuestHudUI : public TaskQuestHudUIBase {
public:
    explicit CountingTaskQuestHudUI(Trigger& quest) : TaskQuestHudUIBase(quest) {}

    void UpdateState() override;

protected:
    void OnInitialize() override;
};

#define SALTWAKE_TASK_QUEST_HUD(Name)                                                                        \
    class Name final : public CountingTaskQuestHudUI {                                                       \
    public:                                                                                                  \
        explicit Name(Trigger& quest) : CountingTaskQuestHudUI(quest) {}                                     \
    };

SALTWAKE_TASK_QUEST_HUD(KillTaskQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(CraftItemQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(ProduceItemQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(EnchantItemQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(ReputationTaskQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(ReputationLevelTaskQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(MapPointTaskQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(BuildBuildingQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(UpgradeBuildingQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(HasBuildingQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(ShipyardUpgradeQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(CharacterLevelUpQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(CharacterSkillUpgradeQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(CharacterUpgradeQuestHudUI)
SALTWAKE_TASK_QUEST_HUD(ActivateWarpPointQuestHudUI)
#undef SALTWAKE_TASK_QUEST_HUD

/// Bring items: the mark follows the items held, both ways.
class ItemsTaskQuestHudUI final : public TaskQuestHudUIBase {
public:
    explicit ItemsTaskQuestHudUI(Trigger& quest) : TaskQuestHudUIBase(quest) {}

    void UpdateState() override;

private:
    void OnInitialize() override;

    InventoryItemPrice* _price = nullptr;
    bool _isTaskCompleted = false;
};

/// A quest ready to be handed in, or a task of no known kind: the way to deliver it.
class DoneQuestHudUI final : public TaskQuestHudUIBase {
public:
    explicit DoneQuestHudUI(Trigger& quest) : TaskQuestHudUIBase(quest) {}

    void UpdateState() override;

private:
    void OnInitialize() override;

    const TriggerViewDescription* _view = nullptr;
    bool _isTaskCompleted = false;
};

} // namespace Saltwake::World
