#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

class Twins;

/// Builds trees that belong to no scene, without calling any hook on the way: components are told
/// of their surroundings only once those are whole.
class TreeAssembly {
public:
    /// A whole copy, whose components have had `OnAttach` and `OnLoaded`.
    static Ref<SceneObject> Clone(const SceneObject& original);

    static SceneObject& AddChild(SceneObject& parent, std::string name);
    static Component& AddComponent(SceneObject& object, const ComponentType& type);

    /// A copy of a template's node as `Instantiate` places it, made from one that was put back when
    /// it can be.
    static Ref<SceneObject> Take(const SceneObject& original, Vector3 position, float rotation,
                                 SceneObject* parent);
    static void PutBack(SceneObject& copy);
    static void EmptyPools();
    /// Destroys the copies put back of every node of a template that goes.
    static void ForgetPools(const SceneObject& prototype);

    /// The copies put back of one node.
    struct Pool;

private:
    struct Cloning;

    /// A new copy; a pooled one remembers its nodes, so that it can be put back.
    static Ref<SceneObject> Assemble(const SceneObject& original, Twins& copies, bool pooled);
    static Pool* PoolOf(const SceneObject& original, bool make);
    static Ref<SceneObject> Renew(const SceneObject& original, Pool& pool);
};

} // namespace Saltwake::Engine
