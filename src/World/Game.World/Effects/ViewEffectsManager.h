#pragma once

#include "Base/Math.h"
#include "Base/OrderedMap.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::BL {
struct CoreParams;
}
namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class Effect;
class EffectCalculator;
struct EffectCalculatorHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class ViewEffectCollectionBase;

/// Shows on one character what its effects do, as the model applies and removes them: icons, flashes, short
/// particle effects, shakes and pushes. Its character view makes one for each view mapping.
class ViewEffectsManager final : public DroppableObjectBase {
public:
    static constexpr std::string_view Color1 = "_Color";

    explicit ViewEffectsManager(CharacterView& character);

    CharacterView& Character() const { return *_character; }

    /// By the character view, first thing in each of its updates.
    void Tick();
    void AddCalculatorAndEffect(EffectCalculator& calc, Effect& effect);
    /// The hit flash of the effect's view, unless one is running or the hero is invisible.
    void MakeBlink(const Effect& effect);
    /// One of the effect's particle templates, following the target; null when it has none.
    SceneObject* SpawnRandomPrefab(const Effect& effect, CharacterView& target, Vector3 position);

    /// Null before the calculator's first effect.
    ViewEffectCollectionBase* FindCollection(const EffectCalculator& calc) const;
    bool IsBlinking() const { return _blinkFuture != nullptr; }

private:
    void OnEffectAdd(const CoreParams& params, const EffectCalculatorHandlerArgs& args);
    void OnEffectRemove(const CoreParams& params, const EffectCalculatorHandlerArgs& args);
    void OnDurationRestore(const CoreParams& params, const EffectCalculatorHandlerArgs& args);
    static void ShakeFor(const Effect& effect);
    Ref<ViewEffectCollectionBase> CreateCollection(EffectCalculator& calc);
    void OnDrop() override;

    OrderedMap<Ref<EffectCalculator>, Ref<ViewEffectCollectionBase>> _collections;
    Weak<CharacterView> _character;
    InvisibilityCalculatorResult _invisibilityCalculatorResult;
    Ref<IFuture> _blinkFuture;
};

} // namespace Saltwake::World
