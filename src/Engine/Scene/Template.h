#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

/// A tree of objects to make copies of, read once from a ".template.json" file (docs/scenes.md).
class Template : public Asset {
public:
    /// Takes over a tree that belongs to no scene.
    explicit Template(Ref<SceneObject> root);
    ~Template() override;

    /// The prototype. It can be searched and read, but is never active.
    SceneObject& Root() const { return *_root; }

    Ref<SceneObject> Instantiate(SceneObject* parent = nullptr) const;
    Ref<SceneObject> Instantiate(Vector3 position, float rotation = 0, SceneObject* parent = nullptr) const;
    /// The same, made again from a copy that was put back (`PutBack`) when there is one and every
    /// component of the template is reusable. Its parts can be put back one by one: a part that is
    /// missing when the copy is taken again is taken or made anew.
    Ref<SceneObject> Take(Vector3 position, float rotation = 0, SceneObject* parent = nullptr) const;

private:
    Ref<SceneObject> _root;
};

/// A ".scene.json" file: the same format, the children of whose root become a scene's roots.
class SceneTemplate final : public Template {
public:
    using Template::Template;
};

void RegisterTemplateKinds();

} // namespace Saltwake::Engine
