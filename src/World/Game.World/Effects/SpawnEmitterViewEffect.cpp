/*
 * Waits for one character's death and answers it with a single emission. The constructor only
 * subscribes; the emitter description, the facing and the position are all read in the death
 * handler, so they reflect that moment and not the time the effect was applied. The effect and its
 * owner are held by strong references, while the target's view and the effects manager are weak
 * and are checked before use.
 */
#include "World/Game.World/Effects/SpawnEmitterViewEffect.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/Kinds/SpawnEmitterEffect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/EffectViewUtil.h"
#include "World/Game.World/Effects/ViewEffectsManager.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

// The cast leaves _owner null when the effect's owner is not a hero. With any other action, or
// without a target, nothing is subscribed and the object stays idle.
SpawnEmitterViewEffect::SpawnEmitterViewEffect(SpawnEmitterEffect& effect, CharacterView& target,
                                               ViewEffectsManager& manager)
    : _owner(Cast<Hero>(effect.Owner())), _effect(&effect), _viewEffectsManager(&manager), _target(&target) {
    if (effect.GetDescription().Action != SpawnEmitterAction::EnemyDeath || !effect.Target()) return;
    ICharacter& marked = *effect.Target();
    BLFrameworkExtensions::Bind(
        marked.Attach(marked.CommonCategories().Died, this, &SpawnEmitterViewEffect::OnTargetDied), this);
}

void SpawnEmitterViewEffect::OnTargetDied() {
    // The owner may have left the party, or be no hero: without its view there is no facing to fire by.
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    CharacterView* ownerView = _owner ? EffectViewUtil::FindView(level.Get(), *_owner) : nullptr;
    if (!ownerView || !ownerView->View() || !_target || !_target->View() || !_viewEffectsManager) return;

    const SpawnEmitterEffectDescription& description = _effect->GetDescription();
    const Ref<EmitterDescription> emitterDescription =
        PathUtil::GetDescription<EmitterDescription>(_effect->GetContext(), description.EmitterPath);
    // An absent view is an ordinary case and ends quietly above, but a path that leads to no
    // emitter is an error in the data and throws. This comes before the prefab is spawned, so a
    // failure leaves no half-made visuals.
    if (!emitterDescription)
        throw KeyNotFoundError("SpawnEmitterViewEffect/No emitter at \"" + description.EmitterPath + "\"");
    // Read once, so that the prefab and the emitter share exactly the same point.
    const Vector3 point = _target->View()->GetTargetPosition();
    _viewEffectsManager->SpawnRandomPrefab(*_effect, *_target, point);

    const Ref<EmitterBase> emitter = EmitterFactory::Create(*_owner, *emitterDescription);
    const bool facesRight = ownerView->View()->GetDirection() == HorizontalDirection::Right;
    // Any facing other than Right takes the left angle. Angle and position must both be set before
    // Emit, which fires with them.
    emitter->SetAngle(facesRight ? emitterDescription->RightDirection : emitterDescription->LeftDirection);
    emitter->SetStaticPosition(point);
    emitter->Emit(EmitData::Empty);
    // The emitter serves this one emission only, so it is dropped here and not kept as a member.
    emitter->Drop();
}

} // namespace Saltwake::World
