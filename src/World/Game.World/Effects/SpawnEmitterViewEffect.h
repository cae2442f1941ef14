#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Hero;
class SpawnEmitterEffect;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class ViewEffectsManager;

/// Fires the effect's emitter where its marked enemy dies, aimed the way its owner faces.
class SpawnEmitterViewEffect final : public DroppableObjectBase {
public:
    SpawnEmitterViewEffect(SpawnEmitterEffect& effect, CharacterView& target, ViewEffectsManager& manager);

private:
    void OnTargetDied();

    Ref<Hero> _owner;
    Ref<SpawnEmitterEffect> _effect;
    Weak<ViewEffectsManager> _viewEffectsManager;
    Weak<CharacterView> _target;
};

} // namespace Saltwake::World
