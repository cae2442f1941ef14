#pragma once

#include "Runtime/Futures/Routine.h"
#include "World/Game.World/FsmActions/FsmCharacterAction.h"

#include <vector>

namespace Saltwake::Engine {
class LineRenderer;
class Material;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Game {
class CharacterLitMaterialComponent;
class MaterialInstanceComponent;
} // namespace Saltwake::Game

/// What a graph shows of its character: the arena warnings of a boss, animator parameters, dissolving and
/// effect messages.
namespace Saltwake::World {

enum class HighlightType { None = 0, Attack45 = 1, Vertical = 2 };
SALTWAKE_ENUM_NAMES(HighlightType, None, Attack45, Vertical)

/// Warns of a boss's next blow: lights the arena floor ("Vertical") or a 45-degree line ("Attack45") of width
/// "w" for a second.
class FsmArenaAttackHighlightAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_arenaattackhighlight_";
    static constexpr std::string_view SlotKey = "45degrees";
    static constexpr std::string_view ColorProperty = "_Color";

    explicit FsmArenaAttackHighlightAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnFinish() override;
    void DrawLine45() const;
    void DrawFloorBand() const;
    Routine Fade();
    void SetAlpha(float alpha) const;

    const float _width;
    const HighlightType _type;
    Weak<LineRenderer> _attackLine;
    Weak<SceneObject> _lineObject;
    Ref<IFuture> _fade;
};

/// Sets the bool "n" to "v" ("c": all others off first); with "w" it stays until the bool is off again.
class FsmSetAnimatorBoolAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_setanimbool_";

    explicit FsmSetAnimatorBoolAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;

    const std::string _name;
    const int _hash;
    const bool _value;
    const bool _wait;
    const bool _clear;
    Weak<Animator> _animator;
};

/// Fires the trigger "n"; with "w" it stays while the animator shows the state of that name.
class FsmSetAnimatorTriggerAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_settrigger_";

    explicit FsmSetAnimatorTriggerAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override {}

    const std::string _name;
    const int _hash;
    const bool _wait;
    const bool _clear;
};

/// Fades a character out over "t" seconds and dissolves it after "w"; with "d" it is removed afterwards.
/// Without "d", a dead character that has faded out whole is put to sleep: it stays in the level, unseen,
/// but neither moves, animates nor is drawn.
class FsmDissolveAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_dissolve_";

    explicit FsmDissolveAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void StartDissolve();

    const float _wait;
    const float _time;
    const bool _destroy;
    std::vector<Weak<MaterialInstanceComponent>> _drivers;
    Ref<IFuture> _alphaFade;
    bool _dissolving = false;
    bool _faded = false;
    float _elapsed = 0;
};

/// Moves the dissolve of a character from "f" to "t" over "time": out of sight or back into it.
class FsmDissolveEffectAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_disEffect_";

    explicit FsmDissolveEffectAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void Apply(float progress);

    const float _from;
    const float _to;
    const float _time;
    std::vector<Weak<CharacterLitMaterialComponent>> _drivers;
    Weak<SceneObject> _effectsPanel;
    Ref<IFuture> _alphaFade;
    float _elapsed = 0;
};

/// Sends the character view the message "en", which its effect spawners answer.
class FsmEffectEventAction final : public FsmCharacterAction {
public:
    static constexpr std::string_view Id = "_sendEffect_";

    explicit FsmEffectEventAction(const RawNode& node)
        : FsmCharacterAction(node), _message(node.GetString("en")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const std::string _message;
};

} // namespace Saltwake::World
