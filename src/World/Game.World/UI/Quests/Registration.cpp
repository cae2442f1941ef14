#include "World/Game.World/UI/Quests/Registration.h"

#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestHudUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestNotificationsUI.h"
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
    RegisterUI<QuestNotificationHudUI, OtherQuestNotificationUI, ReputationQuestNotificationUI,
               StoryQuestNotificationUI>(module);
}

void RegisterQuestsHudParts() {
    HudLinks& links = HudLinks::Instance();
    links.Parts.Set(WorldScreenTypes::QuestHud, [] { return Ref<UIObjectBase>(New<QuestHudUI>()); });
    links.QuestNotifications = {
        .Create = [] { return Ref<UIObjectBase>(New<QuestNotificationHudUI>()); },
        .Show = [](UIObjectBase& queue,
                   bool show) { CastTo<QuestNotificationHudUI>(queue).ShowNotifications(show); },
        .Suspend = [](UIObjectBase& queue) { CastTo<QuestNotificationHudUI>(queue).Suspend(); },
        .Resume = [](UIObjectBase& queue) { CastTo<QuestNotificationHudUI>(queue).Resume(); },
    };
}

} // namespace Saltwake::World
