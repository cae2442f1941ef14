/*
 * Ranks enemies for the skills that aim by themselves, and finds the party they follow. Find
 * filters by range, tests the line of sight with a ray and sorts what remains. It keeps no state
 * between calls, and the targets it returns hold weak references, so a caller that stores them
 * must check them again later.
 */
#include "World/Game.World/Effects/Skills/SkillTargets.h"

#include "Engine/Physics/Physics.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalState.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

#include <algorithm>

namespace Saltwake::World::SkillTargets {

// Works in the x-y plane and ignores z. Points that coincide there give the ray no direction, so
// they count as visible.
bool IsHidden(Vector3 from, Vector3 to) {
    const Vector2 direction{to.x - from.x, to.y - from.y};
    const float distance = glm::length(direction);
    if (distance <= 0) return false;
    const ColliderFilter ground =
        ColliderFilter::WithoutTriggers(LayerUtil::GetLayerMask(GameLayers::Ground));
    return Physics::Raycast({from.x, from.y}, direction, distance, ground).has_value();
}

std::vector<Target> Find(WorldLevelData& level, Vector3 from, float hiddenPenalty) {
    std::vector<Target> targets;
    std::vector<Ref<CharacterView>> living = level.SortLivingEnemies().Values();
    for (const Ref<CharacterView>& enemy : living) {
        if (!enemy->View()) continue;
        const Vector3 to = enemy->View()->GetTargetPosition();
        float distance = glm::length(to - from);
        // The range is tested on the true distance, before any penalty and before the costlier
        // ray: an enemy at 9 with a penalty of 5 stays in the list as 14.
        if (distance > SearchRange) continue;
        if (IsHidden(from, to)) {
            if (hiddenPenalty < 0) continue;
            distance += hiddenPenalty;
        }
        targets.push_back({enemy.Get(), distance});
    }
    // A stable sort keeps enemies at equal distance in the order the level gave them.
    if (targets.size() >= 2) std::stable_sort(targets.begin(), targets.end(), DistanceComparer());
    return targets;
}

// Prefers the party of the level's view and falls back to the global context. The result is null
// when there is neither, so callers must check it.
CurrentHeroParty* PartyOf(WorldLevelData* level) {
    if (level && level->HeroParty) return &level->HeroParty->CurrentParty();
    IContext* context = GlobalState::Context().Get();
    return context ? &context->GetChild<CurrentHeroParty>(BlEntityId::CurrentParty) : nullptr;
}

} // namespace Saltwake::World::SkillTargets
