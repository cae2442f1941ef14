/*
 * Counts enemy deaths towards the amount a task asks for. `Connect` watches the whole enemy
 * collection, and `OnDie` filters by subtype and path before it advances the count by one.
 */
#include "Model/Game.Models/Associations/KillAssociation.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Enemies/Enemy.h"

namespace Saltwake::Models {

KillAssociationDescription::KillAssociationDescription(const RawNode& node, IContext& context)
    : AssociationDescription(node, context) {
    const std::string subType = node.GetString("st");
    if (!subType.empty()) SubType = ParseEnum<CharacterSubType>(subType);
}

void KillAssociation::Connect() {
    auto& enemies = GetContext().GetChild<EnemyCollection>(BlEntityId::Enemies);
    Watch(enemies, enemies.Categories().Died, &KillAssociation::OnDie);
}

void KillAssociation::OnDie(const CoreParams& params) {
    // Deaths after completion leave the count as it is.
    if (IsCompleted()) return;
    const KillAssociationDescription& task = GetDescription();
    auto& enemy = params.ModelPath.GetSelf<Enemy>();
    if (task.SubType != CharacterSubType::None && enemy.GetCharacterSubType() != task.SubType) return;
    // Both filters have to pass when both are given. With an amount of 3 and a count of 2, a
    // matching death calls `Advance(3, 3)`.
    if (!task.EnemyPath.empty() && enemy.GetPath(true) != task.EnemyPath) return;
    Advance(GetAmount() + 1, task.Amount);
}

} // namespace Saltwake::Models
