#include "World/Game.World/UI/Quests/Registration.h"

#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestHudUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/TaskQuestHudUI.h"
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"

namespace Saltwake::World {

void RegisterQuestsUI() {
    constexpr std::string_view module = "Game.World";
    RegisterUI<QuestsWindowUI, StoryQuestTabUI, ReputationQuestTabUI, OtherQuestTabUI, StoryQuestTaskTabUI,
               ReputationQuestTaskTabUI, OtherQuestTaskTabUI>(module);
    RegisterUI<BuildBuildingQuestTaskUI, UpgradeBuildingQuestTaskUI, CharacterLevelUpQuestTaskUI,
               CharacterSkillUpgradeQuestTaskUI, CharacterUpgradeQuestTaskUI, KillEnemiesQuestTaskUI,
               ReputationQuestTaskUI, ReputationLevelQuestTaskUI, CraftItemQuestTaskUI,
               ProduceItemQuestTaskUI, EnchantItemQuestTaskUI, MapPointQuestTaskUI, ItemsQuestTaskUI,
               HasBuildingQuestTaskUI, ShipyardUpgradeQuestTaskUI, ActivateWarpPointQuestTaskUI,
               NoneQuestTaskUI>(module);
    RegisterUI<QuestHudUI, KillTaskQuestHudUI, CraftItemQuestHudUI, ProduceItemQuestHudUI,
               EnchantItemQuestHudUI, ReputationTaskQuestHudUI, ItemsTaskQuestHudUI,
               ReputationLevelTaskQuestHudUI, MapPointTaskQuestHudUI, BuildBuildingQuestHudUI,
               UpgradeBuildingQuestHudUI, HasBuildingQuestHudUI, ShipyardUpgradeQuestHudUI,
               CharacterLevelUpQuestHudUI, CharacterSkillUpgradeQuestHudUI, CharacterUpgradeQuestHudUI,
               ActivateWarpPointQuestHudUI, DoneQuestHudUI>(module);
}

void RegisterQuestsHudParts() {
    HudLinks::Instance().Parts.Set(WorldScreenTypes::QuestHud,
                                   [] { return Ref<UIObjectBase>(New<QuestHudUI>()); });
}

} // namespace Saltwake::World
