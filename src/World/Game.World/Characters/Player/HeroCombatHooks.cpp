/*
 * Keeps one set of combat callbacks for the whole application, and fires a hero's shot through the
 * registered one or, without it, through the emitter links.
 */
#include "World/Game.World/Characters/Player/HeroCombatHooks.h"

#include "Engine/ApplicationStatic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"

namespace Saltwake::World {
namespace {

ApplicationStatic<HeroCombatHooks> hooks;

} // namespace

HeroCombatHooks& HeroCombatHooks::Instance() {
    return *hooks;
}

std::optional<Vector3> HeroCombatHooks::Shoot(const HeroShot& shot) const {
    if (Fire) return Fire(shot);
    const FsmWorldLinks& links = FsmWorldLinks::Instance();
    // An empty result means that nothing was fired. A shot whose emitter has no known position
    // still returns a point, the view's target position, so callers can tell the two apart.
    if (!links.TryEmit(shot.Hero, shot.EmitterKey, std::nullopt, nullptr)) return std::nullopt;
    return links.FindEmitterPosition(shot.Hero, shot.EmitterKey)
        .value_or(shot.Hero.View()->GetTargetPosition());
}

} // namespace Saltwake::World
