/*
 * Carries out what a projectile does to the world: effects on a struck character, sounds, an
 * explosion emitter and a surface on the ground. The flight code calls in here and sets
 * `_contactPoint` first, since the sounds play there and a hit falls back on it when the scene
 * object is gone. Explosions go through `SpawnEmitter`, which has `CreateEmitter` build the
 * emitter on the first request and then emits from that same one. Descriptions are looked up by
 * path, and an empty path means the projectile has no such consequence.
 */
#include "World/Game.World/Projectiles/ProjectileView.h"

#include "Base/UnsavedRandom.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileExtraData.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Components/SceneComponents.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Projectiles/MoveBehaviours.h"
#include "World/Game.World/Projectiles/Sfx.h"
#include "World/Game.World/Projectiles/SurfaceSpawner.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"

#include <limits>

namespace Saltwake::World {

// The faction is not looked at here, so the caller must check that the owner is a hero. Shots of a
// skill, and levels without a hero party, leave the mana as it is.
void ProjectileView::RestoreMana() {
    if (SkillProjectile || !_worldLevelData || !_worldLevelData->HeroParty) return;
    _worldLevelData->HeroParty->CurrentParty().RestoreMana(1, _description->ManaMult);
}

// All effects of one hit share a single extra data object, which holds both the model's part and
// the view's part.
void ProjectileView::ApplyHitTo(ICharacter& target, Collider* projectileCollider) {
    if (_owner->GetFaction() == Factions::Hero) RestoreMana();

    const Vector3 position = _go ? _go->Position() : _contactPoint;
    // The distance is the straight line from the start to the present position, not the path
    // flown. A shot that starts at x 2, bounces off a wall at x 10 and hits at x 8 on the same
    // height counts 6.
    const auto projectileData =
        New<ProjectileExtraData>(glm::distance(_startPosition, position), *_description);
    const auto viewData = New<EffectViewExtraData>();
    viewData->Collider = projectileCollider;
    viewData->ContactPoint = Vector2(position);
    // Direction and strength travel in one vector: a moving direction of (1, 0) with an impulse
    // power of 3 is stored as (3, 0).
    viewData->Direction = Vector2(_movingBehaviour->MovingDirection()) *
                          EquipmentUtil::FindProjectileImpulsePower(target.GetContext(), *_description, 4);
    const auto extraData = New<EffectExtraData>();
    extraData->SetExtraValue(ProjectileExtraData::Hash, projectileData);
    extraData->SetExtraValue(EffectViewExtraData::Hash, viewData);

    // Kept alive through the hits, which may end the target or this projectile.
    const Ref<ICharacter> owner = _owner;
    const Ref<ICharacter> struck = &target;
    // `OnDrop` clears `Emitter`, so a projectile that has been dropped adds no weapon affixes to a
    // hit.
    if (Emitter && Emitter->UseWeaponAffixes) {
        if (const EquipItem* weapon = EquipmentUtil::FindWeapon(*owner)) {
            for (const EquipItemGrade* grade : weapon->GetGeneratedAffixes()) {
                auto& effects = PathUtil::GetModel<EffectInstanceCollection>(*_context, grade->EffectPath());
                // Permanent affix effects are passed over, so a hit adds no further instance of
                // them.
                if (effects.Description().Permanent) continue;
                Effect& effect = effects.AddChild();
                // Extra data and actors must be in place before `Apply`, which is the step that
                // runs the effect.
                effect.SetExtraData(extraData);
                effect.SetActors(owner.Get(), struck.Get());
                effect.Apply();
            }
        }
    }
    for (const std::string& path : _description->Effects) {
        Effect& effect = PathUtil::GetModel<EffectInstanceCollection>(*_context, path).AddChild();
        effect.SetIsReflected(Reflected);
        effect.SetActors(owner.Get(), struck.Get());
        effect.SetExtraData(extraData);
        effect.Apply();
    }
    // Read after the effects have run, so that the sound matches the outcome: a target killed by
    // this very hit gets the kill sound.
    PlaySfx(struck->IsDead(), DamagePipeline::WasCritical());
}

void ProjectileView::PlaySfx(bool isDead, bool isCritical) {
    const auto* sfx = _go ? _go->GetComponent<ProjectileSfxComponent>() : nullptr;
    if (!sfx) return;
    Ref<AudioClip> clip;
    // A kill outranks a critical hit, and both outrank the ordinary sounds. The random pick needs
    // an exclusive upper bound: three clips give `Range(0, 3)`, and only 0 to 2 are valid indices.
    if (isDead) clip = sfx->KillHit;
    else if (isCritical) clip = sfx->CriticalHit;
    else if (!sfx->Hits.empty())
        clip = sfx->Hits[UnsavedRandom::Range(0, static_cast<int>(sfx->Hits.size()))];
    Sfx::PlayAt(clip, _contactPoint);
}

// Builds the explosion emitter once per projectile. Later calls keep the first emitter with its
// position, angle and radius, and only shake the camera again. Without an explosion in the
// description there is neither emitter nor shake.
void ProjectileView::CreateEmitter(Vector3 position, float startRadius) {
    if (_description->Explosion.empty()) return;
    if (!_spawnedEmitter) {
        const Ref<EmitterDescription> description =
            PathUtil::GetDescription<EmitterDescription>(*_context, _description->Explosion);
        if (!description)
            throw KeyNotFoundError("ProjectileView::CreateEmitter/No emitter at \"" +
                                   _description->Explosion + "\"");
        _spawnedEmitter = EmitterFactory::Create(*_owner, *description);
        _spawnedEmitter->SetStartRadius(startRadius);
        // Counts how deep a chain of explosions has gone: a projectile fired by an emitter of
        // generation 2 makes one of generation 3, and one without an emitter starts at 1.
        _spawnedEmitter->Generation = Emitter ? Emitter->Generation + 1 : 1;
        _spawnedEmitter->SetAngle(_movingBehaviour->Angle);
        // Sets the explosion at a fixed height over the ground. With ground at y 2 and
        // `ExplosionY` 0.5 it goes to y 2.5; if no ground lies within 10 units below, the position
        // stays as given.
        if (_description->ExplosionY > 0) {
            if (const auto hit = Physics::Raycast(Vector2(position), {0, -1}, 10,
                                                  LayerUtil::GetLayerMask(GameLayers::Ground)))
                position = {hit->Point + Vector2(0, _description->ExplosionY), 0};
        }
        _spawnedEmitter->SetStaticPosition(position);
        if (const auto* sfx = _go ? _go->GetComponent<ProjectileSfxComponent>() : nullptr)
            Sfx::PlayAt(sfx->CreateEmitter, position);
    }
    if (_view->ShakeIntensity > 0)
        CameraShake::Start(_view->ShakeIntensity, _view->ShakeFrequency, _view->ShakeTime);
}

void ProjectileView::SpawnEmitter(Vector3 position, CharacterView* target, float startRadius) {
    CreateEmitter(position, startRadius);
    // A `Once` explosion may have dropped itself after an earlier request.
    if (!_spawnedEmitter || !_spawnedEmitter->Alive()) return;
    // Marked before `Emit`, so that the mark already holds for this emission.
    if (target) _spawnedEmitter->MarkTarget(target);
    _spawnedEmitter->Emit(EmitData::Empty);
}

// A fixed surface goes exactly where it was asked for. Any other needs ground or a platform close
// below, and is silently left out when there is none.
void ProjectileView::SpawnSurface(Vector3 position) {
    if (_description->Surface.empty()) return;
    const Ref<SurfaceDescription> surface =
        PathUtil::GetDescription<SurfaceDescription>(*_context, _description->Surface);
    if (!surface)
        throw KeyNotFoundError("ProjectileView::SpawnSurface/No surface at \"" + _description->Surface +
                               "\"");
    if (surface->Fixed) {
        SurfaceSpawner::SpawnFixed(*_owner, *surface, position);
        return;
    }
    const uint32_t mask = LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});
    const auto up = Physics::Raycast(Vector2(position), {0, 1}, 1, mask);
    const auto down = Physics::Raycast(Vector2(position), {0, -1}, 10, mask);
    // Something solid at practically no distance both above and below leaves no room for a
    // surface.
    if (up && down && up->Distance < 0.01f && down->Distance < 0.01f) return;
    // The ray reaches 10 units, but only ground nearer than 2 counts: a contact 1.5 above the
    // floor leaves a surface on the floor, one at 2 or more leaves none.
    if (!down || down->Distance >= 2) return;
    SurfaceSpawner::SpawnOnGround(*_owner, *surface, {down->Point, 0});
}

} // namespace Saltwake::World
