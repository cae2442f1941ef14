/*
 * Routes the activation and sorting of a UI object to one ordering manager, which OnInitialize
 * fills with the canvases found under the object's root.
 */
#include "Shell/Game/UI/CanvasUIObject.h"

#include "Engine/UI/Canvas.h"

namespace Saltwake::Game {

void CanvasUIObjectBase::OnInitialize() {
    UIObjectBase::OnInitialize();
    _canvas = GetSceneObject().GetComponent<Canvas>();
    // GetCanvas dereferences _canvas without a check, so a root that lacks one has to stop the
    // initialisation here.
    if (!_canvas) throw InvalidOperationError(GetSceneObject().Path() + " has no Canvas");
    _canvas->SetOverridesSorting(true);
    _canvas->SetSortingOrder(0);
    RegisterOverrideSortingCanvases(GetSceneObject());
}

void CanvasUIObjectBase::RegisterOverrideSortingCanvases(const SceneObject& root) {
    for (Canvas* canvas : root.GetComponentsInChildren<Canvas>(true))
        _canvasOrderingManager.AddCanvas(canvas);
}

void CanvasUIObjectBase::SetActive(bool isActive) {
    _canvasOrderingManager.SetActive(isActive);
}

void CanvasUIObjectBase::SetSortingLayerId(int id) {
    _canvasOrderingManager.SetSortingLayerId(id);
}

void CanvasUIObjectBase::SetSortingOrder(int order) {
    _canvasOrderingManager.SetSortingOrder(order);
}

} // namespace Saltwake::Game
