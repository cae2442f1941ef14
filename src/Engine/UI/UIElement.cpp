/*
 * Turns switching and field changes into marks on the element's rectangle, before the subclass's
 * own hook runs.
 */
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

namespace {

// Shared by all elements; only a difference from an earlier reading means something.
int pointerArrangement = 0;

} // namespace

int UIElement::PointerArrangement() {
    return pointerArrangement;
}

void UIElement::MarkPointerArrangementChanged() {
    ++pointerArrangement;
}

void UIElement::OnAttach() {
    // Set before anything else, since MarkChanged goes through this pointer unchecked.
    _rect = &UIRect::Of(GetSceneObject());
    _rect->_elements.emplace_back(this);
    _rect->InvalidateContent();
}

void UIElement::OnEnable() {
    MarkChanged();
    if (ArrangesPointer()) MarkPointerArrangementChanged();
    OnElementEnabled();
}

void UIElement::OnDisable() {
    MarkChanged();
    if (ArrangesPointer()) MarkPointerArrangementChanged();
    OnElementDisabled();
}

void UIElement::OnFieldChanged(const void* field) {
    MarkChanged();
    OnElementFieldChanged(field);
}

} // namespace Saltwake::Engine
