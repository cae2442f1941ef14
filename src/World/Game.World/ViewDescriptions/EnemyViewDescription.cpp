/*
 * Looks up the skill keys listed in an enemy's node in the separate skills node, making one
 * description per key, in list order.
 */
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"

namespace Saltwake::World {

EnemyViewDescription::EnemyViewDescription(const RawNode& node, const RawNode& enemySkills)
    : CharacterViewDescription(node) {
    for (const std::string& key : node.GetStringArray("skills"))
        Skills.push_back(New<EnemySkillViewDescription>(enemySkills.GetNode(key)));
}

} // namespace Saltwake::World
