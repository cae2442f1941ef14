/*
 * Gathers what hazards and surfaces need from the global state: the character that level damage is
 * put down to, surface data, the current encounter, and the keys, angles and sounds of hazards.
 * The functions keep no state of their own and read the player or the context afresh at each call.
 */
#include "World/Game.World/Level/LevelUtil.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Model/Game.Models/Projectiles/SurfaceUtils.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::World {

Enemy& LevelUtil::GetLevelHazardOwner() {
    return GlobalState::GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies)["global"]["1"];
}

uint32_t LevelUtil::ImpactLayerMask(SurfaceImpactType impactType) {
    switch (impactType) {
    case SurfaceImpactType::Player: return LayerUtil::GetLayerMask(GameLayers::Player);
    case SurfaceImpactType::Enemy: return LayerUtil::GetLayerMask(GameLayers::Enemy);
    case SurfaceImpactType::Both: return LayerUtil::GetLayerMask({GameLayers::Player, GameLayers::Enemy});
    }
    // Reached only by a value outside the three named ones, such as a number cast to the enum.
    throw ArgumentError("LevelUtil::ImpactLayerMask/Unknown impact type");
}

const SurfaceDescription& LevelUtil::GetLevelSurface(std::string_view surfaceKey) {
    IDescription& surfaces = GlobalState::Context()->GetDataSources().GetChild(BlEntityId::Surfaces);
    return CastTo<SurfaceDescription>(surfaces.GetChild(surfaceKey));
}

bool LevelUtil::ApplySurface(const SurfaceDescription& surface, ICharacter& owner, ICharacter& target,
                             EffectExtraData* extraData) {
    bool applied = false;
    // Runs from the last variant to the first and does not stop at a match: every variant whose
    // requirement holds, or that has none, is applied in turn. The result is false when none was,
    // which includes a surface without variants.
    for (int index = surface.Variants.Count(); index-- > 0;) {
        const SurfaceVariant& variant = surface.Variants[index];
        if (variant.Requirement && !variant.Requirement->Check()) continue;
        SurfaceUtils::ApplyEffects(*GlobalState::Context(), variant, owner, target, extraData);
        applied = true;
    }
    return applied;
}

// A rock at (12.7, 3.2) gets "FR12_3". Moving a hazard to another whole coordinate changes its
// key, so a saved state no longer finds it, and hazards of one kind need different whole
// coordinates to be told apart.
std::string LevelUtil::HazardKey(std::string_view prefix, Vector3 position) {
    const auto whole = [](float value) { return std::to_string(Numbers::Truncate(value)); };
    return std::string(prefix) + whole(position.x) + "_" + whole(position.y);
}

std::optional<std::string> LevelUtil::CurrentEncounterKey() {
    const auto& current = GlobalState::GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    // Callers must allow for an empty result, which means that no encounter is under way.
    if (!current.Current()) return std::nullopt;
    return std::to_string(current.Current()->Hash());
}

void LevelUtil::PlaySound(const Ref<AudioClip>& clip, Vector3 position) {
    if (!clip) return;
    AudioSourcePool::Instance().Play(clip, AudioSourcePool::CalcSfxVolumeWithCamera(position));
}

float LevelUtil::ShootingAngle(const SceneObject& object) {
    // A negative x scale mirrors the object, so its shot has to turn by half a circle. A mirrored
    // object at 270 degrees gives 450, which Repeat brings back to 90.
    const float angle = object.Rotation() + (object.Scale().x < 0 ? 180.f : 0.f);
    return Math::Repeat(angle, 360.f);
}

} // namespace Saltwake::World
