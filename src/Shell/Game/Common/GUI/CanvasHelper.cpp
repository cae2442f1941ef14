/*
 * Keeps canvases by name, and the name of the current one, in a shared registry. Adding a canvas
 * stores only its name; the scene is searched when a CanvasData is first asked for its object or
 * rectangle, so a canvas may be registered before its object exists.
 */
#include "Shell/Game/Common/GUI/CanvasHelper.h"

#include "Base/OrderedMap.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"

namespace Saltwake::Game {
namespace {

struct Registry {
    OrderedMap<std::string, CanvasData> Canvases;
    std::string CurrentName;
};

ApplicationStatic<Registry> registry;

} // namespace

void CanvasData::Initialize() {
    _sceneObject = Scenes::FindObject(_canvasName);
    if (!_sceneObject) throw KeyNotFoundError("There is no active canvas named " + _canvasName);
    _canvas = _sceneObject->GetComponent<Canvas>();
    _rectTransform = UIRect::Find(*_sceneObject);
}

SceneObject& CanvasData::GetSceneObject() {
    // The weak reference empties when the object is destroyed, which makes the next call search
    // again by name.
    if (!_sceneObject) Initialize();
    return *_sceneObject;
}

UIRect& CanvasData::RectTransform() {
    if (!_rectTransform) Initialize();
    return *_rectTransform;
}

void CanvasHelper::Add(std::string_view canvasName) {
    registry->Canvases.Add(canvasName, CanvasData(std::string(canvasName)));
}

void CanvasHelper::Remove(std::string_view id) {
    registry->Canvases.Remove(id);
}

void CanvasHelper::ClearAll() {
    registry->Canvases.Clear();
}

CanvasData CanvasHelper::Get(std::string_view id) {
    // Hands out a copy, so what the caller's look-up finds is not written back to the registry.
    return registry->Canvases.At(id);
}

const std::string& CanvasHelper::CurrentCanvas() {
    return registry->CurrentName;
}

void CanvasHelper::SetCurrentCanvas(std::string_view canvasName) {
    registry->CurrentName = canvasName;
}

CanvasData CanvasHelper::GetCurrentCanvas() {
    return Get(CurrentCanvas());
}

} // namespace Saltwake::Game
