#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

class Renderer;
class Scene;

/// Something that works out an object's local position from values of its own, as a UI rectangle
/// does from its anchors. It writes with `SceneObject::DriveLocalPosition`.
class PositionDriver {
public:
    /// Somebody else has set the position; the driver should adopt it.
    virtual void OnPositionAssigned() = 0;

protected:
    ~PositionDriver() = default;
};

/// A named node of a scene's tree, with a place in the world and a list of components. Its parent
/// or its scene owns it until it is destroyed; after that frame every `Weak` to it is empty.
class alignas(64) SceneObject final : public Object {
public:
    static constexpr int LayerCount = 32;

    /// Makes an empty, active object; without a parent it becomes a root of the active scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    /// Makes an object that belongs to no scene and so is not active. Prefer `Create`.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Deactivates the subtree and takes it out of its parent's children now; ends it with the
    /// frame. Until then it can be read as before. Safe to repeat.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// True from the moment that it, or an ancestor, was told to be destroyed.
    bool IsDoomed() const { return _doomed; }

    // The tree.

    /// Null in the prototype of a template and after destruction.
    Scene* GetScene() const;
    /// Null for a root.
    SceneObject* Parent() const { return _parent && !_parent->_holdsRoots ? _parent : nullptr; }
    /// Appends the object to `parent`'s children, or to its scene's roots when that is null.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    void MoveToScene(Scene& scene);
    /// Copy the list before a walk that adds, moves or destroys children.
    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    /// An index outside the list means its nearest end.
    void SetSiblingIndex(int index);
    /// Follows child names joined by "/", through inactive objects too.
    SceneObject* Find(std::string_view path) const;
    /// True for `ancestor` itself as well.
    bool IsWithin(const SceneObject& ancestor) const;

    // Placement. Angles are degrees, counter-clockwise.

    Vector3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vector3 position) {
        DriveLocalPosition(position);
        if (_driven) _positionDriver->OnPositionAssigned();
    }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldTransform().Origin; }
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the local scales from the root down; negative where mirrored.
    Vector3 Scale() const;

    const Transform& WorldTransform() const {
        if (_stale) RefreshTransform();
        return _world;
    }
    /// Differs from its last value whenever the world transform may have changed since.
    std::uint32_t TransformVersion() const {
        WorldTransform();
        return _transformVersion;
    }

    PositionDriver* GetPositionDriver() const { return _positionDriver; }
    /// The driver is a component of this object, and is forgotten along with it.
    void SetPositionDriver(PositionDriver* driver) {
        _positionDriver = driver;
        _driven = driver != nullptr;
    }
    void DriveLocalPosition(Vector3 position) {
        // Much of the game puts things back where they stand each frame; that moves nothing below them.
        if (IsSame(position, _position)) return;
        _position = position;
        if (!_stale) MarkStale();
    }

    // Components. Searches match base classes and interfaces, and go depth first from this object.

    const std::vector<Ref<Component>>& Components() const { return _components; }
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    /// Matches the exact class only.
    Component* GetComponent(const ComponentType& type) const;
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(Search(Reach::Self, Match<T>, nullptr));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(Below(includeInactive), Match<T>, nullptr));
    }
    /// Looks at this object and then at its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(Search(Reach::Ancestors, Match<T>, nullptr));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return SearchAll<T>(Reach::Self);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return SearchAll<T>(Below(includeInactive));
    }

