/*
 * Gathers the interactable elements of a UI object's tree once its base class has been
 * initialised, for objects with and without a canvas.
 */
#include "Shell/Game/UI/InteractableUIObject.h"

#include "Base/TypeName.h"
#include "Shell/Game/UI/UIInteractableComponent.h"

namespace Saltwake::Game {

void IInteractable::CollectInteractableComponents(const IUIObject& owner) {
    // This is the name of the most derived class, since typeid looks through a polymorphic
    // reference.
    const std::string uiObjectName = TypeName(typeid(owner));
    _interactableComponents.clear();
    for (auto* element : owner.GetSceneObject().GetComponentsInChildren<UIInteractableComponent>(true)) {
        if (element->BelongsTo(uiObjectName)) _interactableComponents.emplace_back(element);
    }
}

void InteractableUIObjectBase::OnInitialize() {
    UIObjectBase::OnInitialize();
    CollectInteractableComponents(*this);
}

void CanvasInteractableUIObjectBase::OnInitialize() {
    CanvasUIObjectBase::OnInitialize();
    CollectInteractableComponents(*this);
}

} // namespace Saltwake::Game
