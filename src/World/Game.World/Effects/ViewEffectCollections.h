#pragma once

#include "Base/Math.h"
#include "Base/OrderedMap.h"
#include "World/Game.World/Effects/ViewEffectCollectionBase.h"

namespace Saltwake::BL {
struct CoreParams;
}
namespace Saltwake::Models {
struct HotEffectCategories;
struct SotEffectCategories;
} // namespace Saltwake::Models

namespace Saltwake::World {

class SpawnEmitterViewEffect;
class WorldLevelData;

/// The icon alone.
class ResistViewEffectCollection final : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;
};

/// The icon alone; the stun itself is the controller's.
class StunViewEffectCollection final : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;
};

/// A translucent body with a blue outline for as long as any invisibility lasts.
class InvisibilityViewEffectCollection final : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;

    void UpdateEffects() override;
    bool IsInvisible() const { return _isInvisible; }

private:
    bool _isInvisible = false;
};

/// Damage over time: each tick is silent, flashes and throws up a particle effect.
class DotViewEffectCollection : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;

    void AddEffect(Effect& effect) override;
    void RemoveEffect(Effect& effect) override;
    void RestoreEffectDuration(Effect& effect) override;

protected:
    /// Whether the icon counts the stacks.
    virtual bool ShowsStacks() const { return false; }
    virtual void OnPreDamage(const CoreParams& params);
    void OnPostDamage();
    void SetStackText(int number);
    /// What every tick does: the hurt plays no reaction, and the body flashes.
    void MarkSilentAndBlink(const Effect& effect);
};

class BleedingViewEffectCollection final : public DotViewEffectCollection {
public:
    using DotViewEffectCollection::DotViewEffectCollection;

private:
    bool ShowsStacks() const override { return true; }
};

class PoisonViewEffectCollection final : public DotViewEffectCollection {
public:
    using DotViewEffectCollection::DotViewEffectCollection;

private:
    bool ShowsStacks() const override { return true; }
};

/// Bursts into flame, with a shake, only on the ticks at full stacks.
class BurningViewEffectCollection final : public DotViewEffectCollection {
public:
    using DotViewEffectCollection::DotViewEffectCollection;

private:
    bool ShowsStacks() const override { return true; }
    void OnPreDamage(const CoreParams& params) override;
};

/// Uses over time: a flash and a particle effect on each use. `TCategories` is the effect's variant.
template <class TCategories>
class UseOverTimeViewEffectCollection : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;

    void AddEffect(Effect& effect) override;
    void RemoveEffect(Effect& effect) override;

private:
    void OnPreUse(const CoreParams& params);
    void OnPostUse() {}
};

extern template class UseOverTimeViewEffectCollection<HotEffectCategories>;
extern template class UseOverTimeViewEffectCollection<SotEffectCategories>;

class HotViewEffectCollection final : public UseOverTimeViewEffectCollection<HotEffectCategories> {
public:
    using UseOverTimeViewEffectCollection::UseOverTimeViewEffectCollection;
};

class SotViewEffectCollection final : public UseOverTimeViewEffectCollection<SotEffectCategories> {
public:
    using UseOverTimeViewEffectCollection::UseOverTimeViewEffectCollection;
};

/// A flash and a particle effect once, when the stamina comes.
class RestoreStaminaViewEffectCollection final : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;

    void AddEffect(Effect& effect) override;
};

/// A particle effect at the healed character.
class HealingViewEffectCollection final : public ViewEffectCollectionBase {
public:
    HealingViewEffectCollection(EffectCalculator& calculator, CharacterView& character);

    void AddEffect(Effect& effect) override;

private:
    Ref<WorldLevelData> _worldLevelData;
};

/// Pushes the character the way that the hit went.
class ImpulseViewEffectCollection final : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;

    void AddEffect(Effect& effect) override;
    void UpdateEffects() override;

    Vector3 LastImpulse() const { return _lastImpulse; }

private:
    Vector3 _lastImpulse;
};

/// A flash, and a hit effect in the target's blood colour where the blow landed.
class TargetDamageViewEffectCollection final : public ViewEffectCollectionBase {
public:
    TargetDamageViewEffectCollection(EffectCalculator& calculator, CharacterView& character);

    void AddEffect(Effect& effect) override;

private:
    Ref<WorldLevelData> _worldLevelData;
};

/// An emitter fired where a marked enemy dies.
class SpawnEmitterViewEffectCollection final : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;

    void AddEffect(Effect& effect) override;
    void RemoveEffect(Effect& effect) override;

private:
    void OnDrop() override;

    OrderedMap<Ref<Effect>, Ref<SpawnEmitterViewEffect>> _effects;
};

} // namespace Saltwake::World
