#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

struct Blueprint;

/// Makes the objects and components of a blueprint, reads their fields and binds their references.
/// The tree belongs to no scene. Throws `ContentError` with `fileName`, the node and the field.
Ref<SceneObject> BuildPrototype(const Blueprint& blueprint, const std::string& fileName);

} // namespace Saltwake::Engine
