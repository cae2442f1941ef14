#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Text;
}

namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::Models {
class Association;
class Trigger;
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

} // namespace Saltwake::World
