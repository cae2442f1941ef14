#pragma once

#include "Base/Math.h"
#include "Engine/Animation/Curve.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "World/Game.World/Library.h"

namespace Saltwake::BL {
struct CoreParams;
}
namespace Saltwake::Engine {
class LineRenderer;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class MaterialInstanceComponent;
}
namespace Saltwake::Models {
class ICharacter;
}

namespace Saltwake::World {

/// A straight line between two points: where an enemy aims, an attack's path, a skill's track. Its look is a
/// template of line renderers, each with a material instance for the fades; the line keeps the spacing of
/// their points as it is laid. It starts invisible.
///
///     const auto line = New<LaserTag>(*hero, *self, LaserTag::RedLine);
///     line->ChangeAlpha(0, 1, 0.3f);
class LaserTag final : public ControlLoopBehaviour {
public:
    static constexpr std::string_view RedLine = "VFX/RedLine";
    static constexpr std::string_view AttackLine = "VFX/AttackLine";
    static constexpr std::string_view PathfinderLine = "VFX/PathfinderLine";
    static constexpr std::string_view AttackHighlight = "VFX/AttackHighlight";

    /// The alpha last applied.
    float CurrentAlpha = 0;
    /// The tag is dropped when a fade ends.
    bool AutoDestroyAtMax = true;

    /// Laid later by `SetPos`.
    explicit LaserTag(std::string_view asset);
    /// From `self` to `target`, following both until either is gone.
    LaserTag(SceneObject& target, SceneObject& self, std::string_view asset);
    LaserTag(Vector3 pos1, Vector3 pos2, std::string_view asset);

    /// From `pos1` towards `pos2`; with a length, that long whatever `pos2` is; and the tail beyond.
    void SetPos(Vector3 pos1, Vector3 pos2);
    void SetTail(float tail) { _tail = tail; }
    void SetLength(float length) { _length = length; }

    void SetAlpha(float alpha);
    void ChangeAlpha(float from, float to, float time);
    /// The curve then governs every later fade as well.
    void ChangeAlpha(Curve curve, float time);
    /// Drops the tag when the character dies.
    void BindToCharacter(ICharacter& character);

    SceneObject& Instance() const { return *_go; }

private:
    struct Line {
        Weak<LineRenderer> renderer;
        /// Each point's share of the distance from the first point to the last.
        std::vector<float> proportions;
    };

    void SetUp(std::string_view asset);
    void OnUpdate();
    void OnCharacterDied(const CoreParams&);
    void OnDrop() override;

    Ref<SceneObject> _go;
    float _from = 0;
    float _to = 0;
    float _time = 0;
    /// Seconds into the fade; below 0 while none runs.
    float _eta = -1;
    float _tail = 0;
    float _length = 0;
    Weak<SceneObject> _tr1;
    Weak<SceneObject> _tr2;
    bool _trMode = false;
    std::vector<Line> _proportions;
    std::vector<Weak<MaterialInstanceComponent>> _materials;
    std::optional<Curve> _curve;
};

} // namespace Saltwake::World
