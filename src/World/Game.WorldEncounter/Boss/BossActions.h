#pragma once

#include "Base/Enum.h"
#include "Base/Math.h"
#include "Runtime/Futures/Routine.h"
#include "World/Game.World/FsmActions/FsmCharacterAction.h"
#include "World/Game.WorldEncounter/Library.h"

namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class ItemSlot;
}

namespace Saltwake::WorldEncounter {

/// Opens the boss fight: the health bar and banner, the barriers, the camera on boss and party.
class FsmStartBossBattleAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_startbossbattle_";
    explicit FsmStartBossBattleAction(const RawNode& node) : FsmCharacterAction(node) {}

private:
    void OnEnter() override;
    void OnFinish() override {}
};

/// Ends the boss fight: the bar goes, the win notice shows, the barriers drop and the camera lets go.
class FsmFinishBossBattleAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_finishbossbattle_";
    explicit FsmFinishBossBattleAction(const RawNode& node) : FsmCharacterAction(node) {}

private:
    void OnEnter() override;
    void OnFinish() override {}
};

/// Moves the boss inside its arena: to a named point of the room, or to a place found between its walls.
class FsmArenaTeleportAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_arenateleport_";
    static constexpr std::string_view SlotKey = "45degrees";
    enum class TeleportPosition { None = 0, Center = 1, Attack45 = 2, ToPlayer = 3 };

    explicit FsmArenaTeleportAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnFinish() override {}
    void MoveTo(Vector3 position) const;

    const float _height;
    const std::string _bossPoint;
    const TeleportPosition _teleportPosition;
    Vector2 _leftBound{};
    Vector2 _rightBound{};
    Vector2 _bottomBound{};
};
SALTWAKE_ENUM_NAMES(FsmArenaTeleportAction::TeleportPosition, None, Center, Attack45, ToPlayer)

/// Chooses the boss's next attack by weighted chance among its ready weapons, resting between two attacks.
class FsmDzinAttackSelectorAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_bossattackselector_";
    static constexpr std::string_view SlotKeyDefault = "default";
    static constexpr std::string_view SlotKey45 = "45degrees";
    static constexpr std::string_view SlotKeyVertical = "vertical";
    static constexpr std::string_view SlotKeyUlta = "ulta";
    static constexpr std::string_view ReadyDefault = "DefaultReady";
    static constexpr std::string_view Ready45 = "45DegreesReady";
    static constexpr std::string_view ReadyVertical = "VerticalReady";
    static constexpr std::string_view ReadyUlta = "UltaReady";

    explicit FsmDzinAttackSelectorAction(const RawNode& node) : FsmCharacterAction(node) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    std::vector<ItemSlot*> _slots;
    std::string _lastSlot;
};

/// The boss's ultimate attack: a rain of shots over the arena, two at a time, nearest points first.
class FsmDzinBossUltaAttackAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_dzinbossattacks_";
    static constexpr std::string_view SlotKeyUlta = "ulta";

    explicit FsmDzinBossUltaAttackAction(const RawNode& node);

    /// Which way a shot at `point` slants: up (true) above half of the centre line's height.
    static bool SlantsUp(Vector2 point, const Bounds& rect);

private:
    void OnEnter() override;
    void OnFinish() override;
    Routine Rain();

    const std::string _centerName;
    const float _minDistance;
    Weak<SceneObject> _center;
    Ref<IFuture> _routine;
};

} // namespace Saltwake::WorldEncounter
