/*
 * Turns the model's effects into what is seen on one character: fading, outlines, stack numbers,
 * flashes, particles and pushes. The manager first passes a single effect to AddEffect,
 * RemoveEffect or RestoreEffectDuration, then calls UpdateEffects, where a collection can judge by
 * the calculator's whole effect count. Kinds that act on repeated uses attach handlers to the
 * effect itself when it is added and detach them when it is removed. The manager and the character
 * are weak references, and the manager is assigned after construction, so methods test them before
 * use.
 */
#include "World/Game.World/Effects/ViewEffectCollections.h"

#include "Base/Strings.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/WorldText.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/Kinds/DotEffect.h"
#include "Model/Game.Models/Effects/Kinds/HealingEffects.h"
#include "Model/Game.Models/Effects/Kinds/MovementEffects.h"
#include "Model/Game.Models/Effects/Kinds/SpawnEmitterEffect.h"
#include "Model/Game.Models/Effects/Kinds/StaminaEffects.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Effects/ChangeColorComponent.h"
#include "World/Game.World/Effects/EffectViewUtil.h"
#include "World/Game.World/Effects/InvisibilitySkillComponent.h"
#include "World/Game.World/Effects/SpawnEmitterViewEffect.h"
#include "World/Game.World/Effects/ViewEffectsManager.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

constexpr float FadeTime = 1;
constexpr float InvisibleAlpha = 0.5f;

// Null when the effect carries no hit data; both callers have a branch for that.
EffectViewExtraData* HitDataOf(Effect& effect) {
    return effect.ExtraData().GetExtraValue<EffectViewExtraData>();
}

} // namespace

// Invisibility

void InvisibilityViewEffectCollection::UpdateEffects() {
    // This runs after additions, removals and restored durations alike, so `_isInvisible` keeps
    // the fade from starting again. With two overlapping effects, the first starts it, the second
    // changes nothing, the removal that leaves one changes nothing, and the removal that leaves
    // none fades the body back.
    if (character && character->View()) {
        CharacterViewMappingBase& mapping = *character->View();
        SceneObject& root = *mapping.Root;
        if (calculator->EffectCount() == 0) {
            // The lock is released before the stroke is reset, and in the other branch it is taken
            // after the stroke is set, so both changes made here happen while the stroke is
            // unlocked.
            mapping.LockGaussianStroke(false);
            mapping.ResetGaussianStroke(FadeTime);
            // The component that dimmed the body is told to go before a new one runs the alpha
            // from 0.5 back to 1.
            if (auto* fading = root.GetComponent<InvisibilitySkillComponent>()) fading->Destroy();
            root.AddComponent<InvisibilitySkillComponent>().AlphaMult(InvisibleAlpha, 1, FadeTime);
            _isInvisible = false;
        } else if (!_isInvisible) {
            root.AddComponent<InvisibilitySkillComponent>().AlphaMult(1, InvisibleAlpha, FadeTime);
            mapping.GaussianStrokeEnable(true);
            mapping.SetGaussianStroke(Color::FromBytes(80, 179, 250, 200), -1, 0);
            mapping.LockGaussianStroke(true);
            _isInvisible = true;
        }
    }
    ViewEffectCollectionBase::UpdateEffects();
}

// Damage over time

void DotViewEffectCollection::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    const auto& categories = effect.Categories().Variants.Get<DotEffectCategories>();
    // The pointer names a virtual method, so the burning kind's override is what runs for its
    // effects, with no attachment of its own.
    BLFrameworkExtensions::Bind(
        effect.Attach(categories.PreUsed, this, &DotViewEffectCollection::OnPreDamage), this);
    BLFrameworkExtensions::Bind(
        effect.Attach(categories.PostUsed, this, &DotViewEffectCollection::OnPostDamage), this);
    // A new effect starts the count at X1 without asking its stack number; later changes come
    // through RestoreEffectDuration.
    if (ShowsStacks()) SetStackText(1);
}

// Undoes the two attachments of AddEffect with the same categories and methods; a handler added
// there needs its counterpart here.
void DotViewEffectCollection::RemoveEffect(Effect& effect) {
    ViewEffectCollectionBase::RemoveEffect(effect);
    const auto& categories = effect.Categories().Variants.Get<DotEffectCategories>();
    effect.Detach(categories.PreUsed, this, &DotViewEffectCollection::OnPreDamage);
    effect.Detach(categories.PostUsed, this, &DotViewEffectCollection::OnPostDamage);
}

void DotViewEffectCollection::RestoreEffectDuration(Effect& effect) {
    // The icon reads one more than the model's number, in line with the X1 of a new effect: a
    // StackNum of 2 shows as X3.
    if (ShowsStacks()) SetStackText(effect.StackNum() + 1);
}

// Does nothing when there is no icon, or when the icon has no text among its children.
void DotViewEffectCollection::SetStackText(int number) {
    SceneObject* icon = GetVfxStatus();
    if (!icon) return;
    if (WorldText* text = icon->GetComponentInChildren<WorldText>(true))
        text->SetText(Strings::Fill("X{0}", number));
}

