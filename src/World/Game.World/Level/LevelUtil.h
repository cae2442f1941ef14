#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <optional>
#include <string>

namespace Saltwake::Engine {
class AudioClip;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Enemy;
class EffectExtraData;
class ICharacter;
enum class SurfaceImpactType;
struct SurfaceDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// What the traps, rocks and turrets of a level share.
namespace LevelUtil {

/// The enemy that stands for the level itself: whatever a trap does, it does in this one's name.
Enemy& GetLevelHazardOwner();

/// The character layers that a surface of this kind hurts. A value outside the three is an error.
uint32_t ImpactLayerMask(SurfaceImpactType impactType);

/// A surface of the game data that a level places by its key.
const SurfaceDescription& GetLevelSurface(std::string_view surfaceKey);

/// Applies the effects of every variant whose requirement holds, from the last to the first; false when none
/// did.
bool ApplySurface(const SurfaceDescription& surface, ICharacter& owner, ICharacter& target,
                  EffectExtraData* extraData = nullptr);

/// The key under which a one-time change of the level is kept: the prefix, then the position cut to whole
/// numbers, so "FR12_-3" for a rock at (12.7, -3.2).
std::string HazardKey(std::string_view prefix, Vector3 position);

/// The hash of the current encounter as text, or nothing outside an encounter. Such changes are kept per
/// encounter, so a level played outside one forgets them.
std::optional<std::string> CurrentEncounterKey();

/// Plays a one-shot clip through the shared pool, quieter the farther it is from the camera.
void PlaySound(const Ref<AudioClip>& clip, Vector3 position);

/// The angle at which an object shoots: along its own x axis, turned round when it is mirrored.
float ShootingAngle(const SceneObject& object);

} // namespace LevelUtil

} // namespace Saltwake::World
