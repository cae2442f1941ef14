#pragma once

#include "Base/Color.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"
#include "World/Game.World/Skills/SkillBehaviours.h"

namespace Saltwake::World {

/// The hero's skill, on the power-attack button: its animation, its outline, and the behaviour that its
/// settings choose. With "full" the behaviour runs between the start and the end of the animation; otherwise
/// the hero leaves as soon as it has started it.
class SkillState final : public HeroControllerFsmState {
public:
    static constexpr int Name = HeroStateNames::Skill;
    static constexpr std::string_view CreateSkillEffect = "CreateSkillEffect";
    static constexpr std::string_view DestroySkillEffect = "DestroySkillEffect";

    SkillState(HeroController& controller, bool enabled, const RawNode& settings);

    /// Only with a skill that is ready.
    void TryToEnableState() override;
    void EnterState(Object* argument) override;
    void ExitState() override;
    void OnTick() override;
    void PerformMovement() override;

    /// To the state that suits where the hero is.
    void Exit();
    /// Each event of the animation starts the behaviour again.
    void OnHit(CharacterView& characterView, std::string_view eventName, int, Object* animationParams);

    /// Null outside the state.
    SkillBehaviourBase* Behaviour() const { return _skillBehaviour.Get(); }

private:
    const SkillBehaviourType _type;
    const bool _full;
    const std::optional<Color> _toColor;
    const float _gTime;
    const int _gPower;
    bool _skillStart = false;
    bool _skillLoop = false;
    bool _skillEnd = false;
    Ref<SkillBehaviourBase> _skillBehaviour;
};

} // namespace Saltwake::World
