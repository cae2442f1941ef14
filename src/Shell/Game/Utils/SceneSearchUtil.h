#pragma once

#include "Engine/Scene/Scene.h"
#include "Shell/Game/Library.h"

/// Searches by path and by class. Each gives null, or an empty list, when it finds nothing.

namespace Saltwake::Game::SceneSearchUtil {

/// Walks down from `root`, or from the top of the active scene, taking the first child of each name. Empty
/// pieces of the path are skipped; a path of nothing else is an ArgumentError.
SceneObject* FindSceneObject(std::string_view path, const SceneObject* root = nullptr);
/// The first root of the scene that bears this name or has this path below it.
SceneObject* FindTransform(const Scene& scene, std::string_view transformPath);

template <class T>
T* FindComponent(const Scene& scene, bool includeInactive = false) {
    return scene.FindComponent<T>(includeInactive);
}

template <class T>
std::vector<T*> FindComponents(const Scene& scene, bool includeInactive = false) {
    return scene.FindComponents<T>(includeInactive);
}

} // namespace Saltwake::Game::SceneSearchUtil
