/*
 * Plays a clip through the shared audio pool at a volume worked out from its x and y, leaving out
 * z.
 */
#include "World/Game.World/Projectiles/Sfx.h"

#include "Shell/Game/Audio/AudioSourcePool.h"

namespace Saltwake::World {

void Sfx::PlayAt(const Ref<AudioClip>& clip, Vector3 position, float cooldown) {
    if (!clip) return;
    AudioSourcePool::Instance().Play(clip, AudioSourcePool::CalcSfxVolumeWithCamera(Vector2(position)),
                                     cooldown);
}

} // namespace Saltwake::World
