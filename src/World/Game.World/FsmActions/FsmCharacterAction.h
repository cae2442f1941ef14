#pragma once

#include "Base/Math.h"
#include "Runtime/FSM.Runtime/FsmActionBase.h"
#include "World/Game.World/Utils/DirectionUtil.h"

#include <string_view>
#include <vector>

namespace Saltwake::Engine {
class Animator;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class CharacterLitMaterialComponent;
}

namespace Saltwake::World {

class CharacterControllerBase;
class CharacterView;
class CharacterViewMappingBase;
class WorldLevelData;

/// The base of the behaviour actions of the world. An action finds what it drives on each entry: the
/// character whose template carries the machine ("go!self"), and the level with its hero. What a run changes
/// is reset on entry or undone in `OnFinish`, which may also come after the character has been dropped.
class FsmCharacterAction : public FsmActionBase {
public:
    /// The name of the animator bool that an attack or a set-bool action of the machine switched on last.
    static constexpr std::string_view LastAnimationBool = "lab";

protected:
    using FsmActionBase::FsmActionBase;

    SceneObject& SelfObject() const;
    /// The character of "go!self" and the running level; throws when the object is no character.
    void FindActors();
    /// The level alone, as an action finds it on entry.
    void FindLevel();
    /// Whether the character is still there to be driven.
    bool HasCharacter() const;

    CharacterView& Character() const { return *_character; }
    CharacterViewMappingBase& View() const;
    CharacterControllerBase& Controller() const;
    WorldLevelData& Level() const { return *_level; }
    /// The hero under control, alive or dead; null between heroes.
    CharacterView* Hero() const;
    Animator& GetAnimator() const;

    Vector3 Position() const;
    Vector3 TargetPosition() const;
    static Vector3 PositionOf(const CharacterView& character);
    static Vector3 TargetPositionOf(const CharacterView& character);

    /// Every bool parameter of the animator to false; the other kinds stay.
    void ResetBools() const;
    /// Gives each lit body its dissolve, from 0 (gone) to 1 (whole).
    static void SetFade(const std::vector<Weak<CharacterLitMaterialComponent>>& drivers, float fade);
    bool GetBool(int hash) const;
    void SetBool(int hash, bool value) const;
    /// Replays the animator's state from its start when the bool is the one switched on last and the state
    /// does not loop, so that a second blow in a row is seen as one.
    void RestartIfRepeated(std::string_view boolName) const;
    void RememberLastBool(std::string_view boolName) const;

    void Face(Vector2 towards) const;
    void MoveX(HorizontalDirection direction, float speed) const;

    /// Whether the ground or a platform lies within half a unit below or above the point.
    static bool IsGroundAt(Vector2 point);
    /// Rays along the direction from three heights, against the ground alone.
    bool HasObstacle(Vector2 position, Vector2 direction, float length) const;

private:
    Ref<CharacterView> _character;
    Ref<WorldLevelData> _level;
};

/// Applies the check convention: an action that tests on entry finishes unless it is cyclical, in which case
/// it tests again on each tick until it leaves by a mapped exit.
class FsmCheckAction : public FsmCharacterAction {
protected:
    using FsmCharacterAction::FsmCharacterAction;

    /// Leaves by the exit of the outcome, or false when that is not mapped.
    virtual bool Check() = 0;

    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override {}
};

} // namespace Saltwake::World
