/*
 * Gives a light UI object its life cycle: Create instantiates a template or adopts a wrapped
 * object, lays out the containers inside it and initialises the behaviour, and OnUnInitialize
 * destroys what Create made. The scene object is null until Create, except for a wrapped one, so
 * the accessors and SetParent need Create first. Named elements can be looked up once
 * CreateElementsMap has run.
 */
#include "Shell/Game/Common/GUI/GUIBehaviour.h"

#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/UIRect.h"
#include "Shell/Game/Common/GUI/DynamicUIContainer.h"

namespace Saltwake::Game {
namespace {

UIRect* RectOf(AnySceneObject object) {
    return object.Get() ? &UIRect::Of(*object.Get()) : nullptr;
}

} // namespace

GUIBehaviour::GUIBehaviour(SceneObject& wrapped)
    : _sceneObject(&wrapped), _rectTransform(RectOf(wrapped)), _external(true) {}

GUIBehaviour::GUIBehaviour(std::string prefabPath, AnySceneObject parent)
    : _prefabPath(std::move(prefabPath)), _parent(RectOf(parent)) {}

GUIBehaviour::GUIBehaviour(Template* source, AnySceneObject parent)
    : _template(source), _parent(RectOf(parent)) {}

GUIBehaviour::~GUIBehaviour() = default;

void GUIBehaviour::SetTemplate(Template* source) {
    _template = source;
}

void GUIBehaviour::Create() {
    if (IsInitialized()) return Log::Warning("Attempt to Create GUIBehaviour twice");

    if (!_external) _sceneObject = TakeSource()->Instantiate(AnySceneObject(_parent).Get());
    _rectTransform = RectOf(_sceneObject);
    // Comes before Initialize, so that code which measures the object there finds the padding
    // already applied.
    for (auto* container : _sceneObject->GetComponentsInChildren<DynamicUIContainer>(true)) container->Do();
    Initialize();
}

Ref<Template> GUIBehaviour::TakeSource() {
    // A template serves one Create and is then released; a later Create falls back on the path
    // unless SetTemplate is called again.
    if (_template) return std::exchange(_template, nullptr);
    try {
        return Assets::Load<Template>(_prefabPath);
    } catch (const ContentError&) {
        // Asked only now: a pool that grows by many at once would look for the file on disk each time.
        if (!Assets::Exists(_prefabPath))
            Log::Error("{} Error : No file at path : {}", FullTypeName(typeid(*this)), _prefabPath);
        throw;
    }
}

void GUIBehaviour::SetPosition(Vector3 worldPosition, const Camera& camera) {
    // The depth that comes with the screen point is dropped, so the object stays at z = 0.
    if (_rectTransform) _sceneObject->SetPosition({Vector2(camera.WorldToScreen(worldPosition)), 0});
}

void GUIBehaviour::SetActive(bool active) {
    if (_sceneObject && _sceneObject->IsActive() != active) _sceneObject->SetActive(active);
}

void GUIBehaviour::SetParent(AnySceneObject parent) {
    if (_external) throw InvalidOperationError("A wrapped object keeps its parent");
    _parent = RectOf(parent);
    _sceneObject->SetActive(false);
    _sceneObject->SetParent(parent.Get());
    _sceneObject->SetActive(true);
}

UIRect& GUIBehaviour::GetRectTransform(std::string_view name) const {
    return UIRect::Of(GetElement(name));
}

bool GUIBehaviour::IsMouseOverElement(const UIRect& element, Vector2 mousePosition) {
    // Two opposite corners are enough for an upright rectangle. An element from x = 100 to 200
    // holds 100 but not 200, so a neighbour that starts at 200 does not share that point with it.
    const auto [bottomLeft, topLeft, topRight, bottomRight] = element.WorldCorners();
    return bottomLeft.x <= mousePosition.x && mousePosition.x < topRight.x &&
           bottomLeft.y <= mousePosition.y && mousePosition.y < topRight.y;
}

void GUIBehaviour::CreateElementsMap(std::string_view prefix) {
    // Emptied first, or a second run would meet its own earlier names and throw.
    _map.Clear();
    MapChildren(*_sceneObject, prefix);
}

void GUIBehaviour::MapChildren(const SceneObject& object, std::string_view prefix) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->Name().starts_with(prefix)) {
            if (HasElement(child->Name())) throw ArgumentError("Key " + child->Name() + " already exist");
            _map.Add(child->Name(), child);
        }
        // Goes down into children without the prefix as well, so "_Icon" is found beneath a plain
        // "Panel". Names must therefore be unique in the whole tree, not just among siblings.
        MapChildren(*child, prefix);
    }
}

void GUIBehaviour::OnUnInitialize() {
    // The object is null when Create never ran, and a wrapped one is left to whoever made it.
    if (!_external && _sceneObject) _sceneObject->Destroy();
    ControlLoopBehaviour::OnUnInitialize();
}

} // namespace Saltwake::Game
