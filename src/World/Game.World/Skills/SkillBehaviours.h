#pragma once

#include "Runtime/JsonRawNode/RawNode.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class EquipItem;
}

namespace Saltwake::World {

class CharacterView;
class HeroController;

enum class SkillBehaviourType { Emitter = 0, ChargeAndEffect = 1, ApplySelfEffect = 2, Assassin = 3 };
SALTWAKE_ENUM_NAMES(SkillBehaviourType, Emitter, ChargeAndEffect, ApplySelfEffect, Assassin)

/// What a hero's skill does, once its animation lets it. The skill state makes one for each use, and drops it
/// when the hero is done.
class SkillBehaviourBase : public DroppableObjectBase {
public:
    Weak<CharacterView> character;
    /// Those of the skill state.
    const RawNode settings;
    /// The message that last started it, and what the animation sent with it.
    std::string EventName;
    AnimationParams AnimationParams;
    /// The hero jumps when the floor falls away under it.
    bool CheckDistanceToFloor = false;
    bool IsStarted = false;
    bool IsFinished = false;

    SkillBehaviourBase(CharacterView& character, const RawNode& settings);

    /// Once, until `IsStarted` is cleared.
    void Start();
    /// While started and not finished.
    void Tick();

protected:
    virtual void OnStart() {}
    virtual void OnTick() {}

    HeroController& Controller() const;
    /// The hero's skill, which the state made sure of.
    EquipItem& Skill() const;
    float FacingX() const;
};

/// Fires an emitter of the hero's template, named by the animation's event.
class EmitterSkillBehaviour final : public SkillBehaviourBase {
public:
    /// A lunge forward at the start, on the ground.
    const float Shift;

    EmitterSkillBehaviour(CharacterView& character, const RawNode& settings);

private:
    void OnStart() override;
};

/// Charges ahead and strikes the first enemy that it meets, and with it those around.
class ChargeAndEffectSkillBehaviour final : public SkillBehaviourBase {
public:
    /// Of the blow around the struck enemy.
    const float Range;
    /// The longest charge, in seconds.
    const float Time;
    const float Speed;

    ChargeAndEffectSkillBehaviour(CharacterView& character, const RawNode& settings);

private:
    void OnTick() override;
    void Strike(CharacterView& contact);

    float _eta = 0;
};

/// Puts the skill's effects on the hero.
class ApplySelfEffectSkillBehaviour final : public SkillBehaviourBase {
public:
    using SkillBehaviourBase::SkillBehaviourBase;

private:
    void OnStart() override;
};

/// Lays a trail of the skill's surface along the ground to both sides.
class AssassinSkillBehaviour final : public SkillBehaviourBase {
public:
    /// Units a second.
    const float Speed;
    /// How far each way.
    const float Distance;

    AssassinSkillBehaviour(CharacterView& character, const RawNode& settings);

private:
    void OnStart() override;
};

namespace SkillBehaviourFactory {

Ref<SkillBehaviourBase> Create(SkillBehaviourType type, CharacterView& character, const RawNode& settings);

}

} // namespace Saltwake::World
