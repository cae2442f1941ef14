/*
 * Turns collision between pairs of layers on or off through Physics and keeps no state here; a
 * later call for the same pair replaces the earlier one.
 */
#include "Shell/Game/Utils/PhysicsUtil.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Game::PhysicsUtil {

void ResetAllLayerCollisions() {
    for (int first = 0; first < SceneObject::LayerCount; ++first) {
        // Starting at `first` visits each unordered pair once, including a layer with itself.
        for (int second = first; second < SceneObject::LayerCount; ++second)
            Physics::SetLayersCollide(first, second, false);
    }
}

void SetLayerCollision2D(GameLayers first, GameLayers second) {
    Physics::SetLayersCollide(LayerUtil::GetLayer(first), LayerUtil::GetLayer(second), true);
}

void ResetLayerCollision2D(GameLayers first, GameLayers second) {
    Physics::SetLayersCollide(LayerUtil::GetLayer(first), LayerUtil::GetLayer(second), false);
}

} // namespace Saltwake::Game::PhysicsUtil
