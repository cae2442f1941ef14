#include "World/Game.World/UI/Quests/Registration.h"

#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"

namespace Saltwake::World {

void RegisterQuestsUI() {
    constexpr std::string_view module = "Game.World";
    RegisterUI<QuestsWindowUI, StoryQuestTabUI, ReputationQuestTabUI, OtherQuestTabUI, StoryQuestTaskTabUI,
               ReputationQuestTaskTabUI, OtherQuestTaskTabUI>(module);
    RegisterUI<BuildBuildingQuestTaskUI, UpgradeBuildingQuestTaskUI, CharacterLevelUpQuestTaskUI,
               CharacterSkillUpgradeQuestTaskUI, CharacterUpgradeQuestTaskUI, KillEnemiesQuestTaskUI,
               ReputationQuestTaskUI, ReputationLevelQuestTaskUI, CraftItemQuestTaskUI, ProduceItemQuestTaskUI,
               EnchantItemQuestTaskUI, MapPointQuestTaskUI, ItemsQuestTaskUI, HasBuildingQuestTaskUI,
               ShipyardUpgradeQuestTaskUI, ActivateWarpPointQuestTaskUI, NoneQuestTaskUI>(module);
}

void RegisterQuestsHudParts() {}

} // namespace Saltwake::World