private:
    friend class Component;
    friend class RenderList;
    friend class Scene;
    friend class TreeAssembly;

    enum class Reach { Self, Ancestors, ActiveDescendants, Descendants };
    using Caster = void* (*)(Component*);

    static Reach Below(bool includeInactive) {
        return includeInactive ? Reach::Descendants : Reach::ActiveDescendants;
    }
    template <class T>
    static void* Match(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    std::vector<T*> SearchAll(Reach reach) const {
        std::vector<void*> matches;
        Search(reach, Match<T>, &matches);
        std::vector<T*> components(matches.size());
        for (std::size_t index = 0; index < matches.size(); ++index)
            components[index] = static_cast<T*>(matches[index]);
        return components;
    }
    /// Returns the first match or, when `all` is given, collects every match there.
    void* Search(Reach reach, Caster cast, std::vector<void*>* all) const;

    Component& Hold(const ComponentType& type);
    void Forget(Component& component);
    void MoveUnder(SceneObject& parent, bool keepWorldPlacement);
    void LeaveParent();
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Doom();
    void CollectSubtree(std::vector<Ref<SceneObject>>& objects);
    /// Puts it in the count of its new parent, whose children the caller has put it among.
    void ListUnder(SceneObject& parent);
    /// Takes it out of the count of its parent, whose children the caller takes it from.
    void Unlist();
    void MarkStale();
    /// Marks the object and what is below it stale, once it has been counted out of its parent.
    void MarkSubtreeStale();
    void RefreshTransform() const;
    /// Makes the world scales kept below this object, which has lost its parent, be worked out again.
    void ForgetScales();
    /// Calls `OnTransformChanged` on the running components that take it, in their order.
    void TellWatchers();
    /// Counts a component taking `OnTransformChanged` that has just started or stopped running.
    void SetWatching(bool watching);
    /// Finds again which places in the list hold running components that take `OnTransformChanged`.
    void FindWatcherPlaces();
    /// Bit for bit: a zero that turns negative is a change too.
    static bool IsSame(Vector3 left, Vector3 right) { return std::memcmp(&left, &right, sizeof left) == 0; }

    // What the frame's walks read lies first: marking stale and reading a fresh placement touch the first
    // line of the object (the object is aligned to lines), working a placement out the second as well.
    /// Whenever an object is stale, so is everything below it.
    mutable bool _stale : 1 = true;
    bool _active : 1 = true;
    bool _activeInHierarchy : 1 = false;
    /// Whether this is the hidden object whose children are a scene's roots.
    bool _holdsRoots : 1 = false;
    /// Whether it has a position driver.
    bool _driven : 1 = false;
    /// Whether it is among its parent's children; a destroyed object leaves them but keeps its parent.
    bool _listed : 1 = false;
    /// Whether the render list holds a renderer of it, and so is to hear when it goes stale.
    bool _drawn : 1 = false;
    /// Whether it is in `_staleDrawn`, which holds it once until the render list's next sort.
    bool _told : 1 = false;
    std::uint8_t _layer = 0;
    std::int16_t _transformWatchers = 0;
    /// How many of its children are not stale: a child counts itself in as it is worked out again and out
    /// as it goes stale or leaves, so that marking this object stale stops after the last of them.
    mutable std::uint32_t _freshChildren = 0;
    mutable std::uint32_t _transformVersion = 0;
    mutable Transform _world;

    std::vector<Ref<SceneObject>> _children;
    SceneObject* _parent = nullptr;
    Vector3 _position{0, 0, 0};
    /// The cosine and sine of the rotation.
    Vector2 _direction{1, 0};
    Vector3 _scale{1, 1, 1};

    float _rotation = 0;
    /// The world scale as `Scale` last worked it out, and the placement's version that it holds for: an
    /// object that has not gone stale since is still below the same scales, as every change of a scale or
    /// a parent marks what it moves stale. Not for doomed objects, which may have left their parents.
    mutable std::uint32_t _scaleVersion = 0;
    mutable Vector3 _worldScale{1, 1, 1};
    bool _doomed = false;
    bool _finished = false;
    std::vector<Ref<Component>> _components;
    /// A bit for each of the first places in `_components` that holds a running component taking
    /// `OnTransformChanged`, so that marking the object stale reaches for those components alone.
    std::uint64_t _watcherPlaces = 0;
    PositionDriver* _positionDriver = nullptr;
    /// The first of its renderers that the render list holds, which link the rest.
    Renderer* _listedRenderers = nullptr;
    /// Set on the hidden object whose children are a scene's roots.
    Scene* _sceneOfRoots = nullptr;
    std::string _name;
    /// The template's node that a copy taken with `Template::Take` was made from.
    Weak<SceneObject> _original;

    /// The objects with `_drawn` set that went stale, or whose renderers joined or changed places, since
    /// the render list's last sort, each once.
    static std::vector<SceneObject*> _staleDrawn;
};

/// Clones a subtree with the current values of its declared fields and its local placement.
/// References into the subtree are led to the copies; others stay. Without a parent the copy
/// becomes a root of the active scene. If it is active, it is created and enabled in this call.
Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

/// The same, placed in the world before any of its components is created.
Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, float rotation,
                             SceneObject* parent = nullptr);

/// Ends a copy that `Template::Take` made, or a part of one taken away from it, by keeping it out of
/// every scene for the next `Take` of the same node: it is deactivated at once, and what was added
/// to it since is destroyed. Anything else is destroyed, as `Destroy` does. A `Weak` to it stays
/// set, so whoever holds one lets go of it here.
void PutBack(SceneObject& copy);

/// Destroys every copy that was put back. A scene's unload calls it.
void EmptyPools();

} // namespace Saltwake::Engine
