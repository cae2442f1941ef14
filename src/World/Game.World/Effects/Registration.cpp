#include "World/Game.World/Effects/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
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
}

} // namespace Saltwake::World
