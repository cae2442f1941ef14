#pragma once

#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Models {
class Trigger;
struct TriggerHandlerArgs;
} // namespace Saltwake::Models

/// Scene objects that follow a quest: a reaction switches its targets and the children of its own object to
/// its active state while the quest is in the reaction's state. The watcher of an object applies all of its
/// reactions together, in rank order.
namespace Saltwake::World {

class QuestWatcherComponent;

class QuestReactionComponentBase : public WaitForInitializationComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    int Idx() const { return _idx; }
    /// The reaction's check and switch. It only ever switches to its own state.
    virtual void Apply() = 0;

protected:
    bool InitializationCheck() override;
    void Initialize() override;
    Trigger& GetTrigger() const { return *_trigger; }
    bool HasTrigger() const { return _trigger; }
    QuestWatcherComponent* Watcher() const { return _watcherComponent.Get(); }
    /// Switches the targets, then the direct children of its object.
    void Switch() const;

private:
    Weak<QuestWatcherComponent> _watcherComponent;
    std::string _questId;
    int _idx = 0;
    bool _showHide = false;
    std::vector<Weak<SceneObject>> _targets;
    Ref<Trigger> _trigger;
};

/// Applies while the quest is activated.
class QuestActivatedReactionComponent final : public QuestReactionComponentBase {
public:
    void Apply() override;
};

/// Applies once the quest is completed.
class QuestCompletedReactionComponent final : public QuestReactionComponentBase {
public:
    void Apply() override;
};

/// Applies while the quest is activated and not completed, and does so on every frame.
class QuestInProgressComponent final : public QuestReactionComponentBase {
public:
    void Apply() override;
    void OnUpdate() override;
};

/// Applies while the quest is neither activated nor completed.
class QuestNotActivatedReactionComponent final : public QuestReactionComponentBase {
public:
    void Apply() override;
};

/// Applies until the quest is completed.
class QuestNotCompletedReactionComponent final : public QuestReactionComponentBase {
public:
    void Apply() override;
};

/// Applies once when the quest is activated during play, and makes the whole object re-evaluate.
class QuestOnActivationReactionComponent final : public QuestReactionComponentBase {
public:
    void Apply() override;

private:
    void Initialize() override;
    void OnComponentDestroy() override;
    void OnActivated(const TriggerHandlerArgs& args);

    bool _activated = false;
};

/// Applies once when the quest is completed during play, and makes the whole object re-evaluate.
class QuestOnCompletionReactionComponent final : public QuestReactionComponentBase {
public:
    void Apply() override;

private:
    void Initialize() override;
    void OnComponentDestroy() override;
    void OnCompleted(const TriggerHandlerArgs& args);

    bool _completed = false;
};

/// Applies the reactions of its object in rank order: once they are all ready, and on each notice.
class QuestWatcherComponent final : public WaitForInitializationComponent {
public:
    void Notice();

private:
    void OnComponentStart() override;
    bool InitializationCheck() override;
    void Initialize() override { Notice(); }
    void CollectReactions();

    std::vector<Weak<QuestReactionComponentBase>> _reactions;
    bool _collected = false;
};

/// Gives a quest key to everything below it; with "enableAtMapPoint" it hides its object while the ship lies
/// at another map point.
class QuestIdComponent final : public WaitForInitializationComponent {
public:
    static constexpr float CheckInterval = 0.3f;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    const std::string& QuestId() const { return _questId; }
    /// Takes the key of the nearest quest-id component at or above the object; leaves it as it is without
    /// one.
    static void FindParentQuestIdComponent(const SceneObject& object, std::string& questId);

private:
    bool InitializationCheck() override;
    void Initialize() override;

    std::string _questId;
    std::string _enableAtMapPoint;
    bool _watchesMapPoint = false;
    float _dt = 0;
};

/// Moves its object under a given root when it starts.
class QuestRootComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Weak<SceneObject> _questRoot;
};

void RegisterQuestComponents();

} // namespace Saltwake::World
