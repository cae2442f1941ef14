/*
 * Translates changes in an enemy's model into events of its state machine. Two listeners react to
 * lost health and to single hits; they follow the component's enabled state and share the tests
 * for whether a blow may interrupt the enemy. The third reacts to stuns and stays attached from
 * initialization to destruction, even while it is disabled.
 */
#include "World/Game.World/Characters/Npcs/HitFsmControlComponents.h"

#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "World/Game.World/Characters/_Base/AnimationHash.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/EventSpawnEffectComponent.h"

namespace Saltwake::World {

namespace {

bool HasMarker(const ICharacter& character, MarkerEffectTag tag) {
    return character.EffectCalculators().Calculate(MarkerCalculatorResult(tag)).Result;
}

} // namespace

void HitFsmControlComponentBase::OnEnable() {
    FsmControlComponentBase::OnEnable();
    // At the first enabling there is no model yet, and Initialize() subscribes instead. Later
    // enablings subscribe here.
    if (HasModel()) Subscribe();
}

void HitFsmControlComponentBase::OnDisable() {
    FsmControlComponentBase::OnDisable();
    if (HasModel()) Unsubscribe();
}

bool HitFsmControlComponentBase::IsBusy() const {
    return Controller().IsDamaged || Controller().IsAttacking;
}

bool HitFsmControlComponentBase::IsSteadfast() const {
    using namespace AnimationHash;
    return CheckAnyVar({AnimationHash::Cast, CastRange, CastMelee, Summon, DodgeBack, DodgeForward, Dash});
}

void HitFsmControlComponentBase::Stagger(const CharacterHandlerArgs& args) const {
    // Healing changes health too, so the direction matters: 40 to 30 staggers, 30 to 40 does not.
    // A blow that leaves no health is left to the death event.
    if (Model().Health() > 0 && args.NewHealth < args.OldHealth) StartWithEvent("Damage");
}

void HealthChangeFsmControlComponent::Subscribe() {
    Model().Attach(Model().CommonCategories().HealthChanged, this,
                   &HealthChangeFsmControlComponent::OnHealthChange);
    Model().Attach(Model().CommonCategories().Died, this, &HealthChangeFsmControlComponent::OnDie);
}

void HealthChangeFsmControlComponent::Unsubscribe() {
    Model().Detach(Model().CommonCategories().HealthChanged, this,
                   &HealthChangeFsmControlComponent::OnHealthChange);
    Model().Detach(Model().CommonCategories().Died, this, &HealthChangeFsmControlComponent::OnDie);
}

void HealthChangeFsmControlComponent::OnHealthChange(const CharacterHandlerArgs& args) {
    // An enemy with gravity disabled ignores the change altogether, so it gets neither "Damage"
    // nor "Pursuit" from here.
    if (Model().IsDead() || Controller().DisableGravity) return;
    const bool isStunned = Model().EffectCalculators().Calculate(StunCalculatorResult()).Stun;
    const bool isBashed = HasMarker(Model(), MarkerEffectTag::ShieldBash);
    if (isStunned) return;

    // Silent damage does not stagger. It is handled before the tests below, so even a busy or
    // blocking enemy can be sent in pursuit.
    if (Controller().IsSilentDamage) {
        if (!Controller().SawEnemy) StartWithEvent("Pursuit");
        return;
    }
    const bool withstands = IsSteadfast() || CheckAnyVar({AnimationHash::Block});
    // A bash gets through a block or a cast, but not through a stagger or an attack under way,
    // because IsBusy() is tested for both kinds of hit.
    if (!IsBusy() && (isBashed || !withstands)) Stagger(args);
}

void HealthChangeFsmControlComponent::OnDie(const CharacterHandlerArgs& args) {
    // Auras and other lasting effects end with their bearer.
    if (SceneObject* effects = Character().View()->VfxRoot) {
        for (const EventSpawnEffectComponent* spawner :
             effects->GetComponentsInChildren<EventSpawnEffectComponent>()) {
            for (const EventSpawnEffectComponent::EffectContainer& effect : spawner->effects) {
                // The effects are ended by messages to the character, sent before the death event
                // below.
                if (!effect.destroyEvent.empty()) Character().SendMessage(effect.destroyEvent);
            }
        }
    }
    // An enemy whose current input is already Death is not started again, not even with Suicide.
    if (!IsCurrentInput(Death)) StartWithEvent(args.NoDrop ? Suicide : Death);
}

void ArmorPiercingFsmControlComponent::Subscribe() {
    Model().Attach(Model().CommonCategories().Damaged, this, &ArmorPiercingFsmControlComponent::OnDamaged);
}

void ArmorPiercingFsmControlComponent::Unsubscribe() {
    Model().Detach(Model().CommonCategories().Damaged, this, &ArmorPiercingFsmControlComponent::OnDamaged);
}

void ArmorPiercingFsmControlComponent::OnDamaged(const CharacterHandlerArgs& args) {
    const ICharacter* attacker = args.DamageData.attacker;
    // The marker is looked up on the attacker, whereas the bash marker in OnHealthChange() is
    // looked up on the enemy itself.
    if (IsBusy() || !attacker || !HasMarker(*attacker, MarkerEffectTag::ArmorPiercing)) return;
    // Block is not part of IsSteadfast() and is left untested here, which is what lets the hit
    // through a raised shield. Casting or dodging still withstands it.
    if (!IsSteadfast()) Stagger(args);
}

void LooseControlFsmControlComponent::Initialize() {
    EffectCalculatorCollection& calculators = Model().EffectCalculators();
    calculators.Attach(calculators.Categories().EffectAdded, this,
                       &LooseControlFsmControlComponent::OnEffectAdd);
}

void LooseControlFsmControlComponent::OnComponentDestroy() {
    FsmControlComponentBase::OnComponentDestroy();
    // Without a model nothing was attached, so there is nothing to detach.
    if (!HasModel()) return;
    EffectCalculatorCollection& calculators = Model().EffectCalculators();
    calculators.Detach(calculators.Categories().EffectAdded, this,
                       &LooseControlFsmControlComponent::OnEffectAdd);
}

void LooseControlFsmControlComponent::OnEffectAdd(const EffectCalculatorHandlerArgs& args) {
    // Between its enemy's drop and the end of that frame there is no machine any more.
    if (GetSceneObject().IsDoomed() || Model().IsDead()) return;
    if (args.AddedEffect->Description().Type == EffectType::Stun) StartWithEvent("Stun");
}

} // namespace Saltwake::World
