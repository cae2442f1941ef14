#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
class Effect;
class EffectCalculator;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class ViewEffectsManager;
struct EffectViewDescription;

/// What one of a character's calculators shows: its status icon over the character, and whatever each kind
/// adds. It lives from the calculator's first effect until its manager is dropped.
class ViewEffectCollectionBase : public DroppableObjectBase {
public:
    /// The spacing of status icons, in world units.
    static constexpr float Size = 0.7f;

    Weak<ViewEffectsManager> Manager;

    ViewEffectCollectionBase(EffectCalculator& calculator, CharacterView& character);

    virtual void UpdateEffects() {}
    virtual void RestoreEffectDuration(Effect&) {}
    virtual void AddEffect(Effect& effect);
    virtual void RemoveEffect(Effect& effect);
    virtual void Tick() {}

    EffectCalculator& Calculator() const { return *calculator; }
    SceneObject* GetVfxStatus() const { return _vfxStatus; }
    /// Lays the icons of the character's panel out in a row about its middle.
    void UpdateStatusPanel();

    static const EffectViewDescription& ViewOf(const Effect& effect);

protected:
    void OnDrop() override;

    Ref<EffectCalculator> calculator;
    Weak<CharacterView> character;

private:
    Ref<SceneObject> _vfxStatus;
};

} // namespace Saltwake::World
