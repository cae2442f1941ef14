#pragma once

#include "Engine/Animation/Curve.h"
#include "World/Game.World/FsmActions/FsmCharacterAction.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"

/// Strikes and casts. An attack animation's events say when to strike; the strike fires the emitter and
/// swings the weapon collider that the event names.
namespace Saltwake::World {

class FsmAttackAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_attackplayer_";
    static constexpr std::string_view Attack = "Attack";
    /// The input of the machine by which a strike that met a shield goes on.
    static constexpr std::string_view Block = "Block";
    static constexpr std::string_view CreateHitEffect = "CreateHitEffect";
    static constexpr std::string_view CreateCritHitEffect = "CreateCritHitEffect";

    explicit FsmAttackAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void Start();
    void OnMessage(CharacterView& view, std::string_view message, int hash, Object* argument);
    void RangedStrike(std::string_view emitter);
    void MeleeStrike(std::string_view colliderName);

    const std::string _animation;
    const int _animationHash;
    const int _previousAnimationHash;
    const bool _waitForPrevious;
    bool _lockDamage = false;
    bool _initialized = false;
    bool _subscribed = false;
};

/// Plays the cast bool "a" and, with "lt", fades an aiming line in along "data" over the animation.
class FsmCastAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_cast_";

    explicit FsmCastAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void LayLine() const;

    const int _animationHash;
    const bool _drawLine;
    const bool _keepOnTarget;
    const std::string _emitter;
    const std::string _asset;
    const float _length;
    const float _tail;
    const Curve _alpha;
    Ref<IAimingLine> _line;
};

/// Lays an aiming line at once, fades it along "data" over "t" seconds, and finishes.
class FsmLaserTagAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_lasertag_";

    explicit FsmLaserTagAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnFinish() override { _line = nullptr; }

    const bool _keepOnTarget;
    const std::string _emitter;
    const std::string _asset;
    const float _length;
    const float _tail;
    const float _time;
    const Curve _alpha;
    Ref<IAimingLine> _line;
};

} // namespace Saltwake::World
