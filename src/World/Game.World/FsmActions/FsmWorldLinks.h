#pragma once

#include "Base/Delegate.h"
#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <optional>
#include <string_view>

namespace Saltwake::Engine {
class Curve;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class ICharacter;
}

namespace Saltwake::World {

class CharacterView;

/// An aiming line: a drawn line between two points that fades in before a shot.
class IAimingLine : public Object {
public:
    virtual void SetTail(float tail) = 0;
    /// Above 0, the line's length before the tail, wherever its end point lies.
    virtual void SetLength(float length) = 0;
    virtual void SetPos(Vector3 from, Vector3 to) = 0;
    virtual float CurrentAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// Goes when the fade ends.
    virtual void ChangeAlpha(float from, float to, float time) = 0;
    virtual void ChangeAlpha(const Curve& curve, float time) = 0;
    /// Goes when the character dies.
    virtual void BindToCharacter(ICharacter& character) = 0;
};

/// What the behaviour actions use of features that stand beside them: the projectile emitters of the
/// characters, the aiming lines and the effect views. The emitters and the lines are those of the world; a
/// test may put others in their place. While a link is empty, the actions go on without that part.
struct FsmWorldLinks {
    static FsmWorldLinks& Instance();

    FsmWorldLinks();

    /// Fires the first emitter of the character's item emitter component of that name, if the component's
    /// slot holds an item. Without an angle it fires by its description's right or left direction, as the
    /// character faces. Gives whether there was such an emitter.
    Delegate<bool(CharacterView& owner, std::string_view emitter, std::optional<float> angle,
                  CharacterView* target)>
        Emit;
    /// The names of the character's item emitter components, in their order.
    Delegate<std::vector<std::string>(CharacterView& owner)> EmitterNames;
    /// Where the first emitter of that component fires from.
    Delegate<std::optional<Vector3>(CharacterView& owner, std::string_view emitter)> EmitterPosition;

    /// A fixed line from the template at the address.
    Delegate<Ref<IAimingLine>(std::string_view address)> CreateLine;
    /// A line that follows both objects, from `source` to `target`.
    Delegate<Ref<IAimingLine>(SceneObject& target, SceneObject& source, std::string_view address)>
        CreateTrackingLine;

    /// Where the emitter of that name fires from: its own answer, or else the object of that name in the
    /// character's view.
    std::optional<Vector3> FindEmitterPosition(CharacterView& owner, std::string_view emitter) const;
    /// The object of that name in the character's template, which is the emitter's own.
    static SceneObject* FindEmitterObject(CharacterView& owner, std::string_view emitter);
    bool TryEmit(CharacterView& owner, std::string_view emitter, std::optional<float> angle,
                 CharacterView* target) const;
};

} // namespace Saltwake::World
