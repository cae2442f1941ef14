#include "Engine/Scene/TreeAssembly.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

/// Copies the shape of a tree first, so that every reference has a twin to be led to.
struct TreeAssembly::Cloning {
    Twins Copies;
    std::vector<std::pair<Component*, Component*>> Components;

    void CopyShape(const SceneObject& original, SceneObject& copy) {
        Copies.emplace(&original, &copy);
        copy._active = original._active;
        copy._layer = original._layer;
        copy._position = original._position;
        copy._rotation = original._rotation;
        copy._direction = original._direction;
        copy._scale = original._scale;
        for (const auto& component : original._components) {
            if (component->IsDoomed()) continue;
            Component& twin = copy.Hold(component->GetType());
            twin.SetEnabled(component->IsEnabled());
            Copies.emplace(component.Get(), &twin);
            Components.emplace_back(component.Get(), &twin);
        }
        copy._children.reserve(original._children.size());
        for (const auto& child : original._children) CopyShape(*child, AddChild(copy, child->_name));
    }

    void CopyValues() const {
        for (const auto& [original, twin] : Components) twin->OnAttach();
        for (const auto& [original, twin] : Components) {
            CopyFields([&](Fields& fields) { original->Describe(fields); },
                       [&](Fields& fields) { twin->Describe(fields); }, Copies);
        }
        for (const auto& [original, twin] : Components) twin->OnLoaded();
    }
};

Ref<SceneObject> TreeAssembly::Clone(const SceneObject& original) {
    Ref<SceneObject> root = New<SceneObject>(original._name);
    try {
        Cloning cloning;
        cloning.CopyShape(original, *root);
        cloning.CopyValues();
    } catch (...) {
        root->DestroyNow();
        throw;
    }
    return root;
}

SceneObject& TreeAssembly::AddChild(SceneObject& parent, std::string name) {
    SceneObject& child = *parent._children.emplace_back(New<SceneObject>(std::move(name)));
    child._parent = &parent;
    child._listed = true;
    return child;
}

Component& TreeAssembly::AddComponent(SceneObject& object, const ComponentType& type) {
    return object.Hold(type);
}

namespace {

Ref<SceneObject> CloneUnder(const SceneObject& original, SceneObject* parent,
                            FunctionRef<void(SceneObject&)> place) {
    Ref<SceneObject> copy = TreeAssembly::Clone(original);
    const bool active = copy->IsActive();
    copy->SetActive(false);
    copy->SetParent(parent, false);
    place(*copy);
    copy->SetActive(active);
    return copy;
}

} // namespace

Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent) {
    return CloneUnder(original, parent, [](SceneObject&) {});
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, float rotation,
                             SceneObject* parent) {
    return CloneUnder(original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

} // namespace Saltwake::Engine
