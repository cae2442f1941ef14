#pragma once

#include "Base/Enum.h"
#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class Trigger;

enum class TriggerStates { Enabled, Completed, Failed, Activated };
SALTWAKE_ENUM_NAMES(TriggerStates, Enabled, Completed, Failed, Activated)

/// The trigger at "path" is in the "state", or, with a "!" before that, is not. `Completed` means success.
class TriggerRequirement final : public Requirement {
public:
    static constexpr std::string_view StaticType = "triggerState";

    TriggerRequirement(const RawNode& node, IContext& context);

    /// Found on first use, so that triggers may require one another.
    Trigger& GetTrigger();
    bool Check() override;

private:
    TriggerStates _state;
    Link<Trigger> _trigger;
    std::string _path = Node().GetString("path");
    bool _not = Node().GetString("state").starts_with('!');
};

struct SetTriggerStateRewardResult final : RewardResult {
    SetTriggerStateRewardResult(std::string type, Models::Trigger& trigger, std::string state);
    SetTriggerStateRewardResult(const RawNode& node, IContext& context);

    Json Serialize() override;

    Link<Models::Trigger> Trigger;
    /// The name of a TriggerStates value.
    std::string State;
};

/// Asks a trigger to go into the "state"; the trigger's own rules may refuse.
class SetTriggerStateReward final : public Reward {
public:
    static constexpr std::string_view StaticType = "triggerState";

    /// A plain "path" must name a trigger of the game data. The trigger's model is opened, and so saved, only
    /// when the reward is calculated, so that a description that merely holds the reward changes nothing.
    SetTriggerStateReward(const RawNode& node, IContext& context);

    Trigger& GetTrigger();
    Ref<IRewardResult> Calculate() override;
    void OnAward(IRewardResult& result) override;

private:
    TriggerStates _state = ParseEnum<TriggerStates>(Node().GetString("state"));
    Link<Trigger> _trigger;
};

} // namespace Saltwake::Models
