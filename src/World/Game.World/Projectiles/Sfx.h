#pragma once

#include "Base/Math.h"
#include "Engine/Audio/AudioClip.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World::Sfx {

/// Plays a sound effect that is fainter the further it is from the camera. No clip plays nothing.
void PlayAt(const Ref<AudioClip>& clip, Vector3 position, float cooldown = 0);

} // namespace Saltwake::World::Sfx
