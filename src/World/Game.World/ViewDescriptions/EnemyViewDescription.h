#pragma once

#include "Base/Color.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

namespace Saltwake::World {

/// How an enemy moves, which decides its controller and view mapping.
enum class EnemyType { Simple, Flying, Fixed };
SALTWAKE_ENUM_NAMES(EnemyType, Simple, Flying, Fixed)

/// One line of the enemy information panel.
struct EnemySkillViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const LocalizedText Name = ReadText("nameId");
    const LocalizedText Description = ReadText("descriptionId");
    const Color SkillColor = Node().GetString("colorType") == "attack" ? AttackColor : ActionColor;

    static constexpr Color AttackColor = Color::FromBytes(210, 82, 82);
    static constexpr Color ActionColor = Color::FromBytes(68, 169, 51);
};

/// How an enemy looks, and what the information panel says of it.
struct EnemyViewDescription final : CharacterViewDescription {
    EnemyViewDescription(const RawNode& node, const RawNode& enemySkills);

    const World::EnemyType EnemyType = Node().GetEnum("type", World::EnemyType::Simple);
    const LocalizedText AttackTypeText = ReadText("attackId");
    const std::string IconInfo = Node().GetString("iconInfo");
    /// The place in a map point's list of enemies.
    const int IsleInfoOrder = Node().GetInt("isleInfoOrder");
    std::vector<Ref<const EnemySkillViewDescription>> Skills;
};

} // namespace Saltwake::World
