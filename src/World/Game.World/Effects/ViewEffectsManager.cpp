/*
 * Keeps one character's visuals in step with the effect calculators of its model. The model's
 * events for added, removed and restored effects lead to the collection kept for the calculator in
 * question, which is created with the first effect that can be shown and then reused until the
 * drop, even while it is empty. Collections call back into the manager for flashes and particles,
 * so the state of a running flash is shared by all of them.
 */
#include "World/Game.World/Effects/ViewEffectsManager.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/VisualEffects/ControlParticleSystemComponent.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/BlinkCharacterFuture.h"
#include "World/Game.World/Effects/MarkerViewEffectCollection.h"
#include "World/Game.World/Effects/ViewEffectCollections.h"
#include "World/Game.World/Utils/SortingOrderUtil.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Material.h"

namespace Saltwake::World {

// The handlers are attached first, then the effects already on the model go through the same path
// as new ones. The replay bypasses OnEffectAdd, so a view made late does not shake the camera for
// old effects.
ViewEffectsManager::ViewEffectsManager(CharacterView& character) : _character(&character) {
    ICharacter& model = character.Model();
    EffectCalculatorCollection& calculators = model.EffectCalculators();
    EffectCalculatorCategories& categories = model.CommonCategories().EffectCalculator;
    BLFrameworkExtensions::Bind(
        calculators.Attach(categories.EffectAdded, this, &ViewEffectsManager::OnEffectAdd), this);
    BLFrameworkExtensions::Bind(
        calculators.Attach(categories.EffectRemoved, this, &ViewEffectsManager::OnEffectRemove), this);
    BLFrameworkExtensions::Bind(
        calculators.Attach(categories.DurationRestored, this, &ViewEffectsManager::OnDurationRestore), this);

    for (const Ref<EffectCalculator>& calc : calculators.GetSortedCollection().ToVector()) {
        // The walk goes over a copy, so a change to the calculator's effects while they are being
        // shown cannot invalidate the loop.
        for (const Ref<Effect>& effect :
             std::vector<Ref<Effect>>(calc->Effects().begin(), calc->Effects().end()))
            AddCalculatorAndEffect(*calc, *effect);
    }
}

// A shake time of zero or less in the effect's view means no shake.
void ViewEffectsManager::ShakeFor(const Effect& effect) {
    const EffectViewDescription& view = ViewEffectCollectionBase::ViewOf(effect);
    if (view.ShakeTime > 0) CameraShake::Start(view.ShakeIntensity, view.ShakeFrequency, view.ShakeTime);
}

void ViewEffectsManager::OnEffectAdd(const CoreParams& params, const EffectCalculatorHandlerArgs& args) {
    Effect& effect = Deref(args.AddedEffect);
    // The shake comes before the search for a collection, so it also happens for calculator types
    // that have none.
    ShakeFor(effect);
    AddCalculatorAndEffect(params.ModelPath.GetSelf<EffectCalculator>(), effect);
}

void ViewEffectsManager::OnEffectRemove(const CoreParams& params, const EffectCalculatorHandlerArgs& args) {
    ViewEffectCollectionBase* collection = FindCollection(params.ModelPath.GetSelf<EffectCalculator>());
    if (!collection) return;
    // Holds the collection through both calls: if a reaction to the removal drops this manager,
    // the map is cleared, and the object would otherwise lose that owner halfway.
    const Ref<ViewEffectCollectionBase> keep(collection);
    collection->RemoveEffect(Deref(args.RemovedEffect));
    collection->UpdateEffects();
}

// Restoring creates no collection: a calculator without one gets at most the shake.
void ViewEffectsManager::OnDurationRestore(const CoreParams& params,
                                           const EffectCalculatorHandlerArgs& args) {
    Effect& effect = Deref(args.RestoredEffect);
    ShakeFor(effect);
    ViewEffectCollectionBase* collection = FindCollection(params.ModelPath.GetSelf<EffectCalculator>());
    if (!collection) return;
    const Ref<ViewEffectCollectionBase> keep(collection);
    collection->RestoreEffectDuration(effect);
    collection->UpdateEffects();
}

// The calculator's type picks the kind of collection. Null for other types means that the
// calculator shows nothing; it is not remembered, so its next effect asks again. A new type needs
// a case here to be seen. `_character` must be set, which the caller checks.
Ref<ViewEffectCollectionBase> ViewEffectsManager::CreateCollection(EffectCalculator& calc) {
    CharacterView& character = *_character;
    switch (calc.Description().Type) {
    case EffectCalculatorType::Invisibility: return New<InvisibilityViewEffectCollection>(calc, character);
    case EffectCalculatorType::Resist: return New<ResistViewEffectCollection>(calc, character);
    case EffectCalculatorType::DOTBurning: return New<BurningViewEffectCollection>(calc, character);
    case EffectCalculatorType::DOTBleeding: return New<BleedingViewEffectCollection>(calc, character);
    case EffectCalculatorType::DOTPoison: return New<PoisonViewEffectCollection>(calc, character);
    case EffectCalculatorType::DOT: return New<DotViewEffectCollection>(calc, character);
    case EffectCalculatorType::HOT: return New<HotViewEffectCollection>(calc, character);
    case EffectCalculatorType::SOT: return New<SotViewEffectCollection>(calc, character);
    case EffectCalculatorType::RestoreStamina:
        return New<RestoreStaminaViewEffectCollection>(calc, character);
    case EffectCalculatorType::Impulse: return New<ImpulseViewEffectCollection>(calc, character);
    case EffectCalculatorType::Damage: return New<TargetDamageViewEffectCollection>(calc, character);
    case EffectCalculatorType::Stun: return New<StunViewEffectCollection>(calc, character);
    case EffectCalculatorType::Marker: return New<MarkerViewEffectCollection>(calc, character);
    case EffectCalculatorType::SpawnEmitter: return New<SpawnEmitterViewEffectCollection>(calc, character);
    case EffectCalculatorType::Healing: return New<HealingViewEffectCollection>(calc, character);
    default: return nullptr;
    }
}

void ViewEffectsManager::AddCalculatorAndEffect(EffectCalculator& calc, Effect& effect) {
    // Guards against events that arrive once the manager is dropped or its character is gone.
    if (!Alive() || !_character) return;
    Ref<ViewEffectCollectionBase> collection;
    if (const Ref<ViewEffectCollectionBase>* found = _collections.Find(&calc)) {
        collection = *found;
    } else {
        collection = CreateCollection(calc);
        if (!collection) return;
        // Set before AddEffect below, because many collections return early without a manager and
        // would miss the flash and particles of their first effect.
        collection->Manager = this;
        // Stored before the effect is shown, so that another event for this calculator raised
        // meanwhile finds this collection and does not make a second.
        _collections.Add(&calc, collection);
    }
    collection->AddEffect(effect);
    collection->UpdateEffects();
}

// The cast only fits the map's key type; the calculator is not changed. The result is borrowed
// from the map, so callers that run its reactions take a reference of their own.
ViewEffectCollectionBase* ViewEffectsManager::FindCollection(const EffectCalculator& calc) const {
    const Ref<ViewEffectCollectionBase>* found = _collections.Find(const_cast<EffectCalculator*>(&calc));
    return found ? found->Get() : nullptr;
}

void ViewEffectsManager::Tick() {
    // Both of each pair are held, so their lifetimes need no asking: a frame's walk reads only what it must.
    for (const auto& [calc, collection] : _collections) {
        // Collections stay in the map after their last effect, so empty ones are passed over here.
        if (calc.Held()->EffectCount() > 0) collection.Held()->Tick();
    }
}

void ViewEffectsManager::MakeBlink(const Effect& effect) {
    if (!_character || !_character->View()) return;
    ICharacter& model = _character->Model();
    if (model.GetFaction() == Factions::Hero &&
        model.EffectCalculators().Calculate(_invisibilityCalculatorResult).Has)
        return;
    const EffectViewDescription& view = ViewEffectCollectionBase::ViewOf(effect);
    // A running flash is neither restarted nor extended by a new hit, and a blink time of zero or
    // less means that the effect has no flash.
    if (view.BlinkTime <= 0 || _blinkFuture) return;

    const SceneObject& body = _character->View()->GetAnimator(0).GetSceneObject();
    // The check for a running flash is made once, before this loop, so all the coloured materials
    // of the body start together. Inside the loop it would stop after the first.
    for (MaterialInstanceComponent* driver : body.GetComponentsInChildren<MaterialInstanceComponent>(true)) {
        if (!driver->HasColor()) continue;
        const Ref<IFuture> blink =
            New<BlinkCharacterFuture>(&driver->GetMaterial(), view.BlinkTime, view.BlinkColor, -1);
        const Ref<IFuture> bound = FutureExtension::Bind(blink, this);
        // Each pass overwrites the last, so the field ends up with the final material's flash.
        _blinkFuture = bound;
        // The comparison lets only the stored flash clear the field: with three materials, the
        // first two find the third one there and leave it. Both captures are weak, so the listener
        // does not keep the manager alive, nor the future that holds it. It is added before Run,
        // so that an immediate end is heard too.
        bound->AddListener(FutureCompletionState::Both, [self = Weak(this), blink = Weak(bound.Get())] {
            if (self && self->_blinkFuture.Get() == blink.Get()) self->_blinkFuture = nullptr;
        });
        bound->Run();
    }
}

// The target may be another character than the manager's own, as with healing and damage, so the
// sorting and the point to follow come from the target's mapping. Null without templates or
// without a target view.
SceneObject* ViewEffectsManager::SpawnRandomPrefab(const Effect& effect, CharacterView& target,
                                                   Vector3 position) {
    const std::vector<std::string>& prefabs = ViewEffectCollectionBase::ViewOf(effect).Prefabs;
    if (prefabs.empty() || !target.View()) return nullptr;
    CharacterViewMappingBase& mapping = *target.View();
    const std::string& address = prefabs[UnsavedRandom::Range(0, static_cast<int>(prefabs.size()))];
    const Ref<SceneObject> instance = Assets::Load<Template>(address)->Take(position);
    SortingOrderUtil::SetOrder(*instance, mapping.GetSortingLayer(), mapping.GetNextSortingOrder(),
                               /*isBack=*/false, /*overrideLayer=*/true);
    auto& particles = instance->GetOrAddComponent<ControlParticleSystemComponent>();
    particles.SetFollowTo(mapping.TargetPoint);
    particles.SetAutoDestroy(3);
    particles.StartParticleSystem();
    // The pointer is borrowed, and the particle component is set to destroy the object by itself,
    // so a caller should use it at once and not store it.
    return instance;
}

// The collections are dropped while the character is still reachable, and `_character` is cleared
// last, after the base has finished. Clearing `_blinkFuture` makes a late listener find nothing of
// its own to reset.
void ViewEffectsManager::OnDrop() {
    for (const Ref<ViewEffectCollectionBase>& collection : _collections.Values()) collection->Drop();
    _collections.Clear();
    _blinkFuture = nullptr;
    DroppableObjectBase::OnDrop();
    _character = nullptr;
}

} // namespace Saltwake::World
