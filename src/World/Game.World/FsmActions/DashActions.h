#pragma once

#include "Runtime/Futures/Routine.h"
#include "World/Game.World/FsmActions/FsmCharacterAction.h"

#include <optional>
#include <vector>

namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Game {
class CharacterLitMaterialComponent;
}

/// Ground moves that need more than walking: the spring dash and the teleport to the hero.
namespace Saltwake::World {

/// Charges along the ground for as far as the floor reaches, up to "d", at "s" after "w" seconds. With "p" it
/// pushes the hero before it; with "bl" the hero's raised shield stops it.
class FsmSpringAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_springaction_";
    static constexpr std::string_view CreateSpringEffect = "CreateSpringEffect";
    static constexpr std::string_view DestroySpringEffect = "DestroySpringEffect";

    explicit FsmSpringAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void Push(CharacterView& hero, bool shieldInWay);

    const float _speed;
    const bool _push;
    const float _wait;
    const float _longest;
    const bool _backwards;
    const bool _blockable;
    float _counter = 0;
    float _distance = 0;
    HorizontalDirection _direction = HorizontalDirection::Right;
    Vector2 _startPosition;
    bool _isPushing = false;
    bool _loseControl = false;
};

/// Vanishes and appears on the hero's ground, behind the hero where there is room and in front otherwise. It
/// tries every "i" seconds while the hero stands, and gives up after "ft".
class FsmTeleportToPlayerAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_teleportplayer_";
    static constexpr std::string_view Teleport = "Teleport";
    static constexpr std::string_view BreakTeleport = "BreakTeleport";
    static constexpr std::string_view CreateTrailEffect = "CreateTrailVFX";
    static constexpr std::string_view DestroyTrailEffect = "DestroyTrailVFX";

    explicit FsmTeleportToPlayerAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void Attempt(CharacterView& hero);
    Vector3 GroundAnchor(CharacterView& hero) const;
    /// Where the hero's ground ends on that side, as the x of a wall, a floor's end or the longest jump.
    float FindEdge(Vector3 anchor, float direction) const;
    std::optional<Vector3> FindSpot(Vector3 anchor, float direction, float edge) const;
    void StartTeleport(Vector3 spot);
    Routine Jump(Vector3 spot);

    const float _minDistance;
    const float _maxDistance;
    const float _interval;
    const float _fadeOutTime;
    const float _fadeInTime;
    const float _giveUpTime;
    const float _longestJump;
    float _checkDistance = 0;
    float _halfWidth = 0;
    Vector3 _heroPosition;
    float _elapsedTime = 0;
    float _elapsedFinishTime = 0;
    bool _isTeleporting = false;
    Ref<IFuture> _teleport;
    std::vector<Weak<CharacterLitMaterialComponent>> _drivers;
};

} // namespace Saltwake::World
