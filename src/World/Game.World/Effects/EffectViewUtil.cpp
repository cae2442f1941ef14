/*
 * Guards the lookup of a character's view: the level is tested first, and Hero models are looked
 * up only once HeroParty is set.
 */
#include "World/Game.World/Effects/EffectViewUtil.h"

#include "Model/Game.Models/Characters/ICharacter.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World::EffectViewUtil {

CharacterView* FindView(WorldLevelData* level, ICharacter& model) {
    if (!level) return nullptr;
    if (model.GetFaction() == Factions::Hero && !level->HeroParty) return nullptr;
    return level->FindCharacterView(model);
}

} // namespace Saltwake::World::EffectViewUtil
