/*
 * Registers the quest UI in two parts: the classes of the journal, task rows, HUD entries and
 * notifications, and the hooks that tie the quest HUD to the world. The hooks are closures stored
 * for later, so nothing is built while registering. One creates the service that controls the HUD
 * during the tutorial, another changes its state when the tutorial is skipped, and the HUD links
 * build and drive the quest parts on request.
 */
#include "World/Game.World/UI/Quests/Registration.h"

#include "Runtime/SharedUtils/Services/ILocatorContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestHudUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestNotificationHudUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/QuestNotificationsUI.h"
#include "World/Game.World/UI/Quests/QuestHUD/TaskQuestHudUI.h"
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"

namespace Saltwake::World {

// All the classes go under the same module name, in groups: the journal with its tabs and entries,
// the task rows, the HUD entries, and the notifications.
void RegisterQuestsUI() {
    constexpr std::string_view module = "Game.World";
    RegisterUI<QuestsWindowUI, StoryQuestTabUI, ReputationQuestTabUI, OtherQuestTabUI, StoryQuestTaskTabUI,
               ReputationQuestTaskTabUI, OtherQuestTaskTabUI>(module);
    // These are the rows that QuestTaskFactory can create, with its fallback last. A new kind of
    // row needs an entry both here and in the factory's list.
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
    // The tutorial's hold on the HUD, made with the world's services once the HUD exists.
    WorldExtensions::Instance().CreatingServices.Add([](ILocatorContainer& services) {
        // The service is registered before its first update, so code that looks it up through the
        // services during that update can find it.
        const Ref<UIStateUpdateService> tutorial = New<UIStateUpdateService>();
        services.Register(tutorial);
        tutorial->UpdateAllUI();
    });
    WorldExtensions::Instance().TutorialSkipped.Add([](TutorialSkip skip) {
        // The service is resolved at the moment of the skip, not captured, because it does not
        // exist yet when this handler is added. If there is none, the skip changes nothing here.
        const Ref<UIStateUpdateService> tutorial = Locator::Resolve<UIStateUpdateService>();
        if (!tutorial) return;
        // Any skip other than to the ship or to the town restores the normal HUD.
        if (skip == TutorialSkip::ToShip) tutorial->SetShipTutorialUIState();
        else if (skip == TutorialSkip::ToTown) tutorial->SetTownTutorialUIState();
        else tutorial->SetNormalUIState();
    });
    HudLinks& links = HudLinks::Instance();
    // The explicit conversion gives the closure the base reference as its return type, which hides
    // the concrete class from the HUD.
    links.Parts.Set(WorldScreenTypes::QuestHud, [] { return Ref<UIObjectBase>(New<QuestHudUI>()); });
    // The HUD holds the notification queue only as a UIObjectBase, and the closures cast it back
    // to act on it. They must therefore be given an object made by Create.
    links.QuestNotifications = {
        .Create = [] { return Ref<UIObjectBase>(New<QuestNotificationHudUI>()); },
        .Show = [](UIObjectBase& queue,
                   bool show) { CastTo<QuestNotificationHudUI>(queue).ShowNotifications(show); },
        .Suspend = [](UIObjectBase& queue) { CastTo<QuestNotificationHudUI>(queue).Suspend(); },
        .Resume = [](UIObjectBase& queue) { CastTo<QuestNotificationHudUI>(queue).Resume(); },
    };
}

} // namespace Saltwake::World