// The silent flag goes up before the damage and comes down in OnPostDamage, so it covers just what
// happens between the two events. An override of OnPreDamage has to call this itself, or its ticks
// lose both the silence and the flash.
void DotViewEffectCollection::MarkSilentAndBlink(const Effect& effect) {
    if (!character) return;
    if (character->Controller()) character->Controller()->IsSilentDamage = true;
    if (Manager) Manager->MakeBlink(effect);
}

void DotViewEffectCollection::OnPreDamage(const CoreParams& params) {
    const Effect& effect = params.ModelPath.GetSelf<Effect>();
    MarkSilentAndBlink(effect);
    if (character && character->View() && Manager)
        Manager->SpawnRandomPrefab(effect, *character, character->View()->GetTargetPosition());
}

// Closes what MarkSilentAndBlink opened. Without it, later damage from other sources would stay
// marked as silent too.
void DotViewEffectCollection::OnPostDamage() {
    if (character && character->Controller()) character->Controller()->IsSilentDamage = false;
}

// The burst and shake need a StackNum equal to the description's maximum: with a maximum of 3,
// ticks at 1 and 2 only flash, and a tick at 3 adds both. The silence and flash at the end sit
// outside that condition, so a missing target view does not stop them.
void BurningViewEffectCollection::OnPreDamage(const CoreParams& params) {
    const Effect& effect = params.ModelPath.GetSelf<Effect>();
    if (effect.StackNum() == effect.Description().MaxStackNum && Manager && effect.Target()) {
        const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
        // The burst appears on the effect's own target, looked up in the level, and not on this
        // collection's character by assumption.
        CharacterView* target = EffectViewUtil::FindView(level.Get(), *effect.Target());
        if (target && target->View()) {
            Manager->SpawnRandomPrefab(effect, *target, target->View()->GetTargetPosition());
            CameraShake::Start(4, 1, 0.2f);
        }
    }
    MarkSilentAndBlink(effect);
}

// Uses over time

template <class TCategories>
void UseOverTimeViewEffectCollection<TCategories>::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    const auto& categories = effect.Categories().Variants.Get<TCategories>();
    BLFrameworkExtensions::Bind(
        effect.Attach(categories.PreUsed, this, &UseOverTimeViewEffectCollection::OnPreUse), this);
    BLFrameworkExtensions::Bind(
        effect.Attach(categories.PostUsed, this, &UseOverTimeViewEffectCollection::OnPostUse), this);
}

// Mirrors AddEffect: both handlers must come off the effect that is leaving.
template <class TCategories>
void UseOverTimeViewEffectCollection<TCategories>::RemoveEffect(Effect& effect) {
    ViewEffectCollectionBase::RemoveEffect(effect);
    const auto& categories = effect.Categories().Variants.Get<TCategories>();
    effect.Detach(categories.PreUsed, this, &UseOverTimeViewEffectCollection::OnPreUse);
    effect.Detach(categories.PostUsed, this, &UseOverTimeViewEffectCollection::OnPostUse);
}

// Unlike damage over time, this leaves the controller's silent flag alone, and without a view it
// skips the flash as well as the particles.
template <class TCategories>
void UseOverTimeViewEffectCollection<TCategories>::OnPreUse(const CoreParams& params) {
    const Effect& effect = params.ModelPath.GetSelf<Effect>();
    if (!Manager || !character || !character->View()) return;
    Manager->MakeBlink(effect);
    Manager->SpawnRandomPrefab(effect, *character, character->View()->GetTargetPosition());
}

// The template's bodies are in this source file, so other files can link to them only through
// these instantiations. Another category type needs its own line here and a matching extern line
// in the header.
template class UseOverTimeViewEffectCollection<HotEffectCategories>;
template class UseOverTimeViewEffectCollection<SotEffectCategories>;

// Everything is shown on adding, with no handlers attached, so a restored duration repeats neither
// the flash nor the particles.
void RestoreStaminaViewEffectCollection::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    if (!Manager || !character || !character->View()) return;
    Manager->MakeBlink(effect);
    Manager->SpawnRandomPrefab(effect, *character, character->View()->GetTargetPosition());
}

HealingViewEffectCollection::HealingViewEffectCollection(EffectCalculator& calculator,
                                                         CharacterView& character)
    : ViewEffectCollectionBase(calculator, character), _worldLevelData(Locator::Resolve<WorldLevelData>()) {}

// The particles go to the view of the effect's target, which is looked up on each call; when the
// level has no view for it, just the base part of adding takes place.
void HealingViewEffectCollection::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    if (!_worldLevelData || !Manager || !effect.Target()) return;
    CharacterView* target = EffectViewUtil::FindView(_worldLevelData.Get(), *effect.Target());
    if (target && target->View())
        Manager->SpawnRandomPrefab(effect, *target, target->View()->GetTargetPosition());
}

// Impulse

