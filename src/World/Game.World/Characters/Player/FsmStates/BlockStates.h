#pragma once

#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

namespace Saltwake::BL {
struct CoreParams;
}
namespace Saltwake::Models {
class EquipItem;
struct UseItemHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// Raises the shield, and then parries if the button was let go meanwhile, or else holds the block.
class BlockShieldSelectorState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::BlockSelector;

    BlockShieldSelectorState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void CancelSlide() override;
};

/// A short time in which a blow that meets the shield is turned back.
class BlockShieldParryState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::ShieldParry;
    static constexpr std::string_view CreateParryEffect = "CreateParryEffect";
    static constexpr std::string_view CreateParrySuccessfulEffect = "CreateParrySuccessfulEffect";

    BlockShieldParryState(HeroController& controller, bool enabled, const RawNode& settings);

    void TryToEnableState() override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;

    void EnableColliderGroup(bool enable);
    void OnUse(const CoreParams& params, const UseItemHandlerArgs& args);

private:
    // Seconds after the entry.
    const float _startTime;
    const float _endTime;
    float _elapsed = 0;
    /// The window has closed, and does not open again in this parry.
    bool _lock = false;
    Weak<EquipItem> _shield;
};

/// Holds the shield up while the button is held and the stamina lasts.
class BlockShieldState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::ShieldBlock;
    static constexpr std::string_view CreateBlockingEffect = "CreateBlockingEffect";
    static constexpr std::string_view DestroyBlockingEffect = "DestroyBlockingEffect";

    BlockShieldState(HeroController& controller, bool enabled, const RawNode& settings);

    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;

    void OnUse(const CoreParams& params, const UseItemHandlerArgs& args);

private:
    /// The shield is being lowered.
    bool _blockOut = false;
    Weak<EquipItem> _shield;
};

} // namespace Saltwake::World
