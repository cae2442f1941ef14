#pragma once

#include "Base/OrderedMap.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Shell/Game/Common/GUI/AnySceneObject.h"

namespace Saltwake::Engine {
class Camera;
class Template;
class UIRect;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The base of a light piece of UI that the UIManager does not know, such as a flying number. Its owner calls
/// Create and, in the end, Drop; that destroys the scene object, unless it only wraps one made elsewhere.
class GUIBehaviour : public ControlLoopBehaviour {
public:
    ~GUIBehaviour() override;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    UIRect& RectTransform() const { return *_rectTransform; }

    /// Takes the place of the path in the next Create.
    void SetTemplate(Template* source);
    /// Makes the scene object and initialises the behaviour.
    virtual void Create();

    /// Puts it on the screen where the camera shows that point of the world.
    virtual void SetPosition(Vector3 worldPosition, const Camera& camera);
    virtual void SetActive(bool active);

    UIRect* GetParent() const { return _parent; }
    /// Keeps its place on the screen, and leaves it active. Throws for a wrapped object.
    void SetParent(AnySceneObject parent);

    // The parts that CreateElementsMap has found. Get… throws for any other name, and TryGet… gives null.

    bool HasElement(std::string_view name) const { return _map.Contains(name); }
    SceneObject& GetElement(std::string_view name) const { return *_map.At(name); }
    SceneObject* TryGetElement(std::string_view name) const { return _map.GetOr(name); }
    UIRect& GetRectTransform(std::string_view name) const;
    template <class T>
    T* GetElementComponent(std::string_view name) const {
        return GetElement(name).GetComponent<T>();
    }
    template <class T>
    T* TryGetElementComponent(std::string_view name) const {
        return HasElement(name) ? GetElementComponent<T>(name) : nullptr;
    }

    /// The left and bottom edges are inside, the right and top ones outside.
    static bool IsMouseOverElement(const UIRect& element, Vector2 mousePosition);

protected:
    explicit GUIBehaviour(SceneObject& wrapped);
    GUIBehaviour(std::string prefabPath, AnySceneObject parent);
    GUIBehaviour(Template* source, AnySceneObject parent);

    /// Finds the descendants whose names start with the prefix. Two of one name are an error.
    void CreateElementsMap(std::string_view prefix = "_");

    void OnUnInitialize() override;

private:
    Ref<Template> TakeSource();
    void MapChildren(const SceneObject& object, std::string_view prefix);

    Ref<SceneObject> _sceneObject;
    Ref<UIRect> _rectTransform;
    const std::string _prefabPath;
    Ref<Template> _template;
    Weak<UIRect> _parent;
    const bool _external = false;
    OrderedMap<std::string, Ref<SceneObject>> _map;
};

} // namespace Saltwake::Game
