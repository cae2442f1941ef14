/*
 * Makes the projectile components known by name and gives `HeroCombatHooks` the functions with
 * which hero combat code fires shots, spawns emitters and finds destructibles. A shot uses an
 * emitter kept on the hero's template, while a spawned emitter is made for one emission and
 * dropped. Both take their angle from the description by the side the hero faces.
 */
#include "World/Game.World/Projectiles/Registration.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Shell/Game/Components/PtrBase.h"
#include "World/Game.World/Characters/Player/HeroCombatHooks.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Projectiles/ProjectileView.h"

namespace Saltwake::World {
namespace {

float AngleFor(const EmitterDescription& description, HorizontalDirection facing) {
    return facing == HorizontalDirection::Right ? description.RightDirection : description.LeftDirection;
}

/// A shot from the firing point of that name on the hero's template.
std::optional<Vector3> Fire(const HeroShot& shot) {
    const CharacterViewMappingBase* view = shot.Hero.View().Get();
    const Ref<ItemEmitterComponent>* point =
        view ? view->Emitters.Find(std::string(shot.EmitterKey)) : nullptr;
    // Without a view, a point of that name, a valid component or an emitter, nothing is fired and
    // the caller gets an empty result.
    if (!point || !(*point)->Validate() || (*point)->Emitters().empty()) return std::nullopt;
    const auto& emitters = (*point)->Emitters();
    // The index is checked only when there is a choice: with three emitters 0 to 2 pass, while -1
    // and 3 fire nothing. With a single emitter it goes on to `GetEmitter` as given.
    if (emitters.size() > 1 && (shot.Index < 0 || shot.Index >= static_cast<int>(emitters.size())))
        return std::nullopt;
    EmitterBase& emitter = (*point)->GetEmitter(shot.Index);
    // The emitter stays with the hero between shots, so angle and flags are set anew each time,
    // before `Emit`, or the values of the previous shot would apply.
    emitter.SetAngle(AngleFor(*emitter.Description, shot.Facing));
    emitter.UseWeaponAffixes = shot.UseWeaponAffixes;
    emitter.SkillEmitter = shot.IsSkill;
    emitter.Emit(EmitData::Empty);
    return emitter.Position();
}

void SpawnEmitter(CharacterView& hero, const EmitterDescription& description, HorizontalDirection facing,
                  Vector3 position) {
    const Ref<EmitterBase> emitter = EmitterFactory::Create(hero.Model(), description);
    emitter->SetAngle(AngleFor(description, facing));
    emitter->SetStaticPosition(position);
    emitter->Emit(EmitData::Empty);
    // The emitter serves this one emission. It may have ended during `Emit`, so it is dropped only
    // if still alive.
    if (emitter->Alive()) emitter->Drop();
}

DestructibleObject* FindDestructible(const Collider& collider) {
    // Looks just at the collider's own object, not at its parents, and returns null when that
    // object has no such pointer.
    const auto* pointer = collider.GetSceneObject().GetComponent<PtrBase<DestructibleObject>>();
    return pointer ? pointer->Pointer.Get() : nullptr;
}

} // namespace

void RegisterProjectileComponents() {
    RegisterComponent<IgnoreHitProjectileComponent>("IgnoreHitProjectileComponent");
    RegisterComponent<ItemEmitterComponent>("ItemEmitterComponent");
    RegisterComponent<ProjectileSfxComponent>("ProjectileSfxComponent");

    HeroCombatHooks& hooks = HeroCombatHooks::Instance();
    hooks.Fire = Fire;
    hooks.SpawnEmitter = SpawnEmitter;
    // Keeps a finder that was installed earlier, whereas the two hooks above are replaced on each
    // call.
    if (!hooks.FindDestructible) hooks.FindDestructible = FindDestructible;
}

} // namespace Saltwake::World
