/*
 * Fills the price, requirement and reward factories with the concrete classes that game data may
 * ask for. Everything happens in one call to Register, which keeps a flag so that the lists are
 * added once. A new kind of rule needs its header included here and a line under the factory of
 * its base type.
 */
#include "Model/Game.Models/Factories.h"

#include "Model/Game.Models/Common/RequirementReward.h"
#include "Model/Game.Models/Effects/EffectRequirements.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/MapPoints/MapPointRequirements.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Ship/ShipUpgradeRequirement.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingGradeRequirement.h"
#include "Model/Game.Models/Triggers/TriggerRules.h"
#include "Model/Game.Models/WorldDungeons/DungeonSlot.h"

namespace Saltwake::Models::Factories {

void Register() {
    static bool isRegistered = false;
    // Leaves before the first AddVariant, so a repeated call cannot add a class twice.
    if (isRegistered) return;

    PriceFactory::AddVariant<SimpleResourcePrice>();
    PriceFactory::AddVariant<RenewableResourcePrice>();
    PriceFactory::AddVariant<InventoryItemPrice>();

    RequirementFactory::AddVariant<ShipBuildingGradeRequirement>();
    RequirementFactory::AddVariant<TriggerRequirement>();
    RequirementFactory::AddVariant<SimpleResourceRequirement>();
    RequirementFactory::AddVariant<CurrentMapPointRequirement>();
    RequirementFactory::AddVariant<InventoryItemRequirement>();
    RequirementFactory::AddVariant<RecipeItemRequirement>();
    RequirementFactory::AddVariant<ApplyStatusProbabilityRequirement>();
    RequirementFactory::AddVariant<HasEffectRequirement>();
    RequirementFactory::AddVariant<MultHitRequirement>();
    RequirementFactory::AddVariant<NoDamageRequirement>();
    RequirementFactory::AddVariant<OwnerHealthRequirement>();
    RequirementFactory::AddVariant<ProbabilityRequirement>();
    RequirementFactory::AddVariant<ProjectileRangeRequirement>();
    RequirementFactory::AddVariant<TargetHealthRequirement>();
    RequirementFactory::AddVariant<TargetTypeRequirement>();
    RequirementFactory::AddVariant<GradeRequirement>();
    RequirementFactory::AddVariant<LevelRequirement>();
    RequirementFactory::AddVariant<DungeonSlotRequirement>();
    RequirementFactory::AddVariant<CurrentMapPointDifficultyRequirement>();
    // This class and FactionReputationReward share the StaticType "reputation"; they go to
    // different factories, so the base type tells them apart.
    RequirementFactory::AddVariant<FactionReputationRequirement>();
    RequirementFactory::AddVariant<FactionReputationLevelRequirement>();
    RequirementFactory::AddVariant<ShipUpgradeRequirement>();

    // FactionDescription::Initialize builds its rewards through RewardFactory::Create, so these
    // lines have to run before faction descriptions are initialized.
    RewardFactory::AddVariant<DropItemReward>();
    RewardFactory::AddVariant<InventoryAddItemReward>();
    RewardFactory::AddVariant<InventoryRemoveItemReward>();
    RewardFactory::AddVariant<ProductionAddItemReward>();
    RewardFactory::AddVariant<RecipeItemReward>();
    RewardFactory::AddVariant<SimpleResourceReward>();
    RewardFactory::AddVariant<SetTriggerStateReward>();
    RewardFactory::AddVariant<FactionReputationReward>();
    RewardFactory::AddVariant<RequirementReward>();
    RewardFactory::AddVariant<HeroReward>();

    // Set last, so if an AddVariant throws, the flag stays false and the next call begins again
    // from the first line.
    isRegistered = true;
}

} // namespace Saltwake::Models::Factories
