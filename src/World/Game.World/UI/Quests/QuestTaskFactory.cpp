/*
 * Turns a quest step into the on-screen row that suits it. The kind of row depends on the runtime
 * class of the trigger's association: a fixed list of class pairs is tried from top to bottom, and
 * the first pair that matches builds the row. A trigger that matches no pair still gets a plain
 * fallback row, so callers need no special case. The quest journal calls this once per step and
 * then puts the returned row on a copy of its row template.
 */
#include "World/Game.World/UI/Quests/QuestTaskFactory.h"

#include "Model/Game.Models/Associations/CraftAssociations.h"
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/FactionAssociations.h"
#include "Model/Game.Models/Associations/HeroAssociations.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Associations/ShipAssociations.h"
#include "Model/Game.Models/Associations/TravelAssociations.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"

namespace Saltwake::World::QuestTaskFactory {
namespace {

// Returns null when the association is not a TAssociation, which the caller takes as "try the next
// pair". Each instantiation has the same signature, so their addresses can sit in one list.
template <class TAssociation, class TRow>
Ref<QuestTaskUIBase> Try(Trigger& trigger, Association& association, bool removeLineBreakers) {
    if (!dynamic_cast<TAssociation*>(&association)) return nullptr;
    return New<TRow>(trigger, removeLineBreakers);
}

} // namespace

Ref<QuestTaskUIBase> CreateQuestTask(Trigger& trigger, bool removeLineBreakers) {
    Association& association = trigger.GetAssociation();
    const bool flag = removeLineBreakers;
    // The first match wins, and dynamic_cast also accepts derived classes. If one association
    // class derives from another, the derived one has to stand earlier or its row is not reached.
    for (auto make :
         {&Try<BuildBuildingAssociation, BuildBuildingQuestTaskUI>,
          &Try<UpgradeBuildingAssociation, UpgradeBuildingQuestTaskUI>,
          &Try<CharacterLevelUpAssociation, CharacterLevelUpQuestTaskUI>,
          &Try<CharacterSkillUpgradeAssociation, CharacterSkillUpgradeQuestTaskUI>,
          &Try<CharacterUpgradeAssociation, CharacterUpgradeQuestTaskUI>,
          &Try<KillAssociation, KillEnemiesQuestTaskUI>,
          &Try<AddReputationAssociation, ReputationQuestTaskUI>,
          &Try<ReputationLevelAssociation, ReputationLevelQuestTaskUI>,
          &Try<CraftItemAssociation, CraftItemQuestTaskUI>,
          &Try<ProduceItemAssociation, ProduceItemQuestTaskUI>,
          &Try<EnchantItemAssociation, EnchantItemQuestTaskUI>,
          &Try<MapPointAssociation, MapPointQuestTaskUI>, &Try<ItemsAssociation, ItemsQuestTaskUI>,
          &Try<HasBuildingAssociation, HasBuildingQuestTaskUI>,
          &Try<ShipyardUpgradeAssociation, ShipyardUpgradeQuestTaskUI>,
          &Try<ActivateWarpPointAssociation, ActivateWarpPointQuestTaskUI>}) {
        if (Ref<QuestTaskUIBase> row = make(trigger, association, flag)) return row;
    }
    // The fallback takes no line-break flag, unlike the rows in the list.
    return New<NoneQuestTaskUI>(trigger);
}

} // namespace Saltwake::World::QuestTaskFactory
