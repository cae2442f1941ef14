/*
 * Registers the scene components under their names and fills two hooks that let hero combat code
 * reach breakables and the floating weapon without knowing their types. The hooks sit in the
 * single HeroCombatHooks instance, so a later assignment replaces an earlier one. Both lambdas
 * capture nothing and work from their argument alone, so they hold no view or object alive.
 */
#include "World/Game.World/Effects/Registration.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/Characters/Player/HeroCombatHooks.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/ChangeColorComponent.h"
#include "World/Game.World/Effects/DestructibleObjectView.h"
#include "World/Game.World/Effects/EventSpawnEffectComponent.h"
#include "World/Game.World/Effects/FloatingViewBase.h"
#include "World/Game.World/Effects/InvisibilitySkillComponent.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/Effects/Skills/GadgetSkillViewEffect.h"
#include "World/Game.World/Effects/Skills/PathfinderSkillViewEffect.h"

namespace Saltwake::World {

void RegisterEffectComponents() {
    // Each name is a plain string that the compiler does not check against the type, so renaming a
    // class leaves its name here unchanged.
    RegisterComponent<EventSpawnEffectComponent>("EventSpawnEffectComponent");
    RegisterComponent<ChangeColorComponent>("ChangeColorComponent");
    RegisterComponent<InvisibilitySkillComponent>("InvisibilitySkillComponent");
    RegisterComponent<DestructibleObjectPtr>("DestructibleObjectPtr");
    RegisterComponent<DestructibleSpawnPointComponent>("DestructibleSpawnPointComponent");
    RegisterComponent<FloatingMagicWeaponSettingsComponent>("FloatingMagicWeaponSettingsComponent");
    RegisterComponent<FloatingSwingComponent>("FloatingSwingComponent");
    RegisterComponent<PathfinderSummonSettingComponent>("PathfinderSummonSettingComponent");
    RegisterComponent<GadgetSummonSettingsComponent>("GadgetSummonSettingsComponent");
    RegisterComponent<NpcSpawnerComponent>("NpcSpawnerComponent");
    RegisterComponent<GaussianBlurPlayerReactionComponent>("GaussianBlurPlayerReactionComponent");
    RegisterComponent<UpgradeSignComponent>("UpgradeSignComponent");

    HeroCombatHooks& hooks = HeroCombatHooks::Instance();
    // Looks for the pointer component on the collider's own object. The result is null when there
    // is no such component, so the caller must test it.
    hooks.FindDestructible = [](const Collider& collider) -> DestructibleObject* {
        const auto* pointer = collider.GetSceneObject().GetComponent<DestructibleObjectPtr>();
        return pointer ? pointer->Pointer.Get() : nullptr;
    };
    hooks.SwingMagicWeapon = [](CharacterView& hero) {
        // Does nothing for a hero without a view or without a floating weapon, so the caller need
        // not check for either.
        if (hero.View() && hero.View()->FloatingMagicWeapon) hero.View()->FloatingMagicWeapon->Attack();
    };
}

} // namespace Saltwake::World
