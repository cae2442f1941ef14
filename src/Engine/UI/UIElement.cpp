#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

void UIElement::OnAttach() {
    _rect = &UIRect::Of(GetSceneObject());
    _rect->_elements.emplace_back(this);
    _rect->InvalidateContent();
}

void UIElement::OnEnable() {
    MarkChanged();
    OnElementEnabled();
}

void UIElement::OnDisable() {
    MarkChanged();
    OnElementDisabled();
}

void UIElement::OnFieldChanged(const void* field) {
    MarkChanged();
    OnElementFieldChanged(field);
}

} // namespace Saltwake::Engine
