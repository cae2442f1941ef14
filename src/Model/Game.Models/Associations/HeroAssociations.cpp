/*
 * Each task here takes the hero collection from the context and hands `Association::Complete`
 * straight to `Watch` as the handler, so an event from any hero finishes the task and no code here
 * looks at which hero raised it.
 */
#include "Model/Game.Models/Associations/HeroAssociations.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"

namespace Saltwake::Models {

void CharacterLevelUpAssociation::Connect() {
    auto& heroes = GetContext().GetChild<HeroCollection>(BlEntityId::Heroes);
    Watch(heroes, heroes.Categories().LevelUp, &Association::Complete);
}

void CharacterSkillUpgradeAssociation::Connect() {
    auto& heroes = GetContext().GetChild<HeroCollection>(BlEntityId::Heroes);
    // The event sits among the item slot categories nested in the hero ones, so no slot has to be
    // watched by itself.
    Watch(heroes, heroes.Categories().ItemSlots.Upgraded, &Association::Complete);
}

void CharacterUpgradeAssociation::Connect() {
    auto& heroes = GetContext().GetChild<HeroCollection>(BlEntityId::Heroes);
    Watch(heroes, heroes.Categories().Upgraded, &Association::Complete);
}

} // namespace Saltwake::Models
