#pragma once

#include "Runtime/FSM.Runtime/FsmActionBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Trigger;
}

/// NPC graphs read and move on quests, and take the hero's control for a scene.
namespace Saltwake::World {

/// Leaves by the state of the quest "id": "Ready", "Activated", "Completed" or "NotActivated".
class FsmCheckQuestStateAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_questcheck_";
    static constexpr std::string_view Ready = "Ready";
    static constexpr std::string_view Activated = "Activated";
    static constexpr std::string_view Completed = "Completed";
    static constexpr std::string_view NotActivated = "NotActivated";

    explicit FsmCheckQuestStateAction(const RawNode& node) : FsmActionBase(node), _id(node.GetString("id")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const std::string _id;
};

/// Activates ("a") or else completes ("c") the quest "id" and tells the server. Without either it waits for
/// its state to be left.
class FsmQuestAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_quest_";

    explicit FsmQuestAction(const RawNode& node)
        : FsmActionBase(node), _id(node.GetString("id")), _activate(node.GetBool("a")),
          _complete(node.GetBool("c")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const std::string _id;
    const bool _activate;
    const bool _complete;
};

/// Takes the hero's control ("take") or gives it back. Giving back clears every take at once.
class FsmTakePlayerControlAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_takeControl_";

    explicit FsmTakePlayerControlAction(const RawNode& node)
        : FsmActionBase(node), _take(node.GetBool("take")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const bool _take;
};

/// The quest of that key; one that the game data lacks is an error.
Trigger& FindQuest(std::string_view key);

} // namespace Saltwake::World
