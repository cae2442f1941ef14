#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Views/SkillMarkerType.h"

namespace Saltwake::Models {
struct HeroDescription;
} // namespace Saltwake::Models

/// The markers that tell at a glance how a hero moves and fights.
namespace Saltwake::World::HeroesViewUtil {

/// The way of moving that the hero's passive items grant; of several, the last.
SkillMarkerType GetSkillMarkerTypeBySkill(const HeroDescription& heroDescription);
SkillMarkerType GetSkillMarkerTypeByWeapon(const HeroDescription& heroDescription);

/// The way of moving that the effect at a path grants, or `None`.
SkillMarkerType GetSkillMarkerTypeByEffect(IContext& context, std::string_view effectPath);

} // namespace Saltwake::World::HeroesViewUtil
