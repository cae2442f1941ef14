#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game::TransformExtension {

/// `self` and its ancestors, up to but without `parentTest`; the topmost first if `reverse`.
std::vector<SceneObject*> GetTransformsPath(SceneObject& self, const SceneObject* parentTest, bool reverse);
/// Their names from the top down, joined by "/".
std::string GetPath(SceneObject& self, const SceneObject* parentTest = nullptr);
/// The last child first.
void DestroyAllChildren(SceneObject& parent);

} // namespace Saltwake::Game::TransformExtension
