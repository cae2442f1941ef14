#pragma once

#include "Model/BLFrameworkV3/Core/Event.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.World/InteractiveObjects/MarkerInteractiveObject.h"

namespace Saltwake::Models {
class QuestBoard;
class Trigger;
} // namespace Saltwake::Models
namespace Saltwake::Engine {
class Animator;
}

namespace Saltwake::World {

class DialogComponentBase;

/// The mark over a faction's quest board: the most pressing state among the quests pinned to it. A board
/// has no button; its window opens through a window object beside it.
class QuestBoardInteractiveObject final : public MarkerInteractiveObject {
public:
    static constexpr std::string_view On = "On";
    static constexpr float CheckPeriod = 1;

    void Describe(Fields& fields) override;

    /// The board's state from its quests, as the mark shows it.
    static int BoardState(const QuestBoard& board);

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;
    void Check();
    void OnTimer(ITimer&) { Check(); }

    std::string _questBoardId;
    Ref<QuestBoard> _questBoard;
    Ref<ITimer> _timer;
    Weak<Animator> _animator;
    std::vector<BL::EventBinder> _binders;
};

/// A quest giver, or the one to hand a quest in to: its mark tells the quest's state, and its button takes
/// or completes the quest, through the NPC's dialog where it has one.
class QuestMarkerInteractiveObject final : public MarkerInteractiveObject {
public:
    static constexpr float CheckPeriod = 0.2f;

    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

    Trigger& GetTrigger() const { return *_trigger; }
    const std::string& QuestId() const { return _questId; }
    bool ActivateFlag() const { return _activate; }
    bool CompleteFlag() const { return _complete; }
    DialogComponentBase* Dialog() const { return _dialogComponent.Get(); }
    const std::string& EnterMapPointOnActivate() const { return _enterMapPointOnActivate; }
    const std::string& EnterMapPointOnComplete() const { return _enterMapPointOnComplete; }
    const std::string& ShowComixOnComplete() const { return _showComixOnComplete; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;
    void Check();
    void OnTimer(ITimer&) { Check(); }
    void ButtonDrop();

    std::string _questId;
    bool _activate = false;
    bool _complete = false;
    bool _ignoreCheckCompletion = false;
    std::string _enterMapPointOnActivate;
    std::string _enterMapPointOnComplete;
    std::string _showComixOnComplete;
    Weak<DialogComponentBase> _dialogComponent;

    Ref<Trigger> _trigger;
    Ref<ITimer> _timer;
    Ref<InteractiveObjectButtonUIBase> _button;
    std::vector<BL::EventBinder> _binders;
};

class QuestMarkerInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/QuestButton"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    explicit QuestMarkerInteractiveObjectButtonUI(QuestMarkerInteractiveObject& interactiveObject);

    ButtonOrder GetOrder() const override { return ButtonOrder::Quest; }

    /// Enters the point of "map-points" and switches to its section.
    static void EnterMapPoint(std::string_view key);

private:
    void OnInitialize() override;
    void InnerOnClick() override;
    static Routine ShowComix(std::string comixKey);

    Ref<QuestMarkerInteractiveObject> _interactiveObject;
    Ref<Trigger> _trigger;
};

} // namespace Saltwake::World
