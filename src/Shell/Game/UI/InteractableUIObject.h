#pragma once

#include "Shell/Game/UI/CanvasUIObject.h"

namespace Saltwake::Game {

class UIInteractableComponent;

using UIInteractableList = std::vector<Ref<UIInteractableComponent>>;

/// A UI object with named elements, which the manager lists for as long as the object is open.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    const UIInteractableList& InteractableComponents() const { return _interactableComponents; }
    void SetInteractableComponents(UIInteractableList components) {
        _interactableComponents = std::move(components);
    }

protected:
    /// Takes the elements of the owner's tree, apart from those that are meant for another class.
    void CollectInteractableComponents(const IUIObject& owner);

private:
    UIInteractableList _interactableComponents;
};

class InteractableUIObjectBase : public UIObjectBase, public IInteractable {
protected:
    void OnInitialize() override;
};

class CanvasInteractableUIObjectBase : public CanvasUIObjectBase, public IInteractable {
protected:
    void OnInitialize() override;
};

template <class TView>
class InteractableUIObject : public UIObject<TView, InteractableUIObjectBase> {};

template <class TView>
class CanvasInteractableUIObject : public UIObject<TView, CanvasInteractableUIObjectBase> {};

} // namespace Saltwake::Game
