#pragma once

#include "Shell/Game/Common/GameLayers.h"

/// Sets up which layers stop which.

namespace Saltwake::Game::PhysicsUtil {

/// Afterwards no two layers collide.
void ResetAllLayerCollisions();
void SetLayerCollision2D(GameLayers first, GameLayers second);
void ResetLayerCollision2D(GameLayers first, GameLayers second);

} // namespace Saltwake::Game::PhysicsUtil