void ImpulseViewEffectCollection::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    // Surfaces, state entry effects and auras push without a hit, and so do not push at all.
    const EffectViewExtraData* hit = HitDataOf(effect);
    if (!hit) {
        // Forgets the earlier hit, so that a death after this effect does not throw the body along
        // an old direction.
        _lastImpulse = {};
        return;
    }
    // Normalizing a zero vector would divide by zero, so a direction with next to no length
    // becomes a zero push instead.
    const Vector2 direction =
        glm::length(hit->Direction) > 0.00001f ? glm::normalize(hit->Direction) : Vector2();
    // A direction of (3, 4) normalizes to (0.6, 0.8); with a power of 6 the push is (3.6, 4.8),
    // and a reflected effect makes it (18, 24).
    Vector2 impulse = direction * CastTo<ImpulseEffect>(effect).GetDescription().Power;
    if (effect.IsReflected()) impulse = impulse * 5.f;
    // Stored before the controller and immunity are checked, because UpdateEffects takes the push
    // on death from here and not from the controller.
    _lastImpulse = {impulse.x, impulse.y, 0};
    if (!character || !character->Controller()) return;
    CharacterControllerBase& controller = *character->Controller();
    if (!controller.ImmuneToImpulse) controller.Velocity = impulse;
}

// While any impulse lasts, the controller's fall and slow-down settings are overridden. When the
// last one ends, the outcome depends on whether the character survived it.
void ImpulseViewEffectCollection::UpdateEffects() {
    ViewEffectCollectionBase::UpdateEffects();
    if (!character || !character->Controller()) return;
    CharacterControllerBase& controller = *character->Controller();
    if (calculator->EffectCount() > 0) {
        controller.OverrideDownfallVelocity = -0.5f;
        controller.OverrideSlowDownTime = 0.1f;
        return;
    }
    const ICharacter& model = character->Model();
    if (model.IsDead() && model.GetFaction() == Factions::Enemy) {
        // A dead enemy is thrown again by the stored push at two thirds of its strength: (18, 24)
        // gives (12, 16).
        controller.Velocity = Vector2{_lastImpulse.x, _lastImpulse.y} / 1.5f;
        controller.OverrideDownfallVelocity = -1;
    } else if (!model.IsDead()) {
        // A survivor keeps a third of its sideways speed, so 18 drops to 6, while its vertical
        // speed is left as it is.
        controller.Velocity.x /= 3;
        _lastImpulse = {};
        controller.OverrideDownfallVelocity = 0;
    }
    controller.OverrideSlowDownTime = 0;
}

// Target damage

TargetDamageViewEffectCollection::TargetDamageViewEffectCollection(EffectCalculator& calculator,
                                                                   CharacterView& character)
    : ViewEffectCollectionBase(calculator, character), _worldLevelData(Locator::Resolve<WorldLevelData>()) {}

void TargetDamageViewEffectCollection::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    if (!_worldLevelData || !Manager || !effect.Target()) return;
    CharacterView* target = EffectViewUtil::FindView(_worldLevelData.Get(), *effect.Target());
    if (!target || !target->View()) return;
    const EffectViewExtraData* hit = HitDataOf(effect);
    const Collider* collider = hit ? hit->Collider.Get() : nullptr;
    const Vector2 contact = hit ? hit->ContactPoint : Vector2();

    Manager->MakeBlink(effect);
    // The spark takes its x from the middle of the collider and its height from the contact: a
    // centre at x 3 and a contact at (2.4, 1.2) give (3, 1.2, 0). Without a collider, or with a
    // contact height below -10000, the target position stands in.
    const Vector3 point = !collider || contact.y < -10000
                              ? target->View()->GetTargetPosition()
                              : Vector3{collider->WorldBounds().Center().x, contact.y, 0};
    SceneObject* spark = Manager->SpawnRandomPrefab(effect, *target, point);
    // Null when the effect has no templates to draw from; there is then nothing to recolour.
    if (!spark) return;
    if (auto* recolour = spark->GetComponentInChildren<ChangeColorComponent>(true))
        recolour->ApplySubType(target->ViewDescription().BloodColor);
}

// Spawn emitter

void SpawnEmitterViewEffectCollection::AddEffect(Effect& effect) {
    ViewEffectCollectionBase::AddEffect(effect);
    // One emitter view for each effect: adding the same effect again keeps the view that is
    // already there.
    if (!character || !Manager || _effects.Contains(&effect)) return;
    _effects.Add(&effect,
                 New<SpawnEmitterViewEffect>(CastTo<SpawnEmitterEffect>(effect), *character, *Manager));
}

// The view is dropped while the map still holds it. `view` points into the map, so it must not be
// used once the entry is removed.
void SpawnEmitterViewEffectCollection::RemoveEffect(Effect& effect) {
    ViewEffectCollectionBase::RemoveEffect(effect);
    if (const Ref<SpawnEmitterViewEffect>* view = _effects.Find(&effect)) {
        (*view)->Drop();
        _effects.Remove(&effect);
    }
}

// Drops the views of effects that were still present and so never went through RemoveEffect, then
// leaves the rest to the base.
void SpawnEmitterViewEffectCollection::OnDrop() {
    for (const Ref<SpawnEmitterViewEffect>& view : _effects.Values()) view->Drop();
    _effects.Clear();
    ViewEffectCollectionBase::OnDrop();
}

} // namespace Saltwake::World
