#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

void UIElement::OnAttach() {
    _rect = &UIRect::Of(GetSceneObject());
    _rect->_elements.emplace_back(this);
    _rect->InvalidateContent();
}

} // namespace Saltwake::Engine
