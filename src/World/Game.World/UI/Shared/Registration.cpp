/*
 * Enters the shared widget classes in the UI registry, group by group, under a single module name.
 * The bases RareMarkerUIBase, SharedRewardUIBase, SharedPriceUIBase and RewardRowBase are not
 * listed, only the classes derived from them.
 */
#include "World/Game.World/UI/Shared/Registration.h"

#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/UI/Effects/EffectUI.h"
#include "World/Game.World/UI/Shared/EnemiesUI.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shared/SkillMarkers.h"

namespace Saltwake::World {

void RegisterSharedWidgets() {
    constexpr std::string_view module = "Game.World";
    // These are the six classes that RareMarkerUIFactory::Create can make, so a grade added to its
    // table belongs here too.
    RegisterUI<RareMarkerCommonUI, RareMarkerUncommonUI, RareMarkerRareUI, RareMarkerEpicUI,
               RareMarkerLegendUI, RareMarkerMythicalUI>(module);
    RegisterUI<SkillAirDashMarkerUI, SkillClimbingWallMarkerUI, SkillDoubleJumpMarkerUI,
               SkillHeroLandingMarkerUI, SkillSoaringMarkerUI, WeaponAxeMarkerUI, WeaponBowMarkerUI,
               WeaponMagicMarkerUI, WeaponSwordMarkerUI>(module);
    RegisterUI<SharedEquippingItemUI, SharedMatItemUI, SharedConsumingItemUI, SharedHeroUpgradeItemUI,
               RecipeItemUI>(module);
    RegisterUI<SharedEquipmentItemInfoUI, SharedMatItemInfoUI, SharedConsumingItemInfoUI,
               SharedHeroUpgradeItemInfoUI, SharedRecipeItemInfoUI, SharedRecipeItemRewardInfoUI,
               SharedFactionReputationRewardInfoUI, SharedSimpleResourceRewardInfoUI,
               SharedSimpleResourcePriceInfoUI, SearchInfoButtonUI>(module);
    RegisterUI<HeaderEffectUI, UpgradeEffectUI, UpgradeEffectSuccessUI, UpgradeEffectFailUI,
               UpgradeEffectNeutralUI, AffixTextUI>(module);
    RegisterUI<InventoryItemsUI, InventoryItemDescriptionsUI, ItemInfoOverlayUI, SharedRewardInfoOverlayUI,
               SharedPriceInfoOverlayUI>(module);
    // SimpleResourceRewardUI and ReputationRewardUI inherit the prefab of SharedRewardUIBase,
    // while RecipeItemRewardUI hides it with one of its own. The two rows declare no prefab, as
    // they are attached to a container that already exists.
    RegisterUI<SimpleResourceRewardUI, ReputationRewardUI, RecipeItemRewardUI, RewardItemsUI,
               RewardResultItemsUI, RewardOverlayUI>(module);
    // SimpleResourcePriceUI takes its prefab from SharedPriceUIBase; the other two have none and
    // are attached to an object of the owner's template.
    RegisterUI<SimpleResourcePriceUI, PriceItemsUI, ResourcesForUpgradeUI>(module);
    RegisterUI<HeroSlotUI, EnemySlotUI, EnemiesUI, EnemySkillUI, EnemyInfoUI, EnemyInfoOverlayUI>(module);
}

} // namespace Saltwake::World
