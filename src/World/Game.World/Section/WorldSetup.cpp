/*
 * Prepares what the world needs before anything is drawn, in three independent steps: the
 * presentation bindings, the service container and the physics layers. The bindings lead from
 * model descriptions to view descriptions through the shared ViewBag, and the rarity and location
 * tables are built from the same repositories node. The container is registered with the Locator
 * under one fixed name. The collision matrix is wiped and then filled from a short table, so what
 * is absent from the table stays out.
 */
#include "World/Game.World/Section/WorldSetup.h"

#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Jobs/JobDescription.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Ship/ShipUpgradeDescription.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Utils/PhysicsUtil.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/DestructibleObjectViewDescription.h"
#include "World/Game.World/ViewDescriptions/DropItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/JobViewDescription.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipUpgradeViewDescription.h"
#include "World/Game.World/ViewDescriptions/SurfaceViewDescription.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/WhereIsItem.h"
#include "World/Game.World/ViewDescriptions/WorkbenchViewDescription.h"

namespace Saltwake::World::WorldSetup {

void BindPresentation(const RawNode& repositories) {
    RarityColors::Create(repositories.GetNode("rarity"));
    WhereIsItem::Create(repositories.GetNode("where-is-it"));

    // An enemy's view description needs two nodes, its own and the shared `enemy-skills`, so it is
    // bound with a function instead of a type. The capture stores the skills node by value in the
    // function, which can therefore run after this call has returned without using the
    // `repositories` reference.
    ViewBag::Bind<EnemyDescription>([skills = repositories.GetNode("enemy-skills")](const RawNode& node) {
        return New<EnemyViewDescription>(node, skills);
    });
    // The rest name a pair of types, the model's description first and its view description
    // second. A new kind of model description that is looked up through ViewBag needs a binding
    // too.
    ViewBag::Bind<SimpleResourceDescription, SimpleResourceViewDescription>();
    ViewBag::Bind<MapPointDescription, MapPointViewDescription>();
    ViewBag::Bind<ShipBuildingDescription, ShipBuildingViewDescription>();
    ViewBag::Bind<ShipUpgradeDescription, ShipUpgradeViewDescription>();
    ViewBag::Bind<ProjectileDescription, ProjectileViewDescription>();
    ViewBag::Bind<EffectDescription, EffectViewDescription>();
    ViewBag::Bind<HeroDescription, CharacterViewDescription>();
    ViewBag::Bind<DropItemDescription, DropItemViewDescription>();
    ViewBag::Bind<DestructibleObjectDescription, DestructibleObjectViewDescription>();
    ViewBag::Bind<RecipeDescription, RecipeViewDescription>();
    ViewBag::Bind<SurfaceDescription, SurfaceViewDescription>();
    ViewBag::Bind<WorkbenchDescription, WorkbenchViewDescription>();
    ViewBag::Bind<FactionDescription, FactionViewDescription>();
    ViewBag::Bind<JobDescription, JobViewDescription>();
    ViewBag::Bind<ComicsDescription, ComicsViewDescription>();
    ViewBag::Bind<EquipItemDescription, EquipItemViewDescription>();
    ViewBag::Bind<InventoryItemDescription, InventoryItemViewDescription>();
    ViewBag::Bind<UseItemDescription, UseItemViewDescription>();
    ViewBag::Bind<RecipeItemDescription, RecipeItemViewDescription>();
    ViewBag::Bind<IAShopOfferDescription, IAShopOfferViewDescription>();
}

Ref<ILocatorContainer> CreateContainer() {
    // The constant is a string_view, so the container is given a string built from it. The caller
    // gets back what Register returns, typed as the interface rather than as DefaultContainer.
    return Locator::Register(New<DefaultContainer>(std::string(Container)));
}

void SetCollisionMatrix() {
    using enum GameLayers;
    // Each row lets one pair of layers meet, and a pair without a row does not. Enemy with
    // PlayerProjectile is listed but Enemy with EnemyProjectile is not, so enemies do not stop
    // each other's shots. Projectiles of both sides meet Ground but have no row for Platform, so
    // they pass through platforms, while Npc has a row for each of the two.
    constexpr std::pair<GameLayers, GameLayers> Pairs[] = {{Enemy, PlayerProjectile},
                                                           {EnemyShield, PlayerProjectile},
                                                           {DestructibleObject, PlayerProjectile},
                                                           {Player, EnemyProjectile},
                                                           {PlayerShield, EnemyProjectile},
                                                           {Ground, PlayerProjectile},
                                                           {Ground, EnemyProjectile},
                                                           {Npc, Ground},
                                                           {Npc, Platform}};

    // The reset has to come first: it clears earlier settings, and run after the loop it would
    // wipe the nine pairs as well.
    PhysicsUtil::ResetAllLayerCollisions();
    for (const auto& [first, second] : Pairs) PhysicsUtil::SetLayerCollision2D(first, second);
}

} // namespace Saltwake::World::WorldSetup
