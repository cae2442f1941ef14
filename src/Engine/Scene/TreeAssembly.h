#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

/// Builds trees that belong to no scene, without calling any hook on the way: components are told
/// of their surroundings only once those are whole.
class TreeAssembly {
public:
    /// A whole copy, whose components have had `OnAttach` and `OnLoaded`.
    static Ref<SceneObject> Clone(const SceneObject& original);

    static SceneObject& AddChild(SceneObject& parent, std::string name);
    static Component& AddComponent(SceneObject& object, const ComponentType& type);

private:
    struct Cloning;
};

} // namespace Saltwake::Engine
