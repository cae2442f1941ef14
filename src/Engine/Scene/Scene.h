#pragma once

#include "Base/Signal.h"
#include "Engine/Assets/Operation.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

/// A set of root objects that are loaded and unloaded together. It is known by name from the start
/// of its load to the end of its unload.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _roots && !_roots->IsDoomed(); }
    /// Empty unless the scene is loaded.
    const std::vector<Ref<SceneObject>>& Roots() const;
    /// Follows a path whose first name is a root's, through inactive objects too.
    SceneObject* Find(std::string_view path) const;

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        return _roots ? _roots->GetComponentInChildren<T>(includeInactive) : nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        return _roots ? _roots->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
    }

private:
    friend class SceneObject;
    friend class Scenes;

    SceneObject& RootHolder() const;
    void Open(Ref<SceneObject> roots);
    void Close();

    std::string _name;
    Ref<SceneObject> _roots;
};

/// The scenes of the running application. Any number are loaded side by side; the first is an
/// empty one that the engine makes and that cannot be unloaded.
class Scenes {
public:
    /// Adds the scene at `address`, or else the one at "Scenes/<address>"; its name is the last
    /// part of the address. Its objects are created and enabled before the operation completes,
    /// which is in the next frame at the earliest. The result is empty on failure.
    static Ref<OperationOf<Ref<Scene>>> LoadAsync(std::string_view address);
    /// The same within the call; throws on failure.
    static Ref<Scene> Load(std::string_view address);
    static Ref<Scene> CreateEmpty(std::string name);

    /// Destroys the scene's objects in the next frame. If the scene was the active one, the
    /// engine's own takes over.
    static Ref<Operation> UnloadAsync(Scene& scene);
    static Ref<Operation> UnloadAsync(std::string_view name);

    /// In the order in which their loads began, unfinished ones included.
    static const std::vector<Ref<Scene>>& All();
    static Scene* Find(std::string_view name);
    static bool IsLoaded(std::string_view name);

    /// The scene that receives objects made without a parent.
    static Scene& Active();
    static void SetActive(Scene& scene);
    static Signal<>& ActiveChanged();

    /// The first active object of that name in any scene. "a/b" goes on to its children.
    static SceneObject* FindObject(std::string_view path);

    template <class T>
    static T* FindComponent(bool includeInactive = false) {
        for (const auto& scene : All())
            if (T* component = scene->FindComponent<T>(includeInactive)) return component;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindComponents(bool includeInactive = false) {
        std::vector<T*> components;
        for (const auto& scene : All())
            for (T* component : scene->FindComponents<T>(includeInactive)) components.push_back(component);
        return components;
    }

private:
    friend class Application;

    static void Start();
    static void Stop();
    static void Fill(Scene& scene, std::string_view address);
    static void Unload(Scene& scene);
};

} // namespace Saltwake::Engine
